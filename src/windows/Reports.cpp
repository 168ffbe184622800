/*
 * Builds a report's text into a text area and prints it, or says why nothing is printed.
 */
#include "windows/Reports.h"

#include <QTextEdit>

#include "platform/Printing.h"
#include "platform/Ui.h"
#include "platform/core/Date.h"
#include "windows/core/Reports.h"

namespace {
// Reports are drawn in blocks of the assumed 648-point page less the margins.
constexpr qreal kReportBlockHeight = 600;

QString build(Report report, const std::vector<Reminder>& rows, const Date& now) {
    switch (report) {
        case Report::Today:
            return buildToday(rows, now);
        case Report::Future:
            return buildFuture(rows, now);
        case Report::Birthdays:
            break;
    }
    // Birthdays, and any value outside the switch, build the birthday report.
    return buildBirthdays(rows);
}

QString nothingToPrint(Report report) {
    switch (report) {
        case Report::Today:
            return QStringLiteral("You have no appointments today.");
        case Report::Future:
            return QStringLiteral("There are no details right now to print.");
        case Report::Birthdays:
            break;
    }
    return QStringLiteral("There are no Birthdays or Anniversaries to print.");
}
}  // namespace

void printReport(Report report, const std::vector<Reminder>& rows, QTextEdit& area) {
    // The area is cleared first, so an empty row list and a report that builds to no text both end
    // at the message. A default Date is passed once as the moment to report from.
    area.clear();
    if (!rows.empty()) area.setPlainText(build(report, rows, Date()));
    if (area.toPlainText().isEmpty()) {
        ui().msgBox(nothingToPrint(report));
        return;
    }
    printTextArea(area, kReportBlockHeight);
}
