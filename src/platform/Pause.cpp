/*
 * Blocks the caller in a nested event loop that a one-shot timer quits.
 */
#include "platform/Pause.h"

#include <QEventLoop>
#include <QTimer>

void pauseSeconds(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}
