#pragma once

#include <QWidget>

class Calendar : public QWidget {
    Q_OBJECT
public:
    Calendar();
    ~Calendar() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

Calendar* calendarInstance();
