/*
 * Exercises Date: setters carry out-of-range fields into the next unit like a calendar, dayOfWeek
 * numbers Sunday as 1, totalSeconds counts from 1904-01-01 and round-trips, and a default Date
 * reads wallclock.
 */
#include "platform/core/Date.h"

#include <gtest/gtest.h>

TEST(Date, SettersNormaliseLikeACalendar) {
    Date d(2026, 4, 15, 10, 30);
    d.setDay(31);  // April has 30 days
    EXPECT_EQ(d.month(), 5);
    EXPECT_EQ(d.day(), 1);

    Date m(2026, 1, 31);
    m.setMonth(13);
    EXPECT_EQ(m.year(), 2027);
    EXPECT_EQ(m.month(), 1);
    EXPECT_EQ(m.day(), 31);

    // Minute 60 at 23:00 on 31 December carries through every unit into 2027.
    Date h(2026, 12, 31, 23, 0);
    h.setMinute(60);
    EXPECT_EQ(h.year(), 2027);
    EXPECT_EQ(h.hour(), 0);

    Date z(2026, 3, 1);
    z.setDay(0);  // the day before the 1st
    EXPECT_EQ(z.month(), 2);
    EXPECT_EQ(z.day(), 28);

    Date leap(2023, 2, 1);
    leap.setDay(29);
    EXPECT_EQ(leap.month(), 3);
    EXPECT_EQ(leap.day(), 1);
}

TEST(Date, DayOfWeekStartsOnSunday) {
    EXPECT_EQ(Date(2026, 2, 1).dayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(Date(2026, 8, 1).dayOfWeek(), 7);  // a Saturday
}

TEST(Date, TotalSecondsRoundTripsAndOrders) {
    Date a(2026, 3, 29, 2, 30);  // inside a spring-forward gap in Europe: still its fields
    Date b;
    b.setTotalSeconds(a.totalSeconds());
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.hour(), 2);
    EXPECT_LT(Date(2026, 1, 1), Date(2026, 1, 1, 0, 0, 1));
    // One day after the 1904 epoch is 86400 seconds.
    EXPECT_DOUBLE_EQ(Date(1904, 1, 2).totalSeconds(), 86400.0);
}

TEST(Date, NowComesFromTheClock) {
    wallclock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(9, 15, 42)));
    const Date now;
    EXPECT_EQ(now.year(), 2026);
    EXPECT_EQ(now.minute(), 15);
    EXPECT_EQ(now.second(), 42);
    // Restores the real clock so later tests are unaffected; EXPECT failures above do not skip
    // this line.
    wallclock::reset();
}
