#include "shell/core/ReminderCodec.h"

namespace {
bool splitsRow(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

void appendReminders(QByteArrayView utf8, std::vector<Reminder>& rows) {
    // One pass over the bytes, decoding each cell alone: this runs at every start, on the
    // whole list. TAB and the line ends are ASCII, so they never fall inside a UTF-8 sequence.
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    rows.reserve(rows.size() + static_cast<size_t>(utf8.count('\n')) + 1);
    while (p < end) {
        // The writer never writes an empty line; one left by a hand or another program is
        // passed over, and the rows after it are kept.
        if (*p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        Reminder& r = rows.emplace_back();
        int cell = 0;
        const char* field = p;
        for (;; ++p) {
            if (p < end && *p != '\t' && *p != '\n' && *p != '\r') continue;
            if (cell < kCellCount)
                r[cell++] = ReminderList::internUtf8(QByteArrayView(field, p - field));
            if (p == end || *p != '\t') break;
            field = p + 1;
        }
        if (p < end && *p == '\r') {
            ++p;
            if (p < end && *p == '\n') ++p;
        } else if (p < end) {
            ++p;
        }
    }
}

QStringList formatReminders(const std::vector<Reminder>& rows) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (const Reminder& r : rows) {
        qsizetype size = kCellCount - 1;
        for (const QString& cell : r) size += cell.size();
        QString line;
        line.reserve(size);
        for (int c = 0; c < kCellCount; ++c) {
            if (c > 0) line += u'\t';
            const qsizetype start = line.size();
            line += r[c];
            for (qsizetype i = start; i < line.size(); ++i)
                if (splitsRow(line[i])) line[i] = u' ';
        }
        lines.append(std::move(line));
    }
    return lines;
}
