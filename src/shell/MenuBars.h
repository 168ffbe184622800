#pragma once

#include "platform/MenuBar.h"

// The main menu bar, which the Control Panel carries: File, Edit, Check for Update, Help.
class MenuBar1 : public MenuBar {
    Q_OBJECT
public:
    MenuBar1();
};

// The Help window's menu bar: File with Print Help and Quit, and Edit.
class MenuBar2 : public MenuBar {
    Q_OBJECT
public:
    MenuBar2();
};
