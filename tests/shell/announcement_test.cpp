/*
 * Checks that Announcement keeps the lines it showed at a snooze as lastSeen after thank clears
 * the text, and that linesBelow joins with exactly one line end.
 */
#include "shell/core/Announcement.h"

#include <gtest/gtest.h>

TEST(Announcement, TheLastSeenStaysToPrintWhateverTheAnswer) {
    Announcement announcement;
    EXPECT_EQ(announcement.lastSeen(), "");
    announcement.add("a");
    announcement.add("b");
    announcement.snooze();
    EXPECT_EQ(announcement.lastSeen(), "a\nb");
    announcement.snoozeEnded();
    announcement.thank();
    EXPECT_EQ(announcement.text(), "");
    EXPECT_EQ(announcement.lastSeen(), "a\nb");
    announcement.add("c");
    // The next add replaces the kept text instead of extending it.
    EXPECT_EQ(announcement.lastSeen(), "c");
}

TEST(Announcement, LinesGoBelowWithOneLineEnd) {
    EXPECT_EQ(linesBelow("", "b"), "b");
    EXPECT_EQ(linesBelow("a", ""), "a");
    EXPECT_EQ(linesBelow("a", "b"), "a\nb");
    EXPECT_EQ(linesBelow("Schedule for Today\nAnn\n", "b"), "Schedule for Today\nAnn\nb");
}
