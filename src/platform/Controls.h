#pragma once

#include <QRect>
#include <QString>

class QComboBox;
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
// Escape anywhere in the window closes it, as its close box does.
void closeOnEscape(QWidget* window);
// Sets the label's text; a text longer than the label grows it to the right instead of being
// cut off.
void setTextGrowingRight(QLabel* label, const QString& text);
// Moves the label to the right, where needed, so that its text begins a blank's width after
// the text of the label before it.
void keepTextAfter(QLabel* label, const QLabel* before);
// Grows the label where its text, measured in the label's own font, would be cut off: first
// wider (a wrapping label only as far as its parent's edges, so that it wraps no more than
// needed), then taller. It keeps the edges its text is aligned to (both sides when centred); a
// label whose text fits keeps its place and size.
void growToFitText(QLabel* label);
// Grows the pop-up menu to the right and down until every row's text fits its text field in
// the menu's own font; one whose rows fit keeps its place and size.
void growToFitText(QComboBox* box);
