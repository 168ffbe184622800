#include "shell/core/ReminderFile.h"

#include "platform/core/TextFile.h"
#include "shell/core/ReminderCodec.h"

std::optional<std::vector<Reminder>> readReminderFile(const QString& path) {
    const auto bytes = textfile::readBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<Reminder> rows;
    appendReminders(*bytes, rows);
    return rows;
}

bool writeReminderFile(const QString& path, const std::vector<Reminder>& rows) {
    return textfile::writeLines(path, formatReminders(rows));
}
