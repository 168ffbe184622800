#pragma once

#include <array>

// The month grid of the Calendar: 37 cells in seven columns (Sunday first), the first of the
// month in its weekday's column of the first row.
namespace calendar {

constexpr int kFirstYear = 1904;
constexpr int kLastYear = 2039;
constexpr int kCellCount = 37;

// Days in the month; a year divisible by 4 has a 29-day February, which is right for every
// year the Calendar offers.
int monthLength(int month, int year);

// The day number each cell shows, 0 for a hidden cell. firstWeekday is the weekday of the
// first of the month, 1 = Sunday ... 7 = Saturday.
std::array<int, kCellCount> dayCells(int firstWeekday, int length);
// The same for a month and year, with the weekday taken from the calendar.
std::array<int, kCellCount> monthCells(int month, int year);

struct MonthYear {
    int month = 1;
    int year = kFirstYear;
    friend bool operator==(MonthYear a, MonthYear b) {
        return a.month == b.month && a.year == b.year;
    }
};

// One month on or back; the same month at the ends of the range (December 2039, January 1904).
MonthYear nextMonth(MonthYear at);
MonthYear previousMonth(MonthYear at);

}  // namespace calendar
