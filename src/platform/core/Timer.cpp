/*
 * Wraps a coarse QTimer with a mode. Once makes it single-shot and sets the mode back to Off when
 * the period ends, while Repeating keeps restarting it. Every ending, timed or forced by fire,
 * emits action through periodEnded.
 */
#include "platform/core/Timer.h"

Timer::Timer(int period, QObject* parent) : QObject(parent), m_period(period) {
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::periodEnded);
}

void Timer::setPeriod(int ms) {
    m_period = ms;
    // A running timer starts its period over from now.
    if (m_mode != Mode::Off) m_timer.start(m_period);
}

void Timer::setMode(Mode mode) {
    m_mode = mode;
    if (m_mode == Mode::Off) {
        m_timer.stop();
        return;
    }
    m_timer.setSingleShot(m_mode == Mode::Once);
    m_timer.start(m_period);
}

void Timer::fire() {
    if (m_mode == Mode::Off) return;
    // The next period of a repeating timer counts from the forced end.
    if (m_mode == Mode::Repeating)
        m_timer.start(m_period);
    else
        m_timer.stop();
    periodEnded();
}

void Timer::periodEnded() {
    if (m_mode == Mode::Once) m_mode = Mode::Off;
    emit action();
}
