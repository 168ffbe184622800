#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Shows the running version; its button asks for the update check.
class SelfTest : public QWidget {
    Q_OBJECT
public:
    // Shows itself.
    SelfTest();
    ~SelfTest() override;

    QLabel* versionCaption = nullptr;    // "Version:"
    QLabel* versionLabel = nullptr;      // the running version
    QPushButton* checkButton = nullptr;  // "Check for Updates"

signals:
    void checkRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
