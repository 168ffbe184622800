#include "platform/core/TextFile.h"

#include <QFile>
#include <QSaveFile>

namespace textfile {

std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

std::optional<QStringList> readLines(const QString& path) {
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    const QString all = QString::fromUtf8(*bytes);
    QStringList lines;
    const int n = static_cast<int>(all.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\n' && c != u'\r') continue;
        lines.append(all.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(all.mid(start));
    return lines;
}

bool writeLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 1;
    bytes.reserve(size);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace textfile
