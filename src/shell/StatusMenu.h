#pragma once

#include <QObject>

class QSystemTrayIcon;
class QMenu;

// The "▼" status item in the desktop's tray, with the program's everyday commands.
class MyStatusItem : public QObject {
    Q_OBJECT
public:
    MyStatusItem();
    ~MyStatusItem() override;
    void Close();
};

// Puts the status item into the tray with its nine-item menu.
void buildStatusMenu();
