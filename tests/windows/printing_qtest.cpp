/*
 * Tests report printing from the control panel: each test gets a new temporary folder and a
 * TestSession whose TestUi prints to out.pdf there. A test loads reminder rows into the panel,
 * prints a report as the status menu does, then reads the PDF's lines and word boxes back. The
 * report text is also left in the panel's reportArea, which the tests check too, both when
 * printing succeeds and when it is cancelled or has nothing to print.
 */
#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "panel/Window1.h"
#include "support/Panel.h"
#include "support/Pdf.h"
#include "support/TestMain.h"
#include "windows/Reports.h"

namespace {
// Rows as the reminder file writes them: tab-separated cells, one row per line.
std::vector<Reminder> parseRows(const QString& text) {
    std::vector<Reminder> rows;
    // SkipEmptyParts keeps the trailing newline from making an empty row; each line goes through
    // rowFromLine.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        rows.push_back(rowFromLine(line));
    return rows;
}
}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<TestSession> m_session;

    QString pdf() const { return m_out->filePath(QStringLiteral("out.pdf")); }

    Window1* panelWith(const QString& rows) {
        // Opens the session's panel and replaces its reminder rows with these.
        Window1* w = openPanel(*m_session);
        w->reminders().setRows(parseRows(rows));
        return w;
    }

    // Prints the report as the status menu does.
    void print(Report report) {
        // Takes the panel from the app and prints its current rows, building the report in its
        // reportArea.
        Window1* w = m_session->app.controlPanel();
        printReport(report, w->reminders().rows(), *w->reportArea);
    }

