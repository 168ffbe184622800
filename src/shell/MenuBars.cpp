#include "shell/MenuBars.h"

MenuBar1::MenuBar1() {
    setObjectName(QStringLiteral("MenuBar1"));
    addTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FilePrintHelp"),
            QStringLiteral("Print Help"), QStringLiteral("Ctrl+P"));
    addEditMenu(QStringLiteral("UntitledMenu1"), QStringLiteral("UntitledMenu0"));
    addTopMenu(QStringLiteral("CheckforUpdateMenu"), QStringLiteral("Check for Update"),
               Kind::Application);
    addItem(QStringLiteral("CheckforUpdateMenu"), QStringLiteral("CheckforUpdateCheckNow"),
            QStringLiteral("Check Now"));
    addTopMenu(QStringLiteral("HelpMenu"), QStringLiteral("Tickora Help"));
    addItem(QStringLiteral("HelpMenu"), QStringLiteral("HelpShow"), QStringLiteral("Show Help"));
    addItem(QStringLiteral("HelpMenu"), QStringLiteral("HelpAbout"), QStringLiteral("About..."),
            QString(), Kind::Application);
}

MenuBar2::MenuBar2() {
    setObjectName(QStringLiteral("MenuBar2"));
    addTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FilePrintHelp"),
            QStringLiteral("Print Help"), QStringLiteral("Ctrl+P"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("&Quit"),
            QStringLiteral("Ctrl+Q"), Kind::Quit);
    addEditMenu(QStringLiteral("EditSeparator1"), QStringLiteral("EditSeparator2"));
}
