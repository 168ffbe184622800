/*
 * Drives the Calendar window through the application, over one Control Panel kept for the whole
 * test case, with the clock fixed at 10 March 2026, 9:15. whileCalendarOpen opens the Calendar the
 * way the panel does and runs each check from a timer inside its modal wait, since openCalendar
 * does not return while the window is up. The tests cover its position, size and popups, picking a
 * day, closing without a pick, and month stepping at both ends of 1904 to 2039. They also check
 * the date the application keeps afterwards.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "panel/Window1.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "support/TextFit.h"
#include "windows/Calendar.h"

namespace {
// Tuesday, 10 March 2026, at 9:15; init sets it again before every test.
const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 15));

// Opens the Calendar as the Control Panel does and runs `inside` while it is up and modal;
// closes it afterwards if `inside` left it open. False when the Calendar never came up.
bool whileCalendarOpen(App& app, const std::function<void(Calendar*)>& inside) {
    bool ran = false;
    std::function<void()> poll;
    // poll reschedules itself every 5 ms until the application has a Calendar that is open and
    // visible; it runs inside the modal loop that openCalendar starts.
    poll = [&] {
        Calendar* open = app.calendar(App::Make::No);
        if (!open || !open->isOpen() || !open->isVisible()) {
            QTimer::singleShot(5, poll);
            return;
        }
        ran = true;
        inside(open);
        // The window is fetched again because inside may already have closed it, leaving the
        // application with no Calendar.
        if (Calendar* still = app.calendar(App::Make::No)) still->close();
    };
    // Queued before openCalendar, so the first poll is already waiting when the Calendar's event
    // loop starts.
    QTimer::singleShot(0, poll);
    app.openCalendar();
    return ran;
}

// The captions of the visible day cells, in cell order, with the index of the first.
struct Shown {
    int first = -1;
    QStringList days;
};

Shown shownDays(Calendar* c) {
    Shown s;
    // Scans all 37 cells and skips hidden ones; for March 2026, first is 0 and days runs from 1 to
    // 31.
    for (int i = 0; i < 37; ++i) {
        if (c->dayCell(i)->isHidden()) continue;
        if (s.first < 0) s.first = i;
        s.days << c->dayCell(i)->text();
    }
    return s;
}

QStringList oneTo(int n) {
    QStringList days;
    for (int d = 1; d <= n; ++d) days << QString::number(d);
    return days;
}

QToolButton* cellShowing(Calendar* c, const QString& day) {
    for (int i = 0; i < 37; ++i)
        if (!c->dayCell(i)->isHidden() && c->dayCell(i)->text() == day) return c->dayCell(i);
    return nullptr;
}

void choose(QComboBox* box, const QString& row) {
    box->setCurrentIndex(box->findText(row));
}
}  // namespace

// The slots run in declaration order on one shared panel, so any state one test leaves in the
// application, such as the kept calendar date, carries into the next.
class CalendarTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;
    Window1* panel = nullptr;

    // Fills every entry field with 1 and What with Dentist, so a test can see which fields a
    // Calendar action changes or clears.
    void prefillPanel() {
        const QList<QLineEdit*> fields = panel->entryFields();
        for (QLineEdit* field : fields) field->setText(QStringLiteral("1"));
        panel->whatField->setText(QStringLiteral("Dentist"));
    }

private slots:
    void initTestCase() {
        // One session and one panel at 150, 150 serve every test; init only resets the clock
        // between them.
        m_session = std::make_unique<TestSession>();
        TestEnv::setNow(kNow);
        panel = openPanel(*m_session, {}, QPoint(150, 150));
        QVERIFY(panel);
    }

    void cleanupTestCase() { m_session.reset(); }

    void init() { TestEnv::setNow(kNow); }

    void opensOnTheCurrentMonthBesideTheStartPosition() {
        // The Control Panel has moved since start; the Calendar goes by the start position.
        panel->setTop(400);
        panel->setLeft(300);
        QVERIFY(whileCalendarOpen(m_session->app, [this](Calendar* c) {
            // The start position of 150, 150 plus 20 in each direction; the panel's move to left
            // 300, top 400 plays no part.
            QCOMPARE(c->geometry().topLeft(), QPoint(170, 170));
            QCOMPARE(c->size(), QSize(226, 237));
            QVERIFY(c->isModal());
            QCOMPARE(c->yearPopup->count(), 136);
            QCOMPARE(c->yearPopup->itemText(0), QStringLiteral("1904"));
            QCOMPARE(c->yearPopup->itemText(135), QStringLiteral("2039"));
            QCOMPARE(c->monthPopup->currentText(), QStringLiteral("March"));
            QCOMPARE(c->yearPopup->currentText(), QStringLiteral("2026"));
            const Shown s = shownDays(c);
            QCOMPARE(s.first, 0);  // 1 March 2026 is a Sunday
            QCOMPARE(s.days, oneTo(31));
            // Cell 36 is column 1 of row 5; the expected box steps 27 pixels per column from x 20
            // and 23 pixels per row from y 62.
            QCOMPARE(c->dayCell(36)->geometry(), QRect(20 + 27, 62 + 23 * 5, 24, 22));
            QCOMPARE(c->weekdayLetter(3)->text(), QStringLiteral("W"));
            QCOMPARE(c->weekdayLetter(3)->geometry(), QRect(20 + 27 * 3, 42, 24, 16));
            QCOMPARE(c->weekdayLetter(0)->palette().color(QPalette::WindowText), QColor(255, 0, 2));
            QCOMPARE(c->weekdayLetter(1)->palette().color(QPalette::WindowText),
                     QColor(71, 80, 255));
            // Asking again while it is open gives the same window and does not block.
            QCOMPARE(m_session->app.calendar(), c);
            m_session->app.openCalendar();
            QCOMPARE(m_session->app.calendar(App::Make::No), c);
        }));
        // The lambda has closed it, so the application no longer holds a Calendar.
        QVERIFY(!m_session->app.calendar(App::Make::No));
        QVERIFY(m_session->app.state().calendarDate);
        // The kept date is the first of the shown month, carrying the time of day of kNow.
        QCOMPARE(m_session->app.state().calendarDate->toDateTime(),
                 QDateTime(QDate(2026, 3, 1), QTime(9, 15)));
    }

    void everyMonthAndYearShowsInFull() {
        // Every month name and year must fit the popup's text room at the window's fixed size, and
        // each popup must lie wholly inside the window.
        QVERIFY(whileCalendarOpen(m_session->app, [](Calendar* c) {
            QCOMPARE(c->size(), QSize(226, 237));
            for (const QComboBox* popup : {c->monthPopup, c->yearPopup}) {
                QVERIFY(popup->count() >= 12);
                const QRect room = popupTextRoom(popup);
                for (int row = 0; row < popup->count(); ++row) {
                    const QString text = popup->itemText(row);
                    QVERIFY2(popupRowFits(popup, text), qPrintable(QStringLiteral("%1 in %2 x %3")
                                                                       .arg(text)
                                                                       .arg(room.width())
                                                                       .arg(room.height())));
                }
                QVERIFY(c->rect().contains(popup->geometry()));
            }
            // Side by side, as designed.
            QCOMPARE(c->yearPopup->y(), c->monthPopup->y());
            QVERIFY(c->monthPopup->geometry().right() < c->yearPopup->x());
        }));
    }

    // written is what the panel shows: the year less 2000, so 2026 writes 26, 2005 writes 5, 1999
    // writes -1 and 2000 writes 0.
    void pickingADayFillsTheDateFields_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("written");  // yearField, monthField, dayField
        QTest::newRow("7 March 2026") << "March"
                                      << "2026"
                                      << "7" << QStringList{"26", "3", "7"};
        QTest::newRow("2005") << "December"
                              << "2005"
                              << "31" << QStringList{"5", "12", "31"};
        QTest::newRow("1999") << "February"
                              << "1999"
                              << "28" << QStringList{"-1", "2", "28"};
        QTest::newRow("2000") << "February"
                              << "2000"
                              << "29" << QStringList{"0", "2", "29"};
    }

    void pickingADayFillsTheDateFields() {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, day);
        QFETCH(QStringList, written);
        // The prefilled fields show that a pick replaces the date fields and clears the rest, What
        // and Note included.
        prefillPanel();
        QVERIFY(whileCalendarOpen(m_session->app, [&](Calendar* c) {
            choose(c->yearPopup, year);
            choose(c->monthPopup, month);
            QToolButton* cell = cellShowing(c, day);
            QVERIFY(cell);
            QTest::mouseClick(cell, Qt::LeftButton);
            QVERIFY(!m_session->app.calendar(App::Make::No));
        }));
        QCOMPARE((QStringList{panel->yearField->text(), panel->monthField->text(),
                              panel->dayField->text()}),
                 written);
        for (QLineEdit* field : {panel->hourField, panel->minuteField, panel->amPmField,
                                 panel->promptField, panel->whatField, panel->noteField})
            QCOMPARE(field->text(), QString());
        QCOMPARE(panel->focusWidget(), panel->hourField);
        QCOMPARE(m_session->app.state().calendarDate->day(), day.toInt());
    }

    void closingWritesNothing_data() {
        // Both ways of closing, the window's own close and the Escape key, must leave the panel
        // untouched.
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }

    void closingWritesNothing() {
        QFETCH(bool, escape);
        prefillPanel();
        QVERIFY(whileCalendarOpen(m_session->app, [escape](Calendar* c) {
            choose(c->monthPopup, QStringLiteral("June"));
            if (escape) {
                // Waits until the Calendar's window is active, then sends Escape to its focused
                // child, or to the window itself when nothing has focus.
                QVERIFY(QTest::qWaitForWindowActive(c));
                QTest::keyClick(c->focusWidget() ? c->focusWidget() : c, Qt::Key_Escape);
            } else {
                c->close();
            }
            QVERIFY(!c->isVisible());
        }));
        for (QLineEdit* field : panel->entryFields()) QVERIFY(!field->text().isEmpty());
        QCOMPARE(panel->whatField->text(), QStringLiteral("Dentist"));
        // The first of the month shown last.
        QCOMPARE(m_session->app.state().calendarDate->toDateTime().date(), QDate(2026, 6, 1));
    }

    void reopenedAfterAPickStartsOnTheCurrentMonth() {
        QVERIFY(whileCalendarOpen(m_session->app, [](Calendar* c) {
            choose(c->yearPopup, QStringLiteral("2030"));
            QTest::mouseClick(cellShowing(c, QStringLiteral("15")), Qt::LeftButton);
        }));
        // After a pick of 15 March 2030, the next opening starts again from the clock's month, not
        // from the picked one.
        QVERIFY(whileCalendarOpen(m_session->app, [](Calendar* c) {
            QCOMPARE(c->monthPopup->currentText(), QStringLiteral("March"));
            QCOMPARE(c->yearPopup->currentText(), QStringLiteral("2026"));
        }));
    }

    void monthButtonsStepAndStopAtTheEnds_data() {
        QTest::addColumn<QString>("fromMonth");
        QTest::addColumn<QString>("fromYear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toMonth");
        QTest::addColumn<QString>("toYear");
        // Each row chooses a month, presses one of the three buttons, and names the month that
        // must show afterwards; > and < are clamped at December 2039 and January 1904.
        QTest::newRow("> into 2039") << "December"
                                     << "2038"
                                     << ">"
                                     << "January"
                                     << "2039";
        QTest::newRow("> at the end") << "December"
                                      << "2039"
                                      << ">"
                                      << "December"
                                      << "2039";
        QTest::newRow("> in a year") << "January"
                                     << "2026"
                                     << ">"
                                     << "February"
                                     << "2026";
        QTest::newRow("< into 1904") << "January"
                                     << "1905"
                                     << "<"
                                     << "December"
                                     << "1904";
        QTest::newRow("< at the start") << "January"
                                        << "1904"
                                        << "<"
                                        << "January"
                                        << "1904";
        QTest::newRow("< in a year") << "September"
                                     << "2026"
                                     << "<"
                                     << "August"
                                     << "2026";
        // - returns to the month of the fixed clock, March 2026, from any month.
        QTest::newRow("- back to now") << "July"
                                       << "1950"
                                       << "-"
                                       << "March"
                                       << "2026";
    }

    void monthButtonsStepAndStopAtTheEnds() {
        QFETCH(QString, fromMonth);
        QFETCH(QString, fromYear);
        QFETCH(QString, button);
        QFETCH(QString, toMonth);
        QFETCH(QString, toYear);
        QVERIFY(whileCalendarOpen(m_session->app, [&](Calendar* c) {
            choose(c->yearPopup, fromYear);
            choose(c->monthPopup, fromMonth);
            QPushButton* pressed = button == u">"   ? c->nextButton
                                   : button == u"<" ? c->previousButton
                                                    : c->currentButton;
            QCOMPARE(pressed->text(), button);
            QTest::mouseClick(pressed, Qt::LeftButton);
            QCOMPARE(c->monthPopup->currentText(), toMonth);
            QCOMPARE(c->yearPopup->currentText(), toYear);
            const Date& shown = *m_session->app.state().calendarDate;
            // Month names run from January to December starting at index 0, so the index plus 1 is
            // the month number.
            QCOMPARE(shown.month(), c->monthPopup->currentIndex() + 1);
            QCOMPARE(QString::number(shown.year()), toYear);
            QCOMPARE(shown.day(), 1);
            // The grid follows: as many cells as the month has days.
            const QDate first(shown.year(), shown.month(), 1);
            const Shown s = shownDays(c);
            QCOMPARE(s.days, oneTo(first.daysInMonth()));
            // QDate counts Monday as 1 and Sunday as 7, so % 7 turns Sunday into column 0; a month
            // beginning on a Thursday has its 1st in cell 4.
            QCOMPARE(s.first, first.dayOfWeek() % 7);
        }));
    }

    void choosingAYearKeepsTheMonthAndTheOtherWayRound() {
        QVERIFY(whileCalendarOpen(m_session->app, [](Calendar* c) {
            // February is chosen first and the year afterwards, so the month must survive a year
            // change and the grid must grow to 29 days for 2024.
            choose(c->monthPopup, QStringLiteral("February"));
            choose(c->yearPopup, QStringLiteral("2024"));
            QCOMPARE(c->monthPopup->currentText(), QStringLiteral("February"));
            QCOMPARE(shownDays(c).days, oneTo(29));
            choose(c->monthPopup, QStringLiteral("August"));
            QCOMPARE(c->yearPopup->currentText(), QStringLiteral("2024"));
            QCOMPARE(shownDays(c).days, oneTo(31));
        }));
    }

    void aCurrentDateOutsideTheYearsStillOpens() {
        // 2041 lies past the last year in the year popup, yet the Calendar must open on May and
        // show its 31 days.
        TestEnv::setNow(QDateTime(QDate(2041, 5, 2), QTime(8, 0)));
        QVERIFY(whileCalendarOpen(m_session->app, [](Calendar* c) {
            QCOMPARE(c->monthPopup->currentText(), QStringLiteral("May"));
            QCOMPARE(shownDays(c).days, oneTo(31));
            // These presses have no checks of their own; they only have to run without fault on a
            // month outside the list.
            QTest::mouseClick(c->nextButton, Qt::LeftButton);
            QTest::mouseClick(c->previousButton, Qt::LeftButton);
        }));
    }
};

TICKORA_TEST_MAIN(CalendarTest)
#include "calendar_qtest.moc"
