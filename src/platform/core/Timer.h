#pragma once

#include <QObject>
#include <QTimer>

// A timer with a period in milliseconds and a mode: 0 off, 1 fires once, 2 fires repeatedly.
// Setting the mode to 1 or 2 starts the period anew from that moment.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int period = 1000, QObject* parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int ms);
    int mode() const { return m_mode; }
    void setMode(int mode);

signals:
    void action();

private:
    void fire();
    QTimer m_timer;
    int m_period;
    int m_mode = 0;
};
