/*
 * Tests engineTick, one pass of the reminder engine over a ReminderList at a given time, with no
 * window involved. A tick first lists today's unannounced rows into a schedule, yearly events
 * before appointments, and marks them announced; only a tick with nothing to list alerts the
 * appointments that are due, announced and not yet alerted. Parameterised suites pin down when an
 * appointment is due from its hour, minute, AM/PM and prompt minutes, and when a yearly event's
 * flags are cleared again after its day has passed. Rows come from the appointment() and yearly()
 * helpers and flags are read back one column at a time.
 */
#include "panel/core/Engine.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "panel/core/ReminderList.h"
#include "support/Rows.h"

namespace {
// Replaces the list's rows with these, in this order.
void load(ReminderList& list, const std::vector<Reminder>& rows) {
    list.setRows(rows);
}

// One column's cells in row order, so a whole column of flags can be compared at once.
QStringList flags(const ReminderList& list, int column) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.cell(i, column);
    return out;
}

// 14 March 2025, 10:30:15.
const Date kNow(2025, 3, 14, 10, 30, 15);
}  // namespace

TEST(Engine, EmptyListDoesNothing) {
    ReminderList list;
    // With no rows neither hadRows nor flagsChanged is set and both outputs stay empty.
    const EngineTick tick = engineTick(list, kNow);
    EXPECT_FALSE(tick.hadRows);
    EXPECT_FALSE(tick.flagsChanged);
    EXPECT_TRUE(tick.schedule.isEmpty());
    EXPECT_TRUE(tick.alerts.isEmpty());
}

TEST(Engine, ScheduleListsYearlyEventsFirstAndNeverAlertsInTheSameTick) {
    ReminderList list;
    // Today's and tomorrow's appointments and yearly events, with "03" and lower-case "pm"
    // variants, and a last row whose flags are both already set.
    load(list,
         {
             appointment("25", "3", "14", "9", "00", "AM", "Dentist"),  // due already
             yearly("3", "14", "Ann's birthday"),
             appointment("25", "03", "14", "5", "15", "pm", "Gym"),
             appointment("25", "3", "15", "9", "00", "AM", "Tomorrow"),
             yearly("03", "14", "Wedding day"),
             yearly("3", "15", "Not today"),
             appointment("25", "3", "14", "8", "00", "AM", "Listed", "", "0", {"True", "True"}),
         });

    EngineTick tick = engineTick(list, kNow);
    EXPECT_TRUE(tick.hadRows);
    EXPECT_TRUE(tick.flagsChanged);
    // Yearly events come before appointments, each group in list order; "03" counts as March;
    // times show the AM/PM text as stored, so "pm" stays lower case; "Listed" is left out because
    // it is already announced.
    EXPECT_EQ(tick.schedule,
              "Schedule for Today\nAnn's birthday\nWedding day\nDentist - 9:00 AM\n"
              "Gym - 5:15 pm\n");
    // The dentist is already due but is not alerted in the tick that lists it.
    EXPECT_TRUE(tick.alerts.isEmpty());
    EXPECT_EQ(tick.announcement(), tick.schedule);
    // Every row listed today becomes True; the two rows for the 15th keep False and "Listed" was
    // True before.
    EXPECT_EQ(flags(list, kAnnounced),
              QStringList({"True", "True", "True", "False", "True", "False", "True"}));
    EXPECT_EQ(flags(list, kAlerted),
              QStringList({"False", "False", "False", "False", "False", "False", "True"}));

    // The next tick has nothing to list, so the due pass runs: the dentist only.
    tick = engineTick(list, kNow);
    EXPECT_TRUE(tick.schedule.isEmpty());
    // The text is a fixed prefix, the note (empty here), three spaces, the What cell, " at " and
    // the time; Gym at 5:15 pm is not due at 10:30.
    EXPECT_EQ(tick.alerts,
              QStringList{"Reminder - You have an appointment -    Dentist at 9:00 AM"});
    EXPECT_EQ(flags(list, kAlerted),
              QStringList({"True", "False", "False", "False", "False", "False", "True"}));

    // Nothing left to do: no flag moves.
    tick = engineTick(list, kNow);
    EXPECT_TRUE(tick.hadRows);
    // The list has rows but no cell changed, so flagsChanged stays false.
    EXPECT_FALSE(tick.flagsChanged);
    EXPECT_TRUE(tick.schedule.isEmpty());
    EXPECT_TRUE(tick.alerts.isEmpty());
}

