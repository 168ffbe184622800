#pragma once

#include "platform/MenuBar.h"

// The two menu bars' commands, one action each, made once and laid out by every bar that
// offers it. Their owner wires what the application's commands do; the Edit commands act on
// the focused text control.
struct MenuCommands {
    QAction* printHelp = nullptr;
    QAction* checkNow = nullptr;
    QAction* showHelp = nullptr;
    QAction* about = nullptr;
    QAction* quit = nullptr;
    EditCommands edit;
};
MenuCommands newMenuCommands(QObject* owner);

// The main menu bar, which the Control Panel carries: File, Edit, Check for Update, Help.
class MenuBar1 : public MenuBar {
    Q_OBJECT
public:
    explicit MenuBar1(const MenuCommands& commands);
};

// The Help window's menu bar: File with Print Help and Quit, and Edit.
class MenuBar2 : public MenuBar {
    Q_OBJECT
public:
    explicit MenuBar2(const MenuCommands& commands);
};
