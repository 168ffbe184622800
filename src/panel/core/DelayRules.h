#pragma once

#include <QString>

// The texts a delay leaves for an appointment's Year, Month and Day cells.
struct DelayedDate {
    QString year;
    QString month;
    QString day;
};

// Moves the date on by `days` (1 or 7) days. All three texts come back as plain numbers,
// so a year typed "07" is written "7".
DelayedDate delayByDays(const QString& year, const QString& month, const QString& day, int days);

// Moves the date on by one month: a month's last day goes to the next month's last day, the
// day before it to the day before the next month's last day, the 29th to 31st of January to
// February's last day, any other day keeps its number.
// The result holds the texts the year, month and day fields hold afterwards; a text the move
// leaves alone comes back as given.
DelayedDate delayByMonth(const QString& year, const QString& month, const QString& day);
