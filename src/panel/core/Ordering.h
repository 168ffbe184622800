#pragma once

#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/Date.h"

// Date-and-time order of the reminder list, and where "today" starts in it.
namespace ordering {

// The moment a row stands for, in minutes on the local calendar: year 2000 + the year cell
// (the current year for a yearly event), month, day, the hour on the 24-hour clock and the
// minute, carried through the calendar as a date would (April 31 is May 1). No seconds.
long long rowKey(const Reminder& row, int currentYear);

// The rows' indices in ascending key order, rows with equal keys in their present order.
// Empty when the rows are already in that order.
std::vector<int> sortedOrder(const std::vector<Reminder>& rows, const Date& now);

// The first row dated today or later (its hour does not count), or -1 when there is none.
int scrollTarget(const std::vector<Reminder>& rows, const Date& now);

}  // namespace ordering
