#include "panel/core/DelayRules.h"

#include <cmath>

#include "panel/core/EditRules.h"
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

bool isThirtyDayMonth(long long m) {
    return m == 4 || m == 6 || m == 9 || m == 11;
}
bool isLongMonth(long long m) {
    return m == 1 || m == 3 || m == 5 || m == 7 || m == 8 || m == 10 || m == 12;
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

// Rules 3 to 29 in table order; rules 1 and 2 come first, rule 30 catches the rest, and
// 15 and 21 also move the year on.
constexpr MonthRule kMonthRules[] = {
    {2, 28, 0, "3", "31"},   {2, 28, 1, "3", "30"},    {2, 29, 1, "3", "31"},
    {1, 30, 0, "2", "27"},   {1, 30, 1, "2", "28"},    {1, 31, 0, "2", "28"},
    {1, 31, 1, "2", "29"},   {3, 30, -1, "4", "29"},   {5, 30, -1, "6", "29"},
    {7, 30, -1, "8", "30"},  {8, 30, -1, "9", "29"},   {10, 30, -1, "11", "29"},
    {12, 30, -1, "1", "30"}, {3, 31, -1, "4", "30"},   {5, 31, -1, "6", "30"},
    {7, 31, -1, "8", "31"},  {8, 31, -1, "9", "30"},   {10, 31, -1, "11", "30"},
    {12, 31, -1, "1", "31"}, {4, 29, -1, "5", "30"},   {6, 29, -1, "7", "30"},
    {9, 29, -1, "10", "30"}, {11, 29, -1, "12", "30"}, {4, 30, -1, "5", "31"},
    {6, 30, -1, "7", "31"},  {9, 30, -1, "10", "31"},  {11, 30, -1, "12", "31"},
};
constexpr int kFirstTableRule = 3;
constexpr int kRuleDec30 = 15;
constexpr int kRuleDec31 = 21;

}  // namespace

DelayedDate delayByDays(const QString& year, const QString& month, const QString& day, int days) {
    const double y = val(year);
    const long long mon = intVal(month);
    const bool leap = isLeapYearValue(y);
    long long d = static_cast<long long>(intVal(day)) + days;
    long long m = mon;
    double newYear = y;
    if (mon == 2 && !leap && d > 28) {
        d -= 28;
        m = mon + 1;
    } else if (mon == 2 && leap && d > 29) {
        d -= 29;
        m = mon + 1;
    } else if (isThirtyDayMonth(mon) && d > 30) {
        d -= 30;
        m = mon + 1;
    } else if (isLongMonth(mon) && d > 31) {
        d -= 31;
        m = mon + 1;
    }
    if (m > 12) {
        m -= 12;
        newYear = y + 1;
    }
    return {yearText(newYear), str(m), str(d)};
}

MonthDelay delayByMonth(const QString& year, const QString& month, const QString& day) {
    const double y = val(year);
    const long long m = intVal(month);
    const long long d = intVal(day);
    const bool leap = isLeapYearValue(y);

    // Rules 2 and 30 keep the day's number and rewrite the year as a plain number.
    auto keepDay = [&](int rule) {
        const bool intoNextYear = m + 1 > 12;
        const QString nextMonth = str(intoNextYear ? m - 11 : m + 1);
        return MonthDelay{{yearText(intoNextYear ? y + 1 : y), nextMonth, day}, rule};
    };

    if (m == 2 && d == 27 && !leap) return {{year, QStringLiteral("3"), QStringLiteral("30")}, 1};
    if (d < 28) return keepDay(2);
    int rule = kFirstTableRule;
    for (const MonthRule& r : kMonthRules) {
        if (r.month == m && r.day == d && (r.leap < 0 || r.leap == (leap ? 1 : 0))) {
            const bool newYear = rule == kRuleDec30 || rule == kRuleDec31;
            return {{newYear ? yearText(y + 1) : year, QString::fromLatin1(r.newMonth),
                     QString::fromLatin1(r.newDay)},
                    rule};
        }
        ++rule;
    }
    return keepDay(30);
}
