#include <gtest/gtest.h>

#include "platform/core/Date.h"

TEST(Date, SettersNormaliseLikeACalendar) {
    Date d(2026, 4, 15, 10, 30);
    d.setDay(31);  // April has 30 days
    EXPECT_EQ(d.Month(), 5);
    EXPECT_EQ(d.Day(), 1);

    Date m(2026, 1, 31);
    m.setMonth(13);
    EXPECT_EQ(m.Year(), 2027);
    EXPECT_EQ(m.Month(), 1);
    EXPECT_EQ(m.Day(), 31);

    Date h(2026, 12, 31, 23, 0);
    h.setMinute(60);
    EXPECT_EQ(h.Year(), 2027);
    EXPECT_EQ(h.Hour(), 0);

    Date z(2026, 3, 1);
    z.setDay(0);  // the day before the 1st
    EXPECT_EQ(z.Month(), 2);
    EXPECT_EQ(z.Day(), 28);

    Date leap(2023, 2, 1);
    leap.setDay(29);
    EXPECT_EQ(leap.Month(), 3);
    EXPECT_EQ(leap.Day(), 1);
}

TEST(Date, DayOfWeekStartsOnSunday) {
    EXPECT_EQ(Date(2026, 2, 1).DayOfWeek(), 1);  // a Sunday
    EXPECT_EQ(Date(2026, 8, 1).DayOfWeek(), 7);  // a Saturday
}

TEST(Date, TotalSecondsRoundTripsAndOrders) {
    Date a(2026, 3, 29, 2, 30);  // inside a spring-forward gap in Europe: still its fields
    Date b;
    b.setTotalSeconds(a.TotalSeconds());
    EXPECT_EQ(b, a);
    EXPECT_EQ(b.Hour(), 2);
    EXPECT_LT(Date(2026, 1, 1), Date(2026, 1, 1, 0, 0, 1));
    EXPECT_DOUBLE_EQ(Date(1904, 1, 2).TotalSeconds(), 86400.0);
}

TEST(Date, NowComesFromTheClock) {
    Clock::setFixed(QDateTime(QDate(2026, 12, 10), QTime(9, 15, 42)));
    const Date now;
    EXPECT_EQ(now.Year(), 2026);
    EXPECT_EQ(now.Minute(), 15);
    EXPECT_EQ(now.Second(), 42);
    Clock::reset();
}
