#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/FileSystem.h"

namespace textfile {
// What a read found: the content; or no file at all (content and error empty); or a file that
// exists but cannot be read, with the system's reason ("Permission denied", "Is a directory").
template <class T>
struct ReadResult {
    std::optional<T> content;
    QString error;
    bool missing() const { return !content && error.isEmpty(); }
};

// What a write did: nothing to report, or the system's reason why the file was not replaced
// ("No space left on device").
struct WriteResult {
    QString error;
    // Not written because a file was there and the write was told to keep one.
    bool fileThere = false;
    explicit operator bool() const { return error.isEmpty(); }
};

// What a write does with a file already at the path: replaces it, or keeps it and fails (for a
// file that appeared where none was when the program looked, which it has not read).
enum class Existing { Replace, Keep };

// The lines of the bytes without their line ends; "\n", "\r\n" and "\r" all end a line, and a
// final line end adds no empty line. A line that is not UTF-8 is read as Windows-1252, so that
// every character of a file from an older editor survives.
QStringList lines(QByteArrayView bytes);
// The lines of the file at path, as lines() reads them.
ReadResult<QStringList> readLines(const QString& path, FileSystem& fs = FileSystem::real());
// The whole file's bytes. Only a regular file is opened: a folder, a pipe or a device is a
// file that cannot be read (and a pipe never blocks the caller).
ReadResult<QByteArray> readBytes(const QString& path, FileSystem& fs = FileSystem::real());
// Writes each line followed by "\n" into a temporary file in the same folder and, once every
// byte reached the disk, puts it in the old one's place (a read-only file in a writable folder
// too). On any error the temporary file is removed and the old one stays byte for byte as it
// was. A link in the file's place stays a link: the file it leads to is written, and made if
// its folder is there.
// With Keep, the file is put in place only where none is: by renameat2's RENAME_NOREPLACE,
// else by a hard link, else, on a file system that has neither, by a look that no file is
// there followed by a rename; a file that appears between the look and the rename is the only
// one that a write with Keep can replace.
WriteResult writeLines(const QString& path, const QStringList& lines,
                       Existing existing = Existing::Replace, FileSystem& fs = FileSystem::real());
// Where a write to path lands: path itself, or the end of the chain of links in its place,
// whether a file is there or not. Empty for a loop of links or a name too long.
QString landingPath(const QString& path);
// The name of the file that a temporary file of a write with this name was to replace
// ("tickora.txt" for ".tickora.txt.save-k3X9qz"), or empty when the name is not one of those:
// a leading dot, the file's name, ".save-" and six letters or digits, a name no user picks.
QString temporaryTarget(const QString& temporaryName);
}  // namespace textfile
