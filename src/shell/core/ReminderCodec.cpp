#include "shell/core/ReminderCodec.h"

namespace {
bool splitsRow(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

void appendReminders(const QStringList& lines, std::vector<Reminder>& rows) {
    rows.reserve(rows.size() + static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        if (line.isEmpty()) break;
        const QStringView rest(line);
        Reminder r;
        int cell = 0;
        qsizetype from = 0;
        while (cell < kCellCount) {
            const qsizetype tab = rest.indexOf(u'\t', from);
            const QStringView field = tab < 0 ? rest.mid(from) : rest.mid(from, tab - from);
            r[cell++] = ReminderList::intern(field);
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
