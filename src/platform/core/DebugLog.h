#pragma once

#include <QString>

// One line on standard error, the program's only diagnostic output.
void debugLog(const QString& line);
