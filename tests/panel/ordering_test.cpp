/*
 * Tests the ordering functions: rowKey turns a row into a number of calendar minutes for a given
 * year, sortedOrder returns the stable permutation that sorts rows by that key for the year of the
 * given time, or an empty vector when no row has to move, and scrollTarget picks the first row
 * dated today or later. A randomised test checks sortedOrder against repeated neighbour-exchange
 * passes over rowKey.
 */
#include "panel/core/Ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/Rows.h"

namespace {
// 10 May 2026, 15:30.
const Date kNow(2026, 5, 10, 15, 30, 0);

// The names in the order the sort leaves them.
std::vector<std::string> sortedNames(std::vector<Reminder> rows, const Date& now = kNow) {
    // An empty order means the rows are already in order, so the rows are read in place.
    const std::vector<int> order = ordering::sortedOrder(rows, now);
    std::vector<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i)
        names.push_back(
            rows[order.empty() ? i : static_cast<size_t>(order[i])][kWhat].toStdString());
    return names;
}

using Names = std::vector<std::string>;
}  // namespace

// The cases show that two-digit years are read as 20xx, so "7" and "07" are the same year and "99"
// is after "26"; a yearly row sits at 00:00 of its day in the current year, equal to 12 AM; empty
// or non-numeric cells count as 0 and sort first; and a day past its month's end rolls into the
// next month, so April 31 10:00 sorts after May 1 9:00.
TEST(Ordering, SortsByDateAndTime) {
    struct Case {
        const char* what;
        std::vector<Reminder> rows;
        Names expected;
    } cases[] = {
        {"equal keys keep their order",
         {appointment("26", "5", "1", "9", "00", "AM", "b"),
          appointment("26", "5", "1", "9", "00", "AM", "a"),
          appointment("26", "4", "1", "9", "00", "AM", "first"),
          appointment("26", "5", "1", "9", "00", "AM", "c")},
         {"first", "b", "a", "c"}},
        {"12 PM is noon, after 11:59 AM",
         {appointment("26", "5", "1", "12", "00", "PM", "noon"),
          appointment("26", "5", "1", "11", "59", "AM", "before noon"),
          appointment("26", "5", "1", "1", "00", "PM", "one pm")},
         {"before noon", "noon", "one pm"}},
        {"12 AM is midnight, before 1 AM",
         {appointment("26", "5", "1", "1", "00", "AM", "one am"),
          appointment("26", "5", "1", "12", "00", "AM", "midnight")},
         {"midnight", "one am"}},
        {"AM/PM ignores case; other texts change nothing",
         {appointment("26", "5", "1", "3", "00", "pm", "15:00"),
          appointment("26", "5", "1", "14", "00", "", "14:00"),
          appointment("26", "5", "1", "4", "00", "P", "4:00"),
          appointment("26", "5", "1", "12", "00", "am", "0:00")},
         {"0:00", "4:00", "14:00", "15:00"}},
        {"a yearly event is 00:00 of its day this year, equal to 12 AM",
         {appointment("26", "7", "4", "8", "00", "AM", "breakfast"),
          appointment("26", "7", "4", "12", "00", "AM", "midnight"), yearly("7", "4", "holiday"),
          appointment("26", "7", "3", "11", "00", "PM", "day before")},
         {"day before", "midnight", "holiday", "breakfast"}},
        {"past years before yearly events; passed yearly days before today",
         {appointment("26", "5", "10", "9", "00", "AM", "today"), yearly("1", "2", "january"),
          appointment("25", "12", "31", "11", "00", "PM", "last year"),
          yearly("12", "1", "december")},
         {"last year", "january", "today", "december"}},
        {"\"7\" and \"07\" alike; \"99\" after \"26\"",
         {appointment("99", "1", "1", "1", "00", "AM", "2099"),
          appointment("07", "3", "1", "1", "00", "AM", "07"),
          appointment("26", "1", "1", "1", "00", "AM", "2026"),
          appointment("7", "3", "1", "1", "00", "AM", "7")},
         {"07", "7", "2026", "2099"}},
        {"reverse order comes out ascending",
         {appointment("27", "1", "1", "1", "00", "AM", "e"),
          appointment("26", "12", "31", "11", "59", "PM", "d"),
          appointment("26", "12", "31", "11", "58", "PM", "c"),
          appointment("26", "2", "1", "1", "00", "AM", "b"),
          appointment("26", "1", "1", "1", "00", "AM", "a")},
         {"a", "b", "c", "d", "e"}},
        {"empty and non-numeric cells count as 0",
         {appointment("26", "1", "1", "1", "00", "AM", "real"),
          appointment("x", "y", "z", "", "", "", "nothing")},
         {"nothing", "real"}},
        {"a day beyond its month is the next month's day",
         {appointment("26", "5", "1", "9", "00", "AM", "May 1 9:00"),
          appointment("26", "4", "31", "10", "00", "AM", "April 31 10:00"),
          appointment("26", "4", "30", "10", "00", "AM", "April 30")},
         {"April 30", "May 1 9:00", "April 31 10:00"}},
        {"empty list", {}, {}},
    };
    // Every case uses the default clock, 10 May 2026.
    for (const Case& c : cases) EXPECT_EQ(sortedNames(c.rows), c.expected) << c.what;
}

TEST(Ordering, OrderedRowsNeedNoMove) {
    const std::vector<Reminder> rows = {appointment("26", "1", "1", "1", "00", "AM", "a"),
                                        appointment("26", "1", "1", "1", "00", "AM", "b"),
                                        appointment("26", "1", "2", "1", "00", "AM", "c")};
    // Rows with equal keys, an empty list and a single row all need no move, so each gives an
    // empty order.
    EXPECT_TRUE(ordering::sortedOrder(rows, kNow).empty());
    EXPECT_TRUE(ordering::sortedOrder({}, kNow).empty());
    EXPECT_TRUE(ordering::sortedOrder({rows[2]}, kNow).empty());
}

