#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/core/Timer.h"

namespace {
// Runs the event loop for the given time.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

TEST(Timer, ModeDecidesHowOftenItFires) {
    struct Case {
        int mode;
        int minFires;
        int maxFires;
        int modeAfter;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {2, 3, 100, 2}};
    for (const Case& c : cases) {
        Timer t(10);
        int fired = 0;
        QObject::connect(&t, &Timer::action, [&] { ++fired; });
        t.setMode(c.mode);
        spin(120);
        EXPECT_GE(fired, c.minFires) << "mode " << c.mode;
        EXPECT_LE(fired, c.maxFires) << "mode " << c.mode;
        EXPECT_EQ(t.mode(), c.modeAfter) << "mode " << c.mode;
    }
}

TEST(Timer, ModeZeroStopsARunningTimer) {
    Timer t(10);
    int fired = 0;
    QObject::connect(&t, &Timer::action, [&] {
        if (++fired == 2) t.setMode(0);
    });
    t.setMode(2);
    spin(120);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(t.mode(), 0);
}

TEST(Timer, StartsOffWithItsPeriod) {
    Timer t(300000);
    EXPECT_EQ(t.mode(), 0);
    EXPECT_EQ(t.period(), 300000);
}
