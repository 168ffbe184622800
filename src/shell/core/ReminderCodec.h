#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <vector>

#include "panel/core/ReminderList.h"

// Appends one row per line of the reminder file: UTF-8, or Windows-1252 for a line that is not
// UTF-8; "\n", "\r\n" and "\r" end a line, and empty lines are skipped. A line's fields are
// split at TAB; missing fields are empty, extra ones are dropped. Frequent cell texts come out
// shared (ReminderList::intern). True when the rows lost something of the file: a line had
// fields past the eleventh. (A Windows-1252 line loses nothing: it is written back as UTF-8.)
bool appendReminders(QByteArrayView bytes, std::vector<Reminder>& rows);
// One line per row: the eleven cells joined by TAB. A TAB or line end inside a cell would
// split the row on reading, so each is written as a blank.
QStringList formatReminders(const std::vector<Reminder>& rows);
