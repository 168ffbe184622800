#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "panel/core/ReminderList.h"

inline const QString kReminderFileName = QStringLiteral("tickoralog.txt");

// The reminders of the file at path, one per line; nothing when it cannot be read.
std::optional<std::vector<Reminder>> readReminderFile(const QString& path);
// Rewrites the file at path with the rows (through a temporary file); false when it could not
// be written, and the old file is then untouched.
bool writeReminderFile(const QString& path, const std::vector<Reminder>& rows);
