#include "windows/Help.h"

#include <QCloseEvent>
#include <QTextEdit>

#include "platform/SharedWindow.h"
#include "shell/MenuBars.h"

Help* helpInstance() { return SharedWindow<Help>::instance(); }

Help::Help() {
    SharedWindow<Help>::adopt(this);
    setObjectName(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    MenuBar2* bar = menuBar2Instance();
    setMenuBar(bar);
    bar->addMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    setWindowTitle(QStringLiteral("Tickora Help"));
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setReadOnly(true);
    setCentralWidget(TextArea1);
    show();
}

Help::~Help() { SharedWindow<Help>::forget(this); }

void Help::closeEvent(QCloseEvent* event) {
    SharedWindow<Help>::forget(this);
    QMainWindow::closeEvent(event);
}

bool Help::_FilePrintHelp_Action() { return printHelp(); }

bool printHelp() {
    if (Help* h = helpInstance()) h->close();
    return true;
}
