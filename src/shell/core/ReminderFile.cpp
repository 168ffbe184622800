/*
 * Reads and writes the reminder file through textfile. ReminderCodec turns bytes into rows on
 * reading and rows into lines on writing.
 */
#include "shell/core/ReminderFile.h"

#include <QFileInfo>

#include "shell/core/ReminderCodec.h"

textfile::ReadResult<LoadedReminders> readReminderFile(const QString& path,
                                                       textfile::FileSystem& fs) {
    const textfile::ReadResult<QByteArray> bytes = textfile::readBytes(path, fs);
    // A missing file behind a symlink is a dangling link. It gives no rows, but is marked kept
    // until a change and absent, so a save will not replace a file that appears there later.
    if (bytes.missing() && QFileInfo(path).isSymLink())
        return {LoadedReminders{{}, true, true}, {}};
    if (!bytes.content) return {{}, bytes.error};
    LoadedReminders loaded;
    loaded.keepFileUntilChange = appendReminders(*bytes.content, loaded.rows);
    return {std::move(loaded), {}};
}

textfile::WriteResult writeReminderFile(const QString& path, const std::vector<Reminder>& rows,
                                        textfile::Existing existing, textfile::FileSystem& fs) {
    return textfile::writeLines(path, formatReminders(rows), existing, fs);
}