TEST(Ordering, YearlyEventsMoveWithTheCurrentYear) {
    const std::vector<Reminder> rows = {appointment("27", "1", "1", "1", "00", "AM", "2027"),
                                        yearly("6", "1", "yearly")};
    // With 2026 as the year the yearly 1 June comes before 1 January 2027; with 2027 it becomes 1
    // June 2027 and falls after it.
    EXPECT_EQ(sortedNames(rows, Date(2026, 5, 10)), (Names{"yearly", "2027"}));
    EXPECT_EQ(sortedNames(rows, Date(2027, 5, 10)), (Names{"2027", "yearly"}));
}

TEST(Ordering, KeyIsTheCalendarMinute) {
    // One day apart is 24 × 60 = 1440 minutes.
    EXPECT_EQ(ordering::rowKey(appointment("26", "5", "10", "3", "30", "PM", ""), 2026) -
                  ordering::rowKey(appointment("26", "5", "9", "3", "30", "PM", ""), 2026),
              24 * 60);
    // Month 13 of 2026 is January 2027.
    EXPECT_EQ(ordering::rowKey(appointment("26", "13", "1", "12", "00", "AM", ""), 2026),
              ordering::rowKey(appointment("27", "1", "1", "12", "00", "AM", ""), 2026));
    // 2026 has no 29 February, so the yearly row lands on 1 March at 00:00, the same as 12 AM that
    // day.
    EXPECT_EQ(ordering::rowKey(yearly("2", "29", ""), 2026),
              ordering::rowKey(appointment("26", "3", "1", "12", "00", "AM", ""), 2026));
}

// Returns the index of the first row in list order whose date is today or later, whatever its
// time, or -1 when there is none: an appointment today at 1:00 AM qualifies at 15:30, and "7" is
// 2007, so only the yearly 31 December row qualifies in the last case.
TEST(Ordering, ScrollTargetIsTheFirstRowDatedTodayOrLater) {
    struct Case {
        const char* what;
        std::vector<Reminder> rows;
        int expected;
    } cases[] = {
        {"empty list", {}, -1},
        {"every row before today",
         {appointment("25", "5", "10", "9", "00", "AM", ""),
          appointment("26", "5", "9", "11", "59", "PM", "")},
         -1},
        {"today at a time already past",
         {appointment("26", "5", "9", "9", "00", "AM", ""),
          appointment("26", "5", "10", "1", "00", "AM", ""),
          appointment("26", "5", "11", "1", "00", "AM", "")},
         1},
        {"a later year",
         {appointment("26", "1", "1", "1", "00", "AM", ""),
          appointment("27", "1", "1", "", "", "", "")},
         1},
        {"a yearly event whose day has passed is skipped",
         {yearly("5", "9", ""), yearly("5", "10", "")},
         1},
        {"the first qualifying row, not the earliest",
         {appointment("26", "6", "1", "1", "00", "AM", ""),
          appointment("26", "5", "10", "1", "00", "AM", "")},
         0},
        {"\"7\" is 2007",
         {appointment("7", "12", "31", "1", "00", "AM", ""), yearly("12", "31", "")},
         1},
    };
    // Every case is checked at 10 May 2026, 15:30.
    for (const Case& c : cases)
        EXPECT_EQ(ordering::scrollTarget(c.rows, kNow), c.expected) << c.what;
}

// The passes the order has to match: neighbours exchanged from the bottom up while the lower
// one is earlier, until a pass exchanges nothing.
TEST(Ordering, SameOrderAsNeighbourExchangePasses) {
    // A fixed seed makes the 50 random lists the same on every run.
    std::srand(7);
    const char* ampm[] = {"AM", "PM", ""};
    for (int round = 0; round < 50; ++round) {
        std::vector<Reminder> rows;
        for (int i = 0; i < 40; ++i) {
            // About one row in four is yearly, with empty year and time cells.
            const bool isYearly = std::rand() % 4 == 0;
            // Only days 9 to 11 of May, years "26" or "7", hours 1 to 12, minutes "00" or "0" and
            // three AM/PM texts, so many keys tie and a stability fault would show; names are the
            // row indices.
            Reminder r =
                appointment(isYearly ? "" : (std::rand() % 2 ? "26" : "7"), "5",
                            std::to_string(9 + std::rand() % 3).c_str(),
                            isYearly ? "" : std::to_string(1 + std::rand() % 12).c_str(),
                            isYearly ? "" : (std::rand() % 2 ? "00" : "0"),
                            isYearly ? "" : ampm[std::rand() % 3], std::to_string(i).c_str());
            rows.push_back(r);
        }
        // A copy sorted by the passes, to compare with sortedNames on the untouched rows.
        std::vector<Reminder> passes = rows;
        for (bool swapped = true; swapped;) {
            swapped = false;
            // Each pass runs from the bottom to index 1 and swaps only a strictly earlier lower
            // row, so equal keys never swap and the result is stable.
            for (size_t n = passes.size() - 1; n >= 1; --n) {
                if (ordering::rowKey(passes[n], 2026) < ordering::rowKey(passes[n - 1], 2026)) {
                    std::swap(passes[n], passes[n - 1]);
                    swapped = true;
                }
            }
        }
        Names expected;
        for (const Reminder& r : passes) expected.push_back(r[kWhat].toStdString());
        // Stops at the first round whose order differs, with that round in the message.
        ASSERT_EQ(sortedNames(rows), expected) << "round " << round;
    }
}