TEST(Engine, EveryDueAppointmentOfATickIsAlertedInListOrder) {
    ReminderList list;
    // All three are announced and unalerted: 10:00 AM is due at 10:30, 11:00 AM is not, and the
    // December 2024 row is long past.
    load(list,
         {
             appointment("25", "3", "14", "10", "00", "AM", "Call Bob", "bring notes", "0",
                         {"True", "False"}),
             appointment("25", "3", "14", "11", "00", "AM", "Later", "", "0", {"True", "False"}),
             appointment("24", "12", "1", "3", "05", "PM", "Long ago", "", "0", {"True", "False"}),
         });
    const EngineTick tick = engineTick(list, kNow);
    EXPECT_EQ(
        tick.alerts,
        QStringList({"Reminder - You have an appointment - bring notes   Call Bob at 10:00 AM",
                     "Reminder - You have an appointment -    Long ago at 3:05 PM"}));
    // One announcement, so that both are seen.
    EXPECT_EQ(tick.announcement(),
              "Reminder - You have an appointment - bring notes   Call Bob at 10:00 AM\n"
              "Reminder - You have an appointment -    Long ago at 3:05 PM");
    EXPECT_EQ(flags(list, kAlerted), QStringList({"True", "False", "True"}));
    // Already True in every row, and the due pass leaves them so.
    EXPECT_EQ(flags(list, kAnnounced), QStringList({"True", "True", "True"}));
}

// One due-time case: the appointment's time cells and prompt for today, the clock, whether exactly
// one alert results and how its text must end.
struct DueCase {
    const char* name;
    const char* hour;
    const char* minute;
    const char* ampm;
    const char* prompt;
    Date now;
    bool due;
    const char* shownAs;  // the end of the alert text when due
};

// A test name from the case's description.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& c) {
    // Parameter names may hold only letters, digits and underscores, so every other character
    // becomes '_', e.g. "12 AM is midnight" becomes "12_AM_is_midnight"; the unsigned char cast
    // keeps isalnum defined for bytes above 127.
    std::string name = c.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const DueCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineDue : public ::testing::TestWithParam<DueCase> {};

TEST_P(EngineDue, AlertsFromPromptMinutesBeforeOn) {
    const DueCase& c = GetParam();
    ReminderList list;
    // Already announced, so the tick has nothing to list and goes straight to the due pass.
    load(list, {appointment("25", "3", "14", c.hour, c.minute, c.ampm, "Meet", "", c.prompt,
                            {"True", "False"})});
    const EngineTick tick = engineTick(list, c.now);
    // A failed count stops here, before front() is read.
    ASSERT_EQ(tick.alerts.size(), c.due ? 1 : 0) << c.name;
    EXPECT_EQ(list.cell(0, kAlerted), c.due ? "True" : "False") << c.name;
    if (c.due) {
        EXPECT_TRUE(tick.alerts.front().endsWith(QString::fromUtf8(c.shownAs)))
            << c.name << ": " << tick.alerts.front().toStdString();
    }
}

