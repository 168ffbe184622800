/*
 * Works out which character set a server's reply declares, and turns bytes into text. declared
 * looks at the Content-Type parameters first and at an XML declaration only when those name none,
 * falling back to UTF-8. decode then reads the bytes with a Qt decoder for that name, and handles
 * Windows-1252 with its own table. isUtf8 checks well-formedness byte by byte for text that
 * declares nothing.
 */
#include "platform/core/Charset.h"

#include <QList>
#include <QStringDecoder>

namespace charset {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArray unquoted(const QByteArray& value) {
    const QByteArray v = value.trimmed();
    // Strips one pair of matching quotes, so 'UTF-8' gives UTF-8. A value opened with one kind of
    // quote and closed with the other stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2).trimmed();
    return v;
}

QByteArray fromContentType(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    // Starts at the second part, since the first is the media type. The first charset parameter
    // wins, and its key is matched without regard to case: text/xml; Charset = "utf-8" gives
    // utf-8.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype equals = parts[i].indexOf('=');
        if (equals < 0 || parts[i].left(equals).trimmed().toLower() != "charset") continue;
        return unquoted(parts[i].mid(equals + 1));
    }
    return QByteArray();
}

// <?xml version="1.0" encoding="ISO-8859-1"?>, after a byte order mark if there is one.
QByteArray fromXmlDeclaration(const QByteArray& body) {
    const qsizetype start = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // A blank must follow "<?xml", so an instruction such as "<?xml-stylesheet" is not taken for
    // the declaration.
    if (body.mid(start, 5) != "<?xml" || body.size() <= start + 5 || !isBlank(body[start + 5]))
        return QByteArray();
    const qsizetype end = body.indexOf("?>", start);
    if (end < 0) return QByteArray();
    const QByteArray declaration = body.mid(start, end - start);
    qsizetype i = declaration.indexOf("encoding");
    if (i < 0) return QByteArray();
    i += 8;
    while (i < declaration.size() && isBlank(declaration[i])) ++i;
    if (i >= declaration.size() || declaration[i] != '=') return QByteArray();
    ++i;
    while (i < declaration.size() && isBlank(declaration[i])) ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return QByteArray();
    // The value ends at the next occurrence of the same quote sign it opened with.
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    if (close < 0) return QByteArray();
    return declaration.mid(i + 1, close - i - 1).trimmed();
}

bool isWindows1252(const QByteArray& name) {
    const QByteArray n = name.toLower();
    return n == "windows-1252" || n == "cp1252" || n == "x-cp1252";
}
}  // namespace

QByteArray declared(const QByteArray& contentType, const QByteArray& body) {
    QByteArray name = fromContentType(contentType);
    if (name.isEmpty()) name = fromXmlDeclaration(body);
    return name.isEmpty() ? QByteArray("UTF-8") : name;
}

// Windows-1252 is Latin-1 but for 0x80 to 0x9F; Qt reads it only when built with ICU.
QString fromWindows1252(QByteArrayView bytes) {
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Output has exactly one character per byte. Bytes below 0x80 and from 0xA0 up keep their code
    // point, and the 32 between them are looked up in high at byte - 0x80.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(byte);
    }
    return text;
}

bool isUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
        } else {
            // Continuation bytes used as leads, C0 and C1, and anything above F4 all fail here.
            return false;
        }
        // Only the first continuation byte has a narrowed range; the rest need just the 10xxxxxx
        // pattern. A sequence cut short fails here: E2 82 at the end has more = 2 but only 1 byte
        // left.
        if (end - p < more || *p < low || *p > high) return false;
        ++p;
        for (int i = 1; i < more; ++i, ++p)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return true;
}

QString decode(const QByteArray& bytes, const QByteArray& name) {
    if (isWindows1252(name)) return fromWindows1252(bytes);
    // The machine's own locale is no character set a server can mean.
    const auto builtIn = QStringConverter::encodingForName(name.constData());
    QStringDecoder decoder(name.constData());
    // An unknown name gives an invalid decoder. Both that case and a name Qt maps to the locale's
    // encoding fall back to UTF-8.
    if (!decoder.isValid() || builtIn == QStringConverter::System)
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

}  // namespace charset
