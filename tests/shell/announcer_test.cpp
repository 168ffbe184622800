/*
 * Drives an Announcer through scripted steps, each run at a fixed wall-clock time, then checks its
 * final state: the last wash text, whether it is on screen, both timers' modes, each row's
 * Announced/Alerted flags, and how many sounds, redraws and empty snoozes it gave. A ReminderList
 * goes to start(). Ticks and snooze ends are fired by hand through the timers, and thank, snooze
 * and the print calls are made directly, so time moves only as the steps set it. Each entry of
 * kSequences becomes one test named from its description, and a last test checks the timers before
 * any start.
 */
#include "shell/core/Announcer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "support/Rows.h"

namespace {
using Mode = Timer::Mode;

// What happens, in order, on 14 March 2025 at the step's time: the Control Panel opens, a
// timer's period ends (nothing while it is off), the user answers, a print dialog opens or
// closes.
struct Step {
    enum Kind { Start, Tick, Thank, Snooze, SnoozeEnds, PrintOpens, PrintCloses } kind;
    // A step given only its kind runs at 10:30, which is after Dentist (9:00) and Plumber (9:30)
    // but before Lunch (11:00).
    int hour = 10;
    int minute = 30;
};

// The wash text each listed row is expected to give; the cases build their expected texts from
// these, joined by newlines when several show at once.
const QString kDentist =
    QStringLiteral("Reminder - You have an appointment - Room 4   Dentist at 9:00 AM");
const QString kPlumber =
    QStringLiteral("Reminder - You have an appointment -    Plumber at 9:30 AM");
const QString kLunch = QStringLiteral("Reminder - You have an appointment -    Lunch at 11:00 AM");

// Listed already, so that a tick alerts them rather than listing the day's schedule.
Reminder listed(const char* hour, const char* minute, const char* what, const char* note = "") {
    // The date fields match the clock's 14 March 2025, and the closing pair gives the starting
    // Announced/Alerted flags, which is why a row that never comes due, such as Lunch in most
    // cases, ends as True/False.
    return appointment("25", "3", "14", hour, minute, "AM", what, note, "0", {"True", "False"});
}

const Reminder kDentistRow = listed("9", "00", "Dentist", "Room 4");
const Reminder kPlumberRow = listed("9", "30", "Plumber");
const Reminder kLunchRow = listed("11", "00", "Lunch");

// One scripted run: its rows, its steps, and every value the run must end with, read in this field
// order by the table below.
struct SequenceCase {
    const char* name;
    std::vector<Reminder> rows;
    std::vector<Step> steps;
    // The wash as last told: its text, and whether it is on screen.
    QString washText;
    bool onScreen;
    // Expected modes of the tick and snooze timers after the last step.
    Mode tick;
    Mode snooze;
    QStringList flags;  // each row's Announced/Alerted at the end
    int sounds;
    int redraws;          // times the list was told its flags changed
    int nothingToSnooze;  // snoozes answered "There is nothing to remind you of at this time."
};

// Lets gtest print a failing case as its description instead of its raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class AnnouncerSequence : public ::testing::TestWithParam<SequenceCase> {
protected:
    // Steps fix the clock, so resetting it here keeps later tests from seeing a frozen time.
    void TearDown() override { wallclock::reset(); }
};

TEST_P(AnnouncerSequence, ShowsWhatWaitsForAnAnswer) {
    const SequenceCase& c = GetParam();
    ReminderList list;
    list.setRows(c.rows);
    Announcer announcer;
    QString washText;
    bool onScreen = false;
    int sounds = 0;
    int redraws = 0;
    int nothing = 0;
    // Only the last wash counts, so each signal overwrites the captured text and visibility.
    QObject::connect(&announcer, &Announcer::washChanged, [&](const QString& text, bool shown) {
        washText = text;
        onScreen = shown;
    });
    QObject::connect(&announcer, &Announcer::alertSounded, [&] { ++sounds; });
    QObject::connect(&announcer, &Announcer::flagsChanged, [&] { ++redraws; });
    for (const Step& step : c.steps) {
        // Each step runs with the clock at its own hour and minute, 15 seconds in, on the rows'
        // day.
        wallclock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(step.hour, step.minute, 15)));
        switch (step.kind) {
            case Step::Start:
                announcer.start(list);
                break;
            case Step::Tick:
                // Fires the timer at once instead of waiting out its period.
                announcer.tickTimer()->fire();
                break;
            case Step::Thank:
                announcer.thank();
                break;
            case Step::Snooze:
                // A false return from snooze() is what nothingToSnooze counts.
                if (!announcer.snooze()) ++nothing;
                break;
            case Step::SnoozeEnds:
                announcer.snoozeTimer()->fire();
                break;
            case Step::PrintOpens:
                announcer.printStarted();
                break;
            case Step::PrintCloses:
                announcer.printEnded();
                break;
        }
    }
    EXPECT_EQ(washText, c.washText);
    EXPECT_EQ(onScreen, c.onScreen);
    // The signal's last visibility and the announcer's own must agree.
    EXPECT_EQ(announcer.onScreen(), c.onScreen);
    EXPECT_EQ(announcer.tickTimer()->mode(), c.tick);
    EXPECT_EQ(announcer.snoozeTimer()->mode(), c.snooze);
    QStringList flags;
    // Builds one "Announced/Alerted" string per row in list order, for example "True/True" for a
    // row that was both announced and alerted.
    for (int i = 0; i < list.count(); ++i)
        flags << list.cell(i, kAnnounced) + QLatin1Char('/') + list.cell(i, kAlerted);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(redraws, c.redraws);
    EXPECT_EQ(nothing, c.nothingToSnooze);
}

