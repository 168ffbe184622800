#include <QCheckBox>
#include <QTextEdit>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "panel/core/Engine.h"
#include "platform/core/Text.h"
#include "shell/Overlay.h"
#include "shell/ReminderFile.h"
#include "shell/ReminderModule.h"
#include "shell/core/Settings.h"
#include "windows/Calendar.h"
#include "windows/Help.h"

void Window1::Event_Open() {
    using namespace SettingsModule;
    setTop(W1PosTop);
    setLeft(W1PosLeft);
    loadReminders();
    titlePosition();
    sortRows();
    scrollToToday();
    MyNewMinute();
    // After the first tick, so the engine runs even when that tick announced something.
    NewMinute->setMode(2);
    if (text::Equal(MyAutoMin, QStringLiteral("True"))) {
        AutoMin->setChecked(true);
        MinimizeTimer->setMode(1);
    }
    if (text::Equal(FirstLaunch, QStringLiteral("True"))) {
        FirstLaunch = QStringLiteral("False");
        helpInstance()->show();
    }
}

void Window1::MyNewMinute() {
    using ReminderModule::alertText;
    const EngineTick tick = engineTick(m_rows, Date());
    if (!tick.hadRows) return;
    alertText.clear();
    if (tick.flagsChanged) LB1->Refresh();
    if (!tick.schedule.isEmpty()) {
        alertText = tick.schedule;
        EditField1->setPlainText(alertText);
        showAlert();
        NewMinute->setMode(0);
        return;
    }
    // Every due appointment is shown in turn; the last one stays on the overlay.
    for (const QString& alert : tick.alerts) {
        alertText = alert;
        EditField1->setPlainText(alertText);
        showAlert();
        NewMinute->setMode(0);
    }
}

void Window1::NewMinute_Action() {
    MyNewMinute();
}

void Window1::SnoozeTimer_Action() {
    EditField1->setPlainText(ReminderModule::snoozeText);
    ReminderModule::alertText = EditField1->toPlainText();
    showAlert();
}

void Window1::MyCalendar_Action() {
    calendarInstance()->show();
}
