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
#include "platform/SharedWindow.h"
#include "shell/ReminderModule.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "windows/Calendar.h"

namespace {
const QDateTime kNow(QDate(2026, 3, 10), QTime(9, 15));

// Opens the Calendar as the Control Panel does and runs `inside` while it is up and modal;
// closes it afterwards if `inside` left it open. False when the Calendar never came up.
bool whileCalendarOpen(const std::function<void(Calendar*)>& inside) {
    bool ran = false;
    std::function<void()> poll;
    poll = [&] {
        Calendar* open = SharedWindow<Calendar>::existing();
        if (!open || !open->isOpen() || !open->isVisible()) {
            QTimer::singleShot(5, poll);
            return;
        }
        ran = true;
        inside(open);
        if (Calendar* still = SharedWindow<Calendar>::existing()) still->close();
    };
    QTimer::singleShot(0, poll);
    calendarInstance()->show();
    return ran;
}

// The captions of the visible day cells, in cell order, with the index of the first.
struct Shown {
    int first = -1;
    QStringList days;
};

Shown shownDays(Calendar* c) {
    Shown s;
    for (int i = 0; i < 37; ++i) {
        if (c->BevelButton1(i)->isHidden()) continue;
        if (s.first < 0) s.first = i;
        s.days << c->BevelButton1(i)->text();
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
        if (!c->BevelButton1(i)->isHidden() && c->BevelButton1(i)->text() == day)
            return c->BevelButton1(i);
    return nullptr;
}

void choose(QComboBox* box, const QString& row) {
    box->setCurrentIndex(box->findText(row));
}
}  // namespace

class CalendarTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;
    Window1* panel = nullptr;

    void prefillPanel() {
        const QList<QLineEdit*> fields = panel->entryFields();
        for (QLineEdit* field : fields) field->setText(QStringLiteral("1"));
        panel->RWhat->setText(QStringLiteral("Dentist"));
    }

private slots:
    void initTestCase() {
        m_session = std::make_unique<TestSession>();
        TestEnv::setNow(kNow);
        panel = openPanel(m_session->env, {}, QPoint(150, 150));
        QVERIFY(panel);
    }

    void cleanupTestCase() { m_session.reset(); }

    void init() { TestEnv::setNow(kNow); }

