#include "shell/core/Announcement.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "panel/core/Engine.h"
#include "panel/core/ReminderList.h"
#include "support/Rows.h"

namespace {
// What happens to the announcement, in order: an engine tick at a moment of 14 March 2025, or
// the user's answer.
struct Step {
    enum Kind { Tick, Thank, Snooze, SnoozeEnds, Print } kind;
    int hour = 10;
    int minute = 30;
};

Step tickAt(int hour, int minute) {
    return {Step::Tick, hour, minute};
}

const QString kDentist =
    QStringLiteral("Reminder - You have an appointment - Room 4   Dentist at 9:00 AM");
const QString kPlumber =
    QStringLiteral("Reminder - You have an appointment -    Plumber at 9:30 AM");
const QString kLunch = QStringLiteral("Reminder - You have an appointment -    Lunch at 11:00 AM");

struct SequenceCase {
    const char* name;
    std::vector<Reminder> rows;
    std::vector<Step> steps;
    QString text;  // on screen, or last seen and not thanked
    bool shown;
    QString snoozed;
    int nothingToSnooze;  // snoozes answered "There is nothing to remind you of at this time."
    QStringList alerted;  // the rows' Alerted cells at the end
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// Listed already, so that a tick alerts them rather than listing the day's schedule.
Reminder listed(const char* hour, const char* minute, const char* what, const char* note = "") {
    return appointment("25", "3", "14", hour, minute, "AM", what, note, "0", {"True", "False"});
}

const Reminder kDentistRow = listed("9", "00", "Dentist", "Room 4");
const Reminder kPlumberRow = listed("9", "30", "Plumber");
const Reminder kLunchRow = listed("11", "00", "Lunch");

class AnnouncementSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(AnnouncementSequence, KeepsWhatWasShownUntilAnswered) {
    const SequenceCase& c = GetParam();
    ReminderList list;
    list.setRows(c.rows);
    Announcement announcement;
    int nothing = 0;
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Tick:
                announcement.add(
                    engineTick(list, Date(2025, 3, 14, step.hour, step.minute, 15)).announcement());
                break;
            case Step::Thank:
                announcement.thank();
                break;
            case Step::Snooze:
                if (!announcement.snooze()) ++nothing;
                break;
            case Step::SnoozeEnds:
                announcement.snoozeEnded();
                break;
            case Step::Print:
                announcement.hide();
                break;
        }
    }
    EXPECT_EQ(announcement.text(), c.text);
    EXPECT_EQ(announcement.shown(), c.shown);
    EXPECT_EQ(announcement.snoozed(), c.snoozed);
    EXPECT_EQ(nothing, c.nothingToSnooze);
    QStringList alerted;
    for (int i = 0; i < list.count(); ++i) alerted << list.cell(i, kAlerted);
    EXPECT_EQ(alerted, c.alerted);
}

const SequenceCase kSequences[] = {
    {"several due at once are one announcement in list order",
     {kDentistRow, kPlumberRow, kLunchRow},
     {tickAt(10, 30)},
     kDentist + "\n" + kPlumber,
     true,
     {},
     0,
     {"True", "True", "False"}},
    {"due while the schedule is on screen adds below it",
     {appointment("25", "3", "14", "9", "00", "AM", "Dentist", "Room 4")},
     {tickAt(10, 30), tickAt(10, 30)},
     "Schedule for Today\nDentist - 9:00 AM\n" + kDentist,
     true,
     {},
     0,
     {"True"}},
    {"a snooze comes back whole and keeps its text over the next ticks",
     {kDentistRow, kLunchRow},
     {tickAt(10, 30),
      {Step::Snooze},
      tickAt(10, 31),
      {Step::SnoozeEnds},
      tickAt(10, 35),
      tickAt(11, 0),
      tickAt(11, 1)},
     kDentist + "\n" + kLunch,
     true,
     {},
     0,
     {"True", "True"}},
    {"a tick during the snooze shows alone, the snoozed text comes below it",
     {kDentistRow, kLunchRow},
     {tickAt(10, 30), {Step::Snooze}, tickAt(11, 0), {Step::SnoozeEnds}},
     kLunch + "\n" + kDentist,
     true,
     {},
     0,
     {"True", "True"}},
    {"a second snooze keeps the first one's text",
     {kDentistRow, kLunchRow},
     {tickAt(10, 30), {Step::Snooze}, tickAt(11, 0), {Step::Snooze}},
     {},
     false,
     kDentist + "\n" + kLunch,
     0,
     {"True", "True"}},
    {"print hides, then the printed announcement snoozes and comes back",
     {kDentistRow},
     {tickAt(10, 30), {Step::Print}, {Step::Snooze}, {Step::SnoozeEnds}},
     kDentist,
     true,
     {},
     0,
     {"True"}},
    {"a print hides it unanswered: the next tick's lines come below it",
     {kDentistRow, kLunchRow},
     {tickAt(10, 30), {Step::Print}, tickAt(11, 0)},
     kDentist + "\n" + kLunch,
     true,
     {},
     0,
     {"True", "True"}},
    {"thanks ends it: nothing to snooze",
     {kDentistRow},
     {tickAt(10, 30), {Step::Thank}, {Step::Snooze}, {Step::SnoozeEnds}},
     {},
     false,
     {},
     1,
     {"True"}},
    {"nothing due: nothing shown, nothing to snooze",
     {kLunchRow},
     {tickAt(10, 30), tickAt(10, 40), {Step::Snooze}},
     {},
     false,
     {},
     1,
     {"False"}},
};

// A test name from the case's description.
std::string caseName(const ::testing::TestParamInfo<SequenceCase>& c) {
    std::string name = c.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, AnnouncementSequence, ::testing::ValuesIn(kSequences),
                         caseName);
}  // namespace

TEST(Announcement, TheLastSeenStaysToPrintWhateverTheAnswer) {
    Announcement announcement;
    EXPECT_EQ(announcement.lastSeen(), "");
    announcement.add("a");
    announcement.add("b");
    announcement.snooze();
    EXPECT_EQ(announcement.lastSeen(), "a\nb");
    announcement.snoozeEnded();
    announcement.thank();
    EXPECT_EQ(announcement.text(), "");
    EXPECT_EQ(announcement.lastSeen(), "a\nb");
    announcement.add("c");
    EXPECT_EQ(announcement.lastSeen(), "c");
}

TEST(Announcement, LinesGoBelowWithOneLineEnd) {
    EXPECT_EQ(linesBelow("", "b"), "b");
    EXPECT_EQ(linesBelow("a", ""), "a");
    EXPECT_EQ(linesBelow("a", "b"), "a\nb");
    EXPECT_EQ(linesBelow("Schedule for Today\nAnn\n", "b"), "Schedule for Today\nAnn\nb");
}
