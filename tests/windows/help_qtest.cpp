/*
 * Tests the Help window and the About box through one App and one TestEnv that last the whole test
 * case, while each test gets a fresh TestUi that records print dialogs, opened links and messages.
 * Printing tests point TestUi::printTo at a PDF in a temporary folder, trigger a print, then read
 * the pages back with the Pdf helpers to check text, footers and layout. The moving clock counts
 * its readings, so a test can show when the printout's time was read. Windows are looked up with
 * App::Make::No to see whether one exists without making it.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "platform/core/Date.h"
#include "shell/App.h"
#include "shell/MenuBars.h"
#include "shell/core/AppVersion.h"
#include "support/Pdf.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/TestUi.h"
#include "support/TextFit.h"
#include "tickora_version.h"
#include "windows/AboutBox.h"
#include "windows/Help.h"
#include "windows/SelfTest.h"
#include "windows/core/UpdateFeed.h"

namespace {
// Every test starts its clock here, so the footer a printout must carry can be worked out in
// advance.
const QDateTime kStart(QDate(2026, 3, 10), QTime(9, 15));

// Where the first word equal to `word` stands on a page: xMin, yMin, xMax, yMax in points.
QList<double> wordBox(const QString& pdf, const QString& word) {
    // Only page 1 is searched. When the word is absent the list is empty, which callers catch by
    // checking for four values.
    for (const PdfWord& w : pdfWords(pdf, 1))
        if (w.text == word) return {w.box.left(), w.box.top(), w.box.right(), w.box.bottom()};
    return {};
}

// The Help window's own Print Help.
QAction* printItem(Help* help) {
    // The cast takes the window's menu bar as a MenuBar, whose item finds an action by its object
    // name.
    return static_cast<MenuBar*>(help->menuBar())->item(QStringLiteral("FilePrintHelp"));
}

// The font's metrics in points as the printout has them: measured on a high-resolution printer
// like the one printed on.
struct PrintedMetrics {
    // A font sized in pixels is taken as measured in points already, so the divisor is 1;
    // otherwise device units are divided by dots per point, e.g. a 1200 dpi printer gives 1200 /
    // 72 ≈ 16.67 units per point.
    explicit PrintedMetrics(const QFont& font)
        : printer(QPrinter::HighResolution),
          metrics(font, &printer),
          unitsPerPoint(font.pixelSize() > 0 ? 1.0 : printer.resolution() / 72.0) {}
    double width(const QString& text) const {
        return metrics.horizontalAdvance(text) / unitsPerPoint;
    }
    double descent() const { return metrics.descent() / unitsPerPoint; }

    // Declared before metrics on purpose: members are built in declaration order, and metrics is
    // built on &printer.
    QPrinter printer;
    QFontMetricsF metrics;
    double unitsPerPoint;
};
}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TestUi> m_ui;
    std::unique_ptr<App> m_app;
    QTemporaryDir m_out;
    // Readings since useMovingClock, counted up by the clock itself.
    int m_clockReads = 0;

    Help* openHelp() { return m_app->helpWindow(App::Make::No); }

    // A clock that moves on a minute at every reading, to show when the time is read.
    void useMovingClock() {
        m_clockReads = 0;
        // Each reading returns the start plus one minute per earlier reading, then counts itself:
        // the first gives kStart, the second kStart plus 60 seconds. A footer that shows kStart
        // was therefore made from the first reading.
        wallclock::set([this] { return kStart.addSecs(60 * m_clockReads++); });
    }

    // The footer the printout must carry: the first reading of the clock.
    static QString expectedMoment() {
        // Time, then date, in Date's short forms, joined by ", " as the footer has them.
        const Date start(kStart);
        return start.shortTime() + QStringLiteral(", ") + start.shortDate();
    }

    // Needs at least minimumPages, a text page count that matches pdfPages, and on each page "page
    // N" with N counted from 1 and the start moment.
    void verifyPrintout(const QString& pdf, int minimumPages) {
        const QStringList pages = pdfPageTexts(pdf);
        QVERIFY2(pages.size() >= minimumPages, qPrintable(QString::number(pages.size())));
        QCOMPARE(pdfPages(pdf), pages.size());
        for (int i = 0; i < pages.size(); ++i) {
            const QString page = pages[i];
            const QString number = QStringLiteral("page %1").arg(i + 1);
            QVERIFY2(page.contains(number), qPrintable(number));
            // On failure this prints the last 200 characters of the page, where the footer stands.
            QVERIFY2(page.contains(expectedMoment()), qPrintable(page.right(200)));
            // Each page holds body text besides its footer: no empty page at the end.
            QString body = page;
            // Takes out the page number and the moment, so what remains is body text; a page with
            // only whitespace left counts as empty.
            body.remove(number).remove(expectedMoment());
            QVERIFY2(!body.trimmed().isEmpty(), qPrintable(number));
        }
    }

private slots:
    // Built once for every test, the environment before the App that runs in it; the App is only
    // dropped in cleanupTestCase.
    void initTestCase() {
        m_env = std::make_unique<TestEnv>();
        m_app = std::make_unique<App>();
        QVERIFY(m_out.isValid());
    }

    void init() {
        // A new TestUi for each test, so counts such as printDialogs, urls and messages start
        // empty.
        m_ui = std::make_unique<TestUi>();
        TestEnv::setNow(kStart);
    }

    void cleanup() {
        // Closes every window before the TestUi goes and the clock is restored, so no test finds a
        // window left over from the one before.
        closeAllWindowsNow();
        m_ui.reset();
        wallclock::reset();
    }

    void cleanupTestCase() { m_app.reset(); }

    void helpWindowShowsTheTextOnce() {
        QVERIFY(m_app->showHelp());
        Help* help = openHelp();
        QVERIFY(help);
        // A second showHelp must bring back the same window rather than make another; counting the
        // Help windows among the top-level widgets checks that there is just one.
        QVERIFY(m_app->showHelp());
        QCOMPARE(m_app->helpWindow(), help);
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return qobject_cast<Help*>(w) != nullptr; }),
                 1);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tickora Help"));
        QVERIFY(help->textArea->isReadOnly());
        // The text area's exact place and size in the window.
        QCOMPARE(help->textArea->geometry(), QRect(20, 19, 310, 309));
        QVERIFY(printItem(help));
        QCOMPARE(printItem(help)->text(), QStringLiteral("Print Help"));

        const QString text = help->textArea->toPlainText();
        // Paragraphs are split at blank lines, so this counts 19 of them; the range on length
        // allows small changes in wording without letting text vanish or double.
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 19);
        QVERIFY2(text.size() > 3500 && text.size() < 4300,
                 qPrintable(QString::number(text.size())));
        for (const char* quoted : {"\"Add Reminder\"",
                                   "\"Update Reminder\"",
                                   "\"Delete Reminder\"",
                                   "\"Calendar\"",
                                   "\"Auto Minimize\"",
                                   "\"Month\"",
                                   "\"Day\"",
                                   "\"What\"",
                                   "\"Note\"",
                                   "\"!\"",
                                   "\"Show Calendar.\"",
                                   "\"Show Appointments.\"",
                                   "\"Thank You for the Reminder\"",
                                   "\"Remind me again in 5 minutes\"",
                                   "\"Print details\"",
                                   "\"Print future Appointments\"",
                                   "\"Print Birthdays and Anniversaries\"",
                                   "Daily Reminder:  ",
                                   "Appointment Reminder:  ",
                                   "Future Appointments:  ",
                                   "Birthdays and Anniversaries:  ",
                                   "Note:  ",
                                   "File > Print Help",
                                   "Tickora",
                                   "\u25BC",
                                   "~/.config/autostart",
                                   "\"Print to File (PDF)\""})
            QVERIFY2(text.contains(QString::fromUtf8(quoted)), quoted);
        // Words from another platform's instructions must not show up in this text.
        for (const char* macOnly : {"System Preferences", "Dock", "Login Items", "Preview"})
            QVERIFY2(!text.contains(QLatin1String(macOnly)), macOnly);
    }

    void editCommandsLeaveTheHelpTextAlone_data() {
        // A row either triggers this Edit menu item by name or, when it is empty, types keys into
        // the text area.
        QTest::addColumn<QString>("item");  // an Edit menu item, or none
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Delete") << "EditClear" << QKeySequence();
        QTest::newRow("Cut") << "EditCut" << QKeySequence();
        QTest::newRow("Paste") << "EditPaste" << QKeySequence();
        QTest::newRow("Undo") << "EditUndo" << QKeySequence();
        QTest::newRow("typing") << QString() << QKeySequence(Qt::Key_X);
        QTest::newRow("Delete key") << QString() << QKeySequence(Qt::Key_Delete);
        QTest::newRow("Backspace") << QString() << QKeySequence(Qt::Key_Backspace);
        QTest::newRow("Ctrl+X") << QString() << QKeySequence(QKeySequence::Cut);
        QTest::newRow("Ctrl+V") << QString() << QKeySequence(QKeySequence::Paste);
        QTest::newRow("Ctrl+Z") << QString() << QKeySequence(QKeySequence::Undo);
    }

    // The text can be selected and copied, and nothing changes it.
    void editCommandsLeaveTheHelpTextAlone() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QVERIFY(m_app->showHelp());
        Help* help = openHelp();
        // The window must be active and the area focused before key sequences are sent, or they
        // would go elsewhere and prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextEdit* area = help->textArea;
        area->setFocus();
        QTRY_VERIFY(area->hasFocus());
        const QString text = area->toPlainText();
        const auto trigger = [help](const QString& name) {
            QAction* action = static_cast<MenuBar*>(help->menuBar())->item(name);
            QVERIFY2(action, qPrintable(name));
            action->trigger();
        };
        // A different text on the clipboard beforehand, so a paste would show in the area and the
        // copy below is seen to replace it.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        trigger(QStringLiteral("EditSelectAll"));
        // Select All must cover the whole text, so the copy must put exactly that text on the
        // clipboard.
        QCOMPARE(area->textCursor().selectedText().size(), text.size());
        trigger(QStringLiteral("EditCopy"));
        QCOMPARE(QApplication::clipboard()->text(), text);

        if (!item.isEmpty())
            trigger(item);
        else
            QTest::keySequence(area, keys);
        QCOMPARE(area->toPlainText(), text);
        // An Undo afterwards changes nothing either, so no edit went onto the area's undo stack.
        trigger(QStringLiteral("EditUndo"));
        QCOMPARE(area->toPlainText(), text);
    }

    void printoutFromTheHelpWindowSpansPages() {
        // Without Make::No the window is made if it isn't open.
        Help* help = m_app->helpWindow();
        // Long enough for several pages, whatever the printer's fonts.
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("Help line %1 of the long text").arg(i);
        // Replaces the help text with 200 numbered lines.
        help->textArea->setPlainText(lines.join(u'\n'));
        // With a file name set, TestUi's print dialog is accepted and prints to that file.
        m_ui->printTo = m_out.filePath(QStringLiteral("long.pdf"));
        useMovingClock();
        printItem(help)->trigger();
        QCOMPARE(m_ui->printDialogs, 1);
        // One dialog and one clock reading: the time in the footer is read once for the whole
        // printout, not once per page.
        QCOMPARE(m_clockReads, 1);
        settle();
        // Printing closes the Help window.
        QVERIFY(!openHelp());
        verifyPrintout(m_ui->printTo, 3);
        const QStringList pages = pdfPageTexts(m_ui->printTo);
        QVERIFY(pages.first().contains(QStringLiteral("Help line 1 ")));
        QVERIFY(pages.last().contains(QStringLiteral("Help line 200 ")));

        // The footer's number stands on its baseline at (40, 720) and the body's first line hangs
        // from (36, 36), both counted from the printable area's corner: 4 points apart across,
        // 684 down. Measured with the fonts as this machine prints them, whichever they are.
        const QList<double> footer = wordBox(m_ui->printTo, QStringLiteral("page"));
        const QList<double> first = wordBox(m_ui->printTo, QStringLiteral("Help"));
        QCOMPARE(footer.size(), 4);
        QCOMPARE(first.size(), 4);
        const PrintedMetrics body(helpBodyFont()), foot(helpFooterFont());
        // The footer's left edge stands 4 points right of the body's, e.g. body at 36 puts "page"
        // at 40.
        QVERIFY2(qAbs(footer[0] - first[0] - 4) < 0.5, qPrintable(QString::number(footer[0])));
        // Baseline is the bottom of the word's box less the font's descent; taking off the first
        // line's top leaves 720 − 36 = 684.
        const double footerBaseline = footer[3] - foot.descent();
        QVERIFY2(qAbs(footerBaseline - first[1] - 684) < 1,
                 qPrintable(QString::number(footerBaseline - first[1])));
        // Both at 10 points: each word as wide as its font sets it at that size.
        QVERIFY2(qAbs(footer[2] - footer[0] - foot.width(QStringLiteral("page"))) < 0.5,
                 "footer text at 10 points");
        // A word as wide as the metrics give at the font's size shows the font's size was kept in
        // the printout.
        QVERIFY2(qAbs(first[2] - first[0] - body.width(QStringLiteral("Help"))) < 0.5,
                 "body text at 10 points");
    }

    void printoutFromTheMainMenuMakesAndClosesHelp() {
        // No Help window to begin with: printHelp from the main menu makes one, prints it, and
        // closes it again.
        QVERIFY(!openHelp());
        m_ui->printTo = m_out.filePath(QStringLiteral("help.pdf"));
        QVERIFY(m_app->printHelp());
        settle();
        QVERIFY(!openHelp());
        verifyPrintout(m_ui->printTo, 1);
        const QString all = pdfPageTexts(m_ui->printTo).join(QString());
        QVERIFY(all.contains(QStringLiteral("Add Reminder")));
        // Words from the help text itself, so the real text was printed and not an empty or
        // stand-alone page.
        QVERIFY(all.contains(QStringLiteral("Print Help.")));
    }

    void cancelledPrintoutStillClosesHelp() {
        m_app->helpWindow();
        QVERIFY(openHelp());
        // An empty file name makes TestUi cancel the print dialog; the Help window closes all the
        // same.
        m_ui->printTo.clear();
        printItem(openHelp())->trigger();
        QCOMPARE(m_ui->printDialogs, 1);
        settle();
        QVERIFY(!openHelp());
    }

    void menuCommandMakesItsOpenWindowActive_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("other");
        // Each row names a command and another that opens a different window, so the three windows
        // take turns in front.
        QTest::newRow("Show Help") << "HelpShow"
                                   << "HelpAbout";
        QTest::newRow("About...") << "HelpAbout"
                                  << "CheckforUpdateCheckNow";
        QTest::newRow("Check Now") << "CheckforUpdateCheckNow"
                                   << "HelpShow";
    }

    // The window a command opens is already open behind another: the command brings it
    // forward with the keyboard.
    void menuCommandMakesItsOpenWindowActive() {
        QFETCH(QString, command);
        QFETCH(QString, other);
        // The window each item opens, looked up without making it; any name but the first two
        // means the self-test window.
        const auto windowOf = [this](const QString& item) -> QWidget* {
            if (item == u"HelpShow") return m_app->helpWindow(App::Make::No);
            if (item == u"HelpAbout") return m_app->aboutBox(App::Make::No);
            return m_app->selfTest(App::Make::No);
        };
        // Chosen in the main menu bar.
        const auto choose = [this](const QString& item) {
            QAction* action = m_app->menuBar()->item(item);
            QVERIFY2(action, qPrintable(item));
            action->trigger();
        };
        choose(command);
        QWidget* window = windowOf(command);
        QVERIFY(window);
        // The command's window must first be active, so that losing activation below is a real
        // change.
        QVERIFY(QTest::qWaitForWindowActive(window));
        choose(other);
        QVERIFY(QTest::qWaitForWindowActive(windowOf(other)));
        // The other window now holds activation.
        QVERIFY(!window->isActiveWindow());

        choose(command);
        // Choosing the command again reuses the same window, and QTRY waits until it is active.
        QCOMPARE(windowOf(command), window);
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    void aboutBox() {
        QVERIFY(m_app->showAbout());
        AboutBox* about = m_app->aboutBox(App::Make::No);
        QVERIFY(about);
        QVERIFY(m_app->showAbout());
        QCOMPARE(m_app->aboutBox(), about);
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        // The box's fixed size.
        QCOMPARE(about->size(), QSize(264, 258));
        QCOMPARE(about->nameLabel->text(), QStringLiteral("Tickora"));
        QCOMPARE(about->versionCaption->text(), QStringLiteral("Version:"));
        QCOMPARE(about->versionLabel->text(), appversion::longText());
        // The version label is at least as wide as its text asks for, so the version isn't cut
        // off.
        QVERIFY(about->versionLabel->width() >= about->versionLabel->sizeHint().width());
        QVERIFY(about->creditsLabel->text().contains(QStringLiteral("\n\n")));
        // Every text shows in full, paints over no other text and runs into no button, and the
        // credits stay within the window.
        const QList<const QLabel*> labels = {about->nameLabel, about->versionCaption,
                                             about->versionLabel, about->creditsLabel};
        // Each pair of labels is checked once, with j running from i + 1.
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY2(textFits(labels[i]), qPrintable(fitReport(labels[i])));
            for (int j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!inkArea(labels[i]).intersects(inkArea(labels[j])),
                         qPrintable(labels[i]->objectName() + u' ' + labels[j]->objectName()));
            for (const QWidget* button : {about->emailButton, about->webButton})
                QVERIFY(!textArea(labels[i]).intersects(button->geometry()));
        }
        QVERIFY(about->rect().contains(about->creditsLabel->geometry()));

        // TestUi records the links instead of opening them: a mailto address for the email button,
        // the update feed's home page for the web button.
        QTest::mouseClick(about->emailButton, Qt::LeftButton);
        QTest::mouseClick(about->webButton, Qt::LeftButton);
        QCOMPARE(m_ui->urls, (QList<QUrl>{QUrl(QStringLiteral("mailto:" TICKORA_EMAIL)),
                                          QUrl(updatefeed::homePage())}));
        // The home page is a plain http address.
        QCOMPARE(m_ui->urls.last().scheme(), QStringLiteral("http"));
        settle();
        // Following a link leaves the box open.
        QCOMPARE(m_app->aboutBox(App::Make::No), about);
        QVERIFY(about->isVisible());

        // Closing ends the box, so the lookup finds nothing; showAbout then makes a new one.
        about->close();
        settle();
        QVERIFY(!m_app->aboutBox(App::Make::No));
        QVERIFY(m_app->showAbout());
        QVERIFY(m_app->aboutBox(App::Make::No));
        QCOMPARE(m_app->aboutBox(App::Make::No)->versionLabel->text(), appversion::longText());

        // Escape closes it as the close box does.
        about = m_app->aboutBox(App::Make::No);
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The key goes to the focused widget when there is one, else to the box itself.
        QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_Escape);
        settle();
        QVERIFY(!m_app->aboutBox(App::Make::No));
    }

    // An address that no program takes (no browser, no mail program set up) is shown in a
    // message, where the user can copy it.
    void linkThatNoProgramTakesIsShown() {
        // TestUi reports every link as failed to open, so the app shows one message per link, in
        // click order.
        m_ui->urlsFail = true;
        QVERIFY(m_app->showAbout());
        AboutBox* about = m_app->aboutBox(App::Make::No);
        QTest::mouseClick(about->emailButton, Qt::LeftButton);
        QTest::mouseClick(about->webButton, Qt::LeftButton);
        QCOMPARE(m_ui->messages,
                 (QStringList{QStringLiteral("Tickora could not start a mail program. The "
                                             "address is: " TICKORA_EMAIL),
                              QStringLiteral("Tickora could not open a web browser. The address "
                                             "is: ") +
                                  updatefeed::homePage()}));
        // The box stays open under those messages.
        QVERIFY(about->isVisible());
    }
};

// Runs the HelpTest slots through the suite's own main.
TICKORA_TEST_MAIN(HelpTest)
#include "help_qtest.moc"
