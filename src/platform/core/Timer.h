#pragma once

#include <QObject>
#include <QTimer>

// A timer with a period in milliseconds and a mode. Setting the mode to Once or Repeating
// starts the period anew from that moment.
class Timer : public QObject {
    Q_OBJECT
public:
    enum class Mode { Off = 0, Once = 1, Repeating = 2 };
    Q_ENUM(Mode)

    explicit Timer(int period = 1000, QObject* parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int ms);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // Ends the running period now, as if its time had passed, so that a test need not wait:
    // the action runs, and a repeating timer begins its next period. Nothing while it is off.
    void fire();

signals:
    void action();

private:
    void periodEnded();
    QTimer m_timer;
    int m_period;
    Mode m_mode = Mode::Off;
};
