/*
 * Checks the pure calendar functions without any window: which of the 37 grid cells hold which
 * day, how long each month is across leap years, and stepping between months within 1904 to 2039.
 * A cell holding 0 is one that the month leaves empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "windows/core/CalendarLayout.h"

using calendar::MonthYear;

namespace {
// firstShown 0 means the 1st falls in the first column; lastShown is firstShown plus the month's
// length, less one.
struct LayoutCase {
    const char* name;
    int month, year;
    int firstShown, lastShown;  // cell indexes of the 1st and of the last day
};

class MonthLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MonthLayout, DaysRunFromTheFirstsWeekdayColumn) {
    const LayoutCase& c = GetParam();
    const auto cells = calendar::monthCells(c.month, c.year);
    for (int i = 0; i < calendar::kCellCount; ++i) {
        // For August 2026, firstShown is 6, so cell 6 expects 1, cell 36 expects 31, and cells 0
        // to 5 expect 0.
        const int expected = (i >= c.firstShown && i <= c.lastShown) ? i - c.firstShown + 1 : 0;
        EXPECT_EQ(cells[i], expected) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Months, MonthLayout,
                         ::testing::Values(
                             // Begins on a Sunday: 1-28 in cells 0-27, the rest hidden.
                             LayoutCase{"February2026", 2, 2026, 0, 27},
                             // Begins on a Saturday: the 31st takes the very last cell.
                             LayoutCase{"August2026", 8, 2026, 6, 36},
                             LayoutCase{"March2026", 3, 2026, 0, 30},
                             LayoutCase{"January1904", 1, 1904, 5, 35},
                             LayoutCase{"December2039", 12, 2039, 4, 34}),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(MonthLength, FebruaryHas29DaysInYearsDivisibleByFour) {
    const struct {
        int year, days;
    } cases[] = {{1904, 29}, {2000, 29}, {2024, 29}, {1905, 28}, {2023, 28}, {2039, 28}};
    for (const auto& c : cases) {
        EXPECT_EQ(calendar::monthLength(2, c.year), c.days) << c.year;
        const auto cells = calendar::monthCells(2, c.year);
        // Counting the non-zero cells out of 37 gives the days shown: February 1904 has 29, so 8
        // cells hold 0.
        EXPECT_EQ(37 - std::count(cells.begin(), cells.end(), 0), c.days) << c.year;
    }
}

TEST(MonthLength, OtherMonths) {
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(calendar::monthLength(month, 2026), days[month - 1]) << month;
}

TEST(MonthLayout, EveryWeekdayOfTheFirstFitsThe31stIntoTheGrid) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const auto cells = calendar::dayCells(weekday, 31);
        EXPECT_EQ(cells[weekday - 1], 1);
        // The 31st sits 30 cells after the 1st, at weekday + 29; with weekday 7 that is cell 36,
        // the last of the 37.
        EXPECT_EQ(cells[weekday + 29], 31);
    }
}

TEST(Navigation, StepsMonthsAndStopsAtTheEnds) {
    const struct {
        MonthYear at, next, previous;
    } cases[] = {
        {{12, 2038}, {1, 2039}, {11, 2038}},
        {{12, 2039}, {12, 2039}, {11, 2039}},  // the last month goes no further
        {{1, 1905}, {2, 1905}, {12, 1904}},
        {{1, 1904}, {2, 1904}, {1, 1904}},  // the first month goes no further back
        {{6, 2026}, {7, 2026}, {5, 2026}},
    };
    // Each case checks both directions from one starting month; at the ends, the clamped month
    // equals the start.
    for (const auto& c : cases) {
        const MonthYear next = calendar::nextMonth(c.at);
        const MonthYear previous = calendar::previousMonth(c.at);
        EXPECT_EQ(next.month, c.next.month) << c.at.month << "/" << c.at.year;
        EXPECT_EQ(next.year, c.next.year) << c.at.month << "/" << c.at.year;
        EXPECT_EQ(previous.month, c.previous.month) << c.at.month << "/" << c.at.year;
        EXPECT_EQ(previous.year, c.previous.year) << c.at.month << "/" << c.at.year;
    }
}
}  // namespace
