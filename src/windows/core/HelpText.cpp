/*
 * Holds the help as a fixed array of raw UTF-8 string literals and assembles the single text that
 * helpText returns. The array order is the reading order. Adding, removing or moving a paragraph
 * changes the help as shown and as printed, with nothing else to update.
 */
#include "windows/core/HelpText.h"

#include <QStringList>

namespace {
// One entry per paragraph, in the order a new user needs them, one a line. A paragraph that
// quotes a text ending in ")" has a delimiter of its own.
// clang-format off
const char* const kParagraphs[] = {
    R"(Tickora is here so that you never miss something important just because you forgot to check the calendar.  Tickora keeps your appointments and remembers birthdays and anniversaries for you, year after year.)",
    R"(When Tickora is launched, the Control Panel is displayed and a status icon (▼) is added to the system tray of your desktop's panel.  Everything Tickora tells you appears there or on top of the screen.)",
    R"(Note:  Some desktops fill the panel or hide tray icons.  If you cannot see ▼, click on the desktop, or remove icons from the panel (in the panel's settings) until there is room for it.)",
    R"(To enter a new appointment, complete the fields of the Control Panel: the year, month and day, the hour and minute with AM or PM, what the appointment is and a note if you wish.  Then click the "Add Reminder" button.)",
    R"(For birthdays and anniversaries, fill in only the "Month", "Day" and "What" fields, and if you like a very short "Note".  Leave the year empty and Tickora reminds you every year.  To be reminded early (for example to send a card), enter the month and day on which you want the alert, and write the real date into "What".)",
    R"(To pick a date from a calendar, click the "Calendar" button, or choose "Show Calendar." from the ▼ menu.  Choose a month and a year at the top, or step through the months with the small buttons below the days.  Clicking a date enters its year, month and day into the Control Panel's fields and closes the Calendar window.)",
    R"(To update a reminder, click its row in the list, change the fields, and click "Update Reminder".  The row shows the new values at once.)",
    R"(To delete a reminder, click its row in the list and click "Delete Reminder".  The reminder is removed from the list at once.)",
    R"(Three buttons delay the selected appointment by one Day, one Week or one Month.  The Month button adds a month when the day is 26 or less; the last and the next-to-last day of a month move to the matching days of the next month.)",
    R"(The "!" field holds the number of minutes, up to 999, by which the reminder is displayed before the appointment.  Leave it at 0 to be reminded at the very minute.)",
    R"(You can minimize the Control Panel with its window's minimize button, and bring it back through the taskbar or by choosing "Show Appointments." from the ▼ menu.  Check the "Auto Minimize" checkbox to have the Control Panel minimized at every launch.)",
    R"(Note:  Reminders are sorted by date, the earliest at the top, whenever one is added or updated.  The list scrolls to today's reminders by itself.)",
    R"(Daily Reminder:  The first time the computer is awakened each day, the day's schedule is flashed on top of the screen.  Choose "Thank You for the Reminder" from the ▼ menu to clear it, or "Print Today's Schedule" to print it.)",
    R"(Appointment Reminder:  When the date and time, less the "!" offset, match an appointment, its reminder is displayed on top of the screen and a sound is played.  The ▼ menu then offers "Thank You for the Reminder", "Remind me again in 5 minutes" and "Print details".)",
    R"(Future Appointments:  Choose "Print future Appointments" from the ▼ menu to print every appointment that is still to come.)",
    R"text(Birthdays and Anniversaries:  Choose "Print Birthdays and Anniversaries" from the ▼ menu to print the list, or to view it (choose "Print to File (PDF)" in the print dialog, then open the file it writes with your document viewer).)text",
    R"(Add Tickora to your desktop's startup applications (or put its launcher into ~/.config/autostart) and it starts after each start-up, so that no reminder is missed.)",
    R"(Your appointments, birthdays and anniversaries, the Control Panel's position and the Auto Minimize setting are saved and restored from one run of Tickora to the next.  There is nothing to save by hand.)",
    R"(This help can be printed with File > Print Help.  Every printed page carries its page number and the time and date of printing at its foot.)",
};
// clang-format on
}  // namespace

// Builds the text anew from kParagraphs on every call. Nothing is cached, and the result is the
// same each time.
QString helpText() {
    QStringList paragraphs;
    // The literals are written in UTF-8 and hold the non-ASCII ▼ symbol, so they must be read with
    // fromUtf8; a Latin-1 conversion would turn that symbol's bytes into several wrong characters.
    // Being raw strings, they also keep their quotation marks and the ~/.config/autostart path
    // without escapes. The loop runs over the array in declaration order.
    for (const char* paragraph : kParagraphs) paragraphs.append(QString::fromUtf8(paragraph));
    // The two line ends between paragraphs make the blank line that separates them. Nothing is
    // added after the last paragraph, so the text ends with its final sentence; the nineteen
    // paragraphs give eighteen separators.
    return paragraphs.join(QStringLiteral("\n\n"));
}
