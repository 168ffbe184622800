#include "shell/core/ReminderCodec.h"

void appendReminders(const QStringList& lines, std::vector<Reminder>& rows) {
    rows.reserve(rows.size() + static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        if (line.isEmpty()) break;
        Reminder r;
        int cell = 0;
        qsizetype from = 0;
        while (cell < kCellCount) {
            const qsizetype tab = line.indexOf(u'\t', from);
            r[cell++] = ReminderList::intern(tab < 0 ? line.mid(from) : line.mid(from, tab - from));
            if (tab < 0) break;
            from = tab + 1;
        }
        rows.push_back(std::move(r));
    }
}

QStringList formatReminders(const std::vector<Reminder>& rows) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (const Reminder& r : rows) {
        QString line;
        for (int c = 0; c < kCellCount; ++c) {
            if (c > 0) line += u'\t';
            const QString& cell = r[c];
            const bool splits = cell.contains(u'\t') || cell.contains(u'\n') ||
                                cell.contains(u'\r');
            if (!splits) {
                line += cell;
                continue;
            }
            QString safe = cell;
            for (QChar& ch : safe)
                if (ch == u'\t' || ch == u'\n' || ch == u'\r') ch = u' ';
            line += safe;
        }
        lines.append(line);
    }
    return lines;
}
