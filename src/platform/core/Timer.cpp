#include "platform/core/Timer.h"

Timer::Timer(int period, QObject* parent) : QObject(parent), m_period(period) {
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::setPeriod(int ms) {
    m_period = ms;
    if (m_mode != 0) m_timer.start(m_period);
}

void Timer::setMode(int mode) {
    m_mode = (mode == 1 || mode == 2) ? mode : 0;
    if (m_mode == 0) {
        m_timer.stop();
        return;
    }
    m_timer.setSingleShot(m_mode == 1);
    m_timer.start(m_period);
}

void Timer::fire() {
    if (m_mode == 1) m_mode = 0;
    emit action();
}
