#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Shows the running version and starts the update check.
class SelfTest : public QWidget {
    Q_OBJECT
public:
    SelfTest();
    ~SelfTest() override;

    QLabel* StaticText1 = nullptr;       // "Version:"
    QLabel* StaticText2 = nullptr;       // the running version
    QPushButton* PushButton1 = nullptr;  // "Check for Updates"

    void StaticText2_Open(QLabel* label);
    void PushButton1_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_checking = false;
};

// The open Self Test window, or a new one, shown.
SelfTest* selfTestInstance();
