#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh configuration folder (XDG_CONFIG_HOME) and a fixed clock for one test.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    QString configDir() const { return m_dir.path(); }
    QString path(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    QStringList readLines(const QString& name) const;
    bool exists(const QString& name) const;
    // Fixes "now" for the program.
    static void setNow(const QDateTime& moment);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
};

// Carries out pending deletions (deleteLater, a closed shared window) and other queued events.
void settle();

// Closes every top-level window and processes pending deletions, between tests.
void closeAllWindowsNow();
