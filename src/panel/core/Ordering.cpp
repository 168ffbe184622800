/*
 * Turns each row's date and 24-hour time into one sort key in minutes, and uses that key to find a
 * stable ascending order of the list. It also finds the first row dated today or later, comparing
 * day numbers only. Yearly events take the current year, so they sort among this year's
 * appointments. sortedOrder returns an empty order when the list is already sorted, so a caller
 * can skip reordering.
 */
#include "panel/core/Ordering.h"

#include <algorithm>
#include <utility>

#include "platform/core/DayCount.h"

namespace ordering {
namespace {
using daycount::dayNumber;

long long yearOf(const Reminder& row, int currentYear) {
    return isYearlyEvent(row) ? currentYear : 2000LL + cellNumber(row[kYear]);
}

}  // namespace

long long rowKey(const Reminder& row, int currentYear) {
    const long long day =
        dayNumber(yearOf(row, currentYear), cellNumber(row[kMonth]), cellNumber(row[kDay]));
    // Minutes since the day number's origin: 2:30 PM reads as hour 14, adding 14*60 + 30 = 870 to
    // the day number times 1440.
    return day * 1440 + hour24OtherTextAsTyped(row) * 60LL + cellNumber(row[kMinute]);
}

std::vector<int> sortedOrder(const std::vector<Reminder>& rows, const Date& now) {
    const int currentYear = now.year();
    std::vector<std::pair<long long, int>> keyed;
    keyed.reserve(rows.size());
    bool ordered = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const long long key = rowKey(rows[i], currentYear);
        // Only a strictly smaller key breaks the order; equal keys next to each other already keep
        // their present order.
        if (!keyed.empty() && key < keyed.back().first) ordered = false;
        keyed.emplace_back(key, static_cast<int>(i));
    }
    // Empty tells the caller that no row needs to move.
    if (ordered) return {};
    // Keys first, then the present position: the same order a stable sort gives.
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& k : keyed) order.push_back(k.second);
    return order;
}

int scrollTarget(const std::vector<Reminder>& rows, const Date& now) {
    const long long today = dayNumber(now.year(), now.month(), now.day());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Reminder& row = rows[i];
        if (dayNumber(yearOf(row, now.year()), cellNumber(row[kMonth]), cellNumber(row[kDay])) >=
            today)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ordering
