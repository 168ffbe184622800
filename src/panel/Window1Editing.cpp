#include <QLineEdit>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "panel/core/DelayRules.h"
#include "panel/core/EditRules.h"
#include "platform/Ui.h"

namespace {

EntryTexts readEntryFields(const Window1& w) {
    EntryTexts texts;
    const QList<QLineEdit*> fields = w.entryFields();
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) texts[c] = fields[c]->text();
    return texts;
}

// Shows what the checks wrote back (the year's and minute's leading zero, "AM"/"PM"),
// then reports a failed check on its field.
bool applyChecks(Window1& w, const EditOutcome& out) {
    const QList<QLineEdit*> fields = w.entryFields();
    for (int c = 0; c < static_cast<int>(out.fields.size()); ++c) {
        if (fields[c]->text() != out.fields[c]) fields[c]->setText(out.fields[c]);
    }
    if (out.ok) return true;
    ui().msgBox(out.message);
    if (out.clearField >= 0) fields[out.clearField]->clear();
    if (out.focusField >= 0) fields[out.focusField]->setFocus();
    return false;
}

// Cell order of a new or changed row: the date, then the time and warning, then the texts
// and flags.
void writeRow(ReminderList& rows, int at, const Reminder& r) {
    for (int c :
         {kYear, kMonth, kDay, kHour, kMinute, kAmPm, kPrompt, kWhat, kNote, kAnnounced, kAlerted})
        rows.setCell(at, c, r[c]);
}

// The selected row, or -1 after saying what to do first.
int selectedRowOrSay(Window1& w, const char* firstDoThis) {
    const int row = w.listView->selectedRow();
    if (row == -1) ui().msgBox(QString::fromLatin1(firstDoThis));
    return row;
}

// The selected appointment's row, or -1 after telling why there is nothing to delay. The date
// moved is the one the fields hold: fields that hold no real date are refused with the entry
// checks' message, and left as they are. Any year is a year: "07" moves as well as "26".
int rowToDelay(Window1& w) {
    const int row = selectedRowOrSay(w, "First, select a reminder!");
    if (row == -1) return -1;
    if (w.reminders().cell(row, kYear).isEmpty()) {
        ui().msgBox(QStringLiteral("You cannot delay a Birthday or Anniversary!"));
        return -1;
    }
    const DateFault fault =
        realDateFault(w.yearField->text(), w.monthField->text(), w.dayField->text());
    if (!fault.ok()) {
        ui().msgBox(fault.message);
        w.entryFields()[fault.field]->setFocus();
        return -1;
    }
    return row;
}

}  // namespace

void Window1::addReminder() {
    const EditOutcome out = checkReminder(readEntryFields(*this), EditMode::Add);
    if (!applyChecks(*this, out)) return;
    Reminder blank;
    blank[kYear] = QStringLiteral(" ");
    const int at = m_rows.appendRow(blank);
    writeRow(m_rows, at, out.row);
    finishEdit(Reorder::Yes, FocusYear::Yes);
}

void Window1::updateReminder() {
    const int row = selectedRowOrSay(*this, "First, click on a row to update.");
    if (row == -1) return;
    const EditOutcome out = checkReminder(readEntryFields(*this), EditMode::Update);
    if (!applyChecks(*this, out)) return;
    writeRow(m_rows, row, out.row);
    finishEdit(Reorder::Yes, FocusYear::No);
}

void Window1::deleteReminder() {
    const int row = selectedRowOrSay(*this, "First, select a reminder!");
    if (row == -1) return;
    m_rows.removeAt(row);
    finishEdit(Reorder::No, FocusYear::No);
}

void Window1::delayOneDay() {
    delayBy(1);
}

void Window1::delayOneWeek() {
    delayBy(7);
}

void Window1::delayBy(int days) {
    const int row = rowToDelay(*this);
    if (row < 0) return;
    const DelayedDate moved =
        delayByDays(yearField->text(), monthField->text(), dayField->text(), days);
    m_rows.setCell(row, kYear, moved.year);
    m_rows.setCell(row, kMonth, moved.month);
    m_rows.setCell(row, kDay, moved.day);
    finishEdit(Reorder::Yes, FocusYear::Yes);
}

void Window1::delayOneMonth() {
    const int row = rowToDelay(*this);
    if (row < 0) return;
    const DelayedDate moved = delayByMonth(yearField->text(), monthField->text(), dayField->text());
    monthField->setText(moved.month);
    dayField->setText(moved.day);
    yearField->setText(moved.year);
    m_rows.setCell(row, kYear, yearField->text());
    m_rows.setCell(row, kMonth, monthField->text());
    m_rows.setCell(row, kDay, dayField->text());
    finishEdit(Reorder::Yes, FocusYear::Yes);
}

// What every add, update, delete and delay that went through ends with. The list's row count
// may have changed, so the "!" heading follows; then the file is rewritten.
void Window1::finishEdit(Reorder reorder, FocusYear focus) {
    clearEntryFields();
    listView->setSelectedRow(-1);
    if (reorder == Reorder::Yes) sortRows();
    titlePosition();
    scrollToToday();
    listView->refresh();
    if (focus == FocusYear::Yes) yearField->setFocus();
    emit remindersChanged();
}
