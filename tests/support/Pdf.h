#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// Reads a printout back through poppler's pdftotext and pdfinfo. A missing or unreadable file
// reads as empty.

// The text laid out as on paper (-layout); `page` 0 means every page.
QString pdfText(const QString& path, int page = 0);
// The text lines, blanks simplified and empty lines left out; `page` 0 means every page.
QStringList pdfLines(const QString& path, int page = 0);
// The text of each page, in page order.
QStringList pdfPageTexts(const QString& path);
// The number of pages, or -1 when the file cannot be read.
int pdfPages(const QString& path);

struct PdfWord {
    QString text;
    QRectF box;  // in points from the paper's top left corner
};
// The printed words with their boxes; `page` 0 means every page.
QList<PdfWord> pdfWords(const QString& path, int page = 0);
