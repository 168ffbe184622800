#pragma once

#include <QString>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/Date.h"

// The three printed reports, built from the reminder rows in list order. Each text is the
// title line, a blank line, then one line per listed row; every line ends with "\n".

// Appointments dated today (their time plays no part) and yearly events on today's month and day.
QString buildToday(const std::vector<Reminder>& rows, const Date& now);
// Appointments later than the current minute. "12" "AM" is midnight, "12" "PM" noon.
QString buildFuture(const std::vector<Reminder>& rows, const Date& now);
// Every yearly event, whatever its date.
QString buildBirthdays(const std::vector<Reminder>& rows);

// A one-character cell with "0" in front (7 gives 07); any other cell as it stands.
QString twoDigit(const QString& cell);
