#include "windows/Reports.h"

#include <QTextEdit>

#include "panel/Window1.h"
#include "platform/Printing.h"
#include "platform/Ui.h"
#include "shell/ReminderModule.h"
#include "windows/core/Reports.h"

namespace {
// Reports are drawn in blocks of the assumed 648-point page less the margins.
constexpr qreal kReportBlockHeight = 600;

// Leaves the report in alertText, and in reportArea when the list has rows.
template <typename Build>
void buildInto(Window1& panel, Build build) {
    const Date now;
    panel.reportArea->clear();
    ReminderModule::alertText = build(panel.reminders().rows(), now);
    if (panel.reminders().count() > 0) panel.reportArea->setPlainText(ReminderModule::alertText);
}

template <typename Build>
void printReport(Build build, const QString& nothingToPrint) {
    Window1& panel = *window1Instance();
    buildInto(panel, build);
    if (panel.reportArea->toPlainText().isEmpty()) {
        ui().msgBox(nothingToPrint);
        return;
    }
    printTextArea(*panel.reportArea, kReportBlockHeight);
}
}  // namespace

void printToday() {
    printReport(buildToday, QStringLiteral("You have no appointments today."));
}

void printFuture() {
    printReport(buildFuture, QStringLiteral("There are no details right now to print."));
}

void printBirthdays() {
    printReport([](const std::vector<Reminder>& rows, const Date&) { return buildBirthdays(rows); },
                QStringLiteral("There are no Birthdays or Anniversaries to print."));
}
