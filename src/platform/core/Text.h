#pragma once

#include <QString>

// The small text toolkit the program is written against. Positions count from 1,
// searches and comparisons ignore letter case.
namespace text {

// The number at the start of the text (after leading blanks); 0 when there is none.
double Val(const QString& s);
// Val converted to an int, toward zero, clamped to the int range.
int IntVal(const QString& s);
// Decimal digits, a minus sign when negative, no leading zeros.
QString Str(long long n);
// Field n (from 1) of s split at sep; empty beyond the last field or for n < 1.
QString NthField(const QString& s, const QString& sep, int n);
// Position (from 1) of the first occurrence of find in source at or after start; 0 when absent.
int InStr(const QString& source, const QString& find, int start = 1);
// len characters from position start (from 1); empty for len <= 0.
QString Mid(const QString& s, int start, int len);
// Everything from position start (from 1) to the end.
QString Mid(const QString& s, int start);
inline int Len(const QString& s) { return static_cast<int>(s.size()); }
inline QString Lowercase(const QString& s) { return s.toLower(); }
inline bool Equal(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace text