// Opens at 8:00, before every row's time, so start-up finds nothing to show and leaves the tick
// running.
const Step kOpenEarly{Step::Start, 8, 0};  // nothing due yet
// At 10:30 Dentist and Plumber are due, but Lunch is not.
const Step kDentistDue{Step::Tick, 10, 30};
// At 11:00 Lunch is due as well.
const Step kLunchDue{Step::Tick, 11, 0};

// In "several due at once", the 8:00 start shows nothing. The 10:30 tick finds Dentist and Plumber
// due and shows their two lines joined by a newline, with one sound and one redraw. It then turns
// the tick off to wait for an answer, so those two rows end True/True and Lunch stays True/False.
// In the first case the rows are not listed yet, so start() shows the day's schedule instead and
// marks both rows True/False.
const SequenceCase kSequences[] = {
    {"start-up shows the day's schedule and runs the ticks all the same",
     {appointment("25", "3", "14", "9", "00", "AM", "Dentist", "Room 4"), yearly("3", "14", "Ann")},
     {{Step::Start}},
     "Schedule for Today\nAnn\nDentist - 9:00 AM\n",
     true,
     Mode::Repeating,
     Mode::Off,
     {"True/False", "True/False"},
     1,
     1,
     0},
    {"start-up with nothing due shows nothing and runs the ticks",
     {kLunchRow},
     {{Step::Start}, {Step::Tick, 10, 40}},
     {},
     false,
     Mode::Repeating,
     Mode::Off,
     {"True/False"},
     0,
     0,
     0},
    {"due while the start-up schedule is on screen adds below it and stops the ticks",
     {appointment("25", "3", "14", "9", "00", "AM", "Dentist", "Room 4")},
     {{Step::Start}, {Step::Tick}},
     "Schedule for Today\nDentist - 9:00 AM\n" + kDentist,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True"},
     2,
     2,
     0},
    {"several due at once are one announcement in list order",
     {kDentistRow, kPlumberRow, kLunchRow},
     {kOpenEarly, kDentistDue},
     kDentist + "\n" + kPlumber,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/True", "True/False"},
     1,
     1,
     0},
    {"no tick runs while an announcement waits for its answer",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, kLunchDue},
     kDentist,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/False"},
     1,
     1,
     0},
    {"thanks: the next tick announces the next one due alone",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, {Step::Thank}, kLunchDue},
     kLunch,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/True"},
     2,
     2,
     0},
    {"a snooze comes back whole and keeps its text over the next ticks",
     {kDentistRow, kLunchRow},
     {kOpenEarly,
      kDentistDue,
      {Step::Snooze},
      {Step::Tick, 10, 31},
      {Step::SnoozeEnds, 10, 35},
      {Step::Tick, 10, 36},
      kLunchDue,
      {Step::Tick, 11, 1}},
     kDentist + "\n" + kLunch,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/True"},
     3,
     2,
     0},
    {"a tick during the snooze shows alone, the snoozed text comes below it",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, {Step::Snooze}, kLunchDue, {Step::SnoozeEnds}},
     kLunch + "\n" + kDentist,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/True"},
     3,
     2,
     0},
    {"a second snooze keeps the first one's text, and both come back",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, {Step::Snooze}, kLunchDue, {Step::Snooze}, {Step::SnoozeEnds}},
     kDentist + "\n" + kLunch,
     true,
     Mode::Repeating,
     Mode::Off,
     {"True/True", "True/True"},
     3,
     2,
     0},
    {"thanks ends it: nothing to snooze",
     {kDentistRow},
     {kOpenEarly, kDentistDue, {Step::Thank}, {Step::Snooze}, {Step::SnoozeEnds}},
     {},
     false,
     Mode::Repeating,
     Mode::Off,
     {"True/True"},
     1,
     1,
     1},
    {"nothing due: nothing shown, nothing to snooze",
     {kLunchRow},
     {{Step::Start}, {Step::Tick, 10, 40}, {Step::Snooze}},
     {},
     false,
     Mode::Repeating,
     Mode::Off,
     {"True/False"},
     0,
     0,
     1},
    {"a print dialog takes the announcement off the screen while it is up",
     {kDentistRow},
     {kOpenEarly, kDentistDue, {Step::PrintOpens}},
     kDentist,
     false,
     Mode::Off,
     Mode::Off,
     {"True/True"},
     1,
     1,
     0},
    {"the print dialog closed, the unanswered announcement is back and the ticks still wait",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, {Step::PrintOpens}, {Step::PrintCloses}, kLunchDue},
     kDentist,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/False"},
     1,
     1,
     0},
    {"thanks after a print lets the next tick announce",
     {kDentistRow, kLunchRow},
     {kOpenEarly, kDentistDue, {Step::PrintOpens}, {Step::PrintCloses}, {Step::Thank}, kLunchDue},
     kLunch,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True", "True/True"},
     2,
     2,
     0},
    {"a printed announcement snoozes and comes back",
     {kDentistRow},
     {kOpenEarly,
      kDentistDue,
      {Step::PrintOpens},
      {Step::PrintCloses},
      {Step::Snooze},
      {Step::SnoozeEnds}},
     kDentist,
     true,
     Mode::Repeating,
     Mode::Off,
     {"True/True"},
     2,
     1,
     0},
    {"thanks while the print dialog is up: nothing comes back when it closes",
     {kDentistRow},
     {kOpenEarly, kDentistDue, {Step::PrintOpens}, {Step::Thank}, {Step::PrintCloses}},
     {},
     false,
     Mode::Repeating,
     Mode::Off,
     {"True/True"},
     1,
     1,
     0},
    {"a print with nothing on screen leaves the ticks running; what they find waits behind it",
     {kDentistRow},
     {kOpenEarly, {Step::PrintOpens}, kDentistDue},
     kDentist,
     false,
     Mode::Off,
     Mode::Off,
     {"True/True"},
     1,
     1,
     0},
    {"what a tick found behind a print dialog shows once it closes",
     {kDentistRow},
     {kOpenEarly, {Step::PrintOpens}, kDentistDue, {Step::PrintCloses}},
     kDentist,
     true,
     Mode::Off,
     Mode::Off,
     {"True/True"},
     1,
     1,
     0},
    {"a snooze's end behind a print dialog shows once it closes",
     {kDentistRow},
     {kOpenEarly,
      kDentistDue,
      {Step::Snooze},
      {Step::PrintOpens},
      {Step::SnoozeEnds},
      {Step::PrintCloses}},
     kDentist,
     true,
     Mode::Repeating,
     Mode::Off,
     {"True/True"},
     2,
     1,
     0},
};

