#pragma once

#include <QString>
#include <vector>

#include "panel/core/ReminderList.h"

class QTextEdit;

// The printed reports of the reminder list.
enum class Report { Today, Future, Birthdays };

// Builds the report from the rows into the text area when there are rows, then prints the area
// through the print dialog, or says that there is nothing to print. The announcement is left
// alone: a report is its own text.
void printReport(Report report, const std::vector<Reminder>& rows, QTextEdit& area);
