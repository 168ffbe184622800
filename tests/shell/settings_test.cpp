#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Folders.h"
#include "platform/core/TextFile.h"
#include "shell/core/Settings.h"

namespace {
// Each case gets an empty configuration folder and fresh settings values.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        SettingsModule::release();
        SettingsModule::W1PosTop = 0;
        SettingsModule::W1PosLeft = 0;
    }
    void TearDown() override { SettingsModule::release(); }

    void writeFile(const QByteArray& bytes) {
        QFile f(folders::preferencesChild(kSettingsFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

struct Expected {
    int top;
    int left;
    const char* autoMin;
    const char* firstLaunch;
};

void expectValues(const Expected& e, const char* what) {
    EXPECT_EQ(SettingsModule::W1PosTop, e.top) << what;
    EXPECT_EQ(SettingsModule::W1PosLeft, e.left) << what;
    EXPECT_EQ(SettingsModule::MyAutoMin, QString::fromUtf8(e.autoMin)) << what;
    EXPECT_EQ(SettingsModule::FirstLaunch, QString::fromUtf8(e.firstLaunch)) << what;
}
}  // namespace

TEST_F(Settings, NoFileGivesTheDefaults) {
    loadSettings();
    expectValues({150, 150, "False", "True"}, "no file");
}

TEST_F(Settings, UnreadableFileGivesTheDefaults) {
    // A folder where the file should be cannot be opened as a text file.
    QDir(m_dir.path()).mkdir(kSettingsFileName);
    loadSettings();
    expectValues({150, 150, "False", "True"}, "unreadable");
}

TEST_F(Settings, FileContentsTable) {
    struct Case {
        const char* name;
        const char* file;
        Expected expected;
    } cases[] = {
        {"empty file", "", {0, 0, "", ""}},
        {"as written", "#Window1Position 200,310\n#MyAutoMin True\n#FirstLaunch False\n",
         {200, 310, "True", "False"}},
        {"keys in any case", "#window1position 5,6\n#MYAUTOMIN True\n#firstlaunch False\n",
         {5, 6, "True", "False"}},
        {"last occurrence wins", "#Window1Position 1,2\n#Window1Position 30\n",
         {30, 0, "", ""}},
        {"empty line ends reading", "#MyAutoMin True\n\n#FirstLaunch False\n",
         {0, 0, "True", ""}},
        {"line starting with a blank ends reading", "#MyAutoMin True\n #FirstLaunch False\n",
         {0, 0, "True", ""}},
        {"comment lines are skipped", "'note\n#MyAutoMin True\n'more\n#FirstLaunch x\n",
         {0, 0, "True", "x"}},
        {"value keeps its blanks", "#MyAutoMin  True  yes\n", {0, 0, " True  yes", ""}},
        {"key with blank and nothing after", "#FirstLaunch \n", {0, 0, "", ""}},
        {"hash line without blank is skipped", "#FirstLaunch\n#MyAutoMin False\n",
         {0, 0, "False", ""}},
        {"position without numbers", "#Window1Position top,left\n", {0, 0, "", ""}},
        {"position with leading numbers", "#Window1Position 12px, 34\n", {12, 34, "", ""}},
        {"CRLF line ends", "#MyAutoMin True\r\n#FirstLaunch False\r\n", {0, 0, "True", "False"}},
        {"other keys ignored", "#Colour red\n#MyAutoMin False\n", {0, 0, "False", ""}},
    };
    for (const Case& c : cases) {
        SetUp();
        writeFile(QByteArray(c.file));
        loadSettings();
        expectValues(c.expected, c.name);
    }
}

TEST_F(Settings, WritesExactlyThreeLinesOverWhateverWasThere) {
    writeFile("'comment\n#Colour red\n#MyAutoMin True\n");
    ASSERT_TRUE(writeSettings(200, 310, QStringLiteral("False"), QString()));
    const auto lines = textfile::readLines(folders::preferencesChild(kSettingsFileName));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("#Window1Position 200,310"),
                                   QStringLiteral("#MyAutoMin False"),
                                   QStringLiteral("#FirstLaunch ")}));
    // What was written reads back, the empty FirstLaunch included.
    loadSettings();
    expectValues({200, 310, "False", ""}, "read back");
}
