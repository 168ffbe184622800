/*
 * Checks that declared takes the charset from the Content-Type parameter, then from an XML
 * declaration opening the body, then falls back to UTF-8, and that decode reads bytes in the named
 * set, using UTF-8 for unknown names.
 */
#include "platform/core/Charset.h"

#include <gtest/gtest.h>

TEST(Charset, DeclaredByHeaderThenXmlDeclarationThenUtf8) {
    struct Case {
        const char* contentType;
        const char* body;
        // Expected name as written in its source, with quotes removed; only the fallback is
        // spelled "UTF-8".
        const char* charset;
    } cases[] = {
        {"text/xml; charset=ISO-8859-1", "<update/>", "ISO-8859-1"},
        {"text/xml;Charset=\"windows-1252\" ; format=x", "", "windows-1252"},
        {"text/xml; charset='latin1'", "", "latin1"},
        {"text/xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><update/>", "ISO-8859-1"},
        {"", "\xEF\xBB\xBF<?xml version='1.0' encoding = 'cp1252' ?>", "cp1252"},
        // The header wins over the declaration.
        {"text/xml; charset=utf-8", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "utf-8"},
        {"text/xml", "<?xml version=\"1.0\"?><update/>", "UTF-8"},
        {"text/xml", "<update><?xml encoding=\"latin1\"?></update>", "UTF-8"},
        {"text/xml", "<?xml-stylesheet encoding=\"latin1\"?>", "UTF-8"},
        {"text/xml; charset=", "<?xml version=\"1.0\" encoding=\"latin1", "UTF-8"},
    };
    // The fallback cases show that a declaration counts only at the body's start (after an
    // optional BOM), not inside an element, in xml-stylesheet or when unterminated, and that an
    // empty charset= is ignored.
    for (const Case& c : cases)
        EXPECT_EQ(charset::declared(c.contentType, c.body), QByteArray(c.charset))
            << c.contentType << " | " << c.body;
}

TEST(Charset, DecodesTheNamedSet) {
    struct Case {
        const char* charset;
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"ISO-8859-1", "Caf\xE9", u"Café"},
        {"latin1", "\xE9t\xE9", u"été"},
        {"windows-1252", "\x80 \x93ok\x94 \xE9", u"€ “ok” é"},
        {"UTF-8", "Caf\xC3\xA9", u"Café"},
        // Unknown or machine-dependent sets are read as UTF-8.
        {"x-no-such-set", "Caf\xC3\xA9", u"Café"},
        {"locale", "Caf\xC3\xA9", u"Café"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(charset::decode(c.bytes, c.charset), QString::fromUtf16(c.text)) << c.charset;
}
