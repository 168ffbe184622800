#include <QLineEdit>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "panel/core/DelayRules.h"
#include "panel/core/EditRules.h"
#include "platform/Ui.h"
#include "shell/ReminderFile.h"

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

void clearInOrder(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* f : fields) f->clear();
}

// The selected appointment's row, or -1 after telling why there is nothing to delay.
int rowToDelay(Window1& w) {
    const int row = w.LB1->ListIndex();
    if (row == -1) {
        ui().msgBox(QStringLiteral("First, select a reminder!"));
        return -1;
    }
    if (w.Rows().Cell(row, kYear).isEmpty()) {
        ui().msgBox(QStringLiteral("You cannot delay a Birthday or Anniversary!"));
        return -1;
    }
    return row;
}

void finishDelay(Window1& w) {
    clearInOrder({w.RYr, w.RMon, w.RDay, w.RHr, w.RMin, w.RAMPM, w.RWhat, w.RNote, w.RPrompt});
    w.sortRows();
    w.titlePosition();
    w.LB1->setListIndex(-1);
    w.scrollToToday();
    w.LB1->Refresh();
    w.RYr->setFocus();
    saveReminders();
}

}  // namespace

void Window1::RAdd_Action() {
    const EditOutcome out = checkReminder(readEntryFields(*this), EditMode::Add);
    if (!applyChecks(*this, out)) return;
    Reminder blank;
    blank[kYear] = QStringLiteral(" ");
    const int at = m_rows.AddRow(blank);
    writeRow(m_rows, at, out.row);
    clearInOrder({RYr, RMon, RDay, RHr, RMin, RAMPM, RWhat, RNote, RPrompt});
    LB1->setListIndex(-1);
    sortRows();
    titlePosition();
    scrollToToday();
    LB1->Refresh();
    RYr->setFocus();
    saveReminders();
}

void Window1::RUpdate_Action() {
    const int row = LB1->ListIndex();
    if (row == -1) {
        ui().msgBox(QStringLiteral("First, click on a row to update."));
        return;
    }
    const EditOutcome out = checkReminder(readEntryFields(*this), EditMode::Update);
    if (!applyChecks(*this, out)) return;
    writeRow(m_rows, row, out.row);
    clearInOrder({RYr, RMon, RDay, RHr, RMin, RAMPM, RWhat, RNote, RPrompt});
    LB1->setListIndex(-1);
    sortRows();
    scrollToToday();
    LB1->Refresh();
    saveReminders();
}

void Window1::RDelete_Action() {
    const int row = LB1->ListIndex();
    if (row == -1) {
        ui().msgBox(QStringLiteral("First, select a reminder!"));
        return;
    }
    m_rows.RemoveRow(row);
    clearInOrder({RYr, RMon, RDay, RHr, RAMPM, RMin, RPrompt, RWhat, RNote});
    titlePosition();
    LB1->setListIndex(-1);
    scrollToToday();
    LB1->Refresh();
    saveReminders();
}

void Window1::B1Day_Action() {
    delayBy(1);
}

void Window1::B1Wk_Action() {
    delayBy(7);
}

void Window1::delayBy(int days) {
    const int row = rowToDelay(*this);
    if (row < 0) return;
    const DelayedDate moved = delayByDays(RYr->text(), RMon->text(), RDay->text(), days);
    m_rows.setCell(row, kYear, moved.year);
    m_rows.setCell(row, kMonth, moved.month);
    m_rows.setCell(row, kDay, moved.day);
    finishDelay(*this);
}

void Window1::B1Mon_Action() {
    const int row = rowToDelay(*this);
    if (row < 0) return;
    const MonthDelay moved = delayByMonth(RYr->text(), RMon->text(), RDay->text());
    RMon->setText(moved.date.month);
    RDay->setText(moved.date.day);
    RYr->setText(moved.date.year);
    m_rows.setCell(row, kYear, RYr->text());
    m_rows.setCell(row, kMonth, RMon->text());
    m_rows.setCell(row, kDay, RDay->text());
    finishDelay(*this);
}
