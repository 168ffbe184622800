#include "panel/core/Ordering.h"

#include <algorithm>
#include <utility>

namespace ordering {
namespace {

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date whose month is 1 to 12.
long long daysFromCivil(long long y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The day number of year/month/day with the month and the day carried over as a date does.
long long dayNumber(long long year, long long month, long long day) {
    const long long monthIndex = year * 12 + (month - 1);
    const long long y = floorDiv(monthIndex, 12);
    const int m = static_cast<int>(monthIndex - y * 12) + 1;
    return daysFromCivil(y, m, 1) + (day - 1);
}

long long yearOf(const Reminder& row, int currentYear) {
    return isYearlyEvent(row) ? currentYear : 2000LL + cellNumber(row[kYear]);
}

}  // namespace

long long rowKey(const Reminder& row, int currentYear) {
    const long long day =
        dayNumber(yearOf(row, currentYear), cellNumber(row[kMonth]), cellNumber(row[kDay]));
    return day * 1440 + clockHour(row) * 60LL + cellNumber(row[kMinute]);
}

std::vector<int> sortedOrder(const std::vector<Reminder>& rows, const Date& now) {
    const int currentYear = now.year();
    std::vector<std::pair<long long, int>> keyed;
    keyed.reserve(rows.size());
    bool ordered = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const long long key = rowKey(rows[i], currentYear);
        if (!keyed.empty() && key < keyed.back().first) ordered = false;
        keyed.emplace_back(key, static_cast<int>(i));
    }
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
