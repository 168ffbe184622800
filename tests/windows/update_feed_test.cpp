/*
 * Unit tests for the updatefeed helpers. The tag builders and returnValue extract an element's
 * text from the feed by plain string search, and hasElement checks that an element is there.
 * isCurrent compares the published version with the running one, while isFree and offerMessage
 * word the upgrade offer. setWebsite, homePage and feedAddress give the site addresses.
 */
#include <gtest/gtest.h>

#include "windows/core/UpdateFeed.h"

using namespace updatefeed;

namespace {
TEST(UpdateFeed, Tags) {
    // Tags are built from the bare name, with no attributes.
    EXPECT_EQ(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
    EXPECT_EQ(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
}

// returnValue is a text search, not an XML parser. It takes the text between the first exact start
// tag and the next end tag after it. It returns that text verbatim, and returns an empty string
// when either tag is missing or out of order.
TEST(UpdateFeed, ReturnValue) {
    const struct {
        const char* source;
        const char* name;
        const char* value;
    } cases[] = {
        {"<CurrentVersion>2.2.0</CurrentVersion>", "CurrentVersion", "2.2.0"},
        // Any order, surrounded by other markup.
        {"<?xml version=\"1.0\"?><feed><Free>Yes</Free><Description>Faster.</Description>"
         "<CurrentVersion>2.2.0</CurrentVersion></feed>",
         "Description", "Faster."},
        // The first of two counts.
        {"<CurrentVersion>2.2</CurrentVersion><CurrentVersion>3.0</CurrentVersion>",
         "CurrentVersion", "2.2"},
        // Verbatim: blanks kept, entities not decoded.
        {"<Description> a &amp; b </Description>", "Description", " a &amp; b "},
        {"<Free></Free>", "Free", ""},
        // A tag with an attribute is not the start tag.
        {"<CurrentVersion type=\"x\">2.2</CurrentVersion>", "CurrentVersion", ""},
        // No end tag after the start tag, or no start tag at all: nothing.
        {"<CurrentVersion>2.2", "CurrentVersion", ""},
        {"</CurrentVersion><CurrentVersion>2.2", "CurrentVersion", ""},
        {"2.2</CurrentVersion>", "CurrentVersion", ""},
        {"", "Free", ""},
    };
    // The source is streamed on failure because the cases carry no separate names.
    for (const auto& c : cases) {
        EXPECT_EQ(returnValue(QString::fromUtf8(c.source), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.value))
            << c.source;
    }
}

TEST(UpdateFeed, HasElementNeedsBothTagsInOrder) {
    // An empty element still counts as present.
    EXPECT_TRUE(hasElement(QStringLiteral("<CurrentVersion></CurrentVersion>"),
                           QStringLiteral("CurrentVersion")));
    EXPECT_FALSE(
        hasElement(QStringLiteral("<html>Not Found</html>"), QStringLiteral("CurrentVersion")));
    // Both tags exist here, but the end tag comes first, so the element is not found.
    EXPECT_FALSE(hasElement(QStringLiteral("</CurrentVersion><CurrentVersion>"),
                            QStringLiteral("CurrentVersion")));
}

// isCurrent is true only when the first three numeric fields equal the running major, minor and
// bug numbers. Any difference, higher or lower, means an update is offered. The empty string reads
// as 0.0.0.
TEST(UpdateFeed, VersionCompareAgainstRunning) {
    const struct {
        const char* published;
        int major, minor, bug;
        bool current;
    } cases[] = {
        {"2.1", 2, 1, 0, true},       // a missing field counts as 0
        {"2.1.0.9", 2, 1, 0, true},   // fields after the third are not read
        {"02.01.00", 2, 1, 0, true},  // fields compare as numbers
        {"2.0.9", 2, 1, 0, false},    // lower is "new" too
        {"2.1.1b2", 2, 1, 1, true},   // a field is the number at its start
        {"2.1.1", 2, 1, 0, false},   {"3.0.0", 2, 1, 0, false},
        {"", 2, 1, 0, false},        {"", 0, 0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCurrent(QString::fromUtf8(c.published), c.major, c.minor, c.bug), c.current)
            << c.published;
}

TEST(UpdateFeed, FreeWording) {
    const struct {
        const char* value;
        bool free;
    } cases[] = {{"Yes", true}, {"yes", true}, {"YES", true}, {"Yes ", false},
                 {"No", false}, {"", false},   {"Y", false}};
    // "Yes" is matched ignoring case but without trimming, so a trailing blank or a bare "Y" means
    // paid.
    for (const auto& c : cases) EXPECT_EQ(isFree(QString::fromUtf8(c.value)), c.free) << c.value;

    // The free wording offers "this update" and the paid wording offers "the trial version"; both
    // quote the published and running versions.
    EXPECT_EQ(offerMessage(QStringLiteral("2.2.0"), QStringLiteral("2.1.0"), true),
              QStringLiteral("Version 2.2.0 is now available. (You are using version 2.1.0.) "
                             "This is a free upgrade. Would you like to automatically download "
                             "this update (using your web browser)?"));
    EXPECT_EQ(offerMessage(QStringLiteral("3.0"), QStringLiteral("2.1.0"), false),
              QStringLiteral("Version 3.0 is now available. (You are using version 2.1.0.) "
                             "This is a paid upgrade. Would you like to automatically download "
                             "the trial version (using your web browser)?"));
}

TEST(UpdateFeed, AddressesOfTheSite) {
    // setWebsite changes shared state, so the test restores the default before it ends. The site
    // given here already ends with a slash, and homePage returns it unchanged.
    setWebsite(QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(homePage(), QStringLiteral("http://127.0.0.1:8080/"));
    // The feed path is appended directly after the site's trailing slash.
    EXPECT_EQ(feedAddress(), QStringLiteral("http://127.0.0.1:8080/Updates/tickora.xml"));
    setWebsite(QString());
    // After an empty setWebsite, the built-in default is in use; only its scheme and feed path are
    // checked.
    EXPECT_TRUE(feedAddress().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(feedAddress().endsWith(QStringLiteral("/Updates/tickora.xml")));
}
}  // namespace
