#include "panel/core/DelayRules.h"

#include <cmath>

#include "platform/core/DayCount.h"
#include "platform/core/Text.h"

using text::intVal;
using text::str;
using text::val;

namespace {

// A year value as plain digits; the fields admit whole numbers only, anything else is shown
// as a short decimal rather than cut.
QString yearText(double y) {
    if (std::trunc(y) == y && std::fabs(y) < 1e15) return str(static_cast<long long>(y));
    return QString::number(y, 'g', 15);
}

// One row of the month table: the month and day it matches (day -1: below 28), the leap
// value it needs (-1: any), and the month and day texts it writes.
struct MonthRule {
    int month;
    int day;
    int leap;
    const char* newMonth;
    const char* newDay;
};

// The days from the 28th on; a December row also moves the year on. Days before the 28th, and
// the days the table does not name, keep their number. January's 29th to 31st all go to
// February's last day, so no move lands past the end of February.
constexpr MonthRule kMonthRules[] = {
    {2, 28, 0, "3", "31"},    {2, 28, 1, "3", "30"},   {2, 29, 1, "3", "31"},
    {1, 29, 0, "2", "28"},    {1, 30, 0, "2", "28"},   {1, 30, 1, "2", "29"},
    {1, 31, 0, "2", "28"},    {1, 31, 1, "2", "29"},   {3, 30, -1, "4", "29"},
    {5, 30, -1, "6", "29"},   {7, 30, -1, "8", "30"},  {8, 30, -1, "9", "29"},
    {10, 30, -1, "11", "29"}, {12, 30, -1, "1", "30"}, {3, 31, -1, "4", "30"},
    {5, 31, -1, "6", "30"},   {7, 31, -1, "8", "31"},  {8, 31, -1, "9", "30"},
    {10, 31, -1, "11", "30"}, {12, 31, -1, "1", "31"}, {4, 29, -1, "5", "30"},
    {6, 29, -1, "7", "30"},   {9, 29, -1, "10", "30"}, {11, 29, -1, "12", "30"},
    {4, 30, -1, "5", "31"},   {6, 30, -1, "7", "31"},  {9, 30, -1, "10", "31"},
    {11, 30, -1, "12", "31"},
};

}  // namespace

DelayedDate delayByDays(const QString& year, const QString& month, const QString& day, int days) {
    const double y = val(year);
    const long long mon = intVal(month);
    const bool leap = daycount::isLeapYear(y);
    long long d = static_cast<long long>(intVal(day)) + days;
    long long m = mon;
    double newYear = y;
    // One step into the next month at the most; a month number out of range moves nowhere.
    if (mon >= 1 && mon <= 12) {
        const int length = daycount::daysInMonth(static_cast<int>(mon), leap);
        if (d > length) {
            d -= length;
            m = mon + 1;
        }
    }
    if (m > 12) {
        m -= 12;
        newYear = y + 1;
    }
    return {yearText(newYear), str(m), str(d)};
}

DelayedDate delayByMonth(const QString& year, const QString& month, const QString& day) {
    const double y = val(year);
    const long long m = intVal(month);
    const long long d = intVal(day);
    const bool leap = daycount::isLeapYear(y);

    // A day that keeps its number: the year is rewritten as a plain number.
    auto keepDay = [&] {
        const bool intoNextYear = m + 1 > 12;
        const QString nextMonth = str(intoNextYear ? m - 11 : m + 1);
        return DelayedDate{yearText(intoNextYear ? y + 1 : y), nextMonth, day};
    };

    if (m == 2 && d == 27 && !leap) return {year, QStringLiteral("3"), QStringLiteral("30")};
    if (d < 28) return keepDay();
    for (const MonthRule& r : kMonthRules) {
        if (r.month == m && r.day == d && (r.leap < 0 || r.leap == (leap ? 1 : 0)))
            return {r.month == 12 ? yearText(y + 1) : year, QString::fromLatin1(r.newMonth),
                    QString::fromLatin1(r.newDay)};
    }
    return keepDay();
}
