#include <QCheckBox>
#include <QTextEdit>

#include "panel/Window1.h"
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
    NewMinute->setMode(2);
    if (MyAutoMin == u"True") {
        AutoMin->setChecked(true);
        MinimizeTimer->setMode(1);
    }
    if (FirstLaunch == u"True") {
        FirstLaunch = QStringLiteral("False");
        helpInstance()->show();
    }
}

void Window1::MyNewMinute() {}

void Window1::NewMinute_Action() { MyNewMinute(); }

void Window1::SnoozeTimer_Action() {
    EditField1->setPlainText(ReminderModule::snoozeText);
    ReminderModule::alertText = EditField1->toPlainText();
    showAlert();
}

void Window1::MyCalendar_Action() { calendarInstance()->show(); }
