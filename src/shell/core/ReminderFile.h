#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/TextFile.h"

inline const QString kReminderFileName = QStringLiteral("tickoralog.txt");

// What the reminder file gave at start.
struct LoadedReminders {
    std::vector<Reminder> rows;
    // Writing the rows back would change the file though the user changed nothing: a line had
    // fields past the eleventh, or a link in the file's place leads nowhere (to a folder that
    // is not there yet, say). Such a file is best left alone until the user changes something.
    bool keepFileUntilChange = false;
    // There was no file to read (a link that leads nowhere): a file that appears there later
    // was not read, and no save may write over it.
    bool noFile = false;
};

// The reminders of the file at path, one per line; or that there is no file, or why it cannot
// be read.
textfile::ReadResult<LoadedReminders> readReminderFile(
    const QString& path, textfile::FileSystem& fs = textfile::FileSystem::real());
// Rewrites the file at path with the rows (through a temporary file); when it could not be
// written, why, and the old file is then untouched.
textfile::WriteResult writeReminderFile(const QString& path, const std::vector<Reminder>& rows,
                                        textfile::Existing existing = textfile::Existing::Replace,
                                        textfile::FileSystem& fs = textfile::FileSystem::real());
