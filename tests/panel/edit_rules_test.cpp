/*
 * Tests checkReminder and realDateFault through tables of typed entry texts. Each case gives the
 * nine field texts and the expected result: the message, the field cleared and focused, and the
 * fields as written back, or the row cells an accepted entry becomes. The failing cases also fix
 * the order of the checks: year, month, day, hour, minute, AM/PM, prompt, then the name. A row
 * with an empty year skips every time check.
 */
#include <gtest/gtest.h>

#include "panel/core/EditRules.h"

namespace {

// The nine entry texts in field order: year, month, day, hour, minute, AM/PM, what, note, prompt.
struct Typed {
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    const char* minute;
    const char* ampm;
    const char* what;
    const char* note;
    const char* prompt;

    // Index i of the array becomes entry i, so the members must stay listed in field order, from
    // kYear to kPrompt.
    EntryTexts texts() const {
        const char* all[] = {year, month, day, hour, minute, ampm, what, note, prompt};
        EntryTexts t;
        for (int i = 0; i < static_cast<int>(t.size()); ++i) t[i] = QString::fromUtf8(all[i]);
        return t;
    }
};

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Joins the texts with "|" into one std::string. A mismatch in any field then shows as one
// readable line, and comparing two joined strings compares every field at once.
std::string show(const EntryTexts& t) {
    QStringList parts;
    for (const QString& s : t) parts << s;
    return parts.join(QLatin1Char('|')).toStdString();
}

// Means no field in clearField and focusField, and no fault in realDateFault's field.
constexpr int kNone = -1;

}  // namespace

