#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>
#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;
class QTextEdit;
class QTextLayout;

// Begins painting on a printer with one unit per point (1/72 inch), so callers place text in
// points whatever the printer's resolution. False when the printer cannot be painted on.
bool beginPointPainting(QPainter& painter, QPrinter& printer);

// Lays a copy of a text area's document out at a width in points and draws it block by block,
// each block holding whole lines only: a line never straddles two pages.
//
// The painter must paint in points (see beginPointPainting). Use:
//     StyledTextPrinter body(document, painter, 492);
//     while (!body.atEnd()) { body.drawBlock(36, 36, 600); if (!body.atEnd()) printer.newPage(); }
class StyledTextPrinter {
public:
    StyledTextPrinter(const QTextDocument& document, QPainter& painter, qreal widthPoints);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // Draws as many of the remaining lines as fit into a block of that height (in points) whose
    // top left corner is at (x, y). A line taller than the block is drawn alone, clipped, so the
    // printout always moves on.
    void drawBlock(qreal x, qreal y, qreal height);
    // True once every line has been drawn. (Named so because EOF is a C library macro.)
    bool atEnd() const { return m_next >= m_lines.size(); }

private:
    struct Line {
        qreal top;
        qreal bottom;
        QPointF origin;  // where its block's layout is drawn
        const QTextLayout* layout;
        int index;
    };
    std::unique_ptr<QTextDocument> m_document;
    QPainter& m_painter;
    qreal m_deviceUnitsPerPoint;
    QList<Line> m_lines;  // in the document's coordinates (device units), top to bottom
    qsizetype m_next = 0;
};

// Prints a text area's text through the print dialog, in the area's own font, 492 points wide,
// in blocks of blockHeight points at (36, 36), one block per page. False when the dialog was
// cancelled or the printer could not be used; nothing is shown then.
bool printTextArea(const QTextEdit& area, qreal blockHeight);
