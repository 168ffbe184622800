#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QComboBox;
class QLabel;

// Whether the label's whole text, laid out as the label lays it out and measured in the label's
// own font, shows within a label of `size` (its present size when none is given).
bool textFits(const QLabel* label, QSize size = QSize());
// Why a label's text does not fit: its name, text and measures, for a failure message.
QString fitReport(const QLabel* label);
// Where the label's text stands, in its parent's coordinates.
QRect textArea(const QLabel* label);
// The pixels the label's text paints (not its lines' full height), in its parent's coordinates.
QRect inkArea(const QLabel* label);
// The room the style gives a pop-up menu's chosen row: its text field, less the pixel the text
// keeps from each side.
QRect popupTextRoom(const QComboBox* box);
// Whether the row's text, in the pop-up menu's own font, fits that room.
bool popupRowFits(const QComboBox* box, const QString& row);
