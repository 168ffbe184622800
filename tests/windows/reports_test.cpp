/*
 * Unit tests for the three reminder reports (today's schedule, future appointments, birthdays) and
 * the twoDigit cell padder. Rows are built with the appointment and yearly helpers. Appointments
 * take year, month, day, hour, minute, AM or PM, title and note; yearly rows take month, day,
 * title and note. Each report is a title line, a blank line, then one line per listed row. The
 * local lines() helper checks that frame and returns only the row lines, so most tests compare
 * just those.
 */
#include "windows/core/Reports.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/Rows.h"

namespace {
// The lines after the title and the blank line; checks that every line ends with "\n".
QStringList lines(const QString& report) {
    // Every report, even an empty one, ends with a newline, so split always leaves a trailing
    // empty string that removeLast drops.
    EXPECT_TRUE(report.endsWith(QLatin1Char('\n'))) << report.toStdString();
    QStringList all = report.split(QLatin1Char('\n'));
    all.removeLast();
    // value(1) returns an empty string when the index is out of range, so a report shorter than
    // two lines fails these checks instead of crashing.
    EXPECT_GE(all.size(), 2);
    EXPECT_EQ(all.value(1), QString());
    // With only the title and the blank line this is an empty list, which is how the tests express
    // "nothing listed".
    return all.mid(2);
}

// A fixed morning moment with a nonzero seconds field. It serves as "now" for the tests that don't
// need their own time.
const Date kDecember10(2026, 12, 10, 8, 0, 30);
}  // namespace

// One line per report shows each format. Today: "hh:mm AM - title - note", and a yearly row shows
// its title alone. Future: "MM-DD-YY at " before the time. Birthdays: "MM-DD", three spaces, then
// "title : note".
TEST(Reports, ExampleLines) {
    EXPECT_EQ(
        lines(buildToday({appointment("26", "12", "10", "9", "30", "AM", "Dentist", "Room 4")},
                         kDecember10)),
        QStringList{"09:30 AM - Dentist - Room 4"});
    // The yearly row lists on its month and day in a later year too.
    EXPECT_EQ(lines(buildToday({yearly("3", "7", "Wedding anniversary", "send card")},
                               Date(2027, 3, 7, 12, 0))),
              QStringList{"Wedding anniversary"});
    EXPECT_EQ(
        lines(buildFuture({appointment("27", "1", "5", "3", "15", "PM", "Car service", "Garage")},
                          kDecember10)),
        QStringList{"01-05-27 at 03:15 PM - Car service - Garage"});
    EXPECT_EQ(lines(buildBirthdays({yearly("3", "7", "Wedding anniversary", "send card")})),
              QStringList{"03-07   Wedding anniversary : send card"});
}

TEST(Reports, TitlesAndEmptyLists) {
    const std::vector<Reminder> none;
    EXPECT_EQ(buildToday(none, kDecember10), "Schedule For Today:\n\n");
    EXPECT_EQ(buildFuture(none, kDecember10), "Future Appointments:\n\n");
    // This title has no colon, unlike the other two.
    EXPECT_EQ(buildBirthdays(none), "Birthdays and Anniversaries\n\n");
    // Rows that no report lists leave the title alone.
    const std::vector<Reminder> past = {appointment("25", "1", "1", "9", "00", "AM", "Old", "")};
    // An appointment from an earlier year is neither today nor in the future and is not yearly, so
    // no report lists it.
    EXPECT_EQ(buildToday(past, kDecember10), "Schedule For Today:\n\n");
    EXPECT_EQ(buildFuture(past, kDecember10), "Future Appointments:\n\n");
    EXPECT_EQ(buildBirthdays(past), "Birthdays and Anniversaries\n\n");
}

// twoDigit pads only a one-character cell with a leading zero. It checks length, not digits, so
// "x" becomes "0x", while empty and three-character cells pass through.
TEST(Reports, TwoDigitCells) {
    const struct {
        const char* cell;
        const char* expected;
    } cases[] = {{"7", "07"}, {"07", "07"}, {"", ""}, {"123", "123"}, {"x", "0x"}};
    for (const auto& c : cases)
        EXPECT_EQ(twoDigit(QString::fromUtf8(c.cell)), QString::fromUtf8(c.expected)) << c.cell;

    // Today's schedule makes the minute two-digit; the future report prints it as stored.
    const Reminder fiveAfter = appointment("26", "12", "10", "7", "5", "PM", "Call", "Ann");
    EXPECT_EQ(lines(buildToday({fiveAfter}, kDecember10)), QStringList{"07:05 PM - Call - Ann"});
    // The future report pads the hour but not the minute, so minute "5" prints as "07:5".
    EXPECT_EQ(lines(buildFuture({fiveAfter}, kDecember10)),
              QStringList{"12-10-26 at 07:5 PM - Call - Ann"});
    // Cells already two digits wide or empty stay as they are.
    EXPECT_EQ(lines(buildBirthdays({yearly("11", "", "Odd", "")})), QStringList{"11-   Odd"});
}

