#pragma once

#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

// A plain-text label with its object name, place, font and alignment.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment);
// A push button with its object name, place and font; Return presses it only when it is made
// the default button. Tab reaches it, a click leaves the focus where it was.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font);
// Sets the label's text; a text longer than the label grows it to the right instead of being
// cut off.
void setTextGrowingRight(QLabel* label, const QString& text);