TEST(EditRules, EachFailingStepReportsItsMessageAndField) {
    struct Case {
        Typed typed;
        const char* message;
        // clear and focus are field indices or kNone. Year and name faults only focus their field;
        // every other fault also clears it.
        int clear;
        int focus;
        // What the year, minute and AM/PM fields show once the message is up.
        const char* yearShown;
        const char* minuteShown;
        const char* ampmShown;
    } cases[] = {
        // A year before 08 keeps its text and is only focused.
        {{"7", "5", "5", "3", "", "a", "x", "", ""},
         "Year must be at least 8.",
         kNone,
         kYear,
         "7",
         "",
         "a"},
        {{"0", "5", "5", "3", "", "a", "x", "", ""},
         "Year must be at least 8.",
         kNone,
         kYear,
         "0",
         "",
         "a"},
        // A single-digit year gets its zero before a later check fails.
        {{"9", "13", "5", "3", "", "a", "x", "", ""},
         "Month must be 1 through 12.",
         kMonth,
         kMonth,
         "09",
         "",
         "a"},
        {{"", "", "5", "", "", "", "x", "", ""},
         "Month must be 1 through 12.",
         kMonth,
         kMonth,
         "",
         "",
         ""},
        {{"", "0", "5", "", "", "", "x", "", ""},
         "Month must be 1 through 12.",
         kMonth,
         kMonth,
         "",
         "",
         ""},
        {{"", "5", "32", "", "", "", "x", "", ""},
         "Day must be 1 through 31.",
         kDay,
         kDay,
         "",
         "",
         ""},
        {{"", "5", "", "", "", "", "x", "", ""},
         "Day must be 1 through 31.",
         kDay,
         kDay,
         "",
         "",
         ""},
        // February: the two-digit year decides; a yearly event counts as leap.
        {{"25", "2", "29", "3", "", "a", "x", "", ""},
         "Day must be 1 through 28.",
         kDay,
         kDay,
         "25",
         "",
         "a"},
        {{"24", "2", "30", "3", "", "a", "x", "", ""},
         "Day must be 1 through 29.",
         kDay,
         kDay,
         "24",
         "",
         "a"},
        {{"", "2", "30", "", "", "", "x", "", ""},
         "Day must be 1 through 29.",
         kDay,
         kDay,
         "",
         "",
         ""},
        // Thirty-day months, for both kinds of row.
        {{"26", "4", "31", "3", "", "a", "x", "", ""},
         "Day must be 1 through 30.",
         kDay,
         kDay,
         "26",
         "",
         "a"},
        {{"8", "11", "31", "3", "", "a", "x", "", ""},
         "Day must be 1 through 30.",
         kDay,
         kDay,
         "08",
         "",
         "a"},
        {{"", "6", "31", "", "", "", "x", "", ""},
         "Day must be 1 through 30.",
         kDay,
         kDay,
         "",
         "",
         ""},
        {{"26", "5", "5", "13", "", "a", "x", "", ""},
         "Hour must be 1 through 12.",
         kHour,
         kHour,
         "26",
         "",
         "a"},
        {{"26", "5", "5", "", "", "a", "x", "", ""},
         "Hour must be 1 through 12.",
         kHour,
         kHour,
         "26",
         "",
         "a"},
        {{"26", "5", "5", "0", "", "a", "x", "", ""},
         "Hour must be 1 through 12.",
         kHour,
         kHour,
         "26",
         "",
         "a"},
        {{"26", "5", "5", "3", "60", "a", "x", "", ""},
         "Minute must be 0 through 59.",
         kMinute,
         kMinute,
         "26",
         "60",
         "a"},
        {{"26", "5", "5", "3", "-1", "a", "x", "", ""},
         "Minute must be 0 through 59.",
         kMinute,
         kMinute,
         "26",
         "-1",
         "a"},
        // The minute's forms are written before AM/PM is looked at.
        {{"26", "5", "5", "3", "", "x", "x", "", ""}, "AM or PM?", kAmPm, kAmPm, "26", "00", "x"},
        {{"26", "5", "5", "3", "5", "", "x", "", ""}, "AM or PM?", kAmPm, kAmPm, "26", "05", ""},
        {{"26", "5", "5", "3", "5", "ap", "x", "", ""},
         "AM or PM?",
         kAmPm,
         kAmPm,
         "26",
         "05",
         "ap"},
        {{"26", "5", "5", "3", "5", "p", "x", "", "1000"},
         "The prompt must be 0 through 999 (in minutes).",
         kPrompt,
         kPrompt,
         "26",
         "05",
         "PM"},
        {{"26", "5", "5", "3", "5", "p", "x", "", "-5"},
         "The prompt must be 0 through 999 (in minutes).",
         kPrompt,
         kPrompt,
         "26",
         "05",
         "PM"},
        // A missing name keeps its field, which is only focused.
        {{"8", "5", "5", "3", "", "P", "", "n", ""},
         "Please give this a name.",
         kNone,
         kWhat,
         "08",
         "00",
         "PM"},
        {{"", "5", "5", "", "", "", "", "n", ""},
         "Please give this a name.",
         kNone,
         kWhat,
         "",
         "",
         ""},
        // Several faults: only the first in the checks' order counts.
        {{"26", "5", "5", "13", "", "a", "", "", ""},
         "Hour must be 1 through 12.",
         kHour,
         kHour,
         "26",
         "",
         "a"},
        {{"7", "13", "40", "13", "99", "x", "", "", "5000"},
         "Year must be at least 8.",
         kNone,
         kYear,
         "7",
         "99",
         "x"},
        {{"", "2", "29", "99", "99", "x", "", "", "5000"},
         "Please give this a name.",
         kNone,
         kWhat,
         "",
         "99",
         "x"},
    };
    // Every case runs in both modes with the same expectations, so the checks and the rewriting of
    // fields must not depend on whether the entry adds or updates a reminder.
    for (const EditMode mode : {EditMode::Add, EditMode::Update}) {
        for (const Case& c : cases) {
            const EntryTexts typed = c.typed.texts();
            const EditOutcome out = checkReminder(typed, mode);
            SCOPED_TRACE(show(typed));
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.message, q(c.message));
            EXPECT_EQ(out.clearField, c.clear);
            EXPECT_EQ(out.focusField, c.focus);
            // Only the year, minute and AM/PM fields may differ from what was typed. The other six
            // must come back unchanged, which the joined comparison checks.
            EntryTexts shown = typed;
            shown[kYear] = q(c.yearShown);
            shown[kMinute] = q(c.minuteShown);
            shown[kAmPm] = q(c.ampmShown);
            EXPECT_EQ(show(out.fields), show(shown));
        }
    }
}

