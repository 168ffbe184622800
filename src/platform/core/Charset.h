#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text that arrives as bytes: with a declared character set (an HTTP reply), or with none (a
// line of a text file, UTF-8 unless it cannot be).
namespace charset {

// The character set the reply declares: the charset parameter of its Content-Type header, else
// the encoding of an XML declaration at the start of the body, else "UTF-8".
QByteArray declared(const QByteArray& contentType, const QByteArray& body);
// The bytes read in the named character set; one that cannot be read here is taken as UTF-8.
QString decode(const QByteArray& bytes, const QByteArray& name);
// Whether the bytes are well-formed UTF-8 (no overlong form, surrogate or code point past
// U+10FFFF).
bool isUtf8(QByteArrayView bytes);
// The bytes read as Windows-1252; every byte becomes one character, so nothing is lost.
QString fromWindows1252(QByteArrayView bytes);

}  // namespace charset
