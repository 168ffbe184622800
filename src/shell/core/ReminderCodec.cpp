#include "shell/core/ReminderCodec.h"

namespace {
bool splitsRow(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

void appendReminders(QStringView text, std::vector<Reminder>& rows) {
    // One pass over the characters: this runs at every start, on the whole list.
    const QChar* p = text.data();
    const QChar* const end = p + text.size();
    rows.reserve(rows.size() + static_cast<size_t>(text.count(u'\n') + 1));
    while (p < end && *p != u'\n' && *p != u'\r') {
        Reminder& r = rows.emplace_back();
        int cell = 0;
        const QChar* field = p;
        for (;; ++p) {
            if (p < end && *p != u'\t' && *p != u'\n' && *p != u'\r') continue;
            if (cell < kCellCount) r[cell++] = ReminderList::intern(QStringView(field, p - field));
            if (p == end || *p != u'\t') break;
            field = p + 1;
        }
        if (p < end && *p == u'\r') {
            ++p;
            if (p < end && *p == u'\n') ++p;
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
