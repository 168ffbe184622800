/*
 * Checks how readSettings turns a settings file's lines into window position and two flags, and
 * that writeSettings writes a file the reader reads back. Each test gets its own temporary folder,
 * writeFile puts raw bytes at the settings path, and expectValues compares a read result field by
 * field against an expected Settings written as {top, left, autoMinimize, firstLaunch}.
 */
#include "shell/core/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/TextFile.h"

namespace {
// Each case gets an empty configuration folder.
class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return QDir(m_dir.path()).filePath(kSettingsFileName); }

    void writeFile(const QByteArray& bytes) {
        QFile f(path());
        // WriteOnly truncates, so each call replaces the whole file; an ASSERT failure here leaves
        // only this helper, not the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

// The ASSERT leaves only this helper, so a case that reads nothing fails under its label and the
// table's loop still runs the cases after it.
void expectValues(const std::optional<Settings>& read, const Settings& e, const char* what) {
    ASSERT_TRUE(read.has_value()) << what;
    EXPECT_EQ(read->top, e.top) << what;
    EXPECT_EQ(read->left, e.left) << what;
    EXPECT_EQ(read->autoMinimize, e.autoMinimize) << what;
    EXPECT_EQ(read->firstLaunch, e.firstLaunch) << what;
}
}  // namespace

// These 150,150 defaults differ from what an empty file reads as (0,0, both flags off), so the
// reader does not fall back to them for missing keys.
TEST_F(SettingsFile, DefaultsAreTheFirstLaunch) {
    const Settings defaults;
    EXPECT_EQ(defaults.top, 150);
    EXPECT_EQ(defaults.left, 150);
    EXPECT_FALSE(defaults.autoMinimize);
    EXPECT_TRUE(defaults.firstLaunch);
}

TEST_F(SettingsFile, MissingOrUnreadableFileGivesNothing) {
    EXPECT_FALSE(readSettings(path()).has_value());
    // A folder where the file should be cannot be opened as a text file.
    QDir(m_dir.path()).mkdir(kSettingsFileName);
    EXPECT_FALSE(readSettings(path()).has_value());
}

// In "last occurrence wins" the second line has one number: top becomes 30 and left goes back to 0
// rather than keeping 2.
TEST_F(SettingsFile, FileContentsTable) {
    struct Case {
        const char* name;
        const char* file;
        Settings expected;
    } cases[] = {
        {"empty file", "", {0, 0, false, false}},
        {"as written",
         "#Window1Position 200,310\n#MyAutoMin True\n#FirstLaunch False\n",
         {200, 310, true, false}},
        {"keys in any case",
         "#window1position 5,6\n#MYAUTOMIN True\n#firstlaunch true\n",
         {5, 6, true, true}},
        {"last occurrence wins",
         "#Window1Position 1,2\n#Window1Position 30\n",
         {30, 0, false, false}},
        {"empty line ends reading", "#MyAutoMin True\n\n#FirstLaunch True\n", {0, 0, true, false}},
        {"line starting with a blank ends reading",
         "#MyAutoMin True\n #FirstLaunch True\n",
         {0, 0, true, false}},
        {"comment lines are skipped",
         "'note\n#MyAutoMin True\n'more\n#FirstLaunch True\n",
         {0, 0, true, true}},
        {"a flag is on only for True",
         "#MyAutoMin  True\n#FirstLaunch yes\n",
         {0, 0, false, false}},
        {"key with blank and nothing after", "#FirstLaunch \n", {0, 0, false, false}},
        {"hash line without blank is skipped",
         "#FirstLaunch\n#MyAutoMin True\n",
         {0, 0, true, false}},
        {"position without numbers", "#Window1Position top,left\n", {0, 0, false, false}},
        {"position with leading numbers", "#Window1Position 12px, 34\n", {12, 34, false, false}},
        {"CRLF line ends", "#MyAutoMin True\r\n#FirstLaunch True\r\n", {0, 0, true, true}},
        {"CR line ends", "#MyAutoMin True\r#FirstLaunch True\r", {0, 0, true, true}},
        {"empty CRLF line ends reading",
         "#MyAutoMin True\r\n\r\n#FirstLaunch True\r\n",
         {0, 0, true, false}},
        {"other keys ignored", "#Colour red\n#MyAutoMin True\n", {0, 0, true, false}},
    };
    // Every case reuses the same path, which is safe because writeFile truncates before writing.
    for (const Case& c : cases) {
        writeFile(QByteArray(c.file));
        expectValues(readSettings(path()), c.expected, c.name);
    }
}

TEST_F(SettingsFile, WritesExactlyThreeLinesOverWhateverWasThere) {
    writeFile("'comment\n#Colour red\n#MyAutoMin True\n");
    // The file already holds a comment and an unknown key; the line count below shows neither
    // survives the write.
    ASSERT_TRUE(writeSettings(path(), {200, 310, false, true}));
    const auto lines = textfile::readLines(path()).content;
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("#Window1Position 200,310"),
                                   QStringLiteral("#MyAutoMin False"),
                                   QStringLiteral("#FirstLaunch True")}));
    // Reading the written file back checks that the writer's format and the reader agree.
    expectValues(readSettings(path()), {200, 310, false, true}, "read back");
}
