#pragma once

#include <QString>
#include <vector>

#include "panel/core/ReminderList.h"

class QTextEdit;

// The printed reports of the reminder list.
enum class Report { Today, Future, Birthdays };

// Builds the report from the rows into scratch (the run's alertText) and, when there are rows,
// into the text area; then prints the area through the print dialog, or says that there is
// nothing to print.
void printReport(Report report, const std::vector<Reminder>& rows, QString& scratch,
                 QTextEdit& area);
