/*
 * Drives Timer through a real event loop: spin runs a local loop for a set time so queued timer
 * events are delivered. Each test then reads how often action fired and which mode the timer
 * reports.
 */
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// Runs the event loop for the given time.
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

TEST(Timer, ModeDecidesHowOftenItFires) {
    using Mode = Timer::Mode;
    struct Case {
        Mode mode;
        int minFires;
        int maxFires;
        Mode modeAfter;
    } cases[] = {{Mode::Off, 0, 0, Mode::Off},
                 {Mode::Once, 1, 1, Mode::Off},
                 {Mode::Repeating, 3, 100, Mode::Repeating}};
    // With a 10 ms period, 120 ms of spinning gives room for about twelve repeating fires; 3 to
    // 100 leaves slack for a busy machine, while Once must fire one time and read Off after.
    for (const Case& c : cases) {
        Timer t(10);
        int fired = 0;
        QObject::connect(&t, &Timer::action, [&] { ++fired; });
        t.setMode(c.mode);
        spin(120);
        const int mode = static_cast<int>(c.mode);
        EXPECT_GE(fired, c.minFires) << "mode " << mode;
        EXPECT_LE(fired, c.maxFires) << "mode " << mode;
        EXPECT_EQ(t.mode(), c.modeAfter) << "mode " << mode;
    }
}

TEST(Timer, ModeOffStopsARunningTimer) {
    Timer t(10);
    int fired = 0;
    QObject::connect(&t, &Timer::action, [&] {
        // Switching to Off inside the second fire's handler must stop every later fire for the
        // rest of the spin.
        if (++fired == 2) t.setMode(Timer::Mode::Off);
    });
    t.setMode(Timer::Mode::Repeating);
    spin(120);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(t.mode(), Timer::Mode::Off);
}

TEST(Timer, StartsOffWithItsPeriod) {
    Timer t(300000);
    EXPECT_EQ(t.mode(), Timer::Mode::Off);
    EXPECT_EQ(t.period(), 300000);
}

TEST(Timer, FireEndsTheRunningPeriodAtOnce) {
    using Mode = Timer::Mode;
    struct Case {
        Mode mode;
        int fires;  // at once, and none more within the long period
        Mode modeAfter;
    } cases[] = {{Mode::Off, 0, Mode::Off},
                 {Mode::Once, 1, Mode::Off},
                 {Mode::Repeating, 1, Mode::Repeating}};
    for (const Case& c : cases) {
        // The 60000 ms period is far longer than the 30 ms spin, so any fire counted comes from
        // fire() itself.
        Timer t(60000);
        int fired = 0;
        QObject::connect(&t, &Timer::action, [&] { ++fired; });
        t.setMode(c.mode);
        t.fire();
        spin(30);
        const int mode = static_cast<int>(c.mode);
        EXPECT_EQ(fired, c.fires) << "mode " << mode;
        EXPECT_EQ(t.mode(), c.modeAfter) << "mode " << mode;
    }
}
