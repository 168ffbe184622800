#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "shell/core/LeftoverSaves.h"

namespace {
void link(const QString& target, const QString& path) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
              0);
}
}  // namespace

// What saves killed part-way left goes at the next start, in the configuration folder and
// beside the files that the links in the files' places lead to; the user's own files stay,
// whatever their names look like.
TEST(LeftoverSaves, OnlyTemporariesOfOurSavesGo) {
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("synced"));
    root.mkpath(QStringLiteral("config/.tickora.txt.save-Folder"));
    const QStringList gone{
        QStringLiteral("config/.tickoralog.txt.save-k3X9qz"),
        QStringLiteral("config/.tickora.txt.save-000001"),
        QStringLiteral("config/.tickoralog-unread-20260101-000000.txt.save-abcdef"),
        // Beside the files the links lead to, the one not there yet included.
        QStringLiteral("synced/.settings.txt.save-Ab12Cd"),
        QStringLiteral("synced/.log.txt.save-Zz0000"),
    };
    const QStringList kept{
        QStringLiteral("config/tickoralog.txt.1backup"),
        QStringLiteral("config/tickoralog.txt.0ldcopy"),
        QStringLiteral("config/tickoralog.txt.1234567"),
        QStringLiteral("config/tickora.txt.0000001"),
        QStringLiteral("config/tickoralog.txt.0k3x9qz"),
        QStringLiteral("config/.notes.txt.save-k3X9qz"),
        QStringLiteral("config/tickoralog-unread-20260101-000000.txt"),
        QStringLiteral("synced/settings.txt"),
        QStringLiteral("synced/settings.txt.1234567"),
        QStringLiteral("synced/.other.txt.save-Ab12Cd"),
        QStringLiteral("synced/.tickora.txt.save-Ab12Cd"),
    };
    for (const QString& name : gone + kept) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write("x\n");
    }
    link(root.filePath(QStringLiteral("synced/settings.txt")),
         root.filePath(QStringLiteral("config/tickora.txt")));
    link(QStringLiteral("../synced/log.txt"),
         root.filePath(QStringLiteral("config/tickoralog.txt")));
    // A link of that name is no file of ours.
    link(QStringLiteral("tickoralog.txt.1backup"),
         root.filePath(QStringLiteral("config/.tickoralog.txt.save-aLink1")));

    removeLeftoverSaves(root.filePath(QStringLiteral("config")));

    QStringList left;
    QDirIterator it(dir.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) left << root.relativeFilePath(it.next());
    QStringList expected = kept;
    expected << QStringLiteral("config") << QStringLiteral("synced")
             << QStringLiteral("config/.tickora.txt.save-Folder")
             << QStringLiteral("config/tickora.txt") << QStringLiteral("config/tickoralog.txt")
             << QStringLiteral("config/.tickoralog.txt.save-aLink1");
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
}
