/*
 * Decides, for one run, where reminders are saved and whether a save may replace the file there.
 * load sets this from the reminder file, and save and saveAtClose both go through write, which can
 * move the run to a side file named for the start time load recorded.
 */
#include "shell/core/ReminderStore.h"

#include <QDir>
#include <QFileInfo>

#include "shell/core/ReminderFile.h"

namespace {
const QString kSidePrefix = QStringLiteral("tickoralog-unread-");
const QString kSideSuffix = QStringLiteral(".txt");
}  // namespace

ReminderStore::ReminderStore(const QString& folder, textfile::FileSystem& fs)
    : m_fs(fs),
      m_folder(folder),
      m_file(QDir(folder).filePath(kReminderFileName)),
      m_path(m_file) {}

ReminderStore::Loaded ReminderStore::load(const QDateTime& start) {
    m_start = start;
    auto read = readReminderFile(m_file, m_fs);
    // Any read error sends the run to a fresh side file. keepUntilChange then stops saveAtClose
    // from creating that file when nothing has changed.
    m_sideFile = !read.error.isEmpty();
    m_path = m_sideFile ? newSidePath() : m_file;
    // A file that could not be read is not the place for this run's reminders, and the one
    // beside it is made only once there is something to keep.
    m_keepUntilChange = m_sideFile || (read.content && read.content->keepFileUntilChange);
    // With noFile set, writes use Keep, so a file that appears at m_file later is not overwritten.
    m_mayReplace = read.content && !read.content->noFile;
    m_failing = false;
    Loaded loaded;
    if (read.content) loaded.rows = std::move(read.content->rows);
    loaded.unreadReason = read.error;
    return loaded;
}

ReminderStore::Saved ReminderStore::save(const std::vector<Reminder>& rows) {
    m_keepUntilChange = false;
    return write(rows);
}

ReminderStore::Saved ReminderStore::saveAtClose(const std::vector<Reminder>& rows) {
    if (m_keepUntilChange) return {m_path, {}, {}, false};
    Saved saved = write(rows);
    saved.tell = !saved;
    return saved;
}

ReminderStore::Saved ReminderStore::write(const std::vector<Reminder>& rows) {
    Saved saved{m_path, {}, {}, false};
    const auto existing = m_mayReplace ? textfile::Existing::Replace : textfile::Existing::Keep;
    textfile::WriteResult written = writeReminderFile(m_path, rows, existing, m_fs);
    // Keep refused because a file is now there. The run moves once to a side file and retries
    // there; a side file is never moved again.
    if (written.fileThere && !m_sideFile) {
        // A file appeared where the start found none (a synced folder mounted since).
        saved.appeared = m_path;
        m_path = newSidePath();
        m_sideFile = true;
        saved.path = m_path;
        written = writeReminderFile(m_path, rows, textfile::Existing::Keep, m_fs);
    }
    if (written) m_mayReplace = true;
    saved.error = written.error;
    // Only the first failure in a streak is told; a successful write clears m_failing.
    saved.tell = !written && !m_failing;
    m_failing = !written;
    return saved;
}

QString ReminderStore::newSidePath() const {
    const QDir folder(m_folder);
    const QString stem = kSidePrefix + m_start.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(stem + kSideSuffix);
    // A taken stem gets -2, -3 and so on. The isSymLink check also counts a dangling link as
    // taken.
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = folder.filePath(stem + QStringLiteral("-%1").arg(n) + kSideSuffix);
    return path;
}

bool isSideFileName(const QString& name) {
    return name.startsWith(kSidePrefix) && name.endsWith(kSideSuffix);
}
