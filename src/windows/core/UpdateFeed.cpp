/*
 * Reads the update feed by searching for literal tags with the text helpers, whose positions start
 * at 1 and give 0 for not found. It builds the site's addresses from a built-in website, which
 * setWebsite can replace through a function-local static.
 */
#include "windows/core/UpdateFeed.h"

#include "platform/core/Text.h"
#include "tickora_version.h"

namespace updatefeed {

namespace {
QString& overriddenSite() {
    static QString site;
    return site;
}
}  // namespace

QString startTag(const QString& name) {
    return QStringLiteral("<") + name + QStringLiteral(">");
}

QString endTag(const QString& name) {
    return QStringLiteral("</") + name + QStringLiteral(">");
}

QString returnValue(const QString& source, const QString& name) {
    const QString s = startTag(name);
    const QString e = endTag(name);
    const qsizetype p = text::inStr(source, s);
    if (p == 0) return QString();
    // a is the first position after the start tag. In "<A>1.2</A>" the start tag is at 1, so a is
    // 4; the end tag is found at 7, and mid returns the 3 characters "1.2".
    const qsizetype a = p + text::len(s);
    // The end tag is searched for only from a, so an end tag before the start tag is ignored.
    const qsizetype q = text::inStr(source, e, a);
    if (q == 0) return QString();
    return text::mid(source, a, q - a);
}

bool hasElement(const QString& source, const QString& name) {
    const qsizetype p = text::inStr(source, startTag(name));
    return p > 0 && text::inStr(source, endTag(name), p + text::len(startTag(name))) > 0;
}

bool isCurrent(const QString& published, int major, int minor, int bug) {
    const int running[3] = {major, minor, bug};
    for (int n = 1; n <= 3; ++n) {
        if (text::val(text::nthField(published, QStringLiteral("."), n)) !=
            static_cast<double>(running[n - 1]))
            return false;
    }
    return true;
}

bool isFree(const QString& value) {
    return text::equal(value, QStringLiteral("Yes"));
}

QString offerMessage(const QString& published, const QString& running, bool free) {
    QString message = QStringLiteral("Version ") + published +
                      QStringLiteral(" is now available. ") +
                      QStringLiteral("(You are using version ") + running + QStringLiteral(".) ");
    if (free)
        message += QStringLiteral("This is a free upgrade. ") +
                   QStringLiteral("Would you like to automatically download ") +
                   QStringLiteral("this update (using your web browser)?");
    else
        message += QStringLiteral("This is a paid upgrade. ") +
                   QStringLiteral("Would you like to automatically download ") +
                   QStringLiteral("the trial version (using your web browser)?");
    return message;
}

QString website() {
    QString site = overriddenSite().isEmpty() ? QStringLiteral(TICKORA_WEBSITE) : overriddenSite();
    while (site.endsWith(u'/')) site.chop(1);
    return site;
}

QString homePage() {
    return website() + QStringLiteral("/");
}

QString feedAddress() {
    return website() + QStringLiteral("/Updates/tickora.xml");
}

void setWebsite(const QString& address) {
    overriddenSite() = address;
}

}  // namespace updatefeed
