#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/core/TextFile.h"

namespace {
QString writeRaw(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = QDir(dir.path()).filePath(QStringLiteral("f.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
}  // namespace

TEST(TextFile, ReadsEveryLineEnd) {
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"last line without end", {"last line without end"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto lines = textfile::readLines(writeRaw(dir, c.bytes));
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

TEST(TextFile, InvalidUtf8BecomesReplacementCharacters) {
    QTemporaryDir dir;
    const auto lines = textfile::readLines(writeRaw(dir, QByteArray("ok\xff\xfe\n\x80z", 7)));
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2);
    EXPECT_TRUE(lines->at(0).startsWith(QStringLiteral("ok")));
    EXPECT_TRUE(lines->at(0).contains(QChar(0xFFFD)));
    EXPECT_TRUE(lines->at(1).endsWith(u'z'));
}

TEST(TextFile, MissingFileIsNothing) {
    EXPECT_FALSE(textfile::readLines(QStringLiteral("/nonexistent/dir/f.txt")).has_value());
}

TEST(TextFile, WriteReplacesWholeAndReadsBack) {
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "old content that is longer\n");
    const QStringList lines{QStringLiteral("eins"), QStringLiteral("zwei ▼"), QString()};
    ASSERT_TRUE(textfile::writeLines(path, lines));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray("eins\nzwei \xe2\x96\xbc\n\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.txt")});
}

TEST(TextFile, FailedWriteLeavesNothingHalfWritten) {
    QTemporaryDir dir;
    // A folder in the way of the file: the write fails and the folder is untouched.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("taken"));
    QDir(dir.path()).mkdir(QStringLiteral("taken"));
    EXPECT_FALSE(textfile::writeLines(path, {QStringLiteral("x")}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}
