#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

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
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// A new file beside target, made with the permissions a new file gets; -1 when none could be.
int createBeside(const QByteArray& target, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name =
            target + '.' +
            QByteArray::number(QRandomGenerator::global()->generate(), 36).rightJustified(7, '0');
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

WriteResult writeBytes(const QString& path, const QByteArray& bytes) {
    // A link to the file stays a link: the file it points to is the one replaced.
    const QFileInfo info(path);
    const QString resolved = info.isSymLink() ? info.canonicalFilePath() : QString();
    const QByteArray target = QFile::encodeName(resolved.isEmpty() ? path : resolved);

    struct stat old = {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode)) return {notRegular(old)};

    QByteArray temp;
    const int fd = createBeside(target, temp);
    if (fd < 0) return {reason(errno)};
    bool ok = (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, bytes) &&
              ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return {reason(error)};
    }
    syncFolderOf(target);
    return {};
}
}  // namespace

ReadResult<QByteArray> readBytes(const QString& path) {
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
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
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

ReadResult<QStringList> readLines(const QString& path) {
    ReadResult<QByteArray> bytes = readBytes(path);
    if (!bytes.content) return {{}, bytes.error};
    const QString all = QString::fromUtf8(*bytes.content);
    QStringList lines;
    const qsizetype n = all.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\n' && c != u'\r') continue;
        lines.append(all.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(all.mid(start));
    return {lines, {}};
}

WriteResult writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 1;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return writeBytes(path, bytes);
}

}  // namespace textfile
