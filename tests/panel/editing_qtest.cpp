/*
 * Drives the reminder panel through its editing commands (Add, Update, Delete and the day, week
 * and month delays) and checks what a person would see afterwards. Each test slot starts from a
 * fresh TestSession with the clock pinned and a four-row log file, then acts through real widgets:
 * clicks, typed keys or button clicks. After each command the tests compare the messages the
 * session's ui recorded, the entry-field texts, focus, list selection, the list model and the
 * file. The file must either match the model line for line or keep its starting bytes. The slots
 * ending in _data feed rows to their matching test through QFETCH.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "support/Panel.h"
#include "support/TestMain.h"

namespace {

// Log file name inside the test environment; checkSaved and checkFileUntouched both read it, so
// after a command the file has either been rewritten to match the list or still holds the starting
// bytes.
const char* const kLog = "tickoralog.txt";

// Rows the engine leaves alone at the fixed moment: past ones already handled, future ones
// far off, and a birthday months away.
const QStringList kStartRows = {
    QStringLiteral("07\t12\t31\t9\t00\tAM\tOld party\t\t0\tTrue\tTrue"),
    QStringLiteral("\t12\t25\t\t\t\tChristmas\tfamily\t\tTrue\tTrue"),
    QStringLiteral("99\t3\t4\t5\t30\tPM\tDentist\tcard\t10\tFalse\tFalse"),
    QStringLiteral("99\t8\t1\t9\t00\tAM\tAlerted one\t\t5\tTrue\tTrue"),
};

// Splits on every tab and keeps empty cells, so "a\t\t" gives three cells; this lets the tab test
// count exactly kCellCount cells per saved line.
QStringList cells(const QString& line) {
    return line.split(QLatin1Char('\t'));
}

}  // namespace

// Qt Test calls init before and cleanup after every slot, so each case begins with the same four
// rows, the same clock and an empty message list.
class EditingTest : public QObject {
    Q_OBJECT

private:
    // Holds the environment whose file the panel reads and writes, and the ui whose messages list
    // and onMessage hook record every message shown.
    std::unique_ptr<TestSession> m_session;
    Window1* w = nullptr;
    // Exact bytes written before the panel opened, kept so a refused command can be checked byte
    // for byte against them.
    QByteArray m_startFile;

    // Model rows as tab-joined lines in row order, the same form readLines gives for the file.
    QStringList modelLines() const { return rowLines(w->reminders()); }

    // The qualified call reaches the free helper of the same name instead of recursing; it gives a
    // negative index when no row has that name.
    int rowNamed(const QString& what) const { return ::rowNamed(w->reminders(), what); }

    // A missing row gives an empty list, so comparing a deleted row's cells fails cleanly instead
    // of reading past the model.
    QStringList rowCells(const QString& what) const {
        const int r = rowNamed(what);
        return r < 0 ? QStringList() : ::rowCells(w->reminders(), r);
    }

    // A real click on the row's name cell.
    void clickRow(const QString& what) {
        const int r = rowNamed(what);
        QVERIFY2(r >= 0, qPrintable(what));
        // Scrolls first so visualRect describes an on-screen cell; a row outside the viewport
        // would give a rectangle the click cannot land on.
        w->listView->scrollTo(w->reminders().index(r, kWhat));
        const QRect cell = w->listView->visualRect(w->reminders().index(r, kWhat));
        QTest::mouseClick(w->listView->viewport(), Qt::LeftButton, {}, cell.center());
        // Fails here if the click did not select the row, so later checks never run against the
        // wrong selection.
        QCOMPARE(w->listView->selectedRow(), r);
    }

    // Fields take the list's items in order and value(i) gives an empty string past its end, so
    // fill({}) blanks every field and a short list blanks the rest.
    void fill(const QStringList& texts) {
        const QList<QLineEdit*> fields = w->entryFields();
        for (int i = 0; i < fields.size(); ++i) fields[i]->setText(texts.value(i));
    }

    QStringList fieldTexts() const {
        QStringList t;
        for (QLineEdit* f : w->entryFields()) t << f->text();
        return t;
    }

    // The failure message names the field through its objectName.
    void checkAllFieldsEmpty() const {
        for (QLineEdit* f : w->entryFields())
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
    }

    // The saved file holds exactly what the list holds.
    void checkSaved() const {
        QCOMPARE(m_session->env.readLines(QString::fromLatin1(kLog)), modelLines());
    }

    void checkFileUntouched() const {
        QCOMPARE(m_session->env.read(QString::fromLatin1(kLog)), m_startFile);
    }

    // Focus changes go through the event loop, so QTRY_VERIFY waits for them instead of checking
    // at once.
    void focusOn(QWidget* field) {
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
    }

    // Finds a button by object name, so data rows can name commands as strings such as "RUpdate"
    // or "B1Wk".
    QPushButton* button(const QString& name) const { return w->findChild<QPushButton*>(name); }

private slots:
    void init() {
        m_session = std::make_unique<TestSession>();
        // Pinned before the panel opens, so the engine judges kStartRows against this moment and
        // leaves them alone.
        TestEnv::setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        // Rows joined with newlines plus a final newline, the same bytes checkFileUntouched
        // expects later.
        m_startFile = kStartRows.join(QLatin1Char('\n')).toUtf8() + '\n';
        w = openPanel(*m_session, m_startFile);
        w->show();
        w->activateWindow();
        // Waits until the window is shown and active; before that, key clicks and focus changes
        // would not reach its widgets.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(w->isActiveWindow());
        // Drops messages raised while opening, so each test's comparison sees only what its own
        // commands caused.
        m_session->ui.messages.clear();
        QCOMPARE(w->reminders().count(), kStartRows.size());
    }

    // Deletes the window before resetting the session it was opened on, and nulls the pointer so a
    // later slot cannot touch a dead window.
    void cleanup() {
        delete w;
        w = nullptr;
        m_session.reset();
    }

    // Add with a row selected makes a new row instead of changing the selected one; typed values
    // are normalised on the way in.
    void addStoresTheCheckedRowAndClears() {
        clickRow(QStringLiteral("Dentist"));
        const QStringList dentist = rowCells(QStringLiteral("Dentist"));
        // Typed into the real fields, as a person would.
        fill({});
        // Worked through: year "8" is stored as "08", the empty minute as "00", "p" as "PM" and
        // the empty warning as "0".
        QTest::keyClicks(w->yearField, QStringLiteral("8"));
        QTest::keyClicks(w->monthField, QStringLiteral("3"));
        QTest::keyClicks(w->dayField, QStringLiteral("4"));
        QTest::keyClicks(w->hourField, QStringLiteral("5"));
        QTest::keyClicks(w->amPmField, QStringLiteral("p"));
        QTest::keyClicks(w->whatField, QStringLiteral("Vet"));
        QTest::keyClicks(w->noteField, QStringLiteral("the cat"));
        focusOn(w->noteField);
        QTest::mouseClick(w->addButton, Qt::LeftButton);

        QCOMPARE(m_session->ui.messages, QStringList());
        QCOMPARE(w->reminders().count(), kStartRows.size() + 1);
        QCOMPARE(rowCells(QStringLiteral("Vet")),
                 QStringList(
                     {"08", "3", "4", "5", "00", "PM", "Vet", "the cat", "0", "False", "False"}));
        // The row that was selected is left as it was, and nothing is selected any more.
        QCOMPARE(rowCells(QStringLiteral("Dentist")), dentist);
        QCOMPARE(w->listView->selectedRow(), -1);
        checkAllFieldsEmpty();
        QTRY_VERIFY(w->yearField->hasFocus());
        checkSaved();
    }

    // Adding identical text twice gives two rows; minute "9" is stored padded as "09" and warning
    // "05" stays as typed.
    void addTwiceGivesTwoRows() {
        for (int i = 0; i < 2; ++i) {
            fill({"26", "9", "9", "9", "9", "a", "Twin", "", "05"});
            w->addButton->click();
        }
        int twins = 0;
        for (int r = 0; r < w->reminders().count(); ++r) {
            if (w->reminders().cell(r, kWhat) == u"Twin") {
                ++twins;
                QCOMPARE(w->reminders().cell(r, kMinute), QStringLiteral("09"));
                QCOMPARE(w->reminders().cell(r, kPrompt), QStringLiteral("05"));
            }
        }
        QCOMPARE(twins, 2);
        checkSaved();
    }

    // A tab or newline inside a cell would break the tab-separated file, so both are stored as
    // single spaces and every saved line keeps kCellCount cells.
    void addStoresTabsAndLineEndsAsBlanks() {
        fill({"", "6", "1", "", "", "", "Call\tBob", "one\ntwo", ""});
        w->addButton->click();
        QCOMPARE(
            rowCells(QStringLiteral("Call Bob")),
            QStringList({"", "6", "1", "", "", "", "Call Bob", "one two", "", "False", "False"}));
        const QStringList saved = m_session->env.readLines(QString::fromLatin1(kLog));
        QCOMPARE(saved.size(), kStartRows.size() + 1);
        for (const QString& line : saved) QCOMPARE(cells(line).size(), int(kCellCount));
    }

    // Each row gives what is typed, the single message expected, the objectName of the field that
    // must get focus, and the field texts at the moment of the message and after it.
    void failedCheckReportsThenClearsAndFocuses_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // What the fields show while the message is up, and after it.
        QTest::addColumn<QStringList>("during");
        QTest::addColumn<QStringList>("after");
        const QStringList yearTooSmall{"7", "5", "5", "3", "", "a", "x", "", ""};
        QTest::newRow("year keeps its text") << yearTooSmall << "Year must be at least 8."
                                             << "RYr" << yearTooSmall << yearTooSmall;
        // Valid fields are normalised before the first failing check, so year "9" already shows as
        // "09" while the month message is up; the bad month is blanked only afterwards.
        QTest::newRow("month cleared, year padded")
            << QStringList{"9", "13", "5", "3", "", "a", "x", "", ""}
            << "Month must be 1 through 12."
            << "RMon" << QStringList{"09", "13", "5", "3", "", "a", "x", "", ""}
            << QStringList{"09", "", "5", "3", "", "a", "x", "", ""};
        QTest::newRow("name keeps its text, minute and AM/PM written")
            << QStringList{"26", "5", "5", "3", "", "p", "", "n", ""} << "Please give this a name."
            << "RWhat" << QStringList{"26", "5", "5", "3", "00", "PM", "", "n", ""}
            << QStringList{"26", "5", "5", "3", "00", "PM", "", "n", ""};
        // Hour 13 is reported although the name is also empty, so the hour check runs before the
        // name check; only the hour field is blanked.
        QTest::newRow("hour reported before the name")
            << QStringList{"26", "5", "5", "13", "", "a", "", "", ""}
            << "Hour must be 1 through 12."
            << "RHr" << QStringList{"26", "5", "5", "13", "", "a", "", "", ""}
            << QStringList{"26", "5", "5", "", "", "a", "", "", ""};
    }

    // Each row runs for both Add and Update, each time from the selected "Alerted one" row, and
    // each must leave model, selection and file as they were.
    void failedCheckReportsThenClearsAndFocuses() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(QStringList, during);
        QFETCH(QStringList, after);
        for (QPushButton* command : {w->addButton, w->updateButton}) {
            clickRow(QStringLiteral("Alerted one"));
            const int selected = w->listView->selectedRow();
            const QStringList before = modelLines();
            fill(typed);
            focusOn(w->noteField);
            QStringList shown;
            // The hook copies the field texts while the message is up, which is how "during" can
            // differ from "after".
            m_session->ui.onMessage = [&](const QString&) { shown = fieldTexts(); };
            m_session->ui.messages.clear();
            command->click();
            // Cleared before the checks so the hook, which captures the local list by reference,
            // is never called after this loop pass ends.
            m_session->ui.onMessage = nullptr;
            QCOMPARE(m_session->ui.messages, QStringList{message});
            QCOMPARE(shown, during);
            QCOMPARE(fieldTexts(), after);
            QTRY_VERIFY(w->findChild<QLineEdit*>(field)->hasFocus());
            QCOMPARE(modelLines(), before);
            QCOMPARE(w->listView->selectedRow(), selected);
            checkFileUntouched();
        }
    }

    // Update rewrites the selected row in place; minute "7" becomes "07" and both flags go back to
    // "False", while the count stays at four.
    void updateRewritesTheSelectedRowAndRearmsIt() {
        clickRow(QStringLiteral("Alerted one"));
        QCOMPARE(fieldTexts(),
                 QStringList({"99", "8", "1", "9", "00", "AM", "Alerted one", "", "5"}));
        w->minuteField->setText(QStringLiteral("7"));
        w->noteField->setText(QStringLiteral("moved"));
        w->promptField->setText(QStringLiteral("00"));
        focusOn(w->noteField);
        w->updateButton->click();

        QCOMPARE(m_session->ui.messages, QStringList());
        QCOMPARE(w->reminders().count(), kStartRows.size());
        QCOMPARE(rowCells(QStringLiteral("Alerted one")),
                 QStringList({"99", "8", "1", "9", "07", "AM", "Alerted one", "moved", "00",
                              "False", "False"}));
        QCOMPARE(w->listView->selectedRow(), -1);
        checkAllFieldsEmpty();
        // Unlike Add, Update leaves focus in the note field where it was.
        QVERIFY(w->noteField->hasFocus());
        checkSaved();
    }

    // With the year blanked, hour, minute, AM/PM and warning are blanked too ("5", "30", "PM",
    // "10" become empty), while month, day, name and note stay.
    void updateWithoutYearMakesAYearlyEvent() {
        clickRow(QStringLiteral("Dentist"));
        w->yearField->clear();
        w->updateButton->click();
        QCOMPARE(m_session->ui.messages, QStringList());
        QCOMPARE(rowCells(QStringLiteral("Dentist")),
                 QStringList({"", "3", "4", "", "", "", "Dentist", "card", "", "False", "False"}));
        checkSaved();
    }

    // Refused Update keeps the typed fields and the focus and writes nothing.
    void updateWithoutSelectionIsRefused() {
        const QStringList typed{"26", "5", "5", "3", "", "a", "x", "", ""};
        fill(typed);
        focusOn(w->noteField);
        w->updateButton->click();
        QCOMPARE(m_session->ui.messages, QStringList{"First, click on a row to update."});
        QCOMPARE(fieldTexts(), typed);
        QVERIFY(w->noteField->hasFocus());
        checkFileUntouched();
    }

    // Deleting clears selection and fields but leaves focus in the note field.
    void deleteRemovesTheSelectedRow() {
        clickRow(QStringLiteral("Old party"));
        focusOn(w->noteField);
        w->deleteButton->click();
        QCOMPARE(m_session->ui.messages, QStringList());
        QCOMPARE(w->reminders().count(), kStartRows.size() - 1);
        QCOMPARE(rowNamed(QStringLiteral("Old party")), -1);
        QCOMPARE(w->listView->selectedRow(), -1);
        checkAllFieldsEmpty();
        QVERIFY(w->noteField->hasFocus());
        checkSaved();
    }

    // Refused Delete leaves the typed fields, the four rows and the file as they were.
    void deleteWithoutSelectionIsRefused() {
        const QStringList typed{"26", "5", "5", "3", "", "a", "x", "", ""};
        fill(typed);
        w->deleteButton->click();
        QCOMPARE(m_session->ui.messages, QStringList{"First, select a reminder!"});
        QCOMPARE(fieldTexts(), typed);
        QCOMPARE(w->reminders().count(), kStartRows.size());
        checkFileUntouched();
    }

    // An empty row means nothing is selected before the click.
    void clickedCommandLeavesTheFocusInTheField_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("row");  // empty: none selected
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("update") << "RUpdate"
                                << "Dentist" << QStringList();
        QTest::newRow("update, nothing selected")
            << "RUpdate" << QString() << QStringList{"First, click on a row to update."};
        QTest::newRow("delete") << "RDelete"
                                << "Old party" << QStringList();
        QTest::newRow("delete, nothing selected")
            << "RDelete" << QString() << QStringList{"First, select a reminder!"};
    }

    // A mouse click, unlike click(), moves the focus as the button's focus policy says.
    void clickedCommandLeavesTheFocusInTheField() {
        QFETCH(QString, command);
        QFETCH(QString, row);
        QFETCH(QStringList, messages);
        // Selects only when the data names a row, so the refusal cases click with nothing
        // selected.
        if (!row.isEmpty()) clickRow(row);
        focusOn(w->noteField);
        QTest::mouseClick(button(command), Qt::LeftButton);
        QCOMPARE(m_session->ui.messages, messages);
        // Focus stays in the note field because these buttons take focus only from Tab, as the
        // next test checks.
        QCOMPARE(QApplication::focusWidget(), w->noteField);
        // Typing goes on into the field.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
        // endsWith, since the field may already hold the selected row's note.
        QVERIFY(w->noteField->text().endsWith(QStringLiteral("ok")));
    }

    // Exactly seven push buttons plus the auto-minimise box, all with TabFocus; Tab from the note
    // field lands on Add.
    void buttonsTakeTheFocusFromTabOnly() {
        QList<QAbstractButton*> buttons;
        for (QPushButton* b : w->findChildren<QPushButton*>()) buttons.append(b);
        QCOMPARE(buttons.size(), 7);
        buttons.append(w->autoMinimizeBox);
        for (QAbstractButton* b : buttons) QCOMPARE(b->focusPolicy(), Qt::TabFocus);
        focusOn(w->noteField);
        QTest::keyClick(w->noteField, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->addButton);
    }

    // Worked numbers: a day from 26/12/31 gives 27/1/1, and a week on Dentist's 99/3/4 gives
    // 99/3/11. A month from 08/12/31 gives 9/1/31, so a rolled year is written unpadded, while a
    // kept year keeps "09". A month clamps 3/31 to 4/30 and 1/29 of year 27 to 2/28, and a day
    // from 24/2/28 gives 24/2/29.
    void delayMovesTheDate_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>(
            "edit");  // year, month, day typed after the click; empty: none
        QTest::addColumn<QStringList>("date");
        QTest::newRow("day into the next year")
            << "B1Day"
            << "Dentist" << QStringList{"26", "12", "31"} << QStringList{"27", "1", "1"};
        QTest::newRow("week") << "B1Wk"
                              << "Dentist" << QStringList() << QStringList{"99", "3", "11"};
        QTest::newRow("month, last day of December")
            << "B1Mon"
            << "Dentist" << QStringList{"08", "12", "31"} << QStringList{"9", "1", "31"};
        QTest::newRow("month keeps the typed year")
            << "B1Mon"
            << "Alerted one" << QStringList{"09", "3", "31"} << QStringList{"09", "4", "30"};
        QTest::newRow("month, 29 January in a common year")
            << "B1Mon"
            << "Alerted one" << QStringList{"27", "1", "29"} << QStringList{"27", "2", "28"};
        // Any year is a year, one before 08 too.
        QTest::newRow("day, a year before 08")
            << "B1Day"
            << "Old party" << QStringList() << QStringList{"8", "1", "1"};
        QTest::newRow("month, a year before 08")
            << "B1Mon"
            << "Old party" << QStringList() << QStringList{"8", "1", "31"};
        QTest::newRow("day moves what the fields hold")
            << "B1Day"
            << "Dentist" << QStringList{"24", "2", "28"} << QStringList{"24", "2", "29"};
    }

    void delayMovesTheDate() {
        QFETCH(QString, command);
        QFETCH(QString, row);
        QFETCH(QStringList, edit);
        QFETCH(QStringList, date);
        // Taken before the click; afterwards only the three date cells are replaced, so any other
        // change makes the comparison fail.
        QStringList expected = rowCells(row);
        clickRow(row);
        if (!edit.isEmpty()) {
            w->yearField->setText(edit[0]);
            w->monthField->setText(edit[1]);
            w->dayField->setText(edit[2]);
        }
        focusOn(w->noteField);
        // The date is taken from the fields, edited or as loaded, not from the stored row.
        QTest::mouseClick(button(command), Qt::LeftButton);

        QCOMPARE(m_session->ui.messages, QStringList());
        expected[kYear] = date[0];
        expected[kMonth] = date[1];
        expected[kDay] = date[2];
        // Only the date moves: time, warning, texts and both flags stay.
        QCOMPARE(rowCells(row), expected);
        QCOMPARE(w->reminders().count(), kStartRows.size());
        QCOMPARE(w->listView->selectedRow(), -1);
        checkAllFieldsEmpty();
        QTRY_VERIFY(w->yearField->hasFocus());
        checkSaved();
    }

    // Each delay command is checked for no selection, a yearless row such as Christmas, and dates
    // the fields cannot hold; emptied fields report the year first.
    void delayRefusals_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("row");       // empty: none selected
        QTest::addColumn<QStringList>("date");  // year, month, day typed after the click
        QTest::addColumn<QString>("message");
        for (const char* command : {"B1Day", "B1Wk", "B1Mon"}) {
            QTest::addRow("%s, nothing selected", command)
                << command << QString() << QStringList() << "First, select a reminder!";
            QTest::addRow("%s, birthday", command) << command << "Christmas" << QStringList()
                                                   << "You cannot delay a Birthday or Anniversary!";
            // The fields must hold a real date.
            QTest::addRow("%s, fields emptied", command)
                << command << "Dentist" << QStringList{"", "", ""} << "Year must be at least 8.";
            QTest::addRow("%s, 31 April", command)
                << command << "Dentist" << QStringList{"26", "4", "31"}
                << "Day must be 1 through 30.";
            QTest::addRow("%s, 29 February in a common year", command)
                << command << "Dentist" << QStringList{"27", "2", "29"}
                << "Day must be 1 through 28.";
            QTest::addRow("%s, month 13", command)
                << command << "Dentist" << QStringList{"27", "13", "1"}
                << "Month must be 1 through 12.";
        }
    }

    void delayRefusals() {
        QFETCH(QString, command);
        QFETCH(QString, row);
        QFETCH(QStringList, date);
        QFETCH(QString, message);
        if (!row.isEmpty())
            clickRow(row);
        else
            fill({"26", "5", "5", "3", "", "a", "x", "", ""});
        if (!date.isEmpty()) {
            w->yearField->setText(date[0]);
            w->monthField->setText(date[1]);
            w->dayField->setText(date[2]);
        }
        const QStringList fields = fieldTexts();
        const QStringList before = modelLines();
        const int selected = w->listView->selectedRow();
        // Each refusal must leave fields, model, selection and file unchanged.
        button(command)->click();
        QCOMPARE(m_session->ui.messages, QStringList{message});
        QCOMPARE(fieldTexts(), fields);
        QCOMPARE(modelLines(), before);
        QCOMPARE(w->listView->selectedRow(), selected);
        checkFileUntouched();
    }

    // Checks that commands act on the selected row however it was reached, and that selection lost
    // on restore is refused.
    void commandsActOnTheRowTheFieldsShow_data() {
        QTest::addColumn<QString>("command");
        // How the row came to be selected: a key after a click, or a click and then a restore
        // of the minimised window, or a click and then the fields emptied.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("messages");
        // The row the command changes ("" none) and its cells afterwards (none: gone).
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("after");
        const QStringList none;
        // Delays keep both flags "True"; Update writes the note "edited" and resets them to
        // "False".
        auto alerted = [](const char* month, const char* day, const char* note = "",
                          const char* flag = "True") {
            return QStringList{"99",          month, day, "9",  "00", "AM",
                               "Alerted one", note,  "5", flag, flag};
        };
        // Day, week and month from 8/1 give 8/2, 8/8 and 9/1.
        for (const char* how : {"Down", "End"}) {
            QTest::addRow("update, %s", how) << "RUpdate" << how << none << "Alerted one"
                                             << alerted("8", "1", "edited", "False");
            QTest::addRow("delete, %s", how) << "RDelete" << how << none << "Alerted one" << none;
            QTest::addRow("day, %s", how)
                << "B1Day" << how << none << "Alerted one" << alerted("8", "2");
            QTest::addRow("week, %s", how)
                << "B1Wk" << how << none << "Alerted one" << alerted("8", "8");
            QTest::addRow("month, %s", how)
                << "B1Mon" << how << none << "Alerted one" << alerted("9", "1");
        }
        const QStringList select{"First, select a reminder!"};
        QTest::newRow("update, restore")
            << "RUpdate"
            << "restore" << QStringList{"First, click on a row to update."} << "" << none;
        for (const char* command : {"RDelete", "B1Day", "B1Wk", "B1Mon"})
            QTest::addRow("%s, restore", command) << command << "restore" << select << "" << none;
        // After clearEntryFields the selection stays: Update complains first about the month (an
        // empty year is allowed), the delays about the year, and Delete still removes Dentist.
        QTest::newRow("update, emptied")
            << "RUpdate"
            << "emptied" << QStringList{"Month must be 1 through 12."} << "" << none;
        // The highlighted row is still the one selected.
        QTest::newRow("delete, emptied") << "RDelete"
                                         << "emptied" << none << "Dentist" << none;
        for (const char* command : {"B1Day", "B1Wk", "B1Mon"})
            QTest::addRow("%s, emptied", command)
                << command << "emptied" << QStringList{"Year must be at least 8."} << "" << none;
    }

    // Every other row stays as it was, in the list and in the file.
    void commandsActOnTheRowTheFieldsShow() {
        QFETCH(QString, command);
        QFETCH(QString, how);
        QFETCH(QStringList, messages);
        QFETCH(QString, target);
        QFETCH(QStringList, after);
        // Lines of every row but the target, so the final comparison covers only rows the command
        // must not touch.
        QStringList others = modelLines();
        if (!target.isEmpty()) others.removeOne(rowCells(target).join(u'\t'));
        if (how == u"Down" || how == u"End") {
            clickRow(how == u"Down" ? QStringLiteral("Dentist") : QStringLiteral("Old party"));
            // Down from Dentist and End from Old party must both land on "Alerted one", as the
            // next line checks.
            QTest::keyClick(w->listView, how == u"Down" ? Qt::Key_Down : Qt::Key_End);
            QCOMPARE(w->listView->selectedRow(), rowNamed(QStringLiteral("Alerted one")));
            // Key moves load the newly selected row into the fields, just as a click does.
            QCOMPARE(fieldTexts(), rowCells(QStringLiteral("Alerted one")).mid(0, kPrompt + 1));
            if (command == u"RUpdate") w->noteField->setText(QStringLiteral("edited"));
        } else if (how == u"restore") {
            clickRow(QStringLiteral("Dentist"));
            w->minimize();
            QVERIFY(w->isMinimized());
            // Clearing the minimised bit restores the window; after that, selection and fields are
            // empty.
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            QCOMPARE(w->listView->selectedRow(), -1);
            checkAllFieldsEmpty();
        } else {
            clickRow(QStringLiteral("Dentist"));
            w->clearEntryFields();
        }
        button(command)->click();

        QCOMPARE(m_session->ui.messages, messages);
        QStringList now = modelLines();
        // The target's new line is taken out of the current lines so the rest can be compared with
        // the others.
        if (!target.isEmpty() && !after.isEmpty()) {
            QCOMPARE(rowCells(target), after);
            now.removeOne(after.join(u'\t'));
        }
        if (!target.isEmpty() && after.isEmpty()) QCOMPARE(rowNamed(target), -1);
        // Sorting both lists makes the comparison ignore where rows moved in the list.
        others.sort();
        now.sort();
        QCOMPARE(now, others);
        // With no target nothing may have been written; otherwise the file must match the list.
        if (target.isEmpty())
            checkFileUntouched();
        else
            checkSaved();
    }
};

// Supplies main for this test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
TICKORA_TEST_MAIN(EditingTest)
#include "editing_qtest.moc"
