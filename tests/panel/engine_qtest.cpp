/*
 * Opens the Control Panel through the app at a fixed clock time, over a reminder file written into
 * the test environment first, and drives the announcer by firing its tick timer by hand. Each test
 * gets a fresh TestSession in init that is destroyed in cleanup, so the file, clock, settings and
 * recorded sounds never carry from one test to the next. The checks cover the announced text, the
 * overlay and the panel's alert area, the tick timer's mode after each tick, the count of sounds
 * played, and the announced/alerted flag cells left in the list rows.
 */
#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "panel/Window1.h"
#include "shell/Overlay.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "windows/Help.h"

namespace {
// The file the rows are written to before openWith, so that the panel opened there lists them.
const char* const kLog = "tickoralog.txt";
// 14 March 2025, 10:30:15: the dentist and the stand-up are past, the birthday is today.
const QDateTime kNow(QDate(2025, 3, 14), QTime(10, 30, 15));
// Four tab-separated rows: two appointments earlier today, a yearly row for today with empty year
// and time cells, and one appointment a week on. The last two cells are the announced and alerted
// flags, all False, so the opening tick has everything still to list.
const QByteArray kTodayRows =
    "25\t3\t14\t9\t00\tAM\tDentist\tcard\t0\tFalse\tFalse\n"
    "\t3\t14\t\t\t\tAnn\t\t\tFalse\tFalse\n"
    "25\t3\t14\t9\t30\tAM\tStand-up\t\t0\tFalse\tFalse\n"
    "25\t3\t20\t9\t30\tAM\tNext week\t\t0\tFalse\tFalse\n";
}  // namespace

class EngineWindowTest : public QObject {
    Q_OBJECT

private:
    // Recreated in init for every test; it holds the app, the environment the file lives in and
    // the UI output the tests read back.
    std::unique_ptr<TestSession> m_session;

    RunState& state() { return m_session->app.state(); }
    Announcer& announcer() { return m_session->app.announcer(); }
    // Tests fire this timer themselves; its mode afterwards shows whether the announcer means to
    // keep ticking.
    Timer* tickTimer() { return announcer().tickTimer(); }
    QString announced() { return announcer().announcement().text(); }

    // The Control Panel as the program opens it, with these settings.
    Window1* openWith(bool autoMinimize = false, bool firstLaunch = false) {
        // The settings must be in place before the overlay is created, because opening the panel
        // applies auto minimize and first launch from them.
        state().settings = Settings{60, 60, autoMinimize, firstLaunch};
        m_session->app.createOverlay(QRect(0, 0, 800, 560));
        // The panel is read back only after createOverlay has opened it.
        return m_session->app.controlPanel();
    }

    // Gives "announced/alerted" for the row whose What cell matches, e.g. "True/False" for the
    // dentist after the opening tick, or a null QString when no row matches.
    QString flagsOf(const QString& what) {
        const ReminderList& rows = m_session->app.controlPanel()->reminders();
        const int r = rowNamed(rows, what);
        return r < 0 ? QString()
                     : rows.cell(r, kAnnounced) + QLatin1Char('/') + rows.cell(r, kAlerted);
    }

private slots:
    void init() {
        m_session = std::make_unique<TestSession>();
        // A fixed clock keeps today's date and which appointments are already past the same on
        // every run.
        TestEnv::setNow(kNow);
    }

    void cleanup() { m_session.reset(); }

    void firstTickSchedulesThenTheTimerAlerts() {
        m_session->env.write(kLog, kTodayRows);
        Window1* w = openWith();

        // The opening tick lists today's entries, and the timer runs all the same.
        const QString schedule =
            QStringLiteral("Schedule for Today\nAnn\nDentist - 9:00 AM\nStand-up - 9:30 AM\n");
        // The yearly row comes first, then the appointments in list order; the row dated 20 March
        // is not today and is left out.
        QCOMPARE(announced(), schedule);
        QCOMPARE(w->alertArea->toPlainText(), schedule);
        // Listing the schedule does not stop the timer, so a later tick can still alert.
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);
        QCOMPARE(m_session->ui.sounds.size(), 1);
        QVERIFY2(m_session->ui.sounds.front().endsWith(QLatin1String("/share/tickora/Laser.wav")),
                 qPrintable(m_session->ui.sounds.front()));
        // The opening tick sets only the announced flag; alerting is left to a later tick.
        QCOMPARE(flagsOf(QStringLiteral("Dentist")), QStringLiteral("True/False"));

