#pragma once

#include <QString>

// Reading the update feed: a plain text holding <CurrentVersion>, <Description> and <Free>
// elements, read without a markup parser.
namespace updatefeed {

QString startTag(const QString& name);
QString endTag(const QString& name);
// The text between the first start tag of the element and the end tag after it, verbatim;
// empty when either tag is missing.
QString returnValue(const QString& source, const QString& name);
// True when the source holds the element's start tag with an end tag after it.
bool hasElement(const QString& source, const QString& name);

// Compares the published version with the running one field by field (major, minor, bug),
// each field read as the number at its start; later fields are not read. Any difference,
// higher or lower, means the published one is not current.
bool isCurrent(const QString& published, int major, int minor, int bug);
// "Yes" in any letter case, nothing else.
bool isFree(const QString& value);
// The question of the offer dialog.
QString offerMessage(const QString& published, const QString& running, bool free);

// The maker's web site without a trailing slash, its home page and the feed's address.
QString website();
QString homePage();
QString feedAddress();
// Points the program at another site (tests); an empty text restores the built-in one.
void setWebsite(const QString& address);

}  // namespace updatefeed
