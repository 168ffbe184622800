#pragma once

#include <QString>

// The help text that the Help window shows and prints: paragraphs separated by blank lines.
QString helpText();
