/*
 * Formats the three report texts as plain strings. Each builder starts from header's title and
 * blank line, walks the rows once in the order given, and appends one line for each row its date
 * test keeps. twoDigit pads single-character cells.
 */
#include "windows/core/Reports.h"

namespace {
const QString kEol = QStringLiteral("\n");
const QString kDash = QStringLiteral(" - ");

QString header(const QString& title) {
    return title + kEol + kEol;
}
}  // namespace

QString twoDigit(const QString& cell) {
    // Only the length is checked, so "" and "123" come back unchanged.
    return cell.size() == 1 ? QStringLiteral("0") + cell : cell;
}

QString buildToday(const std::vector<Reminder>& rows, const Date& now) {
    QString report = header(QStringLiteral("Schedule For Today:"));
    for (const Reminder& r : rows) {
        const bool yearly = isYearlyEvent(r);
        // A yearly event is placed in the current year, so only its month and day decide. Other
        // rows read the year cell as years after 2000, so "26" gives 2026.
        const int year = yearly ? now.year() : 2000 + cellNumber(r[kYear]);
        // Built as a date so that impossible days fall where the calendar puts them.
        const Date day(year, cellNumber(r[kMonth]), cellNumber(r[kDay]));
        // The time cells are not compared, so an appointment earlier today still appears.
        if (day.year() != now.year() || day.month() != now.month() || day.day() != now.day())
            continue;
        if (yearly)
            report += r[kWhat];
        else
            report += twoDigit(r[kHour]) + QStringLiteral(":") + twoDigit(r[kMinute]) +
                      QStringLiteral(" ") + r[kAmPm] + kDash + r[kWhat] + kDash + r[kNote];
        report += kEol;
    }
    return report;
}

QString buildFuture(const std::vector<Reminder>& rows, const Date& now) {
    QString report = header(QStringLiteral("Future Appointments:"));
    const double current = now.totalSeconds();
    for (const Reminder& r : rows) {
        // Same seconds as now, so the comparison works to the minute. An empty year is 2000,
        // which keeps yearly events out.
        const Date moment(2000 + cellNumber(r[kYear]), cellNumber(r[kMonth]), cellNumber(r[kDay]),
                          hour24OtherTextAsTyped(r), cellNumber(r[kMinute]), now.second());
        // Keeps only rows strictly later than now. A row at the current minute has the same
        // seconds as now and is left out.
        if (!(current < moment.totalSeconds())) continue;
        report += twoDigit(r[kMonth]) + QStringLiteral("-") + twoDigit(r[kDay]) +
                  QStringLiteral("-") + twoDigit(r[kYear]) + QStringLiteral(" at ") +
                  twoDigit(r[kHour]) + QStringLiteral(":") + r[kMinute] + QStringLiteral(" ") +
                  r[kAmPm] + kDash + r[kWhat] + kDash + r[kNote] + kEol;
    }
    return report;
}

QString buildBirthdays(const std::vector<Reminder>& rows) {
    QString report = header(QStringLiteral("Birthdays and Anniversaries"));
    for (const Reminder& r : rows) {
        // Rows that are not yearly events are skipped. The rest appear in list order, not sorted
        // by date.
        if (!isYearlyEvent(r)) continue;
        report += twoDigit(r[kMonth]) + QStringLiteral("-") + twoDigit(r[kDay]) +
                  QStringLiteral("   ") + r[kWhat];
        if (!r[kNote].isEmpty()) report += QStringLiteral(" : ") + r[kNote];
        report += kEol;
    }
    return report;
}
