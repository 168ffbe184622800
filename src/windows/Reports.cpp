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

// Leaves the report in alertText, and in EditField2 when the list has rows.
template <typename Build>
void buildInto(Window1& panel, Build build) {
    const Date now;
    panel.EditField2->clear();
    ReminderModule::alertText = build(panel.Rows().rows(), now);
    if (panel.Rows().ListCount() > 0) panel.EditField2->setPlainText(ReminderModule::alertText);
}

template <typename Build>
void printReport(Build build, const QString& nothingToPrint) {
    Window1& panel = *window1Instance();
    buildInto(panel, build);
    if (panel.EditField2->toPlainText().isEmpty()) {
        ui().msgBox(nothingToPrint);
        return;
    }
    printTextArea(*panel.EditField2, kReportBlockHeight);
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
