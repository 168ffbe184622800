#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/TextFile.h"

inline const QString kReminderFileName = QStringLiteral("tickoralog.txt");

// The reminders of the file at path, one per line; or that there is no file, or why it cannot
// be read.
textfile::ReadResult<std::vector<Reminder>> readReminderFile(const QString& path);
// Rewrites the file at path with the rows (through a temporary file); when it could not be
// written, why, and the old file is then untouched.
textfile::WriteResult writeReminderFile(const QString& path, const std::vector<Reminder>& rows);