TEST(Reports, EmptyNoteEndings) {
    const Reminder noNote = appointment("26", "12", "10", "10", "00", "AM", "Lunch", "");
    // Today's and future lines keep the trailing " - " even when the note is empty; only the
    // birthday line drops its separator.
    EXPECT_EQ(lines(buildToday({noNote}, kDecember10)), QStringList{"10:00 AM - Lunch - "});
    EXPECT_EQ(lines(buildFuture({noNote}, kDecember10)),
              QStringList{"12-10-26 at 10:00 AM - Lunch - "});
    EXPECT_EQ(lines(buildBirthdays({yearly("5", "1", "Mum", "")})), QStringList{"05-01   Mum"});
}

// "Future" means a later minute than now. An appointment in the current minute (10:15 with now at
// 10:15:59) is not listed, while 10:16 is. 12 PM reads as hour 12 and 12 AM as hour 0. Yearly rows
// never appear here.
TEST(Reports, FutureComparesToTheMinute) {
    const struct {
        const char* name;
        Reminder row;
        Date now;
        bool listed;
    } cases[] = {
        {"noon before it", appointment("26", "12", "10", "12", "30", "PM", "Noon", ""),
         Date(2026, 12, 10, 11, 0), true},
        {"noon after it", appointment("26", "12", "10", "12", "30", "PM", "Noon", ""),
         Date(2026, 12, 10, 13, 0), false},
        {"current minute", appointment("26", "12", "10", "10", "15", "AM", "Now", ""),
         Date(2026, 12, 10, 10, 15, 59), false},
        {"next minute", appointment("26", "12", "10", "10", "16", "AM", "Soon", ""),
         Date(2026, 12, 10, 10, 15, 59), true},
        // 12 AM is midnight, so 12:30 AM has passed by six in the morning.
        {"12 AM is hour 0", appointment("26", "12", "10", "12", "30", "AM", "Midnight", ""),
         Date(2026, 12, 10, 6, 0), false},
        {"12 AM later that night", appointment("26", "12", "11", "12", "30", "AM", "Midnight", ""),
         Date(2026, 12, 10, 23, 0), true},
        {"yearly event never", yearly("12", "25", "Christmas", ""), Date(2026, 12, 10, 6, 0),
         false},
        {"next year", appointment("27", "1", "1", "1", "00", "AM", "New", ""),
         Date(2026, 12, 31, 23, 59), true},
    };
    // Each case holds one row, so the listed count is either 1 or 0.
    for (const auto& c : cases)
        EXPECT_EQ(lines(buildFuture({c.row}, c.now)).size(), c.listed ? 1 : 0) << c.name;
}

// Today's schedule matches year, month and day only. A row is listed whether its time is before or
// after now. Rows keep their list order, and yearly rows match on month and day alone.
TEST(Reports, TodayListsTheDayWhateverTheTime) {
    const std::vector<Reminder> rows = {
        appointment("26", "12", "10", "11", "59", "PM", "Late", "x"),
        appointment("26", "12", "9", "11", "59", "PM", "Yesterday", "x"),
        appointment("25", "12", "10", "9", "00", "AM", "Last year", "x"),
        yearly("12", "10", "Birthday", "card"),
        yearly("12", "11", "Tomorrow's birthday", ""),
        appointment("26", "12", "10", "6", "00", "AM", "Early", "y"),
    };
    EXPECT_EQ(lines(buildToday(rows, kDecember10)),
              (QStringList{"11:59 PM - Late - x", "Birthday", "06:00 AM - Early - y"}));
    // A yearly event comes back every year; 29 February falls on 1 March in a common year.
    EXPECT_EQ(lines(buildToday({yearly("12", "10", "Birthday", "")}, Date(2031, 12, 10, 9, 0))),
              QStringList{"Birthday"});
    // A 29 February yearly row is listed on 1 March of a common year.
    EXPECT_EQ(lines(buildToday({yearly("2", "29", "Leap", "")}, Date(2027, 3, 1, 9, 0))),
              QStringList{"Leap"});
}

// Only yearly rows are listed, in list order rather than calendar order; the appointment in
// between is skipped.
TEST(Reports, BirthdaysListEveryYearlyEventInListOrder) {
    const std::vector<Reminder> rows = {
        yearly("12", "1", "Zoe", ""),
        appointment("26", "12", "10", "9", "30", "AM", "Dentist", "Room 4"),
        yearly("1", "15", "Adam", "cake"),
    };
    EXPECT_EQ(lines(buildBirthdays(rows)), (QStringList{"12-01   Zoe", "01-15   Adam : cake"}));
}
