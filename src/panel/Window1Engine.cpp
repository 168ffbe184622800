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

void Window1::onOpen() {
    using namespace SettingsModule;
    setTop(W1PosTop);
    setLeft(W1PosLeft);
    loadReminders();
    titlePosition();
    sortRows();
    scrollToToday();
    runEngine();
    // After the first tick, so the engine runs even when that tick announced something.
    tickTimer->setMode(2);
    if (text::equal(MyAutoMin, QStringLiteral("True"))) {
        autoMinimizeBox->setChecked(true);
        minimizeTimer->setMode(1);
    }
    if (text::equal(FirstLaunch, QStringLiteral("True"))) {
        FirstLaunch = QStringLiteral("False");
        helpInstance()->show();
    }
}

void Window1::runEngine() {
    using ReminderModule::alertText;
    const EngineTick tick = engineTick(m_rows, Date());
    if (!tick.hadRows) return;
    alertText.clear();
    if (tick.flagsChanged) listView->refresh();
    if (!tick.schedule.isEmpty()) {
        alertText = tick.schedule;
        alertArea->setPlainText(alertText);
        showAlert();
        tickTimer->setMode(0);
        return;
    }
    // Every due appointment is shown in turn; the last one stays on the overlay.
    for (const QString& alert : tick.alerts) {
        alertText = alert;
        alertArea->setPlainText(alertText);
        showAlert();
        tickTimer->setMode(0);
    }
}

void Window1::showSnoozedAlert() {
    alertArea->setPlainText(ReminderModule::snoozeText);
    ReminderModule::alertText = alertArea->toPlainText();
    showAlert();
}

void Window1::openCalendar() {
    calendarInstance()->show();
}
