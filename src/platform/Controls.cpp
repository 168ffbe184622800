#include "platform/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// A text measured without limits; tall enough for any label.
constexpr int kUnlimited = 1 << 20;

// The span [start, start + length) grown to `wanted`, keeping its start, its end or its centre.
void growSpan(int& start, int& length, int wanted, bool keepEnd, bool keepCentre) {
    const int growth = wanted - length;
    if (growth <= 0) return;
    if (keepCentre)
        start -= growth / 2;
    else if (keepEnd)
        start -= growth;
    length = wanted;
}

// Where the label's text stands, in its parent's coordinates.
QRect textSpan(const QLabel* label) {
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), int(label->alignment()), label->text())
        .translated(label->pos());
}

// How wide the parent lets a label grow while it keeps its anchor and stays within the parent.
int widestWithinParent(const QLabel* label, bool keepEnd, bool keepCentre) {
    const QWidget* parent = label->parentWidget();
    if (!parent) return kUnlimited;
    const QRect g = label->geometry();
    if (keepCentre) {
        const int twiceCentre = 2 * g.left() + g.width();
        return qMin(twiceCentre, 2 * parent->width() - twiceCentre);
    }
    if (keepEnd) return g.left() + g.width();
    return parent->width() - g.left();
}
}  // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(font);
    button->setAutoDefault(false);
    // A command clicked with the mouse leaves the keyboard in the field that had it.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void closeOnEscape(QWidget* window) {
    new QShortcut(QKeySequence::Cancel, window, window, &QWidget::close);
}

void setTextGrowingRight(QLabel* label, const QString& text) {
    label->setText(text);
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

void keepTextAfter(QLabel* label, const QLabel* before) {
    const int blank = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char(' '));
    const int shift = textSpan(before).right() + 1 + blank - textSpan(label).left();
    if (shift > 0) label->move(label->x() + shift, label->y());
}

void growToFitText(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const Qt::Alignment alignment = label->alignment();
    // What the label keeps around its text: frame, contents margins and margin.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const int extraWidth = label->width() - room.width();
    const int extraHeight = label->height() - room.height();
    const bool keepRight = alignment.testFlag(Qt::AlignRight);
    const bool keepHCentre = alignment.testFlag(Qt::AlignHCenter);
    const bool keepBottom = alignment.testFlag(Qt::AlignBottom);
    const bool keepVCentre = alignment.testFlag(Qt::AlignVCenter);
    const int flags = int(alignment);
    const int wrapFlags = flags | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect unlimited(0, 0, kUnlimited, kUnlimited);

    const QRect g = label->geometry();
    int left = g.left(), width = g.width(), top = g.top(), height = g.height();
    int wanted = metrics.boundingRect(unlimited, flags, label->text()).width() + extraWidth;
    if (label->wordWrap()) wanted = qMin(wanted, widestWithinParent(label, keepRight, keepHCentre));
    growSpan(left, width, wanted, keepRight, keepHCentre);
    const QRect lines =
        metrics.boundingRect(QRect(0, 0, width - extraWidth, kUnlimited), wrapFlags, label->text());
    growSpan(top, height, lines.height() + extraHeight, keepBottom, keepVCentre);
    label->setGeometry(left, top, width, height);
}

void growToFitText(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    // The style draws the row's text one pixel in from each side of the text field.
    const QRect field =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .adjusted(1, 0, -1, 0);
    const QFontMetrics metrics(box->font());
    int textWidth = 0;
    for (int row = 0; row < box->count(); ++row)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(box->itemText(row)));
    box->resize(qMax(box->width(), box->width() - field.width() + textWidth),
                qMax(box->height(), box->height() - field.height() + metrics.height()));
}
