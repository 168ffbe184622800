/*
 * Lays out the Calendar's month grid and steps between months, using the day counts and Date's
 * weekday.
 */
#include "windows/core/CalendarLayout.h"

#include "platform/core/Date.h"
#include "platform/core/DayCount.h"

namespace calendar {

int monthLength(int month, int year) {
    return daycount::daysInMonth(month, daycount::isLeapYear(year));
}

std::array<int, kCellCount> dayCells(int firstWeekday, int length) {
    std::array<int, kCellCount> cells{};
    for (int i = 0; i < kCellCount; ++i) {
        // Cell i shows day i + 2 - firstWeekday. A month that starts on Tuesday (3) puts day 1 in
        // cell 2; a 31-day month that starts on Saturday (7) ends in cell 36, the last of the 37.
        const int n = i + 2 - firstWeekday;
        cells[i] = (n >= 1 && n <= length) ? n : 0;
    }
    return cells;
}

std::array<int, kCellCount> monthCells(int month, int year) {
    return dayCells(Date(year, month, 1).dayOfWeek(), monthLength(month, year));
}

MonthYear nextMonth(MonthYear at) {
    if (at.month < 12) return {at.month + 1, at.year};
    if (at.year < kLastYear) return {1, at.year + 1};
    return at;
}

MonthYear previousMonth(MonthYear at) {
    if (at.month > 1) return {at.month - 1, at.year};
    if (at.year > kFirstYear) return {12, at.year - 1};
    return at;
}

}  // namespace calendar