    void opensOnTheCurrentMonthBesideTheStartPosition() {
        // The Control Panel has moved since start; the Calendar goes by the start position.
        panel->setTop(400);
        panel->setLeft(300);
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            QCOMPARE(c->geometry().topLeft(), QPoint(170, 170));
            QCOMPARE(c->size(), QSize(226, 237));
            QVERIFY(c->isModal());
            QCOMPARE(c->PopupYear->count(), 136);
            QCOMPARE(c->PopupYear->itemText(0), QStringLiteral("1904"));
            QCOMPARE(c->PopupYear->itemText(135), QStringLiteral("2039"));
            QCOMPARE(c->PopupMonth->currentText(), QStringLiteral("March"));
            QCOMPARE(c->PopupYear->currentText(), QStringLiteral("2026"));
            const Shown s = shownDays(c);
            QCOMPARE(s.first, 0);  // 1 March 2026 is a Sunday
            QCOMPARE(s.days, oneTo(31));
            QCOMPARE(c->BevelButton1(36)->geometry(), QRect(20 + 27, 62 + 23 * 5, 24, 22));
            QCOMPARE(c->StaticText1(3)->text(), QStringLiteral("W"));
            QCOMPARE(c->StaticText1(3)->geometry(), QRect(20 + 27 * 3, 42, 24, 16));
            QCOMPARE(c->StaticText1(0)->palette().color(QPalette::WindowText), QColor(255, 0, 2));
            QCOMPARE(c->StaticText1(1)->palette().color(QPalette::WindowText), QColor(71, 80, 255));
            // Asking again while it is open gives the same window and does not block.
            QCOMPARE(calendarInstance(), c);
            calendarInstance()->show();
            QCOMPARE(SharedWindow<Calendar>::existing(), c);
        }));
        QVERIFY(!SharedWindow<Calendar>::existing());
        QVERIFY(ReminderModule::calendarDate);
        QCOMPARE(ReminderModule::calendarDate->toDateTime(),
                 QDateTime(QDate(2026, 3, 1), QTime(9, 15)));
    }

    void pickingADayFillsTheDateFields_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("written");  // RYr, RMon, RDay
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
        prefillPanel();
        QVERIFY(whileCalendarOpen([&](Calendar* c) {
            choose(c->PopupYear, year);
            choose(c->PopupMonth, month);
            QToolButton* cell = cellShowing(c, day);
            QVERIFY(cell);
            QTest::mouseClick(cell, Qt::LeftButton);
            QVERIFY(!SharedWindow<Calendar>::existing());
        }));
        QCOMPARE((QStringList{panel->RYr->text(), panel->RMon->text(), panel->RDay->text()}),
                 written);
        for (QLineEdit* field :
             {panel->RHr, panel->RMin, panel->RAMPM, panel->RPrompt, panel->RWhat, panel->RNote})
            QCOMPARE(field->text(), QString());
        QCOMPARE(panel->focusWidget(), panel->RHr);
        QCOMPARE(ReminderModule::calendarDate->Day(), day.toInt());
    }

    void closeBoxWritesNothing() {
        prefillPanel();
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            choose(c->PopupMonth, QStringLiteral("June"));
            c->close();
        }));
        for (QLineEdit* field : panel->entryFields()) QVERIFY(!field->text().isEmpty());
        QCOMPARE(panel->RWhat->text(), QStringLiteral("Dentist"));
        // The first of the month shown last.
        QCOMPARE(ReminderModule::calendarDate->toDateTime().date(), QDate(2026, 6, 1));
    }

    void reopenedAfterAPickStartsOnTheCurrentMonth() {
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            choose(c->PopupYear, QStringLiteral("2030"));
            QTest::mouseClick(cellShowing(c, QStringLiteral("15")), Qt::LeftButton);
        }));
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            QCOMPARE(c->PopupMonth->currentText(), QStringLiteral("March"));
            QCOMPARE(c->PopupYear->currentText(), QStringLiteral("2026"));
        }));
    }

    void monthButtonsStepAndStopAtTheEnds_data() {
        QTest::addColumn<QString>("fromMonth");
        QTest::addColumn<QString>("fromYear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toMonth");
        QTest::addColumn<QString>("toYear");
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
        QVERIFY(whileCalendarOpen([&](Calendar* c) {
            choose(c->PopupYear, fromYear);
            choose(c->PopupMonth, fromMonth);
            QPushButton* pressed = button == u">"   ? c->PushButton1
                                   : button == u"<" ? c->PushButton2
                                                    : c->PushButton3;
            QCOMPARE(pressed->text(), button);
            QTest::mouseClick(pressed, Qt::LeftButton);
            QCOMPARE(c->PopupMonth->currentText(), toMonth);
            QCOMPARE(c->PopupYear->currentText(), toYear);
            const Date& shown = *ReminderModule::calendarDate;
            QCOMPARE(shown.Month(), c->PopupMonth->currentIndex() + 1);
            QCOMPARE(QString::number(shown.Year()), toYear);
            QCOMPARE(shown.Day(), 1);
            // The grid follows: as many cells as the month has days.
            const QDate first(shown.Year(), shown.Month(), 1);
            const Shown s = shownDays(c);
            QCOMPARE(s.days, oneTo(first.daysInMonth()));
            QCOMPARE(s.first, first.dayOfWeek() % 7);
        }));
    }

    void choosingAYearKeepsTheMonthAndTheOtherWayRound() {
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            choose(c->PopupMonth, QStringLiteral("February"));
            choose(c->PopupYear, QStringLiteral("2024"));
            QCOMPARE(c->PopupMonth->currentText(), QStringLiteral("February"));
            QCOMPARE(shownDays(c).days, oneTo(29));
            choose(c->PopupMonth, QStringLiteral("August"));
            QCOMPARE(c->PopupYear->currentText(), QStringLiteral("2024"));
            QCOMPARE(shownDays(c).days, oneTo(31));
        }));
    }

    void aCurrentDateOutsideTheYearsStillOpens() {
        TestEnv::setNow(QDateTime(QDate(2041, 5, 2), QTime(8, 0)));
        QVERIFY(whileCalendarOpen([](Calendar* c) {
            QCOMPARE(c->PopupMonth->currentText(), QStringLiteral("May"));
            QCOMPARE(shownDays(c).days, oneTo(31));
            QTest::mouseClick(c->PushButton1, Qt::LeftButton);
            QTest::mouseClick(c->PushButton2, Qt::LeftButton);
        }));
    }
};

TICKORA_TEST_MAIN(CalendarTest)
#include "calendar_qtest.moc"
