/*
 * Makes the menu commands once and lays them out in two menu bars. newMenuCommands creates each
 * action under one owner, and MenuBar1 and MenuBar2 each add the same action pointers from that
 * struct to their menus, so wiring an action once serves every bar that shows it. The commands
 * must exist before either bar is built.
 */
#include "shell/MenuBars.h"

#include <QMenu>

// Each command gets an object name, its text, an optional shortcut and, for About and Quit, a
// role, which lets Qt place it where the platform expects.
MenuCommands newMenuCommands(QObject* owner) {
    MenuCommands commands;
    commands.printHelp = makeMenuCommand(owner, QStringLiteral("FilePrintHelp"),
                                         QStringLiteral("Print Help"), QStringLiteral("Ctrl+P"));
    commands.checkNow = makeMenuCommand(owner, QStringLiteral("CheckforUpdateCheckNow"),
                                        QStringLiteral("Check Now"));
    commands.showHelp =
        makeMenuCommand(owner, QStringLiteral("HelpShow"), QStringLiteral("Show Help"));
    commands.about = makeMenuCommand(owner, QStringLiteral("HelpAbout"), QStringLiteral("About..."),
                                     QString(), QAction::AboutRole);
    commands.quit = makeMenuCommand(owner, QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
                                    QStringLiteral("Ctrl+Q"), QAction::QuitRole);
    commands.edit = makeEditCommands(owner);
    return commands;
}

MenuBar1::MenuBar1(const MenuCommands& commands) {
    setObjectName(QStringLiteral("MenuBar1"));
    addTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"))->addAction(commands.printHelp);
    addEditMenu(commands.edit, QStringLiteral("UntitledMenu1"), QStringLiteral("UntitledMenu0"));
    addTopMenu(QStringLiteral("CheckforUpdateMenu"), QStringLiteral("Check for Update"),
               Kind::Application)
        ->addAction(commands.checkNow);
    addTopMenu(QStringLiteral("HelpMenu"), QStringLiteral("Tickora Help"))
        ->addActions({commands.showHelp, commands.about});
}

// Unlike the main bar, this one offers Quit under File and has no Check for Update or Help menus.
MenuBar2::MenuBar2(const MenuCommands& commands) {
    setObjectName(QStringLiteral("MenuBar2"));
    addTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"))
        ->addActions({commands.printHelp, commands.quit});
    addEditMenu(commands.edit, QStringLiteral("EditSeparator1"), QStringLiteral("EditSeparator2"));
}
