/*
 * Checks the daycount functions against QDate: dayNumber counts days from 1970-01-01 and civilDate
 * inverts it, out-of-range months and days carry into neighbouring ones, isLeapYear works on the
 * year modulo 100, and daysInMonth gives month lengths.
 */
#include "platform/core/DayCount.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace daycount;

TEST(DayCount, DayNumbersAgreeWithTheCalendarBothWays) {
    const QDate epoch(1970, 1, 1);
    // The range spans 1900 and 2100, which are not leap years, and 2000, which is.
    for (QDate d(1899, 12, 1); d <= QDate(2101, 1, 31); d = d.addDays(1)) {
        const long long n = dayNumber(d.year(), d.month(), d.day());
        ASSERT_EQ(n, epoch.daysTo(d)) << qPrintable(d.toString(Qt::ISODate));
        const CivilDate back = civilDate(n);
        ASSERT_EQ(QDate(static_cast<int>(back.year), back.month, back.day), d);
        // QDate numbers Monday 1 to Sunday 7; % 7 + 1 shifts that so Sunday is 1 and Saturday is
        // 7.
        ASSERT_EQ(dayOfWeek(n), d.dayOfWeek() % 7 + 1);
    }
}

TEST(DayCount, MonthsAndDaysCarryAsOnACalendar) {
    struct Case {
        long long year, month, day;
        QDate is;
    } cases[] = {
        {2026, 4, 31, QDate(2026, 5, 1)},  {2026, 13, 1, QDate(2027, 1, 1)},
        {2026, 0, 1, QDate(2025, 12, 1)},  {2026, 3, 0, QDate(2026, 2, 28)},
        {2024, 2, 30, QDate(2024, 3, 1)},  {2026, -11, 1, QDate(2025, 1, 1)},
        {2026, 1, 366, QDate(2027, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dayNumber(c.year, c.month, c.day), QDate(1970, 1, 1).daysTo(c.is))
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DayCount, LeapRuleWorksOnTheTwoDigitYear) {
    struct Case {
        double year;
        bool leap;
    } cases[] = {{24, true}, {25, false}, {26, false}, {27, false},   {28, true},
                 {0, true},  {8, true},   {100, true}, {24.5, false}, {2024, true}};
    // 100 counts as leap because only its last two digits, 00, are tested, while 24.5 is not leap.
    for (const Case& c : cases) EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
}

TEST(DayCount, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(daysInMonth(month, false), lengths[month - 1]) << month;
        EXPECT_EQ(daysInMonth(month, true), month == 2 ? 29 : lengths[month - 1]) << month;
    }
}
