#include "panel/core/Ordering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
// Year, month, day, hour, minute, AM/PM and a name to follow the row by.
Reminder row(const char* year, const char* month, const char* day, const char* hour,
             const char* minute, const char* ampm, const char* what) {
    Reminder r;
    r[kYear] = QString::fromUtf8(year);
    r[kMonth] = QString::fromUtf8(month);
    r[kDay] = QString::fromUtf8(day);
    r[kHour] = QString::fromUtf8(hour);
    r[kMinute] = QString::fromUtf8(minute);
    r[kAmPm] = QString::fromUtf8(ampm);
    r[kWhat] = QString::fromUtf8(what);
    r[kAnnounced] = QStringLiteral("False");
    r[kAlerted] = QStringLiteral("False");
    return r;
}

Reminder yearly(const char* month, const char* day, const char* what) {
    return row("", month, day, "", "", "", what);
}

// 10 May 2026, 15:30.
const Date kNow(2026, 5, 10, 15, 30, 0);

// The names in the order the sort leaves them.
std::vector<std::string> sortedNames(std::vector<Reminder> rows, const Date& now = kNow) {
    const std::vector<int> order = ordering::sortedOrder(rows, now);
    std::vector<std::string> names;
    for (size_t i = 0; i < rows.size(); ++i)
        names.push_back(
            rows[order.empty() ? i : static_cast<size_t>(order[i])][kWhat].toStdString());
    return names;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(Ordering, SortsByDateAndTime) {
    struct Case {
        const char* what;
        std::vector<Reminder> rows;
        Names expected;
    } cases[] = {
        {"equal keys keep their order",
         {row("26", "5", "1", "9", "00", "AM", "b"), row("26", "5", "1", "9", "00", "AM", "a"),
          row("26", "4", "1", "9", "00", "AM", "first"), row("26", "5", "1", "9", "00", "AM", "c")},
         {"first", "b", "a", "c"}},
        {"12 PM is noon, after 11:59 AM",
         {row("26", "5", "1", "12", "00", "PM", "noon"),
          row("26", "5", "1", "11", "59", "AM", "before noon"),
          row("26", "5", "1", "1", "00", "PM", "one pm")},
         {"before noon", "noon", "one pm"}},
        {"12 AM is midnight, before 1 AM",
         {row("26", "5", "1", "1", "00", "AM", "one am"),
          row("26", "5", "1", "12", "00", "AM", "midnight")},
         {"midnight", "one am"}},
        {"AM/PM ignores case; other texts change nothing",
         {row("26", "5", "1", "3", "00", "pm", "15:00"),
          row("26", "5", "1", "14", "00", "", "14:00"), row("26", "5", "1", "4", "00", "P", "4:00"),
          row("26", "5", "1", "12", "00", "am", "0:00")},
         {"0:00", "4:00", "14:00", "15:00"}},
        {"a yearly event is 00:00 of its day this year, equal to 12 AM",
         {row("26", "7", "4", "8", "00", "AM", "breakfast"),
          row("26", "7", "4", "12", "00", "AM", "midnight"), yearly("7", "4", "holiday"),
          row("26", "7", "3", "11", "00", "PM", "day before")},
         {"day before", "midnight", "holiday", "breakfast"}},
        {"past years before yearly events; passed yearly days before today",
         {row("26", "5", "10", "9", "00", "AM", "today"), yearly("1", "2", "january"),
          row("25", "12", "31", "11", "00", "PM", "last year"), yearly("12", "1", "december")},
         {"last year", "january", "today", "december"}},
        {"\"7\" and \"07\" alike; \"99\" after \"26\"",
         {row("99", "1", "1", "1", "00", "AM", "2099"), row("07", "3", "1", "1", "00", "AM", "07"),
          row("26", "1", "1", "1", "00", "AM", "2026"), row("7", "3", "1", "1", "00", "AM", "7")},
         {"07", "7", "2026", "2099"}},
        {"reverse order comes out ascending",
         {row("27", "1", "1", "1", "00", "AM", "e"), row("26", "12", "31", "11", "59", "PM", "d"),
          row("26", "12", "31", "11", "58", "PM", "c"), row("26", "2", "1", "1", "00", "AM", "b"),
          row("26", "1", "1", "1", "00", "AM", "a")},
         {"a", "b", "c", "d", "e"}},
        {"empty and non-numeric cells count as 0",
         {row("26", "1", "1", "1", "00", "AM", "real"), row("x", "y", "z", "", "", "", "nothing")},
         {"nothing", "real"}},
        {"a day beyond its month is the next month's day",
         {row("26", "5", "1", "9", "00", "AM", "May 1 9:00"),
          row("26", "4", "31", "10", "00", "AM", "April 31 10:00"),
          row("26", "4", "30", "10", "00", "AM", "April 30")},
         {"April 30", "May 1 9:00", "April 31 10:00"}},
        {"empty list", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(sortedNames(c.rows), c.expected) << c.what;
}

TEST(Ordering, OrderedRowsNeedNoMove) {
    const std::vector<Reminder> rows = {row("26", "1", "1", "1", "00", "AM", "a"),
                                        row("26", "1", "1", "1", "00", "AM", "b"),
                                        row("26", "1", "2", "1", "00", "AM", "c")};
    EXPECT_TRUE(ordering::sortedOrder(rows, kNow).empty());
    EXPECT_TRUE(ordering::sortedOrder({}, kNow).empty());
    EXPECT_TRUE(ordering::sortedOrder({rows[2]}, kNow).empty());
}

TEST(Ordering, YearlyEventsMoveWithTheCurrentYear) {
    const std::vector<Reminder> rows = {row("27", "1", "1", "1", "00", "AM", "2027"),
                                        yearly("6", "1", "yearly")};
    EXPECT_EQ(sortedNames(rows, Date(2026, 5, 10)), (Names{"yearly", "2027"}));
    EXPECT_EQ(sortedNames(rows, Date(2027, 5, 10)), (Names{"2027", "yearly"}));
}

TEST(Ordering, KeyIsTheCalendarMinute) {
    EXPECT_EQ(ordering::rowKey(row("26", "5", "10", "3", "30", "PM", ""), 2026) -
                  ordering::rowKey(row("26", "5", "9", "3", "30", "PM", ""), 2026),
              24 * 60);
    EXPECT_EQ(ordering::rowKey(row("26", "13", "1", "12", "00", "AM", ""), 2026),
              ordering::rowKey(row("27", "1", "1", "12", "00", "AM", ""), 2026));
    EXPECT_EQ(ordering::rowKey(yearly("2", "29", ""), 2026),
              ordering::rowKey(row("26", "3", "1", "12", "00", "AM", ""), 2026));
}

TEST(Ordering, ScrollTargetIsTheFirstRowDatedTodayOrLater) {
    struct Case {
        const char* what;
        std::vector<Reminder> rows;
        int expected;
    } cases[] = {
        {"empty list", {}, -1},
        {"every row before today",
         {row("25", "5", "10", "9", "00", "AM", ""), row("26", "5", "9", "11", "59", "PM", "")},
         -1},
        {"today at a time already past",
         {row("26", "5", "9", "9", "00", "AM", ""), row("26", "5", "10", "1", "00", "AM", ""),
          row("26", "5", "11", "1", "00", "AM", "")},
         1},
        {"a later year",
         {row("26", "1", "1", "1", "00", "AM", ""), row("27", "1", "1", "", "", "", "")},
         1},
        {"a yearly event whose day has passed is skipped",
         {yearly("5", "9", ""), yearly("5", "10", "")},
         1},
        {"the first qualifying row, not the earliest",
         {row("26", "6", "1", "1", "00", "AM", ""), row("26", "5", "10", "1", "00", "AM", "")},
         0},
        {"\"7\" is 2007", {row("7", "12", "31", "1", "00", "AM", ""), yearly("12", "31", "")}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ordering::scrollTarget(c.rows, kNow), c.expected) << c.what;
}

// The passes the order has to match: neighbours exchanged from the bottom up while the lower
// one is earlier, until a pass exchanges nothing.
TEST(Ordering, SameOrderAsNeighbourExchangePasses) {
    std::srand(7);
    const char* ampm[] = {"AM", "PM", ""};
    for (int round = 0; round < 50; ++round) {
        std::vector<Reminder> rows;
        for (int i = 0; i < 40; ++i) {
            const bool isYearly = std::rand() % 4 == 0;
            Reminder r = row(isYearly ? "" : (std::rand() % 2 ? "26" : "7"), "5",
                             std::to_string(9 + std::rand() % 3).c_str(),
                             isYearly ? "" : std::to_string(1 + std::rand() % 12).c_str(),
                             isYearly ? "" : (std::rand() % 2 ? "00" : "0"),
                             isYearly ? "" : ampm[std::rand() % 3], std::to_string(i).c_str());
            rows.push_back(r);
        }
        std::vector<Reminder> passes = rows;
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t n = passes.size() - 1; n >= 1; --n) {
                if (ordering::rowKey(passes[n], 2026) < ordering::rowKey(passes[n - 1], 2026)) {
                    std::swap(passes[n], passes[n - 1]);
                    swapped = true;
                }
            }
        }
        Names expected;
        for (const Reminder& r : passes) expected.push_back(r[kWhat].toStdString());
        ASSERT_EQ(sortedNames(rows), expected) << "round " << round;
    }
}
