#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {
// The file's lines without their line ends; "\n", "\r\n" and "\r" all end a line, and bytes
// that are not UTF-8 become U+FFFD. A final line end adds no empty line. Nothing when the
// file is missing or cannot be opened.
std::optional<QStringList> readLines(const QString& path);
// The whole file's bytes; nothing when the file is missing or cannot be opened.
std::optional<QByteArray> readBytes(const QString& path);
// Writes each line followed by "\n" into a temporary file that then replaces the old one,
// so a crash or a full disk never leaves a half-written file. False when nothing was
// written; the old file is then untouched.
bool writeLines(const QString& path, const QStringList& lines);
}  // namespace textfile
