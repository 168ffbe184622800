#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "panel/Window1.h"
#include "platform/SharedWindow.h"
#include "shell/ReminderModule.h"
#include "shell/core/Settings.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "windows/Help.h"

namespace {
const char* const kLog = "tickoralog.txt";
// 14 March 2025, 10:30:15: the dentist and the stand-up are past, the birthday is today.
const QDateTime kNow(QDate(2025, 3, 14), QTime(10, 30, 15));
const QByteArray kTodayRows =
    "25\t3\t14\t9\t00\tAM\tDentist\tcard\t0\tFalse\tFalse\n"
    "\t3\t14\t\t\t\tAnn\t\t\tFalse\tFalse\n"
    "25\t3\t14\t9\t30\tAM\tStand-up\t\t0\tFalse\tFalse\n"
    "25\t3\t20\t9\t30\tAM\tNext week\t\t0\tFalse\tFalse\n";
}  // namespace

class EngineWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;

    QString flagsOf(const QString& what) const {
        const ReminderList& rows = window1Instance()->Rows();
        const int r = rowNamed(rows, what);
        return r < 0 ? QString()
                     : rows.Cell(r, kAnnounced) + QLatin1Char('/') + rows.Cell(r, kAlerted);
    }

private slots:
    void init() {
        m_session = std::make_unique<TestSession>();
        TestEnv::setNow(kNow);
    }

    void cleanup() { m_session.reset(); }

    void firstTickSchedulesThenTheTimerAlerts() {
        m_session->env.write(kLog, kTodayRows);
        Window1* w = window1Instance();

        // The opening tick lists today's entries, and the timer runs all the same.
        const QString schedule =
            QStringLiteral("Schedule for Today\nAnn\nDentist - 9:00 AM\nStand-up - 9:30 AM\n");
        QCOMPARE(ReminderModule::alertText, schedule);
        QCOMPARE(w->EditField1->toPlainText(), schedule);
        QCOMPARE(w->NewMinute->Mode(), 2);
        QCOMPARE(m_session->ui.sounds.size(), 1);
        QVERIFY2(m_session->ui.sounds.front().endsWith(QLatin1String("/share/tickora/Laser.wav")),
                 qPrintable(m_session->ui.sounds.front()));
        QCOMPARE(flagsOf(QStringLiteral("Dentist")), QStringLiteral("True/False"));

        // The next tick alerts both past appointments, each with its sound, and stops the timer.
        emit w->NewMinute->Action();
        const QString last =
            QStringLiteral("Reminder - You have an appointment -    Stand-up at 9:30 AM");
        QCOMPARE(ReminderModule::alertText, last);
        QCOMPARE(w->EditField1->toPlainText(), last);
        QCOMPARE(w->NewMinute->Mode(), 0);
        QCOMPARE(m_session->ui.sounds.size(), 3);
        QCOMPARE(flagsOf(QStringLiteral("Dentist")), QStringLiteral("True/True"));
        QCOMPARE(flagsOf(QStringLiteral("Stand-up")), QStringLiteral("True/True"));
        QCOMPARE(flagsOf(QStringLiteral("Ann")), QStringLiteral("True/False"));
        QCOMPARE(flagsOf(QStringLiteral("Next week")), QStringLiteral("False/False"));

        // Nothing left: alertText is emptied, the last announcement stays in EditField1.
        w->NewMinute->setMode(2);
        w->MyNewMinute();
        QCOMPARE(ReminderModule::alertText, QString());
        QCOMPARE(w->EditField1->toPlainText(), last);
        QCOMPARE(w->NewMinute->Mode(), 2);
        QCOMPARE(m_session->ui.sounds.size(), 3);
    }

    void emptyListLeavesAlertTextAlone() {
        Window1* w = window1Instance();
        QCOMPARE(w->Rows().ListCount(), 0);
        ReminderModule::alertText = QStringLiteral("a report being printed");
        w->MyNewMinute();
        QCOMPARE(ReminderModule::alertText, QStringLiteral("a report being printed"));
        QCOMPARE(w->NewMinute->Mode(), 2);
        QVERIFY(m_session->ui.sounds.isEmpty());
    }

    void snoozeShowsTheKeptTextAgain() {
        Window1* w = window1Instance();
        w->EditField1->setPlainText(QStringLiteral("old"));
        ReminderModule::snoozeText = QStringLiteral("Reminder - You have an appointment - x");
        emit w->SnoozeTimer->Action();
        QCOMPARE(w->EditField1->toPlainText(), ReminderModule::snoozeText);
        QCOMPARE(ReminderModule::alertText, ReminderModule::snoozeText);
        QCOMPARE(m_session->ui.sounds.size(), 1);
        QCOMPARE(w->NewMinute->Mode(), 2);  // the snooze command switched it on already
    }

    void openingAppliesAutoMinimizeAndFirstLaunch() {
        SettingsModule::MyAutoMin = QStringLiteral("True");
        SettingsModule::FirstLaunch = QStringLiteral("True");
        Window1* w = window1Instance();
        QVERIFY(w->AutoMin->isChecked());
        QCOMPARE(w->MinimizeTimer->Mode(), 1);
        QCOMPARE(SettingsModule::FirstLaunch, QStringLiteral("False"));
        QVERIFY(SharedWindow<Help>::existing());
    }

    void openingWithoutThemLeavesBoth() {
        SettingsModule::MyAutoMin = QStringLiteral("False");
        SettingsModule::FirstLaunch = QStringLiteral("False");
        Window1* w = window1Instance();
        QVERIFY(!w->AutoMin->isChecked());
        QCOMPARE(w->MinimizeTimer->Mode(), 0);
        QVERIFY(!SharedWindow<Help>::existing());
    }
};

TICKORA_TEST_MAIN(EngineWindowTest)
#include "engine_qtest.moc"
