#include "windows/Help.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/Printing.h"
#include "platform/SharedWindow.h"
#include "platform/Ui.h"
#include "platform/core/Date.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Text.h"
#include "shell/MenuBars.h"
#include "windows/core/HelpText.h"

Help* helpInstance() {
    return SharedWindow<Help>::instance();
}

Help::Help() {
    SharedWindow<Help>::adopt(this);
    setObjectName(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    MenuBar2* bar = menuBar2Instance();
    setMenuBar(bar);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tickora Help"));
    // The menu bar takes its own height above the 350 x 348 content area.
    setFixedSize(350, 348 + bar->sizeHint().height());

    auto* content = new QWidget(this);
    setCentralWidget(content);
    TextArea1 = new QTextEdit(content);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(20, 19, 310, 309);
    TextArea1->setReadOnly(true);
    TextArea1->setAcceptRichText(false);
    TextArea1->setTabChangesFocus(true);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = TextArea1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    TextArea1->setPalette(palette);
    TextArea1->setPlainText(helpText());

    bar->addMenuHandler(QStringLiteral("FilePrintHelp"),
                        [this] { return printHelpText(); });
    show();
}

Help::~Help() {
    SharedWindow<Help>::forget(this);
}

void Help::closeEvent(QCloseEvent* event) {
    SharedWindow<Help>::forget(this);
    QMainWindow::closeEvent(event);
}

QAction* Help::menuItem(const char* name) const {
    auto* bar = qobject_cast<MenuBar*>(menuBar());
    return bar ? bar->item(QLatin1String(name)) : nullptr;
}

QAction* Help::FileMenu() const {
    return menuItem("FileMenu");
}
QAction* Help::FilePrintHelp() const {
    return menuItem("FilePrintHelp");
}
QAction* Help::FileQuit() const {
    return menuItem("FileQuit");
}
QAction* Help::EditMenu() const {
    return menuItem("EditMenu");
}
QAction* Help::EditUndo() const {
    return menuItem("EditUndo");
}
QAction* Help::EditCut() const {
    return menuItem("EditCut");
}
QAction* Help::EditCopy() const {
    return menuItem("EditCopy");
}
QAction* Help::EditPaste() const {
    return menuItem("EditPaste");
}
QAction* Help::EditClear() const {
    return menuItem("EditClear");
}
QAction* Help::EditSelectAll() const {
    return menuItem("EditSelectAll");
}
QAction* Help::EditSeparator1() const {
    return menuItem("EditSeparator1");
}
QAction* Help::EditSeparator2() const {
    return menuItem("EditSeparator2");
}

bool Help::printHelpText() {
    return printHelp();
}

namespace {
// The foot of a page: its number and the moment the printout was asked for.
void drawFooter(QPainter& painter, int page, const QString& moment) {
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(10);  // the painter counts in points
    arial.setBold(false);
    painter.setFont(arial);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(40, 720), QStringLiteral("page ") + text::str(page));
    painter.drawText(QPointF(100, 720), moment);
}

void printHelpPages(QPrinter& printer, const QString& moment) {
    QPainter painter;
    if (!beginPointPainting(painter, printer)) {
        debugLog(QStringLiteral("Print Help: the printer could not be opened"));
        return;
    }
    // The printed body is Courier 10 bold, whatever the window shows.
    QTextDocument body;
    body.setPlainText(helpInstance()->TextArea1->toPlainText());
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(10);
    courier.setBold(true);
    body.setDefaultFont(courier);

    StyledTextPrinter pages(body, painter, 492);
    int page = 1;
    while (!pages.atEnd()) {
        pages.drawBlock(36, 36, 672);
        if (!pages.atEnd()) {
            drawFooter(painter, page, moment);
            ++page;
            printer.newPage();
        }
    }
    drawFooter(painter, page, moment);
    painter.end();
}
}  // namespace

bool printHelp() {
    const Date now;
    const QString moment = now.shortTime() + QStringLiteral(", ") + now.shortDate();
    if (std::unique_ptr<QPrinter> printer = ui().openPrinterDialog())
        printHelpPages(*printer, moment);
    if (Help* open = SharedWindow<Help>::existing()) open->close();
    return true;
}