        // The next tick alerts both past appointments below the schedule still on screen, with
        // one sound, and stops the timer.
        tickTimer()->fire();
        const QString all =
            schedule + QStringLiteral(
                           "Reminder - You have an appointment - card   Dentist at 9:00 AM\n"
                           "Reminder - You have an appointment -    Stand-up at 9:30 AM");
        // The alerts are appended below the schedule's trailing newline and joined by a newline,
        // with none after the last.
        QCOMPARE(announced(), all);
        QCOMPARE(m_session->app.overlay()->text(), all);
        QCOMPARE(m_session->app.overlay()->windowTitle(), all);
        QCOMPARE(w->alertArea->toPlainText(), all);
        // An alerting tick turns the timer off.
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Off);
        QCOMPARE(m_session->ui.sounds.size(), 2);
        QCOMPARE(flagsOf(QStringLiteral("Dentist")), QStringLiteral("True/True"));
        QCOMPARE(flagsOf(QStringLiteral("Stand-up")), QStringLiteral("True/True"));
        // The yearly row is listed but never alerted, and the row a week on keeps both flags
        // clear.
        QCOMPARE(flagsOf(QStringLiteral("Ann")), QStringLiteral("True/False"));
        QCOMPARE(flagsOf(QStringLiteral("Next week")), QStringLiteral("False/False"));

        // Nothing left: the tick leaves the announcement on screen as it is.
        tickTimer()->setMode(Timer::Mode::Repeating);
        tickTimer()->fire();
        QCOMPARE(announced(), all);
        QCOMPARE(m_session->app.overlay()->text(), all);
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);
        QCOMPARE(m_session->ui.sounds.size(), 2);
    }

    void emptyListAnnouncesNothing() {
        Window1* w = openWith();
        // No file was written, so the list starts empty.
        QCOMPARE(w->reminders().count(), 0);
        tickTimer()->fire();
        QCOMPARE(announced(), QString());
        QCOMPARE(tickTimer()->mode(), Timer::Mode::Repeating);
        QVERIFY(m_session->ui.sounds.isEmpty());
    }

    void aSnoozeEndWithNothingSnoozedChangesNothing() {
        m_session->env.write(kLog, kTodayRows);
        Window1* w = openWith();
        const QString schedule = announced();
        // What is compared afterwards is the announcer's text and the overlay, so text typed into
        // the panel's area has no effect on them.
        w->alertArea->setPlainText(QStringLiteral("typed over"));  // never read back
        // Emitting the snooze timer's action directly stands in for its expiry when no snooze was
        // set.
        emit announcer().snoozeTimer()->action();
        QCOMPARE(announced(), schedule);
        QCOMPARE(m_session->app.overlay()->text(), schedule);
        // Still only the sound of the opening tick.
        QCOMPARE(m_session->ui.sounds.size(), 1);
    }

    void openingAppliesAutoMinimizeAndFirstLaunch() {
        Window1* w = openWith(true, true);
        QVERIFY(w->autoMinimizeBox->isChecked());
        // Auto minimize arms the minimize timer as a single shot.
        QCOMPARE(w->minimizeTimer->mode(), Timer::Mode::Once);
        // The first-launch setting is cleared once opening has acted on it.
        QVERIFY(!state().settings.firstLaunch);
        // A help window is present here and absent in the next test, so it comes from the
        // first-launch setting alone.
        QVERIFY(m_session->app.helpWindow(App::Make::No));
    }

    void openingWithoutThemLeavesBoth() {
        Window1* w = openWith(false, false);
        QVERIFY(!w->autoMinimizeBox->isChecked());
        QCOMPARE(w->minimizeTimer->mode(), Timer::Mode::Off);
        QVERIFY(!m_session->app.helpWindow(App::Make::No));
    }
};

TICKORA_TEST_MAIN(EngineWindowTest)
#include "engine_qtest.moc"
