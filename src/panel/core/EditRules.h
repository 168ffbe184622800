#pragma once

#include <QString>
#include <array>

#include "panel/core/ReminderList.h"

// The nine entry texts, indexed like cells 0 to 8 (kYear ... kPrompt).
using EntryTexts = std::array<QString, kPrompt + 1>;

// The add command stores "0" for a prompt worth nothing; update stores the prompt as typed.
enum class EditMode { Add, Update };

// What the entry checks make of the nine texts.
struct EditOutcome {
    bool ok = false;
    // On failure: the message, the field to empty (-1: none) and the field to focus.
    QString message;
    int clearField = -1;
    int focusField = -1;
    // The entry texts with what the checks wrote back (year "9" -> "09", minute "" -> "00",
    // "p" -> "PM"), on failure as far as the checks got.
    EntryTexts fields;
    // On success: the new or updated row, both flags "False".
    Reminder row;
};

// Runs the twelve entry checks in order; the first that fails ends them.
EditOutcome checkReminder(const EntryTexts& typed, EditMode mode);

// The first of the entry checks on a date that fails: its field and message.
struct DateFault {
    int field = -1;
    QString message;
    bool ok() const { return field < 0; }
};

// The first field of a date that is no real date, with the entry checks' message for it: a year
// that is no whole number, a month outside 1 to 12, a day outside its month (February's length
// by the year's leap value). For the delays, which move whatever year the fields hold.
DateFault realDateFault(const QString& year, const QString& month, const QString& day);
