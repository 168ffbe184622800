/*
 * Runs poppler's command-line tools on a PDF file and turns their standard output into text,
 * lines, page texts, a page count or positioned words. Every reader goes through run, so a tool
 * that fails, exits non-zero or takes too long gives an empty string, which each reader turns into
 * its own empty result or -1.
 */
#include "support/Pdf.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30000 ms; a timeout or a non-zero exit code yields an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pageRange(int page) {
    // Page 0 or below adds no range, so the tools read every page; page 3 gives -f 3 -l 3.
    if (page <= 0) return {};
    return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page)};
}

QString unescapeHtml(QString text) {
    // &amp; is replaced last, so "&amp;lt;" becomes the literal "&lt;" and is not turned on into
    // "<".
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}
}  // namespace

QString pdfText(const QString& path, int page) {
    // The trailing "-" sends the text to standard output, which run captures.
    const QStringList arguments = QStringList{QStringLiteral("-layout")} + pageRange(page) +
                                  QStringList{path, QStringLiteral("-")};
    return run(QStringLiteral("pdftotext"), arguments);
}

QStringList pdfLines(const QString& path, int page) {
    QStringList lines;
    for (const QString& line :
         pdfText(path, page).split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!line.simplified().isEmpty()) lines << line.simplified();
    return lines;
}

QStringList pdfPageTexts(const QString& path) {
    // pdftotext ends every page with a form feed.
    QStringList pages = pdfText(path).split(u'\f');
    // "a\fb\f" splits into a, b and an empty piece; only that last blank piece is dropped.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

int pdfPages(const QString& path) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfWord> pdfWords(const QString& path, int page) {
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QStringList arguments = QStringList{QStringLiteral("-bbox")} + pageRange(page) +
                                  QStringList{path, QStringLiteral("-")};
    auto it = word.globalMatch(run(QStringLiteral("pdftotext"), arguments));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words.append({unescapeHtml(m.captured(5)),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}
