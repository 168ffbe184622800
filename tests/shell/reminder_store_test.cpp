#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "shell/core/ReminderStore.h"
#include "support/FailingFileSystem.h"
#include "support/Rows.h"

namespace {
const QDateTime kStart(QDate(2026, 3, 10), QTime(9, 15));
const QString kSide = QStringLiteral("tickoralog-unread-20260310-091500.txt");
const QByteArray kOld = "\t12\t24\t\t\t\tOld\t\t\tFalse\tFalse\n";
const QByteArray kTheirs = "\t12\t25\t\t\t\tTheirs\t\t\tFalse\tFalse\n";
const std::vector<Reminder> kOurs{appointment("26", "3", "12", "9", "00", "AM", "Ours")};
const std::vector<Reminder> kOursLater{yearly("5", "5", "Later")};

// What is in the reminder file's place when the run starts.
enum class Start {
    NoFile,
    File,        // kOld, read
    Unreadable,  // kOld, but the system refuses to read it
    Folder,
    LinkToNowhere,  // a link to synced/tickoralog.txt, not there yet
};

// The configuration folder and what a store of the reminders in it does there.
class Store {
public:
    explicit Store(Start start) : m_store(m_dir.path(), m_fs) {
        const QDir dir(m_dir.path());
        if (start == Start::File || start == Start::Unreadable)
            write(QStringLiteral("tickoralog.txt"), kOld);
        if (start == Start::Folder) dir.mkdir(QStringLiteral("tickoralog.txt"));
        if (start == Start::LinkToNowhere) {
            dir.mkdir(QStringLiteral("synced"));
            ::symlink("synced/tickoralog.txt",
                      QFile::encodeName(path(QStringLiteral("tickoralog.txt"))).constData());
        }
        if (start == Start::Unreadable) m_fs.openError = EACCES;
        m_loaded = m_store.load(kStart);
        m_fs.openError = 0;
    }

    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Every file and folder below the configuration folder, hidden ones too, each with what
    // it holds: "ours", "later", "old", "theirs", "folder" or "link".
    std::string disk() const {
        QStringList found;
        QDirIterator it(m_dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString name = QDir(m_dir.path()).relativeFilePath(info.filePath());
            QString kind = QStringLiteral("?");
            if (info.isSymLink()) {
                kind = QStringLiteral("link");
            } else if (info.isDir()) {
                kind = QStringLiteral("folder");
            } else {
                QFile f(info.filePath());
                f.open(QIODevice::ReadOnly);
                const QByteArray bytes = f.readAll();
                kind = bytes == fileOf(kOurs)        ? QStringLiteral("ours")
                       : bytes == fileOf(kOursLater) ? QStringLiteral("later")
                       : bytes == kOld               ? QStringLiteral("old")
                       : bytes == kTheirs            ? QStringLiteral("theirs")
                                                     : QStringLiteral("?");
            }
            found << name + u'=' + kind;
        }
        found.sort();
        return found.join(u' ').toStdString();
    }

    FailingFileSystem& fs() { return m_fs; }
    ReminderStore& store() { return m_store; }
    const ReminderStore::Loaded& loaded() const { return m_loaded; }

private:
    QTemporaryDir m_dir;
    FailingFileSystem m_fs;
    ReminderStore m_store;
    ReminderStore::Loaded m_loaded;
};

std::string nameOf(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
}
}  // namespace

