#pragma once

// Calendar arithmetic in whole days, shared by the dates, the list order, the delays, the
// entry checks and the Calendar.
namespace daycount {

// a / b rounded toward minus infinity (b > 0).
long long floorDiv(long long a, long long b);

// The day number (days since 1970-01-01) of year/month/day, the month and the day carried
// through the calendar as a date does: month 13 is January of the next year, April 31 is
// May 1, day 0 the last day of the month before.
long long dayNumber(long long year, long long month, long long day);

struct CivilDate {
    long long year;
    int month;
    int day;
};
// The date of a day number.
CivilDate civilDate(long long dayNumber);

// 1 = Sunday ... 7 = Saturday.
int dayOfWeek(long long dayNumber);

// The program's leap rule: a year is leap when it is a whole number divisible by 4 (exact for
// every year from 1901 to 2099, where all of the program's dates lie). An empty year cell
// reads as 0 and so counts as leap.
bool isLeapYear(double year);

// Days in month 1 to 12 by that rule; 31 for any other month number.
int daysInMonth(int month, bool leap);

}  // namespace daycount
