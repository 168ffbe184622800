/*
 * Converts between civil dates and day numbers counted from 1970-01-01, using a year that starts
 * in March so the leap day falls last, and eras of 400 years that each hold 146097 days. dayNumber
 * and civilDate are inverses, and floorDiv keeps dates before 1970 rounding down.
 */
#include "platform/core/DayCount.h"

#include <cmath>

namespace daycount {

// C++ division truncates toward zero, so the quotient is lowered by one when there is a remainder
// and the signs differ: -1 / 400 gives 0, then -1.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The proleptic Gregorian calendar counted in eras of 400 years, so that no year is special.
long long dayNumber(long long year, long long month, long long day) {
    // Carries an out-of-range month into the year: 2023, month 13 gives index 24287, so y = 2024
    // and m = 1.
    const long long monthIndex = year * 12 + (month - 1);
    long long y = floorDiv(monthIndex, 12);
    const long long m = monthIndex - y * 12 + 1;
    // January and February count as the end of the year before.
    y -= m <= 2 ? 1 : 0;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the count reaches 719468, so that day comes out as 0; day - 1 lets day 0 and
    // day 32 roll into the neighbouring months.
    return era * 146097 + doe - 719468 + (day - 1);
}

CivilDate civilDate(long long dayNumber) {
    const long long z = dayNumber + 719468;
    const long long era = floorDiv(z, 146097);
    const long long doe = z - era * 146097;
    // Takes out the leap days at the 4-, 100- and 400-year marks, so doe 0 to 146096 gives yoe 0
    // to 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Adds one to the year for January and February, which belong to the March-based year before.
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Day 0 gives 4 + 1 = 5, Thursday; day -1 gives 4, Wednesday, because floorDiv keeps the remainder
// in 0 to 6.
int dayOfWeek(long long dayNumber) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(dayNumber + 4 - floorDiv(dayNumber + 4, 7) * 7) + 1;
}

bool isLeapYear(double year) {
    return std::fmod(year, 4.0) == 0.0;
}

int daysInMonth(int month, bool leap) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return leap ? 29 : 28;
        default:
            return 31;
    }
}

}  // namespace daycount
