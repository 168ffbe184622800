#include "panel/core/EditRules.h"

#include "platform/core/DayCount.h"
#include "platform/core/Text.h"

using text::equal;
using text::len;
using text::val;

namespace {

// A TAB or a line end in a cell would split the saved line; store a blank instead.
QString blankBreaks(QString s) {
    for (QChar& c : s) {
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    }
    return s;
}

EditOutcome fail(EditOutcome out, const char* message, int field, bool clear) {
    out.ok = false;
    out.message = QString::fromLatin1(message);
    out.clearField = clear ? field : -1;
    out.focusField = field;
    return out;
}

}  // namespace

EditOutcome checkReminder(const EntryTexts& typed, EditMode mode) {
    EditOutcome out;
    out.fields = typed;
    EntryTexts& f = out.fields;
    const double y = val(typed[kYear]);
    const bool yearGiven = !typed[kYear].isEmpty();
    const bool leap = daycount::isLeapYear(y);
    QString prompt = typed[kPrompt];

    if (yearGiven) {
        if (val(f[kYear]) < 8) return fail(out, "Year must be at least 8.", kYear, false);
        if (len(f[kYear]) == 1) f[kYear] = QStringLiteral("0") + f[kYear];
    }
    const double month = val(f[kMonth]);
    const double day = val(f[kDay]);
    if (month < 1 || month > 12) return fail(out, "Month must be 1 through 12.", kMonth, true);
    if (day < 1 || day > 31) return fail(out, "Day must be 1 through 31.", kDay, true);
    if (month == 2 && day > 28 && !leap) return fail(out, "Day must be 1 through 28.", kDay, true);
    if (month == 2 && day > 29 && leap) return fail(out, "Day must be 1 through 29.", kDay, true);
    if (yearGiven) {
        const double hour = val(f[kHour]);
        if (hour < 1 || hour > 12) return fail(out, "Hour must be 1 through 12.", kHour, true);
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
    if (yearGiven) {
        r[kYear] = f[kYear];
        r[kHour] = f[kHour];
        r[kMinute] = f[kMinute];
        r[kAmPm] = f[kAmPm];
        r[kPrompt] = prompt;
    }
    for (int c = kYear; c <= kPrompt; ++c) r[c] = blankBreaks(r[c]);
    r[kAnnounced] = QStringLiteral("False");
    r[kAlerted] = QStringLiteral("False");
    return out;
}
