/*
 * Moves the reminder list between the reminder file in the preferences folder and the Control
 * Panel's list, and writes the settings from the Panel's position and Auto Minimize box.
 */
#include "shell/ReminderFile.h"

#include "panel/Window1.h"
#include "platform/core/Folders.h"
#include "platform/core/TextFile.h"
#include "shell/core/ReminderCodec.h"
#include "shell/core/Settings.h"

void loadReminders() {
    const auto bytes =
        textfile::readBytes(folders::preferencesChild(QString::fromLatin1(kReminderFileName)));
    // When no file could be read, the list is left as it is.
    if (!bytes) return;
    std::vector<Reminder> rows;
    appendReminders(*bytes, rows);
    window1Instance()->reminders().appendRows(std::move(rows));
}

void saveReminders() {
    textfile::writeLines(folders::preferencesChild(QString::fromLatin1(kReminderFileName)),
                         formatReminders(window1Instance()->reminders().rows()));
}

void saveSettings() {
    Window1* w = window1Instance();
    w->readAutoMinimizeBox();  // the setting follows the box
    writeSettings(w->top(), w->left(), SettingsModule::MyAutoMin, SettingsModule::FirstLaunch);
}
