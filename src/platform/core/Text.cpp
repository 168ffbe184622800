#include "platform/core/Text.h"

#include <cmath>
#include <limits>

namespace text {

double val(const QString& s) {
    const int n = len(s);
    int i = 0;
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;
    const int start = i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    const int digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    bool any = i > digitsStart;
    if (i < n && s[i] == u'.') {
        int j = i + 1;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) ++j;
        if (j > i + 1 || any) {
            any = any || j > i + 1;
            i = j;
        }
    }
    if (!any) return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        const int expDigits = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) ++j;
        if (j > expDigits) i = j;
    }
    bool ok = false;
    const double v = s.mid(start, i - start).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

int intVal(const QString& s) {
    const double v = std::trunc(val(s));
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

QString str(long long n) {
    return QString::number(n);
}

QString nthField(const QString& s, const QString& sep, int n) {
    if (n < 1) return QString();
    if (sep.isEmpty()) return n == 1 ? s : QString();
    int from = 0;
    for (int field = 1; field < n; ++field) {
        const int at = static_cast<int>(s.indexOf(sep, from, Qt::CaseInsensitive));
        if (at < 0) return QString();
        from = at + len(sep);
    }
    const int end = static_cast<int>(s.indexOf(sep, from, Qt::CaseInsensitive));
    return end < 0 ? s.mid(from) : s.mid(from, end - from);
}

int inStr(const QString& source, const QString& find, int start) {
    if (start < 1) start = 1;
    if (find.isEmpty()) return start <= len(source) + 1 ? start : 0;
    const qsizetype at = source.indexOf(find, start - 1, Qt::CaseInsensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString mid(const QString& s, int start, int count) {
    if (start < 1) start = 1;
    if (start > len(s) || count <= 0) return QString();
    return s.mid(start - 1, count);
}

QString mid(const QString& s, int start) {
    if (start < 1) start = 1;
    return start > len(s) ? QString() : s.mid(start - 1);
}

}  // namespace text
