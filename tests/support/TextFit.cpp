/*
 * Measures QLabel text and QComboBox rows against the room their widgets give them, using
 * QFontMetrics and the widget's own style. textFits, fitReport and textArea all go through
 * labelRoom and labelNeeds, so all three measure the same rectangle. inkArea instead renders the
 * label and looks at its pixels.
 */
#include "support/TextFit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
QRect labelRoom(const QLabel* label, QSize size) {
    if (!size.isValid()) size = label->size();
    // The frame is whatever the contents rect leaves out. A 100x20 label with a 98x18 contents
    // rect loses 2x2, and a margin of 3 then leaves a 92x12 room at (3, 3).
    const QSize frame = label->size() - label->contentsRect().size();
    const int margin = label->margin();
    return QRect(QPoint(), size - frame).adjusted(margin, margin, -margin, -margin);
}

QRect labelNeeds(const QLabel* label, const QRect& room) {
    // Word wrap is passed as a flag, so a wrapping label is measured as several lines within the
    // room's width.
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return QFontMetrics(label->font()).boundingRect(room, flags, label->text());
}
}  // namespace

bool textFits(const QLabel* label, QSize size) {
    const QRect room = labelRoom(label, size);
    const QRect needs = labelNeeds(label, room);
    return needs.width() <= room.width() && needs.height() <= room.height();
}

QString fitReport(const QLabel* label) {
    const QRect room = labelRoom(label, QSize());
    const QRect needs = labelNeeds(label, room);
    return QStringLiteral("%1 \"%2\": room %3 x %4, text %5 x %6")
        .arg(label->objectName(), label->text())
        .arg(room.width())
        .arg(room.height())
        .arg(needs.width())
        .arg(needs.height());
}

QRect textArea(const QLabel* label) {
    const QRect room = labelRoom(label, QSize());
    const QPoint origin =
        label->contentsRect().topLeft() + QPoint(label->margin(), label->margin());
    return labelNeeds(label, room).translated(origin + label->pos());
}

QRect inkArea(const QLabel* label) {
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Painting changes nothing of the label; QWidget::render is not const only by its signature.
    const_cast<QLabel*>(label)->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(label->pos());
}

QRect popupTextRoom(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .adjusted(1, 0, -1, 0);
}

bool popupRowFits(const QComboBox* box, const QString& row) {
    const QFontMetrics metrics(box->font());
    const QRect room = popupTextRoom(box);
    return metrics.horizontalAdvance(row) <= room.width() && metrics.height() <= room.height();
}
