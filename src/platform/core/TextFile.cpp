#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Charset.h"

namespace textfile {

namespace {
QString reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file that is there is not one we open.
QString notRegular(const struct stat& info) {
    return S_ISDIR(info.st_mode) ? reason(EISDIR) : QStringLiteral("Not a regular file");
}

// write() until all is written or it fails; a short write is retried so that its error shows.
bool writeAll(FileSystem& fs, int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = fs.write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// The temporary name: a dot, the target's name, a fixed tag and six letters or digits.
constexpr char kTemporaryTag[] = ".save-";
constexpr int kTemporaryTagSize = sizeof kTemporaryTag - 1;
constexpr int kTemporaryLetters = 6;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kLetterCount = sizeof kLetters - 1;

bool isTemporaryLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A new file beside target, made with the permissions a new file gets; -1 when none could be.
int createBeside(FileSystem& fs, const QByteArray& target, QByteArray& name) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray prefix = target.left(slash + 1) + '.' + target.mid(slash + 1) + kTemporaryTag;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(kLetterCount)];
        const int fd = fs.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void syncFolderOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : target.left(slash > 0 ? slash : 1);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The new content is complete either way; this only hurries the rename to the disk.
    ::fsync(fd);
    ::close(fd);
}

// Where a write to path lands: path itself, or the end of the chain of links in its place,
// whether a file is there or not. Empty, with errno set, for a loop of links.
QByteArray followLinks(QByteArray path) {
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n < 0) return path;  // no link: the file itself, or nothing there yet
        if (static_cast<size_t>(n) == sizeof buffer) {
            errno = ENAMETOOLONG;
            return {};
        }
        QByteArray target(buffer, n);
        const qsizetype slash = path.lastIndexOf('/');
        if (!target.startsWith('/') && slash >= 0) target.prepend(path.left(slash + 1));
        path = target;
    }
    errno = ELOOP;
    return {};
}

// The answers of a file system that cannot put a file in place only where none is.
bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
}

// Puts temp in target's place; with Keep, never over a file that is there but for one that
// appears in the moment between the look and the rename where the file system offers no
// better: 0, or the errno.
int putInPlace(FileSystem& fs, const QByteArray& temp, const QByteArray& target,
               Existing existing) {
    if (existing == Existing::Replace)
        return fs.rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
    if (fs.renameNoReplace(temp.constData(), target.constData()) == 0) return 0;
    if (!unsupported(errno)) return errno;
    // A hard link is made only where no file is.
    if (fs.link(temp.constData(), target.constData()) == 0) {
        ::unlink(temp.constData());
        return 0;
    }
    if (!unsupported(errno)) return errno;
    // Some FUSE mounts have neither.
    struct stat there = {};
    if (::lstat(target.constData(), &there) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return fs.rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes, Existing existing,
                       FileSystem& fs) {
    // A link in the file's place stays a link: the file it leads to is replaced, or made when
    // it is not there yet (a link into a folder that is synced elsewhere).
    const QByteArray target = followLinks(QFile::encodeName(path));
    if (target.isEmpty()) return {reason(errno)};

    struct stat old = {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && existing == Existing::Keep) return {reason(EEXIST), true};
    if (existed && !S_ISREG(old.st_mode)) return {notRegular(old)};

    QByteArray temp;
    const int fd = createBeside(fs, target, temp);
    if (fd < 0) return {reason(errno)};
    bool ok = (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fs, fd, bytes) &&
              fs.fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        error = putInPlace(fs, temp, target, existing);
        ok = error == 0;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return {reason(error), error == EEXIST && existing == Existing::Keep};
    }
    syncFolderOf(target);
    return {};
}
}  // namespace

ReadResult<QByteArray> readBytes(const QString& path, FileSystem& fs) {
    // No file there, not even a folder to hold one: a first start, not a failed read.
    const auto failed = [](int error) {
        return error == ENOENT || error == ENOTDIR ? ReadResult<QByteArray>{}
                                                   : ReadResult<QByteArray>{{}, reason(error)};
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) return failed(errno);
    if (!S_ISREG(info.st_mode)) return {{}, notRegular(info)};
    // Not blocking, so that a pipe put there after the look above cannot hold the program.
    const int fd = fs.open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return failed(errno);
    ReadResult<QByteArray> result;
    QByteArray bytes;
    if (::fstat(fd, &info) != 0) {
        result.error = reason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = notRegular(info);
    } else {
        bytes.reserve(static_cast<qsizetype>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = fs.read(fd, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, n);
            } else if (n == 0) {
                result.content = std::move(bytes);
                break;
            } else if (errno != EINTR) {
                result.error = reason(errno);
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

QStringList lines(QByteArrayView bytes) {
    QStringList result;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        const QByteArrayView line = bytes.sliced(start, end - start);
        result.append(charset::isUtf8(line) ? QString::fromUtf8(line)
                                            : charset::fromWindows1252(line));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r') continue;
        take(i);
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) take(n);
    return result;
}

ReadResult<QStringList> readLines(const QString& path, FileSystem& fs) {
    ReadResult<QByteArray> bytes = readBytes(path, fs);
    if (!bytes.content) return {{}, bytes.error};
    return {lines(*bytes.content), {}};
}

QString landingPath(const QString& path) {
    const QByteArray landing = followLinks(QFile::encodeName(path));
    return landing.isEmpty() ? QString() : QFile::decodeName(landing);
}

QString temporaryTarget(const QString& temporaryName) {
    const qsizetype tag = temporaryName.size() - kTemporaryLetters - kTemporaryTagSize;
    if (tag < 2 || !temporaryName.startsWith(u'.') ||
        QStringView(temporaryName).sliced(tag, kTemporaryTagSize) != QLatin1String(kTemporaryTag))
        return {};
    for (const QChar c : QStringView(temporaryName).sliced(tag + kTemporaryTagSize))
        if (!isTemporaryLetter(c)) return {};
    return temporaryName.sliced(1, tag - 1);
}

WriteResult writeLines(const QString& path, const QStringList& lines, Existing existing,
                       FileSystem& fs) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 1;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return writeBytes(path, bytes, existing, fs);
}

}  // namespace textfile
