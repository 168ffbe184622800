#pragma once

inline constexpr const char* kReminderFileName = "tickoralog.txt";

// Appends the reminder file's rows to the Control Panel's list.
void loadReminders();
// Rewrites the reminder file from the Control Panel's list.
void saveReminders();
// Writes the settings file from the Control Panel's position and Auto Minimize box.
void saveSettings();
