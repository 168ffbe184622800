#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/FileSystem.h"

// The reminder file's policy for one run: where the run's reminders go, whether a save may
// replace the file that is there (only one this run read or wrote), the file beside a reminder
// file that the run could not read or that appeared unread, and whether saving fails. Loading
// and saving say what happened; the caller words it for the user.
class ReminderStore {
public:
    // The reminder file in folder, the configuration folder.
    explicit ReminderStore(const QString& folder,
                           textfile::FileSystem& fs = textfile::FileSystem::real());

    struct Loaded {
        std::vector<Reminder> rows;
        // Why the reminder file that is there could not be read, or empty. No save of the run
        // writes over it: the reminders go to path(), a file beside it, made with the first
        // change.
        QString unreadReason;
    };
    // Reads the reminder file as a run starts; the file beside it, should the run need one, is
    // named for start.
    Loaded load(const QDateTime& start);

    struct Saved {
        // Where the reminders were written, or were to be.
        QString path;
        // The system's reason they were not, or empty.
        QString error;
        // A reminder file that appeared here after the start: this run has not read it, so it
        // was left as it was, and path, beside it, is the run's file from now on.
        QString appeared;
        // The user must hear of the failure now: it is the first since a save that worked, or
        // the run is closing.
        bool tell = false;
        explicit operator bool() const { return error.isEmpty(); }
    };
    // After a change in the list.
    Saved save(const std::vector<Reminder>& rows);
    // As the run ends, and each time the user tries again: a file that is kept until a change
    // stays as it is.
    Saved saveAtClose(const std::vector<Reminder>& rows);

    // The reminder file.
    QString filePath() const { return m_file; }
    // Where the run's reminders go: the reminder file, or the file beside it once one is named.
    QString path() const { return m_path; }

private:
    Saved write(const std::vector<Reminder>& rows);
    // A name for the file beside the reminder file that nothing has yet.
    QString newSidePath() const;

    textfile::FileSystem& m_fs;
    QString m_folder;
    QString m_file;
    QString m_path;
    QDateTime m_start;
    // m_path is the file beside the reminder file; once the user heard of it, it stays the
    // run's file.
    bool m_sideFile = false;
    // Nothing is saved until the user changes something: what was read would not be written
    // back as it was, or there is nothing of this run to keep yet.
    bool m_keepUntilChange = false;
    // The file at m_path is one this run read or wrote, and a save may replace it.
    bool m_mayReplace = false;
    // The last save failed, and the user heard of it.
    bool m_failing = false;
};

// Whether a file of this name is one that a run makes beside an unread reminder file.
bool isSideFileName(const QString& name);