// One save, after a change or at closing, with the file system answering as the case says:
// what the save reports and what is on disk afterwards. A file this run has not read is never
// written over; the reminders then go beside it, and a failure keeps the old file.
TEST(ReminderStore, EachSaveReportsWhatItDidAndTheDiskShowsIt) {
    enum class When { AfterAChange, AtClose };
    struct Case {
        const char* what;
        Start start;
        int noReplace, link, write;  // the errno of each call, 0 for the system's own answer
        bool appears;                // a file appears in the reminder file's place first
        When when;
        const char* unreadReason;
        // The outcome: the file written or to be, the reason it was not, whether a file
        // appeared there, whether the user must hear of a failure now.
        const char* path;
        const char* error;
        bool appeared, tell;
        const char* disk;
    } cases[] = {
        {"a file read, saved", Start::File, 0, 0, 0, false, When::AfterAChange, "",
         "tickoralog.txt", "", false, false, "tickoralog.txt=ours"},
        {"a file read, on a file system without renameat2 and links", Start::File, EINVAL, EPERM, 0,
         false, When::AfterAChange, "", "tickoralog.txt", "", false, false, "tickoralog.txt=ours"},
        {"a file read, a full disk", Start::File, 0, 0, ENOSPC, false, When::AfterAChange, "",
         "tickoralog.txt", "No space left on device", false, true, "tickoralog.txt=old"},
        {"a file read, a full disk at closing", Start::File, 0, 0, ENOSPC, false, When::AtClose, "",
         "tickoralog.txt", "No space left on device", false, true, "tickoralog.txt=old"},
        {"no file, saved", Start::NoFile, 0, 0, 0, false, When::AfterAChange, "", "tickoralog.txt",
         "", false, false, "tickoralog.txt=ours"},
        {"no file, without renameat2 and links", Start::NoFile, EINVAL, EPERM, 0, false,
         When::AfterAChange, "", "tickoralog.txt", "", false, false, "tickoralog.txt=ours"},
        {"no file, without renameat2 and links, at closing", Start::NoFile, ENOSYS, EOPNOTSUPP, 0,
         false, When::AtClose, "", "tickoralog.txt", "", false, false, "tickoralog.txt=ours"},
        {"no file, a full disk", Start::NoFile, 0, 0, ENOSPC, false, When::AfterAChange, "",
         "tickoralog.txt", "No space left on device", false, true, ""},
        {"no file, then one appears", Start::NoFile, 0, 0, 0, true, When::AfterAChange, "",
         "tickoralog-unread-20260310-091500.txt", "", true, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=theirs"},
        {"no file, then one appears, without renameat2 and links", Start::NoFile, EINVAL, EPERM, 0,
         true, When::AfterAChange, "", "tickoralog-unread-20260310-091500.txt", "", true, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=theirs"},
        {"no file, then one appears, at closing", Start::NoFile, 0, 0, 0, true, When::AtClose, "",
         "tickoralog-unread-20260310-091500.txt", "", true, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=theirs"},
        {"no file, then one appears, and a full disk", Start::NoFile, 0, 0, ENOSPC, true,
         When::AfterAChange, "", "tickoralog-unread-20260310-091500.txt", "No space left on device",
         true, true, "tickoralog.txt=theirs"},
        {"a file that cannot be read", Start::Unreadable, 0, 0, 0, false, When::AfterAChange,
         "Permission denied", "tickoralog-unread-20260310-091500.txt", "", false, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=old"},
        {"a file that cannot be read, without renameat2 and links", Start::Unreadable, EINVAL,
         EPERM, 0, false, When::AfterAChange, "Permission denied",
         "tickoralog-unread-20260310-091500.txt", "", false, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=old"},
        {"a file that cannot be read, closed with no change", Start::Unreadable, 0, 0, 0, false,
         When::AtClose, "Permission denied", "tickoralog-unread-20260310-091500.txt", "", false,
         false, "tickoralog.txt=old"},
        {"a folder in the file's place", Start::Folder, 0, 0, 0, false, When::AfterAChange,
         "Is a directory", "tickoralog-unread-20260310-091500.txt", "", false, false,
         "tickoralog-unread-20260310-091500.txt=ours tickoralog.txt=folder"},
        {"a link that leads nowhere, closed with no change", Start::LinkToNowhere, 0, 0, 0, true,
         When::AtClose, "", "tickoralog.txt", "", false, false,
         "synced/tickoralog.txt=theirs synced=folder tickoralog.txt=link"},
        {"a link that leads nowhere, then a file behind it", Start::LinkToNowhere, EINVAL, EPERM, 0,
         true, When::AfterAChange, "", "tickoralog-unread-20260310-091500.txt", "", true, false,
         "synced/tickoralog.txt=theirs synced=folder tickoralog-unread-20260310-091500.txt=ours "
         "tickoralog.txt=link"},
    };
    for (const Case& c : cases) {
        Store s(c.start);
        EXPECT_EQ(s.loaded().unreadReason.toStdString(), c.unreadReason) << c.what;
        EXPECT_EQ(s.loaded().rows.size(), c.start == Start::File ? 1u : 0u) << c.what;
        if (c.appears)
            s.write(c.start == Start::LinkToNowhere ? QStringLiteral("synced/tickoralog.txt")
                                                    : QStringLiteral("tickoralog.txt"),
                    kTheirs);
        s.fs().noReplaceError = c.noReplace;
        s.fs().linkError = c.link;
        s.fs().writeError = c.write;
        const ReminderStore::Saved saved =
            c.when == When::AtClose ? s.store().saveAtClose(kOurs) : s.store().save(kOurs);
        EXPECT_EQ(nameOf(saved.path), c.path) << c.what;
        EXPECT_EQ(saved.error.toStdString(), c.error) << c.what;
        EXPECT_EQ(saved.appeared, c.appeared ? s.path(QStringLiteral("tickoralog.txt")) : QString())
            << c.what;
        EXPECT_EQ(saved.tell, c.tell) << c.what;
        EXPECT_EQ(nameOf(s.store().path()), c.path) << c.what;
        EXPECT_EQ(s.disk(), c.disk) << c.what;
    }
}

// A failed save is news once: the saves after it that fail too say nothing, until one works;
// at closing every failure is news, since the user is asked.
TEST(ReminderStore, FailureIsNewsOnceUntilASaveWorks) {
    Store s(Start::File);
    ReminderStore& store = s.store();
    s.fs().writeError = ENOSPC;
    EXPECT_TRUE(store.save(kOurs).tell);
    EXPECT_FALSE(store.save(kOurs).tell);
    EXPECT_TRUE(store.saveAtClose(kOurs).tell);
    EXPECT_FALSE(store.save(kOurs).tell);
    s.fs().writeError = 0;
    const ReminderStore::Saved saved = store.save(kOurs);
    EXPECT_TRUE(saved);
    EXPECT_FALSE(saved.tell);
    s.fs().writeError = EIO;
    const ReminderStore::Saved again = store.save(kOursLater);
    EXPECT_TRUE(again.tell);
    EXPECT_EQ(again.error.toStdString(), "Input/output error");
    EXPECT_EQ(s.disk(), "tickoralog.txt=ours");
}

// The file beside the reminder file, once named to the user, is the run's file whatever
// comes after: later saves and the closing replace it, and no second one is made. A name
// already taken gets a number; something that takes the named file before the run wrote it
// is not written over.
TEST(ReminderStore, OneFileBesideTheReminderFilePerRun) {
    {
        Store s(Start::NoFile);
        s.write(QStringLiteral("tickoralog.txt"), kTheirs);
        const ReminderStore::Saved first = s.store().save(kOurs);
        EXPECT_FALSE(first.appeared.isEmpty());
        const ReminderStore::Saved later = s.store().saveAtClose(kOursLater);
        EXPECT_TRUE(later);
        EXPECT_TRUE(later.appeared.isEmpty());
        EXPECT_EQ(later.path, first.path);
        EXPECT_EQ(s.disk(), "tickoralog-unread-20260310-091500.txt=later tickoralog.txt=theirs");
    }
    {
        Store s(Start::NoFile);
        s.write(kSide, kOld);
        s.write(QStringLiteral("tickoralog.txt"), kTheirs);
        EXPECT_EQ(nameOf(s.store().save(kOurs).path), "tickoralog-unread-20260310-091500-2.txt");
        EXPECT_EQ(s.disk(),
                  "tickoralog-unread-20260310-091500-2.txt=ours "
                  "tickoralog-unread-20260310-091500.txt=old tickoralog.txt=theirs");
    }
    {
        Store s(Start::Unreadable);
        s.write(kSide, kTheirs);
        const ReminderStore::Saved saved = s.store().save(kOurs);
        EXPECT_EQ(nameOf(saved.path), kSide.toStdString());
        EXPECT_EQ(saved.error.toStdString(), "File exists");
        EXPECT_TRUE(saved.appeared.isEmpty());
        EXPECT_TRUE(saved.tell);
        EXPECT_EQ(s.disk(), "tickoralog-unread-20260310-091500.txt=theirs tickoralog.txt=old");
    }
}
