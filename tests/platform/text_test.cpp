/*
 * Checks the text helpers against fixed inputs: val reads a leading number, intVal truncates
 * toward zero and clamps, nthField, inStr and mid count positions from one, and equal ignores
 * case. Positions past the int range do not wrap around to small ones.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

using namespace text;

TEST(Text, ValReadsTheLeadingNumber) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {{"12ab", 12}, {"", 0},       {"abc", 0},   {"  7", 7},   {"-3", -3},
                 {"07", 7},    {"2.5x", 2.5}, {"1e2", 100}, {"1e", 1},    {".5", 0.5},
                 {"+4", 4},    {"- 4", 0},    {"1b2", 1},   {"12 34", 12}};
    // Cases such as "1e" giving 1 and "- 4" giving 0 show that an exponent needs digits and a sign
    // must touch its number; the input is streamed so a failure names it.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(Text, IntValTruncatesAndClamps) {
    EXPECT_EQ(intVal(QStringLiteral("2.9")), 2);
    EXPECT_EQ(intVal(QStringLiteral("-2.9")), -2);
    // 99999999999 is past 2147483647, the largest int, so the result stops there.
    EXPECT_EQ(intVal(QStringLiteral("99999999999")), 2147483647);
}

TEST(Text, NthFieldCountsFromOne) {
    const QString s = QStringLiteral("a,b,,d");
    EXPECT_EQ(nthField(s, QStringLiteral(","), 1), QStringLiteral("a"));
    EXPECT_EQ(nthField(s, QStringLiteral(","), 3), QString());
    EXPECT_EQ(nthField(s, QStringLiteral(","), 4), QStringLiteral("d"));
    EXPECT_EQ(nthField(s, QStringLiteral(","), 5), QString());
    EXPECT_EQ(nthField(s, QStringLiteral(","), 0), QString());
    EXPECT_EQ(nthField(QStringLiteral("2.1.0"), QStringLiteral("."), 2), QStringLiteral("1"));
}

TEST(Text, InStrMidAndCase) {
    EXPECT_EQ(inStr(QStringLiteral("#key value"), QStringLiteral(" ")), 5);
    EXPECT_EQ(inStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
    // Searching from 2 passes the case-blind match at 1 and finds the one at 4; the answer still
    // counts from the string's start.
    EXPECT_EQ(inStr(QStringLiteral("ABCabc"), QStringLiteral("abc"), 2), 4);
    EXPECT_EQ(inStr(QStringLiteral("Hello"), QStringLiteral("LL")), 3);
    EXPECT_EQ(mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(mid(QStringLiteral("abcdef"), 4), QStringLiteral("def"));
    EXPECT_EQ(mid(QStringLiteral("abc"), 5, 1), QString());
    EXPECT_EQ(mid(QStringLiteral("abc"), 2, -3), QString());
    EXPECT_EQ(len(QStringLiteral("▼")), 1);
    EXPECT_EQ(str(-12), QStringLiteral("-12"));
    EXPECT_EQ(str(7), QStringLiteral("7"));
    EXPECT_TRUE(equal(QStringLiteral("Window1Position"), QStringLiteral("window1position")));
    // A trailing space makes these differ, so only case is ignored.
    EXPECT_FALSE(equal(QStringLiteral("Yes "), QStringLiteral("yes")));
}

TEST(Text, PositionsBeyondTheIntRangeDoNotWrap) {
    // 2^32 + 1 read as an int would be position 1.
    const qsizetype far = (qsizetype(1) << 32) + 1;
    const QString s = QStringLiteral("a,b");
    EXPECT_EQ(mid(s, far, 1), QString());
    EXPECT_EQ(mid(s, far), QString());
    EXPECT_EQ(mid(s, 1, far), s);
    EXPECT_EQ(inStr(s, QStringLiteral("a"), far), 0);
    EXPECT_EQ(nthField(s, QStringLiteral(","), far), QString());
}
