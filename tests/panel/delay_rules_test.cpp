#include <gtest/gtest.h>

#include "panel/core/DelayRules.h"
#include "platform/core/DayCount.h"
#include "platform/core/Text.h"

namespace {
QString q(const char* s) {
    return QString::fromUtf8(s);
}
}  // namespace

TEST(DelayRules, DayAndWeekRollOverMonthsAndYears) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        int days;
        const char* newYear;
        const char* newMonth;
        const char* newDay;
    } cases[] = {
        // No rule: the month stays, every text comes back plain.
        {"26", "6", "15", 1, "26", "6", "16"},
        {"07", "05", "05", 1, "7", "5", "6"},
        {"26", "6", "24", 7, "26", "7", "1"},
        // February in a common year.
        {"26", "2", "28", 1, "26", "3", "1"},
        {"26", "2", "25", 7, "26", "3", "4"},
        {"26", "2", "27", 1, "26", "2", "28"},
        // February in a leap year.
        {"24", "2", "28", 1, "24", "2", "29"},
        {"24", "2", "29", 1, "24", "3", "1"},
        {"24", "2", "25", 7, "24", "3", "3"},
        // Thirty-day months.
        {"26", "4", "30", 1, "26", "5", "1"},
        {"26", "6", "30", 1, "26", "7", "1"},
        {"26", "9", "28", 7, "26", "10", "5"},
        {"26", "11", "30", 1, "26", "12", "1"},
        // Thirty-one-day months, and December into the next year.
        {"26", "1", "31", 1, "26", "2", "1"},
        {"26", "8", "30", 7, "26", "9", "6"},
        {"26", "12", "31", 1, "27", "1", "1"},
        {"07", "12", "31", 1, "8", "1", "1"},
        {"26", "12", "28", 7, "27", "1", "4"},
        // Empty fields count as 0.
        {"", "", "", 1, "0", "0", "1"},
    };
    for (const Case& c : cases) {
        const DelayedDate d = delayByDays(q(c.year), q(c.month), q(c.day), c.days);
        const std::string at =
            std::string(c.year) + "/" + c.month + "/" + c.day + " +" + std::to_string(c.days);
        EXPECT_EQ(d.year, q(c.newYear)) << at;
        EXPECT_EQ(d.month, q(c.newMonth)) << at;
        EXPECT_EQ(d.day, q(c.newDay)) << at;
    }
}

TEST(DelayRules, MonthMovesLastDaysToLastDaysAndKeepsTheOthers) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* newYear;
        const char* newMonth;
        const char* newDay;
    } cases[] = {
        // Days before the 28th keep their number; the year is written plain, into the next
        // one from December.
        {"07", "3", "15", "7", "4", "15"},
        {"07", "12", "15", "8", "1", "15"},
        {"24", "2", "27", "24", "3", "27"},
        {"26", "5", "05", "26", "6", "05"},
        // February's last day and the day before it go to March's; the year stays as typed.
        {"07", "2", "27", "07", "3", "30"},
        {"07", "2", "28", "07", "3", "31"},
        {"08", "2", "28", "08", "3", "30"},
        {"08", "2", "29", "08", "3", "31"},
        // January's last three days all go to February's last day.
        {"07", "1", "29", "07", "2", "28"},
        {"07", "1", "30", "07", "2", "28"},
        {"08", "1", "30", "08", "2", "29"},
        {"07", "1", "31", "07", "2", "28"},
        {"08", "1", "31", "08", "2", "29"},
        // The day before a long month's last: the day before the next month's last.
        {"07", "3", "30", "07", "4", "29"},
        {"07", "5", "30", "07", "6", "29"},
        {"07", "7", "30", "07", "8", "30"},
        {"07", "8", "30", "07", "9", "29"},
        {"07", "10", "30", "07", "11", "29"},
        {"07", "12", "30", "8", "1", "30"},
        // A long month's last day: the next month's last.
        {"07", "3", "31", "07", "4", "30"},
        {"07", "5", "31", "07", "6", "30"},
        {"07", "7", "31", "07", "8", "31"},
        {"07", "8", "31", "07", "9", "30"},
        {"07", "10", "31", "07", "11", "30"},
        {"07", "12", "31", "8", "1", "31"},
        // The day before a short month's last: the day before the next month's last.
        {"07", "4", "29", "07", "5", "30"},
        {"07", "6", "29", "07", "7", "30"},
        {"07", "9", "29", "07", "10", "30"},
        {"07", "11", "29", "07", "12", "30"},
        // A short month's last day: the next month's last.
        {"07", "4", "30", "07", "5", "31"},
        {"07", "6", "30", "07", "7", "31"},
        {"07", "9", "30", "07", "10", "31"},
        {"07", "11", "30", "07", "12", "31"},
        // Other days from the 28th on keep their number; the year is written plain.
        {"07", "3", "29", "7", "4", "29"},
        {"08", "1", "29", "8", "2", "29"},
        {"07", "12", "29", "8", "1", "29"},
        {"08", "12", "28", "9", "1", "28"},
        {"26", "4", "28", "26", "5", "28"},
        // The 29th of February in a common year moves like any such day.
        {"07", "2", "29", "7", "3", "29"},
        // Empty fields count as 0.
        {"", "", "", "0", "1", ""},
    };
    for (const auto& c : cases) {
        const DelayedDate m = delayByMonth(q(c.year), q(c.month), q(c.day));
        const std::string at = std::string(c.year) + "/" + c.month + "/" + c.day;
        EXPECT_EQ(m.year, q(c.newYear)) << at;
        EXPECT_EQ(m.month, q(c.newMonth)) << at;
        EXPECT_EQ(m.day, q(c.newDay)) << at;
    }
}

// From every real date of a common and a leap year, every delay lands on a real date.
TEST(DelayRules, RealDatesMoveToRealDates) {
    for (const char* year : {"26", "28"}) {
        for (int month = 1; month <= 12; ++month) {
            const int length =
                daycount::daysInMonth(month, daycount::isLeapYear(text::val(q(year))));
            for (int day = 1; day <= length; ++day) {
                const QString m = text::str(month), d = text::str(day);
                const DelayedDate moved[] = {delayByDays(q(year), m, d, 1),
                                             delayByDays(q(year), m, d, 7),
                                             delayByMonth(q(year), m, d)};
                for (const DelayedDate& to : moved) {
                    const std::string at = std::string(year) + "/" + std::to_string(month) + "/" +
                                           std::to_string(day) + " -> " + to.year.toStdString() +
                                           "/" + to.month.toStdString() + "/" +
                                           to.day.toStdString();
                    const int newMonth = text::intVal(to.month);
                    const int newDay = text::intVal(to.day);
                    ASSERT_GE(newMonth, 1) << at;
                    ASSERT_LE(newMonth, 12) << at;
                    EXPECT_GE(newDay, 1) << at;
                    EXPECT_LE(newDay, daycount::daysInMonth(
                                          newMonth, daycount::isLeapYear(text::val(to.year))))
                        << at;
                }
            }
        }
    }
}
