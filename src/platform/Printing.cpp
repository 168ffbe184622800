#include "platform/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "platform/Ui.h"
#include "platform/core/DebugLog.h"

bool beginPointPainting(QPainter& painter, QPrinter& printer) {
    if (!painter.begin(&printer)) return false;
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    return true;
}

StyledTextPrinter::StyledTextPrinter(const QTextDocument& document, QPainter& painter,
                                     qreal widthPoints)
    : m_document(document.clone()),
      m_painter(painter),
      m_deviceUnitsPerPoint(painter.device() ? painter.device()->logicalDpiY() / 72.0 : 1.0) {
    // Laid out on the printer itself, so fonts are measured at its resolution and print at their
    // true point size; the text starts right at the block's corner.
    m_document->setDefaultFont(document.defaultFont());
    m_document->setDocumentMargin(0);
    if (painter.device()) m_document->documentLayout()->setPaintDevice(painter.device());
    m_document->setTextWidth(widthPoints * m_deviceUnitsPerPoint);
    m_document->size();  // lays the whole document out

    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout || !block.isVisible()) continue;
        const QPointF origin = m_document->documentLayout()->blockBoundingRect(block).topLeft() -
                               layout->boundingRect().topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = origin.y() + line.y();
            m_lines.append({top, top + line.height(), origin, layout, i});
        }
    }
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [](const Line& a, const Line& b) { return a.top < b.top; });
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::drawBlock(qreal x, qreal y, qreal height) {
    if (atEnd()) return;
    const qreal top = m_lines[m_next].top;
    const qreal limit = top + height * m_deviceUnitsPerPoint;
    const qsizetype first = m_next;
    qsizetype last = m_next;
    while (last + 1 < m_lines.size() && m_lines[last + 1].bottom <= limit) ++last;
    const qreal bottom = std::min(m_lines[last].bottom, limit);
    m_next = last + 1;

    m_painter.save();
    m_painter.translate(x, y);
    m_painter.scale(1.0 / m_deviceUnitsPerPoint, 1.0 / m_deviceUnitsPerPoint);
    m_painter.translate(0, -top);
    // A little room to the sides for glyphs that overhang the text width.
    const qreal side = 36 * m_deviceUnitsPerPoint;
    m_painter.setClipRect(QRectF(-side, top, m_document->textWidth() + 2 * side, bottom - top));
    m_painter.setPen(Qt::black);
    // Line by line, so that no line of another block is drawn even partly (a clipped line
    // would still be in the printout's text).
    for (qsizetype i = first; i <= last; ++i)
        m_lines[i].layout->lineAt(m_lines[i].index).draw(&m_painter, m_lines[i].origin);
    m_painter.restore();
}

bool printTextArea(const QTextEdit& area, qreal blockHeight) {
    std::unique_ptr<QPrinter> printer = ui().openPrinterDialog();
    if (!printer) return false;
    QPainter painter;
    if (!beginPointPainting(painter, *printer)) {
        debugLog(QStringLiteral("Printing: the printer could not be opened"));
        return false;
    }
    StyledTextPrinter body(*area.document(), painter, 492);
    while (!body.atEnd()) {
        body.drawBlock(36, 36, blockHeight);
        if (!body.atEnd()) printer->newPage();
    }
    painter.end();
    return true;
}
