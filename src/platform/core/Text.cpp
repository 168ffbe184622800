#include "platform/core/Text.h"

#include <cmath>
#include <limits>

namespace text {

double val(const QString& s) {
    const qsizetype n = len(s);
    qsizetype i = 0;
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;
    const qsizetype start = i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    const qsizetype digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    bool any = i > digitsStart;
    if (i < n && s[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) ++j;
        // A dot counts only with digits on one side: "5." and ".5" are numbers, "." alone is not.
        if (j > i + 1 || any) {
            any = any || j > i + 1;
            i = j;
        }
    }
    if (!any) return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        const qsizetype expDigits = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) ++j;
        // The exponent is taken only with digits after it, so "2e" reads as 2 and " -3.5e2x" as
        // -350.
        if (j > expDigits) i = j;
    }
    bool ok = false;
    const double v = s.mid(start, i - start).toDouble(&ok);
    // An overflow such as "1e999" reads as 0.
    return ok && std::isfinite(v) ? v : 0.0;
}

int intVal(const QString& s) {
    const double v = std::trunc(val(s));
    // val is always finite, so only the int range needs clamping.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

QString str(long long n) {
    return QString::number(n);
}

QString nthField(const QString& s, const QString& sep, qsizetype n) {
    if (n < 1) return QString();
    // With no separator the whole text is field 1.
    if (sep.isEmpty()) return n == 1 ? s : QString();
    qsizetype from = 0;
    for (qsizetype field = 1; field < n; ++field) {
        const qsizetype at = s.indexOf(sep, from, Qt::CaseInsensitive);
        if (at < 0) return QString();
        from = at + len(sep);
    }
    const qsizetype end = s.indexOf(sep, from, Qt::CaseInsensitive);
    // nthField("a,b,c", ",", 2) stops at the second comma and returns "b".
    return end < 0 ? s.mid(from) : s.mid(from, end - from);
}

qsizetype inStr(const QString& source, const QString& find, qsizetype start) {
    if (start < 1) start = 1;
    // An empty search is found at start, up to one past the end: inStr("abc", "", 4) is 4, start 5
    // gives 0.
    if (find.isEmpty()) return start <= len(source) + 1 ? start : 0;
    const qsizetype at = source.indexOf(find, start - 1, Qt::CaseInsensitive);
    // Turns Qt's 0-based index into a 1-based position, with 0 for not found.
    return at < 0 ? 0 : at + 1;
}

QString mid(const QString& s, qsizetype start, qsizetype count) {
    if (start < 1) start = 1;
    if (start > len(s) || count <= 0) return QString();
    return s.mid(start - 1, count);
}

QString mid(const QString& s, qsizetype start) {
    if (start < 1) start = 1;
    return start > len(s) ? QString() : s.mid(start - 1);
}

}  // namespace text
