#include "shell/core/ReminderFile.h"

#include "shell/core/ReminderCodec.h"

textfile::ReadResult<std::vector<Reminder>> readReminderFile(const QString& path) {
    const textfile::ReadResult<QByteArray> bytes = textfile::readBytes(path);
    if (!bytes.content) return {{}, bytes.error};
    std::vector<Reminder> rows;
    appendReminders(*bytes.content, rows);
    return {std::move(rows), {}};
}

textfile::WriteResult writeReminderFile(const QString& path, const std::vector<Reminder>& rows) {
    return textfile::writeLines(path, formatReminders(rows));
}
