#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "panel/core/ReminderList.h"

// Reminder rows for tests, in the cell order of the reminder file.

// A row from its cells in file order; cells not given are empty.
inline Reminder cellsRow(std::initializer_list<const char*> cells) {
    Reminder r;
    int c = 0;
    for (const char* cell : cells) r[c++] = QString::fromUtf8(cell);
    return r;
}

// The two flag cells of a row.
struct Flags {
    const char* announced = "False";
    const char* alerted = "False";
};

inline Reminder appointment(const char* year, const char* month, const char* day, const char* hour,
                            const char* minute, const char* ampm, const char* what,
                            const char* note = "", const char* prompt = "0", Flags flags = {}) {
    return cellsRow(
        {year, month, day, hour, minute, ampm, what, note, prompt, flags.announced, flags.alerted});
}

// A birthday or anniversary: no year, no time, no warning.
inline Reminder yearly(const char* month, const char* day, const char* what, const char* note = "",
                       Flags flags = {}) {
    return cellsRow({"", month, day, "", "", "", what, note, "", flags.announced, flags.alerted});
}

// A row from a line as the reminder file holds it: cells joined by TAB.
inline Reminder rowFromLine(const QString& line) {
    const QStringList cells = line.split(QLatin1Char('\t'));
    Reminder r;
    for (int c = 0; c < kCellCount; ++c) r[c] = cells.value(c);
    return r;
}

// The rows as the reminder file holds them: one line each, ending with "\n".
inline QByteArray fileOf(const std::vector<Reminder>& rows) {
    QByteArray bytes;
    for (const Reminder& r : rows) {
        QStringList cells;
        for (const QString& cell : r) cells << cell;
        bytes += cells.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    return bytes;
}
