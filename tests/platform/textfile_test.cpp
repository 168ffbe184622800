#include "platform/core/TextFile.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "support/FailingFileSystem.h"
#include "support/WriteLimit.h"

namespace {
QString writeRaw(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("f.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readRaw(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything in a folder, hidden files too: a failed write leaves no file of its own behind.
std::string entries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(u' ')
        .toStdString();
}

// What kind of thing is at path.
std::string kindAt(const QString& path) {
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return "none";
    if (S_ISDIR(info.st_mode)) return "folder";
    if (S_ISFIFO(info.st_mode)) return "pipe";
    return S_ISREG(info.st_mode) ? "file" : "other";
}

// Runs body in a child process and gives its exit status, or -1 when it did not exit. The
// child leaves with _exit, so none of the parent's temporary folders is removed twice, and an
// alarm ends it should it ever hang.
int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(TextFile, ReadsEveryLineEnd) {
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"last line without end", {"last line without end"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto lines = textfile::readLines(writeRaw(dir, c.bytes)).content;
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

// A line that is not UTF-8 comes from an editor that wrote Windows-1252 (or Latin-1): each of
// its bytes is one character, and the UTF-8 lines beside it are read as UTF-8.
TEST(TextFile, LineThatIsNotUtf8IsReadAsWindows1252) {
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"Caf\xe9\n", {QStringLiteral("Café")}},
        {"\x80 \x93quoted\x94\r\nCaf\xc3\xa9\n",
         {QStringLiteral("€ “quoted”"), QStringLiteral("Café")}},
        {"ok\xff\xfe\n\x81\x8d", {QStringLiteral("okÿþ"), QStringLiteral("\u0081\u008d")}},
        // Overlong, surrogate and past U+10FFFF: no UTF-8.
        {"\xc0\xaf\n\xed\xa0\x80\n\xf4\x90\x80\x80",
         {QStringLiteral("À¯"), QStringLiteral("í\u00a0€"), QStringLiteral("ô\u0090€€")}},
        {"\xf0\x9f\x94\x94 bell", {QStringLiteral("🔔 bell")}},
    };
    for (const Case& c : cases) {
        const auto lines = textfile::readLines(writeRaw(dir, c.bytes)).content;
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

// A missing file is a first start; anything there that is not a regular file cannot be read,
// and a pipe gives that answer at once instead of waiting for a writer.
TEST(TextFile, OnlyARegularFileIsRead) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("folder"));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString pipe = QDir(dir.path()).filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QString path;
        QString error;  // empty: missing
    } cases[] = {
        {QStringLiteral("/nonexistent/dir/f.txt"), {}},
        {QDir(dir.path()).filePath(QStringLiteral("none.txt")), {}},
        {QDir(pipe).filePath(QStringLiteral("below-a-pipe.txt")), {}},
        {folder, QStringLiteral("Is a directory")},
        {pipe, QStringLiteral("Not a regular file")},
        {QStringLiteral("/dev/null"), QStringLiteral("Not a regular file")},
    };
    for (const Case& c : cases) {
        const auto read = textfile::readBytes(c.path);
        EXPECT_FALSE(read.content.has_value()) << c.path.toStdString();
        EXPECT_EQ(read.error.toStdString(), c.error.toStdString()) << c.path.toStdString();
        EXPECT_EQ(read.missing(), c.error.isEmpty()) << c.path.toStdString();
        EXPECT_EQ(textfile::readLines(c.path).error.toStdString(), c.error.toStdString())
            << c.path.toStdString();
    }
}

TEST(TextFile, WriteReplacesWholeAndReadsBack) {
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "old content that is longer\n");
    const QStringList lines{QStringLiteral("eins"), QStringLiteral("zwei ▼"), QString()};
    ASSERT_TRUE(textfile::writeLines(path, lines));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray("eins\nzwei \xe2\x96\xbc\n\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

// A write told to keep a file makes one where none is, and fails, leaving it and nothing
// beside it, where one is.
TEST(TextFile, WriteThatKeepsAFileOnlyMakesOne) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("f.txt"));
    ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("ours")}, textfile::Existing::Keep));
    EXPECT_EQ(readRaw(path), QByteArray("ours\n"));
    const textfile::WriteResult again =
        textfile::writeLines(path, {QStringLiteral("again")}, textfile::Existing::Keep);
    EXPECT_FALSE(again);
    EXPECT_TRUE(again.fileThere);
    EXPECT_EQ(readRaw(path), QByteArray("ours\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

TEST(TextFile, FailedWriteLeavesWhatWasThere) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    d.mkdir(QStringLiteral("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    struct Case {
        const char* name;
        const char* error;
    } cases[] = {
        {"folder", "Is a directory"},
        {"pipe", "Not a regular file"},
        {"missing/f.txt", "No such file or directory"},
    };
    const std::string before = entries(dir.path());
    for (const Case& c : cases) {
        const QString path = d.filePath(QString::fromUtf8(c.name));
        const std::string kind = kindAt(path);
        EXPECT_EQ(textfile::writeLines(path, {QStringLiteral("x")}).error.toStdString(), c.error)
            << c.name;
        EXPECT_EQ(kindAt(path), kind) << c.name;
        EXPECT_EQ(entries(dir.path()), before) << c.name;
    }
}

// A write that stops part-way (here at a file size limit; a full disk is the same to the
// writer) is a failed save: the old file stays byte for byte, and no new file is left.
TEST(TextFile, WriteStoppedPartWayLeavesTheOldFileByteForByte) {
    QTemporaryDir dir;
    const QByteArray old = "old line one\nold line two\n";
    const QString path = writeRaw(dir, old);
    const QStringList lines(2000, QStringLiteral("a new line that will not fit under the limit"));
    const int status = inChild([&] {
        const WriteLimit limit(4096);
        if (!limit.isSet()) return 3;
        const textfile::WriteResult result = textfile::writeLines(path, lines);
        if (result) return 1;
        return result.error == QStringLiteral("File too large") ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "1: the write was taken as done; 2: another reason; 3: no limit";
    EXPECT_EQ(readRaw(path), old);
    EXPECT_EQ(entries(dir.path()), "f.txt");
}

// The file is replaced, not written into, so its own permissions do not stop a save. Root
// could write into it anyway, so the write runs as a user without rights over it.
TEST(TextFile, ReadOnlyFileInAWritableFolderIsReplaced) {
    constexpr uid_t kNobody = 65534;
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("own"));
    QDir(dir.path()).mkdir(QStringLiteral("own"));
    const QString path = QDir(folder).filePath(QStringLiteral("f.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
    const int status = inChild([&] {
        // The folders above may be closed to that user; the file is reached from its own.
        if (::chdir(QFile::encodeName(folder).constData()) != 0) return 3;
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            return 4;
        if (::access("f.txt", W_OK) == 0) return 5;
        return textfile::writeLines(QStringLiteral("f.txt"), {QStringLiteral("new")}) ? 0 : 1;
    });
    if (status == 4) GTEST_SKIP() << "cannot switch to user 65534 to write as a non-root user";
    EXPECT_EQ(status, 0) << "1: not replaced; 3: folder unreachable; 5: the file was writable";
    EXPECT_EQ(readRaw(path), QByteArray("new\n"));
    EXPECT_EQ(entries(folder), "f.txt");
}

// A link in the file's place stays a link: the file it leads to is written, made when it is
// not there yet and its folder is; where it leads nowhere that can be written, the reason.
TEST(TextFile, WriteThroughALinkKeepsTheLink) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    d.mkdir(QStringLiteral("elsewhere"));
    struct Case {
        const char* link;
        const char* target;   // as the link holds it
        const char* written;  // the file that holds the new content, empty for none
        const char* error;
    } cases[] = {
        {"to-file", "elsewhere/there.txt", "elsewhere/there.txt", ""},
        {"to-missing", "elsewhere/new.txt", "elsewhere/new.txt", ""},
        {"absolute", "", "elsewhere/absolute.txt", ""},
        {"chain", "to-file", "elsewhere/there.txt", ""},
        {"unmounted", "not-mounted/f.txt", "", "No such file or directory"},
        {"loop", "loop", "", "Too many levels of symbolic links"},
    };
    writeRaw(dir, "x");
    QFile::rename(d.filePath(QStringLiteral("f.txt")),
                  d.filePath(QStringLiteral("elsewhere/there.txt")));
    for (const Case& c : cases) {
        const QString link = d.filePath(QString::fromUtf8(c.link));
        const QByteArray target =
            *c.target ? QByteArray(c.target)
                      : QFile::encodeName(d.filePath(QStringLiteral("elsewhere/absolute.txt")));
        ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(link).constData()), 0);
        const std::string before = entries(dir.path());
        EXPECT_EQ(textfile::writeLines(link, {QStringLiteral("new")}).error.toStdString(), c.error)
            << c.link;
        EXPECT_EQ(kindAt(link), "other") << c.link;
        EXPECT_EQ(entries(dir.path()), before) << c.link;
        if (*c.written) {
            EXPECT_EQ(readRaw(d.filePath(QString::fromUtf8(c.written))), "new\n") << c.link;
        }
    }
}

// The temporary files of a write are known by their names, which no user picks, so that those
// a kill left behind can be told from the user's own files.
TEST(TextFile, TemporaryNamesAreKnown) {
    struct Case {
        const char* name;
        const char* target;
    } cases[] = {
        {".tickora.txt.save-k3X9qz", "tickora.txt"},
        {".tickoralog.txt.save-000000", "tickoralog.txt"},
        {".tickoralog-unread-20260101-000000.txt.save-ZZZZZZ",
         "tickoralog-unread-20260101-000000.txt"},
        // The user's own names.
        {"tickoralog.txt.1backup", ""},
        {"tickoralog.txt.0ldcopy", ""},
        {"tickoralog.txt.1234567", ""},
        {"tickora.txt.0000001", ""},
        {"tickoralog.txt.save-k3X9qz", ""},
        {".tickoralog.txt.save-k3X9q", ""},
        {".tickoralog.txt.save-k3X9q-", ""},
        {".tickoralog.txt.saved-k3X9qz", ""},
        {"..save-k3X9qz", ""},
        {".tickoralog.txt", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textfile::temporaryTarget(QString::fromUtf8(c.name)).toStdString(), c.target)
            << c.name;
    // What a write makes beside the file is such a name, as a write stopped part-way shows.
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "old\n");
    const int status = inChild([&] {
        const WriteLimit limit(16);
        ::signal(SIGXFSZ, SIG_DFL);  // killed in the middle of the write
        textfile::writeLines(path, QStringList(100, QStringLiteral("line")));
        return 0;
    });
    EXPECT_EQ(status, -1);
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(textfile::temporaryTarget(left.first()), QStringLiteral("f.txt"));
}

// A file system that cannot rename without replacing or make hard links (some FUSE mounts)
// still takes a write that keeps what is there: it looks that no file is there, then renames.
// A file there, or one that appears while the temporary file is written, stays; any other
// answer of the file system fails the write with the system's reason.
TEST(TextFile, WriteThatKeepsAFileOnEveryFileSystem) {
    struct Case {
        const char* what;
        int noReplace;
        int link;
        bool appears;       // a file appears at the path while the new one is written
        const char* error;  // empty: written
    } cases[] = {
        {"RENAME_NOREPLACE", 0, 0, false, ""},
        {"a hard link", EINVAL, 0, false, ""},
        {"a hard link, ENOSYS", ENOSYS, 0, false, ""},
        {"neither: EINVAL, EPERM", EINVAL, EPERM, false, ""},
        {"neither: ENOSYS, EOPNOTSUPP", ENOSYS, EOPNOTSUPP, false, ""},
        {"neither: EOPNOTSUPP, ENOSYS", EOPNOTSUPP, ENOSYS, false, ""},
        {"neither: EPERM, EINVAL", EPERM, EINVAL, false, ""},
        {"RENAME_NOREPLACE, a file appears", 0, 0, true, "File exists"},
        {"a hard link, a file appears", EINVAL, 0, true, "File exists"},
        {"neither, a file appears", EINVAL, EPERM, true, "File exists"},
        {"RENAME_NOREPLACE refused", EACCES, 0, false, "Permission denied"},
        {"a hard link fails", EINVAL, EIO, false, "Input/output error"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("f.txt"));
        FailingFileSystem fs;
        fs.noReplaceError = c.noReplace;
        fs.linkError = c.link;
        if (c.appears) fs.afterWrite = [&] { writeRaw(dir, "theirs\n"); };
        const textfile::WriteResult written =
            textfile::writeLines(path, {QStringLiteral("ours")}, textfile::Existing::Keep, fs);
        EXPECT_EQ(written.error.toStdString(), c.error) << c.what;
        EXPECT_EQ(written.fileThere, c.appears) << c.what;
        EXPECT_EQ(readRaw(path), !*c.error ? "ours\n" : c.appears ? "theirs\n" : "") << c.what;
        EXPECT_EQ(entries(dir.path()), !*c.error || c.appears ? "f.txt" : "") << c.what;
    }
}

// A full disk or a disk that fails at any step of a write leaves the old file byte for byte,
// and nothing of the write beside it; a file that cannot be read gives the system's reason.
TEST(TextFile, FailuresOfTheFileSystemGiveTheirReason) {
    struct Case {
        const char* what;
        int FailingFileSystem::*call;
        int error;
        const char* reason;
    } cases[] = {
        {"a full disk", &FailingFileSystem::writeError, ENOSPC, "No space left on device"},
        {"a quota", &FailingFileSystem::writeError, EDQUOT, "Disk quota exceeded"},
        {"a disk that fails", &FailingFileSystem::fsyncError, EIO, "Input/output error"},
        {"a rename refused", &FailingFileSystem::renameError, EACCES, "Permission denied"},
    };
    const QByteArray old = "old\n";
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = writeRaw(dir, old);
        FailingFileSystem fs;
        fs.*c.call = c.error;
        EXPECT_EQ(
            textfile::writeLines(path, {QStringLiteral("new")}, textfile::Existing::Replace, fs)
                .error.toStdString(),
            c.reason)
            << c.what;
        EXPECT_EQ(readRaw(path), old) << c.what;
        EXPECT_EQ(entries(dir.path()), "f.txt") << c.what;
    }
    const struct {
        int FailingFileSystem::*call;
        int error;
        const char* reason;
    } reads[] = {
        {&FailingFileSystem::openError, EACCES, "Permission denied"},
        {&FailingFileSystem::readError, EIO, "Input/output error"},
    };
    QTemporaryDir dir;
    const QString path = writeRaw(dir, old);
    for (const auto& c : reads) {
        FailingFileSystem fs;
        fs.*c.call = c.error;
        const auto read = textfile::readBytes(path, fs);
        EXPECT_FALSE(read.content.has_value()) << c.reason;
        EXPECT_EQ(read.error.toStdString(), c.reason);
    }
}
