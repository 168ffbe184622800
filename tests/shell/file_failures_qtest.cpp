// What the user hears when the reminder or the settings file cannot be read or written: once
// per run of failures, as a message box, or on standard error where no window can be shown; the
// rows stay in the Control Panel and a file that could not be read is never written over.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>
#include <csignal>
#include <cstdio>

#include "shell/Startup.h"
#include "shell/core/ReminderFile.h"
#include "shell/core/Settings.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "support/WriteLimit.h"

namespace {
const QByteArray kFile =
    "07\t12\t31\t9\t00\tAM\tOld party\t\t0\tTrue\tTrue\n"
    "\t12\t25\t\t\t\tChristmas\tfamily\t\tTrue\tTrue\n"
    "99\t8\t1\t9\t00\tAM\tDentist\tcard\t5\tTrue\tTrue\n";

QString notSaved(const QString& reason) {
    return QStringLiteral(
               "Tickora could not save your reminders (%1). They stay in the Control Panel and "
               "will be saved with your next change.")
        .arg(reason);
}

QString settingsNotSaved(const QString& reason) {
    return QStringLiteral(
               "Tickora could not save its settings (%1). They stay in the Control Panel and will "
               "be saved with your next change.")
        .arg(reason);
}

// A file size limit under the reminder file's size: every save stops part-way.
constexpr rlim_t kBelowTheFile = 64;

// Standard error, caught in a file while this lives.
class StderrCatcher {
public:
    StderrCatcher() {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    ~StderrCatcher() { restore(); }
    QString text() {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Puts a folder or a pipe where the file should be.
void putInPlace(const QString& kind, const QString& path) {
    if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}
}  // namespace

class FileFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_session = std::make_unique<TestSession>(); }
    void cleanup() { m_session.reset(); }

    // A save that stops part-way keeps the old file byte for byte and the rows in the panel,
    // and says so once; after a save that works, the next failure speaks again.
    void failedSaveSpeaksOnceUntilASaveWorks() {
        Window1* w = openPanel(*m_session, kFile);
        const QStringList& messages = m_session->ui.messages;
        {
            const WriteLimit limit(kBelowTheFile);
            emit w->remindersChanged();
            emit w->remindersChanged();
        }
        QCOMPARE(messages, QStringList{notSaved(QStringLiteral("File too large"))});
        QCOMPARE(m_session->env.read(kReminderFileName), kFile);
        QCOMPARE(w->reminders().count(), 3);

        w->reminders().removeAt(0);
        emit w->remindersChanged();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(m_session->env.readLines(kReminderFileName), rowLines(w->reminders()));

        const QByteArray saved = m_session->env.read(kReminderFileName);
        {
            const WriteLimit limit(kBelowTheFile);
            emit w->remindersChanged();
        }
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(), notSaved(QStringLiteral("File too large")));
        QCOMPARE(m_session->env.read(kReminderFileName), saved);
    }

    // Closing saves both files; what fails is told before the program ends, in a message box,
    // or on standard error when the close came from a signal or the session's end.
    void closeTellsOfFailedSaves_data() {
        QTest::addColumn<bool>("noWindow");
        QTest::newRow("closed by the user") << false;
        QTest::newRow("closed by a signal") << true;
    }
    void closeTellsOfFailedSaves() {
        QFETCH(bool, noWindow);
        Window1* w = openPanel(*m_session, kFile);
        QVERIFY(QFile::remove(m_session->env.path(kReminderFileName)));
        QVERIFY(QDir().mkdir(m_session->env.path(kReminderFileName)));
        QVERIFY(QDir().mkdir(m_session->env.path(kSettingsFileName)));
        StderrCatcher stderrText;
        if (noWindow) {
            installShutdownHandlers(m_session->app);
            ::raise(SIGTERM);
            QTRY_VERIFY(!m_session->app.controlPanel(App::Make::No));
        } else {
            w->close();
        }
        const QString reason = QStringLiteral("Is a directory");
        const QStringList told{settingsNotSaved(reason), notSaved(reason)};
        const QString printed = stderrText.text();
        if (noWindow) {
            QVERIFY(m_session->ui.messages.isEmpty());
            QVERIFY2(printed.contains(told.join(u'\n')), qPrintable(printed));
        } else {
            QCOMPARE(m_session->ui.messages, told);
            QVERIFY2(!printed.contains(QStringLiteral("Tickora")), qPrintable(printed));
        }
    }

    // A reminder file that is there but cannot be read is reported at start, and no save of
    // the run writes where it was, even once it is gone.
    void unreadableFileIsNeverWrittenOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe") << QStringLiteral("pipe");
    }
    void unreadableFileIsNeverWrittenOver() {
        QFETCH(QString, kind);
        const QString path = m_session->env.path(kReminderFileName);
        putInPlace(kind, path);
        Window1* w = openPanel(*m_session);
        const QString reason = kind == QStringLiteral("folder")
                                   ? QStringLiteral("Is a directory")
                                   : QStringLiteral("Not a regular file");
        QCOMPARE(m_session->ui.messages,
                 QStringList{QStringLiteral("Tickora could not read your reminders from %1 (%2). "
                                            "It will not write over that file while it runs.")
                                 .arg(path, reason)});
        QCOMPARE(w->reminders().count(), 0);

        QVERIFY(kind == QStringLiteral("folder") ? QDir().rmdir(path) : QFile::remove(path));
        const QString notSavedThere =
            notSaved(QStringLiteral("the file could not be read at start"));
        emit w->remindersChanged();
        emit w->remindersChanged();
        QCOMPARE(m_session->ui.messages.mid(1), QStringList{notSavedThere});
        // Closing is the last chance to keep the rows: it speaks again.
        w->close();
        QCOMPARE(m_session->ui.messages.mid(1), (QStringList{notSavedThere, notSavedThere}));
        QVERIFY(!m_session->env.exists(kReminderFileName));
    }

private:
    std::unique_ptr<TestSession> m_session;
};

TICKORA_TEST_MAIN(FileFailuresTest)
#include "file_failures_qtest.moc"