TEST(EditRules, AcceptedReminderBecomesRowCells) {
    struct Case {
        Typed typed;
        EditMode mode;
        // Cells 0 to 8; both flags are always "False".
        Typed row;
    } cases[] = {
        {{"8", "3", "4", "5", "", "p", "Dentist", "bring card", "15"},
         EditMode::Add,
         {"08", "3", "4", "5", "00", "PM", "Dentist", "bring card", "15"}},
        {{"99", "03", "04", "12", "7", "a", "x", "", "1"},
         EditMode::Add,
         {"99", "03", "04", "12", "07", "AM", "x", "", "1"}},
        {{"26", "12", "31", "1", "59", "Am", "x", "", "999"},
         EditMode::Update,
         {"26", "12", "31", "1", "59", "AM", "x", "", "999"}},
        {{"26", "1", "1", "1", "0", "pM", "x", "", "0"},
         EditMode::Update,
         {"26", "1", "1", "1", "00", "PM", "x", "", "0"}},
        {{"26", "1", "1", "1", "00", "AM", "x", "", ""},
         EditMode::Update,
         {"26", "1", "1", "1", "00", "AM", "x", "", ""}},
        // Leap years on two digits; each month's own length.
        {{"24", "2", "29", "9", "30", "a", "x", "", ""},
         EditMode::Add,
         {"24", "2", "29", "9", "30", "AM", "x", "", "0"}},
        {{"26", "4", "30", "9", "30", "a", "x", "", ""},
         EditMode::Add,
         {"26", "4", "30", "9", "30", "AM", "x", "", "0"}},
        {{"26", "2", "28", "9", "30", "a", "x", "", ""},
         EditMode::Add,
         {"26", "2", "28", "9", "30", "AM", "x", "", "0"}},
        // Yearly events: the time fields are neither checked nor stored.
        {{"", "2", "29", "99", "77", "x", "Mum", "cake", "5000"},
         EditMode::Add,
         {"", "2", "29", "", "", "", "Mum", "cake", ""}},
        {{"", "4", "30", "3", "5", "p", "Wedding", "", "10"},
         EditMode::Update,
         {"", "4", "30", "", "", "", "Wedding", "", ""}},
    };
    for (const Case& c : cases) {
        const EntryTexts typed = c.typed.texts();
        SCOPED_TRACE(show(typed));
        const EditOutcome out = checkReminder(typed, c.mode);
        // A refused case prints its message, which names the check that failed.
        ASSERT_TRUE(out.ok) << out.message.toStdString();
        const EntryTexts expected = c.row.texts();
        // Cells 0 to 8 are compared one by one. An accepted row pads a one-digit year and minute
        // ("8" to "08", "7" to "07", "" or "0" to "00") and writes AM or PM in capitals from any
        // letter case. It keeps the month and day as typed, "03" included.
        for (int cell = kYear; cell <= kPrompt; ++cell)
            EXPECT_EQ(out.row[cell], expected[cell]) << "cell " << cell;
        // Both flag cells start as "False" in every accepted row, yearly or not.
        EXPECT_EQ(out.row[kAnnounced], q("False"));
        EXPECT_EQ(out.row[kAlerted], q("False"));
    }
}

