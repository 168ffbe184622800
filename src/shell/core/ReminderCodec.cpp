#include "shell/core/ReminderCodec.h"

#include "platform/core/Charset.h"

namespace {
bool splitsRow(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}

bool endsLine(char c) {
    return c == '\n' || c == '\r';
}

// The rows the bytes hold: the lines that are not empty. A file of line ends alone holds none.
size_t rowCount(QByteArrayView bytes) {
    size_t rows = 0;
    bool atLineStart = true;
    for (const char c : bytes) {
        if (endsLine(c)) {
            atLineStart = true;
        } else if (atLineStart) {
            ++rows;
            atLineStart = false;
        }
    }
    return rows;
}
}  // namespace

bool appendReminders(QByteArrayView bytes, std::vector<Reminder>& rows) {
    // One pass over the bytes, decoding each cell alone: this runs at every start, on the
    // whole list. TAB and the line ends are ASCII, so they never fall inside a UTF-8 sequence.
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    rows.reserve(rows.size() + rowCount(bytes));
    bool lossy = false;
    while (p < end) {
        // The writer never writes an empty line; one left by a hand or another program is
        // passed over, and the rows after it are kept.
        if (endsLine(*p)) {
            ++p;
            continue;
        }
        const char* lineEnd = p;
        while (lineEnd < end && !endsLine(*lineEnd)) ++lineEnd;
        // A line from an editor that wrote Latin-1 or Windows-1252 keeps every character.
        const bool utf8 = charset::isUtf8(QByteArrayView(p, lineEnd - p));
        Reminder& r = rows.emplace_back();
        int cell = 0;
        const char* field = p;
        for (;; ++p) {
            if (p < lineEnd && *p != '\t') continue;
            const QByteArrayView text(field, p - field);
            if (cell < kCellCount)
                r[cell++] = utf8 ? ReminderList::internUtf8(text)
                                 : ReminderList::intern(charset::fromWindows1252(text));
            else
                lossy = true;
            if (p == lineEnd) break;
            field = p + 1;
        }
        // The line end that follows is passed over as an empty line.
    }
    return lossy;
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
