/*
 * Shows the help text read-only in a window under a handed-over menu bar, and prints a help text
 * page by page. Printing lays the text out in a separate document with the body font and draws it
 * in fixed blocks. The page number and the moment of printing go at the foot of each page.
 */
#include "windows/Help.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/MenuBar.h"
#include "platform/Printing.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Text.h"
#include "windows/core/HelpText.h"

Help::Help(MenuBar* bar) {
    setObjectName(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMenuBar(bar);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Tickora Help"));
    // The menu bar takes its own height above the 350 x 348 content area.
    setFixedSize(350, 348 + bar->sizeHint().height());

    auto* content = new QWidget(this);
    setCentralWidget(content);
    textArea = new QTextEdit(content);
    textArea->setObjectName(QStringLiteral("TextArea1"));
    textArea->setGeometry(20, 19, 310, 309);
    textArea->setReadOnly(true);
    textArea->setAcceptRichText(false);
    // Tab moves focus on instead of being typed into the text.
    textArea->setTabChangesFocus(true);
    textArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = textArea->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    textArea->setPalette(palette);
    textArea->setPlainText(helpText());
    show();
}

Help::~Help() = default;

void Help::closeEvent(QCloseEvent* event) {
    emit closed();
    QMainWindow::closeEvent(event);
}

namespace {
// The foot of a page: its number and the moment the printout was asked for.
void drawFooter(QPainter& painter, int page, const QString& moment) {
    painter.setFont(helpFooterFont());
    painter.setPen(Qt::black);
    // Footers sit at 720 points, below the body block that ends at 36 + 672 = 708.
    painter.drawText(QPointF(40, 720), QStringLiteral("page ") + text::str(page));
    painter.drawText(QPointF(100, 720), moment);
}

}  // namespace

QFont helpBodyFont() {
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(10);
    courier.setBold(true);
    return courier;
}

QFont helpFooterFont() {
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(10);  // the painter counts in points
    return arial;
}

void printHelpPages(QPrinter& printer, const QString& text, const QString& moment) {
    QPainter painter;
    // If painting on the printer cannot begin, the failure is only logged and nothing prints.
    if (!beginPointPainting(painter, printer)) {
        debugLog(QStringLiteral("Print Help: the printer could not be opened"));
        return;
    }
    // The printed body is Courier 10 bold, whatever the window shows.
    QTextDocument body;
    body.setPlainText(text);
    body.setDefaultFont(helpBodyFont());

    // Blocks are 492 points wide, drawn at (36, 36) and 672 points tall.
    StyledTextPrinter pages(body, painter, 492);
    int page = 1;
    while (!pages.atEnd()) {
        pages.drawBlock(36, 36, 672);
        // A footer and a new page follow only when text remains, so no blank page trails. With
        // text filling two blocks, page 1 gets its footer and a new page opens. The second block
        // is then drawn, the loop ends, and the footer drawn after it reads "page 2".
        if (!pages.atEnd()) {
            drawFooter(painter, page, moment);
            ++page;
            printer.newPage();
        }
    }
    drawFooter(painter, page, moment);
    painter.end();
}
