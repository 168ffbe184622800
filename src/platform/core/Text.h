#pragma once

#include <QString>

// The small text toolkit the program is written against. Positions count from 1 and, like
// lengths, are qsizetype, so texts beyond 2 GB keep their true sizes; searches and
// comparisons ignore letter case.
namespace text {

// The number at the start of the text (after leading blanks); 0 when there is none.
double val(const QString& s);
// Val converted to an int, toward zero, clamped to the int range.
int intVal(const QString& s);
// Decimal digits, a minus sign when negative, no leading zeros.
QString str(long long n);
// Field n (from 1) of s split at sep; empty beyond the last field or for n < 1.
QString nthField(const QString& s, const QString& sep, qsizetype n);
// Position (from 1) of the first occurrence of find in source at or after start; 0 when absent.
qsizetype inStr(const QString& source, const QString& find, qsizetype start = 1);
// count characters from position start (from 1); empty for count <= 0.
QString mid(const QString& s, qsizetype start, qsizetype count);
// Everything from position start (from 1) to the end.
QString mid(const QString& s, qsizetype start);
inline qsizetype len(const QString& s) {
    return s.size();
}
inline QString lowercase(const QString& s) {
    return s.toLower();
}
inline bool equal(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace text