// A test name from the case's description.
std::string caseName(const ::testing::TestParamInfo<SequenceCase>& c) {
    // Test names may hold only letters, digits and underscores, so every other character becomes
    // '_': "start-up shows" becomes "start_up_shows". The cast to unsigned char keeps isalnum
    // defined for chars with the high bit set.
    std::string name = c.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// Makes one test per entry of kSequences, named by caseName.
INSTANTIATE_TEST_SUITE_P(Sequences, AnnouncerSequence, ::testing::ValuesIn(kSequences), caseName);
}  // namespace

// Tests and tools find the timers by these names.
TEST(Announcer, TimersCarryTheirNamesAndPeriodsAndWaitForTheStart) {
    Announcer announcer;
    // findChild searches the announcer's QObject children, so each timer must be parented to it
    // and carry this object name.
    EXPECT_EQ(announcer.findChild<Timer*>(QStringLiteral("NewMinute")), announcer.tickTimer());
    EXPECT_EQ(announcer.findChild<Timer*>(QStringLiteral("SnoozeTimer")), announcer.snoozeTimer());
    EXPECT_EQ(announcer.tickTimer()->period(), 10000);
    EXPECT_EQ(announcer.snoozeTimer()->period(), 300000);
    // Both timers stay off until start(). The sequence cases show that start() turns the tick to
    // Repeating while the snooze timer stays off.
    EXPECT_EQ(announcer.tickTimer()->mode(), Mode::Off);
    EXPECT_EQ(announcer.snoozeTimer()->mode(), Mode::Off);
}