TEST(EditRules, AddStoresZeroForAnEmptyPromptUpdateStoresItAsTyped) {
    struct Case {
        const char* prompt;
        const char* added;
        const char* updated;
    } cases[] = {
        {"", "0", ""}, {"0", "0", "0"}, {"00", "0", "00"}, {"05", "05", "05"}, {"000", "0", "000"}};
    for (const Case& c : cases) {
        // The other fields make a valid timed entry, so only the prompt varies.
        Typed typed{"26", "6", "1", "9", "15", "a", "x", "", c.prompt};
        const EditOutcome added = checkReminder(typed.texts(), EditMode::Add);
        const EditOutcome updated = checkReminder(typed.texts(), EditMode::Update);
        ASSERT_TRUE(added.ok);
        ASSERT_TRUE(updated.ok);
        // Add writes "0" for an empty prompt and for one made only of zeros, "00" and "000"
        // included, but keeps "05" with its zero. Update stores the text unchanged.
        EXPECT_EQ(added.row[kPrompt], q(c.added)) << c.prompt;
        EXPECT_EQ(updated.row[kPrompt], q(c.updated)) << c.prompt;
        // The field itself keeps what was typed.
        EXPECT_EQ(added.fields[kPrompt], q(c.prompt));
    }
}

TEST(EditRules, TabsAndLineEndsAreStoredAsBlanks) {
    for (const EditMode mode : {EditMode::Add, EditMode::Update}) {
        Typed typed{"26", "6", "1", "9", "15", "a", "Call\tBob", "line one\nline two\r\nend", "5"};
        const EditOutcome out = checkReminder(typed.texts(), mode);
        ASSERT_TRUE(out.ok);
        EXPECT_EQ(out.row[kWhat], q("Call Bob"));
        // Each TAB, LF and CR becomes one blank, so the "\r\n" leaves two blanks between "two" and
        // "end".
        EXPECT_EQ(out.row[kNote], q("line one line two  end"));
        // A name of a TAB alone is a name; it is stored as a blank.
        Typed tabName{"", "6", "1", "", "", "", "\t", "", ""};
        // A name that is a single TAB passes the name check, so that check does not trim the text.
        const EditOutcome yearly = checkReminder(tabName.texts(), mode);
        ASSERT_TRUE(yearly.ok);
        EXPECT_EQ(yearly.row[kWhat], q(" "));
    }
}

// What a delay checks before it moves a date: that the fields hold a real date, whatever its
// year; the entry checks' messages.
TEST(EditRules, RealDateFaults) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        int field;
        const char* message;
    } cases[] = {
        // Years before 08 are years.
        {"07", "12", "31", kNone, ""},
        {"0", "1", "1", kNone, ""},
        {"08", "2", "29", kNone, ""},
        {"28", "2", "29", kNone, ""},
        {" 26", "05", "05 ", kNone, ""},
        // No number.
        {"", "12", "31", kYear, "Year must be at least 8."},
        {"2x", "12", "31", kYear, "Year must be at least 8."},
        {"", "", "", kYear, "Year must be at least 8."},
        {"26", "", "1", kMonth, "Month must be 1 through 12."},
        {"26", "1x", "1", kMonth, "Month must be 1 through 12."},
        {"26", "1", "", kDay, "Day must be 1 through 31."},
        // A month outside the year, a day outside its month.
        {"26", "0", "1", kMonth, "Month must be 1 through 12."},
        {"26", "13", "1", kMonth, "Month must be 1 through 12."},
        {"26", "5", "0", kDay, "Day must be 1 through 31."},
        {"26", "5", "32", kDay, "Day must be 1 through 31."},
        {"26", "9", "31", kDay, "Day must be 1 through 30."},
        {"07", "2", "29", kDay, "Day must be 1 through 28."},
        {"24", "2", "30", kDay, "Day must be 1 through 29."},
    };
    for (const Case& c : cases) {
        // realDateFault reads only the three date texts. The year needs a number but has no
        // minimum, and blanks around a number are allowed. February's length follows the two-digit
        // year: "07" allows 28 days, while "08", "24" and "28" allow 29.
        const DateFault fault = realDateFault(q(c.year), q(c.month), q(c.day));
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
        // A text that is not a number, such as "2x" or an empty field, faults with that field's
        // usual message. So an empty year reports "Year must be at least 8." even though no
        // minimum applies here.
        EXPECT_EQ(fault.field, c.field);
        // ok() must agree with field: it is true exactly when field is kNone, and then the message
        // is empty.
        EXPECT_EQ(fault.ok(), c.field == kNone);
        EXPECT_EQ(fault.message, q(c.message));
    }
}