// An appointment becomes due at the start of the minute that lies its prompt minutes before its
// time: prompt 60 on 11:30 AM is due at 10:30:00, while 11:31 AM is not yet due at 10:30:59. An
// empty prompt acts as 0, 12 AM is hour 0 and 12 PM hour 12, an empty AM/PM is read and shown as
// PM, so 1:00 is 13:00, and stored cells such as "09" appear as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineDue,
    ::testing::Values(DueCase{"its own minute", "10", "30", "AM", "0", Date(2025, 3, 14, 10, 30, 0),
                              true, " at 10:30 AM"},
                      DueCase{"a minute early", "10", "31", "AM", "0",
                              Date(2025, 3, 14, 10, 30, 59), false, ""},
                      DueCase{"empty prompt is 0", "10", "31", "AM", "",
                              Date(2025, 3, 14, 10, 30, 59), false, ""},
                      DueCase{"empty prompt, own minute", "10", "31", "AM", "",
                              Date(2025, 3, 14, 10, 31, 0), true, " at 10:31 AM"},
                      DueCase{"prompt 60, an hour before", "11", "30", "AM", "60",
                              Date(2025, 3, 14, 10, 30, 0), true, " at 11:30 AM"},
                      DueCase{"prompt 60, just before that", "11", "31", "AM", "60",
                              Date(2025, 3, 14, 10, 30, 59), false, ""},
                      DueCase{"12 AM is midnight", "12", "00", "AM", "0",
                              Date(2025, 3, 14, 0, 0, 0), true, " at 12:00 AM"},
                      DueCase{"12 am in lower case is midnight", "12", "00", "am", "0",
                              Date(2025, 3, 14, 0, 0, 0), true, " at 12:00 AM"},
                      DueCase{"12 PM is noon", "12", "00", "PM", "0", Date(2025, 3, 14, 12, 0, 0),
                              true, " at 12:00 PM"},
                      DueCase{"12 PM not before noon", "12", "00", "PM", "0",
                              Date(2025, 3, 14, 11, 59, 59), false, ""},
                      DueCase{"an empty AmPm counts as PM", "1", "00", "", "0",
                              Date(2025, 3, 14, 12, 59, 59), false, ""},
                      DueCase{"an empty AmPm shows as PM", "1", "00", "", "0",
                              Date(2025, 3, 14, 13, 0, 0), true, " at 1:00 PM"},
                      DueCase{"cells as stored", "09", "05", "AM", "0", Date(2025, 3, 14, 9, 5, 0),
                              true, " at 09:05 AM"}),
    caseName<DueCase>);

// Only a cell reading "False" in any letter case counts as clear; an empty cell or any other text
// counts as set.
TEST(Engine, OnlyFalseInAnyCaseCountsAsClear) {
    ReminderList list;
    load(list,
         {
             appointment("25", "3", "14", "9", "00", "AM", "lower", "", "0", {"false", "True"}),
             appointment("25", "3", "14", "9", "00", "AM", "empty", "", "0", {"", ""}),
             appointment("25", "3", "14", "9", "00", "AM", "other", "", "0", {"yes", "no"}),
             yearly("3", "14", "yearly empty", "", {"", ""}),
         });
    EngineTick tick = engineTick(list, kNow);
    EXPECT_EQ(tick.schedule, "Schedule for Today\nlower - 9:00 AM\n");
    // Only "lower" was listed and became True; cells other than "False" are left as they are, not
    // rewritten.
    EXPECT_EQ(flags(list, kAnnounced), QStringList({"True", "", "yes", ""}));
    tick = engineTick(list, kNow);
    EXPECT_TRUE(tick.alerts.isEmpty());
    // The cleared-for-alerting test fails for every row, since "lower" was alerted already and "",
    // "no" and "" count as set, so nothing is alerted or rewritten.
    EXPECT_EQ(flags(list, kAlerted), QStringList({"True", "", "no", ""}));
}

// One re-arming case: a yearly event with the given announced flag and alerted set, the clock, and
// both flags expected afterwards.
struct RearmCase {
    const char* name;
    const char* month;
    const char* day;
    const char* announced;
    Date now;
    const char* announcedAfter;
    const char* alertedAfter;
};