private slots:
    void init() {
        // A new folder for each test, so out.pdf never holds an earlier test's printout.
        m_out = std::make_unique<QTemporaryDir>();
        m_session = std::make_unique<TestSession>();
        TestEnv::setNow(QDateTime(QDate(2026, 12, 10), QTime(8, 0, 30)));
        // With a file name set, the print dialog is accepted and prints to out.pdf.
        m_session->ui.printTo = pdf();
    }

    void cleanup() {
        m_session.reset();
        m_out.reset();
    }

    void exampleLinesArePrinted_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("printed");
        // Cells as used here: two-digit year, month, day, hour, minute, AM or PM, what, note, then
        // further cells; a row with no year comes back every year.
        const QDateTime december10(QDate(2026, 12, 10), QTime(8, 0, 30));
        // Only today's row is listed, in the form "hh:mm AM - what - note"; tomorrow's is left
        // out.
        QTest::newRow("today: appointment")
            << int(Report::Today) << december10
            << "26\t12\t10\t9\t30\tAM\tDentist\tRoom 4\t0\tFalse\tFalse\n"
               "26\t12\t11\t9\t30\tAM\tTomorrow\t\t0\tFalse\tFalse\n"
            << QStringList{"Schedule For Today:", "09:30 AM - Dentist - Room 4"};
        // A row with no year and no time shows on its month and day in any year, as the what
        // alone.
        QTest::newRow("today: yearly event")
            << int(Report::Today) << QDateTime(QDate(2027, 3, 7), QTime(12, 0))
            << "\t3\t7\t\t\t\tWedding anniversary\tsend card\t\tFalse\tFalse\n"
            << QStringList{"Schedule For Today:", "Wedding anniversary"};
        // "This minute" at 8:00 is left out while it is 8:00:30; the later row prints as
        // month-day-year at its time.
        QTest::newRow("future") << int(Report::Future) << december10
                                << "27\t1\t5\t3\t15\tPM\tCar service\tGarage\t0\tFalse\tFalse\n"
                                   "26\t12\t10\t8\t00\tAM\tThis minute\t\t0\tFalse\tFalse\n"
                                << QStringList{"Future Appointments:",
                                               "01-05-27 at 03:15 PM - Car service - Garage"};
        // Only rows with no year are listed, as "MM-DD what : note"; the dated appointment is left
        // out.
        QTest::newRow("birthdays")
            << int(Report::Birthdays) << december10
            << "\t3\t7\t\t\t\tWedding anniversary\tsend card\t\tFalse\tFalse\n"
               "26\t12\t10\t9\t30\tAM\tDentist\tRoom 4\t0\tFalse\tFalse\n"
            << QStringList{"Birthdays and Anniversaries", "03-07 Wedding anniversary : send card"};
    }

    void exampleLinesArePrinted() {
        QFETCH(int, report);
        QFETCH(QDateTime, now);
        QFETCH(QString, rows);
        QFETCH(QStringList, printed);
        TestEnv::setNow(now);
        Window1* w = panelWith(rows);
        print(static_cast<Report>(report));
        // No message and exactly one print dialog.
        QVERIFY(m_session->ui.messages.isEmpty());
        QCOMPARE(m_session->ui.printDialogs, 1);
        QCOMPARE(pdfLines(pdf()), printed);
        QCOMPARE(pdfPages(pdf()), 1);
        // The report stays in the print buffer, in the buffer's own font.
        QVERIFY(w->reportArea->toPlainText().startsWith(printed.front() + QStringLiteral("\n\n")));
        QVERIFY(w->reportArea->font().bold());
        QCOMPARE(w->reportArea->font().pointSize(), 16);
    }

    void rowsNoneOfWhichIsListedPrintTheTitleAlone() {
        // A row from an earlier year is past, so the future report has no lines under its title.
        Window1* w = panelWith("25\t1\t1\t9\t00\tAM\tLong ago\t\t0\tFalse\tFalse\n");
        print(Report::Future);
        QVERIFY(m_session->ui.messages.isEmpty());
        QCOMPARE(pdfPages(pdf()), 1);
        QCOMPARE(pdfLines(pdf()), QStringList{"Future Appointments:"});
        // Even then the buffer holds the title and its blank line.
        QCOMPARE(w->reportArea->toPlainText(), QStringLiteral("Future Appointments:\n\n"));
    }

    void longReportGoesOnOverWholePages() {
        QString rows;
        QStringList expected{QStringLiteral("Birthdays and Anniversaries")};
        for (int i = 1; i <= 150; ++i) {
            // Month runs 1 to 12 and day 1 to 28, so every date is valid; e.g. i = 13 gives month
            // 1, day 13, printed "01-13 Person 13".
            const int month = (i - 1) % 12 + 1;
            const int day = (i - 1) % 28 + 1;
            rows += QStringLiteral("\t%1\t%2\t\t\t\tPerson %3\t\t\tFalse\tFalse\n")
                        .arg(month)
                        .arg(day)
                        .arg(i);
            expected << QStringLiteral("%1-%2 Person %3")
                            .arg(month, 2, 10, QLatin1Char('0'))
                            .arg(day, 2, 10, QLatin1Char('0'))
                            .arg(i);
        }
        panelWith(rows);
        print(Report::Birthdays);

        const int pages = pdfPages(pdf());
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // Page by page, every line once and in order: a line cut between two pages would show
        // on both; an empty page would have no lines.
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pdfLines(pdf(), page);
            QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(page)));
            printed << lines;
        }
        // Lines gathered page by page must equal the expected list exactly, title first.
        QCOMPARE(printed, expected);
    }

    void longLinesWrapWithinTheTextWidth() {
        QString note;
        // A note of 40 words, "word0" to "word39".
        for (int i = 0; i < 40; ++i) note += QStringLiteral("word%1 ").arg(i);
        panelWith("26\t12\t10\t9\t30\tAM\tDentist\t" + note.trimmed() + "\t0\tFalse\tFalse\n");
        print(Report::Today);
        QList<QRectF> words;
        for (const PdfWord& word : pdfWords(pdf())) words << word.box;
        QVERIFY(words.size() > 40);
        qreal left = words.front().left(), right = 0, widestWord = 0;
        QSet<qreal> lineTops;
        for (const QRectF& w : words) {
            left = std::min(left, w.left());
            right = std::max(right, w.right());
            widestWord = std::max(widestWord, w.width());
            lineTops.insert(w.top());
        }
        // Wrapped at the text width: the widest line is short of it by less than a word and its
        // space, whatever the font.
        QVERIFY2(right - left <= 492, qPrintable(QString::number(right - left)));
        QVERIFY2(right - left > 492 - 2 * widestWord, qPrintable(QString::number(right - left)));
        // Title and a note over several lines, all of it on the one page.
        QVERIFY2(lineTops.size() >= 3, qPrintable(QString::number(lineTops.size())));
        QCOMPARE(pdfPages(pdf()), 1);
        // Leaves out the title and joins the lines with spaces, so the note reads whole whatever
        // the wrap points.
        const QString printed = pdfLines(pdf()).mid(1).join(QLatin1Char(' '));
        QCOMPARE(printed, QStringLiteral("09:30 AM - Dentist - ") + note.trimmed());
    }

    void cancelledDialogPrintsNothingButKeepsTheReport() {
        // An empty file name makes TestUi cancel the print dialog.
        m_session->ui.printTo.clear();
        Window1* w = panelWith("26\t12\t10\t9\t30\tAM\tDentist\tRoom 4\t0\tFalse\tFalse\n");
        print(Report::Today);
        QCOMPARE(m_session->ui.printDialogs, 1);
        QVERIFY(m_session->ui.messages.isEmpty());
        QVERIFY(!QFile::exists(pdf()));
        const QString report =
            QStringLiteral("Schedule For Today:\n\n09:30 AM - Dentist - Room 4\n");
        // The report is built in the buffer before the dialog, so cancelling keeps it.
        QCOMPARE(w->reportArea->toPlainText(), report);
    }

    void emptyListSaysSoAndPrintsNothing_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("message");
        QTest::newRow("today") << int(Report::Today) << "You have no appointments today.";
        QTest::newRow("future") << int(Report::Future)
                                << "There are no details right now to print.";
        QTest::newRow("birthdays")
            << int(Report::Birthdays) << "There are no Birthdays or Anniversaries to print.";
    }

    void emptyListSaysSoAndPrintsNothing() {
        QFETCH(int, report);
        QFETCH(QString, message);
        Window1* w = panelWith(QString());
        // Left over from an earlier report: every build empties the buffer first.
        w->reportArea->setPlainText(QStringLiteral("old report"));
        print(static_cast<Report>(report));
        // One message naming the empty report, and no print dialog at all.
        QCOMPARE(m_session->ui.messages, QStringList{message});
        QCOMPARE(m_session->ui.printDialogs, 0);
        QVERIFY(!QFile::exists(pdf()));
        QCOMPARE(w->reportArea->toPlainText(), QString());
    }
};

TICKORA_TEST_MAIN(PrintingTest)
#include "printing_qtest.moc"
