/*
 * These are the entry checks for a reminder's nine texts and the row they produce. checkReminder
 * tests in a fixed order: the year, then the month and day, then (only when a year is typed) hour,
 * minute, AM/PM and prompt, and last the name. The first failure returns through fail with the
 * message, the field to empty and focus, and the texts as corrected so far. On success it copies
 * the cells, replaces tabs and line breaks with blanks, and clears both flags. realDateFault gives
 * the delays the same month and day checks, asking only digits of the year.
 */
#include "panel/core/EditRules.h"

#include <algorithm>
#include <utility>

#include "platform/core/DayCount.h"
#include "platform/core/Text.h"

using text::equal;
using text::len;
using text::str;
using text::val;

namespace {

// A TAB or a line end in a cell would split the saved line; store a blank instead.
QString blankBreaks(QString s) {
    for (QChar& c : s) {
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    }
    return s;
}

// The field is always focused but emptied only when clear is set, so a refused year or name stays
// for correcting while a refused month or hour is wiped.
EditOutcome fail(EditOutcome out, const QString& message, int field, bool clear) {
    out.ok = false;
    out.message = message;
    out.clearField = clear ? field : -1;
    out.focusField = field;
    return out;
}

EditOutcome fail(EditOutcome out, const char* message, int field, bool clear) {
    return fail(std::move(out), QString::fromLatin1(message), field, clear);
}

const QString kYearMessage = QStringLiteral("Year must be at least 8.");
const QString kMonthMessage = QStringLiteral("Month must be 1 through 12.");
const QString kDayMessage = QStringLiteral("Day must be 1 through 31.");

// An appointment's year: two digits from 08 on.
DateFault yearFault(const QString& year) {
    // Example: "7" fails here, while "9" passes and is padded to "09" by checkReminder.
    if (val(year) < 8) return {kYear, kYearMessage};
    return {};
}

// The month, then the day against the month's length (February's by the year's leap value).
DateFault monthDayFault(const QString& monthText, const QString& dayText, bool leap) {
    const double month = val(monthText);
    const double day = val(dayText);
    if (month < 1 || month > 12) return {kMonth, kMonthMessage};
    if (day < 1 || day > 31) return {kDay, kDayMessage};
    const int last = daycount::daysInMonth(static_cast<int>(month), leap);
    // A day within 1 to 31 but past its month's length gets the message naming that length, such
    // as 31 in a 30-day month.
    if (day > last) return {kDay, QStringLiteral("Day must be 1 through ") + str(last) + u'.'};
    return {};
}

}  // namespace

DateFault realDateFault(const QString& year, const QString& month, const QString& day) {
    // Blanks aside, digits only: what the fields' masks let through.
    const auto wholeNumber = [](const QString& s) {
        const QString t = s.trimmed();
        return !t.isEmpty() &&
               std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Any run of digits passes as a year, "07" included, unlike the entry check's lower bound of
    // 8.
    if (!wholeNumber(year)) return {kYear, kYearMessage};
    if (!wholeNumber(month)) return {kMonth, kMonthMessage};
    if (!wholeNumber(day)) return {kDay, kDayMessage};
    return monthDayFault(month, day, daycount::isLeapYear(val(year)));
}

EditOutcome checkReminder(const EntryTexts& typed, EditMode mode) {
    EditOutcome out;
    out.fields = typed;
    EntryTexts& f = out.fields;
    const double y = val(typed[kYear]);
    const bool yearGiven = !typed[kYear].isEmpty();
    const bool leap = daycount::isLeapYear(y);
    QString prompt = typed[kPrompt];

    if (yearGiven) {
        const DateFault fault = yearFault(f[kYear]);
        if (!fault.ok()) return fail(out, fault.message, kYear, false);
        if (len(f[kYear]) == 1) f[kYear] = QStringLiteral("0") + f[kYear];
    }
    const DateFault fault = monthDayFault(f[kMonth], f[kDay], leap);
    if (!fault.ok()) return fail(out, fault.message, fault.field, true);
    if (yearGiven) {
        const double hour = val(f[kHour]);
        if (hour < 1 || hour > 12) return fail(out, "Hour must be 1 through 12.", kHour, true);
        // An empty minute becomes "00", and a single digit gets a leading zero below, so "5" is
        // stored as "05".
        if (f[kMinute].isEmpty()) {
            f[kMinute] = QStringLiteral("00");
        } else {
            const double minute = val(f[kMinute]);
            if (minute < 0 || minute > 59)
                return fail(out, "Minute must be 0 through 59.", kMinute, true);
        }
        if (len(f[kMinute]) == 1) f[kMinute] = QStringLiteral("0") + f[kMinute];
        const QString& ampm = f[kAmPm];
        if (equal(ampm, QStringLiteral("A")) || equal(ampm, QStringLiteral("AM"))) {
            f[kAmPm] = QStringLiteral("AM");
        } else if (equal(ampm, QStringLiteral("P")) || equal(ampm, QStringLiteral("PM"))) {
            f[kAmPm] = QStringLiteral("PM");
        } else {
            return fail(out, "AM or PM?", kAmPm, true);
        }
        const double warning = val(f[kPrompt]);
        // Zero passes, and so does 1 to 999; 1000 or -5 is refused and emptied.
        if (warning != 0 && (warning < 0 || warning > 999))
            return fail(out, "The prompt must be 0 through 999 (in minutes).", kPrompt, true);
        // Only add stores the "0"; update keeps the text as typed.
        if (warning == 0 && mode == EditMode::Add) prompt = QStringLiteral("0");
    }
    if (f[kWhat].isEmpty()) return fail(out, "Please give this a name.", kWhat, false);

    out.ok = true;
    Reminder& r = out.row;
    r[kMonth] = f[kMonth];
    r[kDay] = f[kDay];
    r[kWhat] = f[kWhat];
    r[kNote] = f[kNote];
    // Without a year, only month, day, name and note are written here, and the time and prompt
    // cells are not set.
    if (yearGiven) {
        r[kYear] = f[kYear];
        r[kHour] = f[kHour];
        r[kMinute] = f[kMinute];
        r[kAmPm] = f[kAmPm];
        r[kPrompt] = prompt;
    }
    for (int c = kYear; c <= kPrompt; ++c) r[c] = blankBreaks(r[c]);
    // Both flags start as "False", the only text the engine counts as clear, so an added or
    // updated reminder is listed and alerted anew.
    r[kAnnounced] = QStringLiteral("False");
    r[kAlerted] = QStringLiteral("False");
    return out;
}