void PrintTo(const RearmCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineRearm : public ::testing::TestWithParam<RearmCase> {};

// None of the clocks falls on the event's day, so nothing is listed and only the re-arming rule
// can change the flags.
TEST_P(EngineRearm, ReArmsMoreThan31DaysAfterTheLastOccurrence) {
    const RearmCase& c = GetParam();
    ReminderList list;
    load(list, {yearly(c.month, c.day, "Event", "", {c.announced, "True"})});
    const EngineTick tick = engineTick(list, c.now);
    EXPECT_TRUE(tick.schedule.isEmpty()) << c.name;
    EXPECT_EQ(list.cell(0, kAnnounced), c.announcedAfter) << c.name;
    EXPECT_EQ(list.cell(0, kAlerted), c.alertedAfter) << c.name;
}

// Counted in days from the latest past occurrence of the event: 1 March to 1 April is 31 days and
// keeps the flags, to 2 April is 32 and clears both to False, even when they read neither True nor
// False. On 15 January 2026 the last 1 March is in 2025, far more than 31 days back, so the flags
// are cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineRearm,
    ::testing::Values(
        // The same year: 31 days to the second is not enough, a day more is.
        RearmCase{"exactly 31 days", "3", "1", "True", Date(2025, 4, 1, 10, 0, 0), "True", "True"},
        RearmCase{"32 days", "3", "1", "True", Date(2025, 4, 2, 10, 0, 0), "False", "False"},
        RearmCase{"29 November on 31 December", "11", "29", "True", Date(2025, 12, 31, 8, 0, 0),
                  "False", "False"},
        RearmCase{"flags neither True nor False", "3", "1", "", Date(2025, 6, 1, 8, 0, 0), "False",
                  "False"},
        RearmCase{"a week after", "3", "1", "True", Date(2025, 3, 8, 8, 0, 0), "True", "True"},
        // Early next year, counted from last year's date.
        RearmCase{"20 December, 31 days on", "12", "20", "True", Date(2026, 1, 20, 9, 0, 0), "True",
                  "True"},
        RearmCase{"20 December, 32 days on", "12", "20", "True", Date(2026, 1, 21, 9, 0, 0),
                  "False", "False"},
        RearmCase{"20 December, before year end", "12", "20", "True", Date(2025, 12, 31, 9, 0, 0),
                  "True", "True"},
        RearmCase{"a year missed while not running", "3", "1", "True", Date(2026, 1, 15, 9, 0, 0),
                  "False", "False"}),
    caseName<RearmCase>);

// Follows one December yearly event across two years to show it is listed on its day each year and
// at no other time.
TEST(Engine, DecemberBirthdayIsAnnouncedEveryYear) {
    ReminderList list;
    load(list, {yearly("12", "20", "Ann's birthday")});
    const auto schedule = [&](const Date& now) { return engineTick(list, now).schedule; };

    EXPECT_EQ(schedule(Date(2025, 12, 20, 8, 0, 0)), "Schedule for Today\nAnn's birthday\n");
    // The flag set at 8:00 keeps it from being listed again the same day.
    EXPECT_EQ(schedule(Date(2025, 12, 20, 18, 0, 0)), "");  // once a day
    EXPECT_EQ(schedule(Date(2025, 12, 31, 8, 0, 0)), "");
    EXPECT_EQ(list.cell(0, kAnnounced), "True");
    // 1 February 2026 is 43 days after 20 December 2025, so the flag is cleared here.
    EXPECT_EQ(schedule(Date(2026, 2, 1, 8, 0, 0)), "");
    EXPECT_EQ(list.cell(0, kAnnounced), "False");
    EXPECT_EQ(schedule(Date(2026, 12, 19, 8, 0, 0)), "");
    // Listed again because the flag was cleared in February.
    EXPECT_EQ(schedule(Date(2026, 12, 20, 8, 0, 0)), "Schedule for Today\nAnn's birthday\n");
    EXPECT_EQ(list.cell(0, kAlerted), "False");  // a yearly event is never alerted
}
