#pragma once

#include <QByteArray>
#include <QString>

// Text that arrives as bytes with a declared character set (an HTTP reply).
namespace charset {

// The character set the reply declares: the charset parameter of its Content-Type header, else
// the encoding of an XML declaration at the start of the body, else "UTF-8".
QByteArray declared(const QByteArray& contentType, const QByteArray& body);
// The bytes read in the named character set; one that cannot be read here is taken as UTF-8.
QString decode(const QByteArray& bytes, const QByteArray& name);

}  // namespace charset
