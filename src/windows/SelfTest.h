#pragma once

#include <QWidget>

class SelfTest : public QWidget {
    Q_OBJECT
public:
    SelfTest();
    ~SelfTest() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

SelfTest* selfTestInstance();
