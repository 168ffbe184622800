// What the user hears when the reminder or the settings file cannot be read or written: once
// per run of failures, as a message box; at the end, a choice to keep the Control Panel open,
// or standard error and the exit status where no one can be asked. The rows stay in the
// Control Panel, a file that could not be read is never written over, and a link in a file's
// place stays a link.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QString notSaved(const QString& path, const QString& reason) {
    return QStringLiteral(
               "Tickora could not save your reminders to %1 (%2). They stay in the Control Panel "
               "and will be saved with your next change.")
        .arg(path, reason);
}

const QString kDirectory = QStringLiteral("Is a directory");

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

void link(const QString& target, const QString& path) {
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
             0);
}

bool isLink(const QString& path) {
    return QFileInfo(path).isSymLink();
}

const QString kSideFile = QStringLiteral("tickoralog-unread-20260310-091500.txt");
}  // namespace

class FileFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_session = std::make_unique<TestSession>();
        TestEnv::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 15)));
    }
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
        const QString path = m_session->env.path(kReminderFileName);
        QCOMPARE(messages, QStringList{notSaved(path, QStringLiteral("File too large"))});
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
        QCOMPARE(messages.last(), notSaved(path, QStringLiteral("File too large")));
        QCOMPARE(m_session->env.read(kReminderFileName), saved);
    }

    // Closing saves both files. When one can't be saved, the user chooses: Quit Without Saving
    // ends the run with status 1, a question closed without an answer keeps the Control Panel
    // open with its rows. With no one to ask (a signal, the session's end), standard error
    // names each file and why, and the status is 1.
    void closeWithAFailedSave_data() {
        QTest::addColumn<QStringList>("blocked");  // files with a folder in their place
        QTest::addColumn<bool>("bySignal");
        QTest::addColumn<int>("answer");  // MessageDialog::Button
        const auto quit = static_cast<int>(MessageDialog::Button::Alternate);
        const auto escape = static_cast<int>(MessageDialog::Button::Cancel);
        const QStringList reminders{kReminderFileName}, settings{kSettingsFileName},
            both{kSettingsFileName, kReminderFileName};
        QTest::newRow("reminders, the user quits") << reminders << false << quit;
        QTest::newRow("both, the user quits") << both << false << quit;
        QTest::newRow("both, the box closed with Escape") << both << false << escape;
        QTest::newRow("reminders, by a signal") << reminders << true << 0;
        QTest::newRow("settings, by a signal") << settings << true << 0;
        QTest::newRow("both, by a signal") << both << true << 0;
    }
    void closeWithAFailedSave() {
        QFETCH(QStringList, blocked);
        QFETCH(bool, bySignal);
        QFETCH(int, answer);
        Window1* w = openPanel(*m_session, kFile);
        emit w->remindersChanged();
        for (const QString& name : blocked) putInPlace(QStringLiteral("folder"), name);
        const QStringList unsaved = unsavedFiles(blocked, kDirectory);
        m_session->ui.dialogAnswers = {static_cast<MessageDialog::Button>(answer)};
        StderrCatcher stderrText;
        if (bySignal) {
            installShutdownHandlers(m_session->app);
            ::raise(SIGTERM);
            QTRY_VERIFY(!m_session->app.controlPanel(App::Make::No));
        } else {
            w->close();
            settle();
        }
        const QString printed = stderrText.text();
        QVERIFY(m_session->ui.messages.isEmpty());
        if (bySignal) {
            QVERIFY(m_session->ui.dialogs.isEmpty());
            QStringList lines;
            for (const QString& what : unsaved)
                lines << QStringLiteral("Tickora ended without saving %1.").arg(what);
            QVERIFY2(printed.contains(lines.join(u'\n')), qPrintable(printed));
            QCOMPARE(m_session->app.exitStatus(), 1);
            return;
        }
        QVERIFY2(!printed.contains(QStringLiteral("Tickora")), qPrintable(printed));
        QCOMPARE(m_session->ui.dialogs.size(), 1);
        const MessageDialog& asked = m_session->ui.dialogs.first();
        QCOMPARE(asked.message, question(unsaved));
        QCOMPARE(asked.actionCaption, QStringLiteral("Try Again"));
        QCOMPARE(asked.alternateCaption, QStringLiteral("Quit Without Saving"));
        QVERIFY(asked.alternateVisible);
        const bool quits = answer == static_cast<int>(MessageDialog::Button::Alternate);
        QCOMPARE(!m_session->app.controlPanel(App::Make::No), quits);
        QCOMPARE(m_session->app.exitStatus(), quits ? 1 : 0);
        if (quits) return;
        // Kept open with every row; once the folders are gone the next close saves and ends.
        QCOMPARE(w->reminders().count(), 3);
        const QStringList rows = rowLines(w->reminders());
        for (const QString& name : blocked) QVERIFY(QDir().rmdir(m_session->env.path(name)));
        w->close();
        settle();
        QVERIFY(!m_session->app.controlPanel(App::Make::No));
        QCOMPARE(m_session->ui.dialogs.size(), 1);
        QCOMPARE(m_session->app.exitStatus(), 0);
        QCOMPARE(m_session->env.readLines(kReminderFileName), rows);
    }

    // Try Again saves again at once. Mended meanwhile, the close the user asked for completes,
    // with status 0; failing again, for the same or another reason, it asks again with that
    // reason.
    void tryAgainSavesAtOnce_data() {
        QTest::addColumn<QStringList>("blocked");
        // What each question finds in the blocked files' places; the last is mended.
        QTest::addColumn<QStringList>("inThePlace");
        const QStringList reminders{kReminderFileName}, settings{kSettingsFileName},
            both{kSettingsFileName, kReminderFileName};
        const QString folder = QStringLiteral("folder"), pipe = QStringLiteral("pipe");
        QTest::newRow("reminders, mended") << reminders << QStringList{folder};
        QTest::newRow("settings, mended") << settings << QStringList{folder};
        QTest::newRow("both, mended") << both << QStringList{folder};
        QTest::newRow("reminders, failing again for another reason")
            << reminders << QStringList{folder, pipe};
        QTest::newRow("both, failing again for the same reason")
            << both << QStringList{folder, folder};
    }
    void tryAgainSavesAtOnce() {
        QFETCH(QStringList, blocked);
        QFETCH(QStringList, inThePlace);
        Window1* w = openPanel(*m_session, kFile);
        emit w->remindersChanged();
        const QStringList rows = rowLines(w->reminders());
        for (const QString& name : blocked) putInPlace(inThePlace.first(), name);
        m_session->ui.dialogAnswers =
            QList<MessageDialog::Button>(inThePlace.size(), MessageDialog::Button::Action);
        m_session->ui.onDialog = [&] {
            const qsizetype next = m_session->ui.dialogs.size();
            for (const QString& name : blocked) {
                const QString path = m_session->env.path(name);
                QVERIFY(QFileInfo(path).isDir() ? QDir().rmdir(path) : QFile::remove(path));
                if (next < inThePlace.size()) putInPlace(inThePlace[next], name);
            }
        };
        w->close();
        settle();
        QStringList asked, expected;
        for (const MessageDialog& dialog : std::as_const(m_session->ui.dialogs))
            asked << dialog.message;
        for (const QString& kind : inThePlace)
            expected << question(unsavedFiles(blocked, kind == QStringLiteral("folder")
                                                           ? kDirectory
                                                           : QStringLiteral("Not a regular file")));
        QCOMPARE(asked, expected);
        QVERIFY(!m_session->app.controlPanel(App::Make::No));
        QCOMPARE(m_session->app.exitStatus(), 0);
        QCOMPARE(m_session->env.readLines(kReminderFileName), rows);
        QVERIFY(m_session->env.read(kSettingsFileName).startsWith("#Window1Position "));
        QVERIFY(m_session->ui.messages.isEmpty());
    }

    // The session ends while the user is asked what to do about a failed save at closing: no
    // one is left to try again, so the run ends as by a signal, told on standard error.
    void sessionEndsWhileAskedAtClose() {
        Window1* w = openPanel(*m_session, kFile);
        QFile::remove(m_session->env.path(kReminderFileName));
        QVERIFY(QDir().mkdir(m_session->env.path(kReminderFileName)));
        m_session->ui.dialogAnswers = {MessageDialog::Button::Action};
        m_session->ui.onDialog = [this] { m_session->app.endRun(); };
        StderrCatcher stderrText;
        w->close();
        settle();
        const QString printed = stderrText.text();
        QCOMPARE(m_session->ui.dialogs.size(), 1);
        QVERIFY(!m_session->app.controlPanel(App::Make::No));
        QVERIFY2(printed.contains(
                     QStringLiteral("Tickora ended without saving your reminders to %1 (%2).")
                         .arg(m_session->env.path(kReminderFileName), kDirectory)),
                 qPrintable(printed));
        QCOMPARE(m_session->app.exitStatus(), 1);
    }

    // A reminder file that is there but cannot be read is reported at start with the file this
    // run's reminders go to instead, beside it; no save of the run writes where it was, and
    // that file is made only once there is something to keep.
    void unreadableFileGetsAFileBesideIt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe") << QStringLiteral("pipe");
    }
    void unreadableFileGetsAFileBesideIt() {
        QFETCH(QString, kind);
        const QString path = m_session->env.path(kReminderFileName);
        const QString side = m_session->env.path(kSideFile);
        putInPlace(kind, path);
        Window1* w = openPanel(*m_session);
        const QString reason =
            kind == QStringLiteral("folder") ? kDirectory : QStringLiteral("Not a regular file");
        QCOMPARE(m_session->ui.messages,
                 QStringList{QStringLiteral("Tickora could not read your reminders from %1 (%2). "
                                            "It will not write over that file: the reminders of "
                                            "this run are saved to %3.")
                                 .arg(path, reason, side)});
        QCOMPARE(m_session->app.remindersPath(), side);
        QCOMPARE(w->reminders().count(), 0);

        w->reminders().appendRows({cellsRow({"", "1", "2", "", "", "", "Kept"})});
        {
            const WriteLimit limit(16);
            emit w->remindersChanged();
        }
        QCOMPARE(m_session->ui.messages.mid(1),
                 QStringList{notSaved(side, QStringLiteral("File too large"))});
        emit w->remindersChanged();
        QCOMPARE(m_session->env.readLines(kSideFile), rowLines(w->reminders()));
        w->close();
        QCOMPARE(m_session->app.exitStatus(), 0);
        QCOMPARE(m_session->env.readLines(kSideFile), rowLines(w->reminders()));
        QCOMPARE(QFileInfo(path).isDir(), kind == QStringLiteral("folder"));
        QCOMPARE(m_session->ui.messages.size(), 2);
        QVERIFY(m_session->ui.dialogs.isEmpty());
    }

    // With no change in the run, no file is made beside the unreadable one.
    void unreadableFileAndNoChangeMakesNoFile() {
        putInPlace(QStringLiteral("folder"), m_session->env.path(kReminderFileName));
        Window1* w = openPanel(*m_session);
        w->close();
        QVERIFY(!m_session->env.exists(kSideFile));
        QCOMPARE(m_session->app.exitStatus(), 0);
    }

    // A line that is not UTF-8 is read as Windows-1252, every character kept, and written back
    // as UTF-8 with the rest at closing (the engine's flags with it).
    void lineThatIsNotUtf8IsWrittenBackAsUtf8_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("what");
        QTest::newRow("Latin-1") << QByteArray("\t3\t1\t\t\t\tCaf\xe9\t\t\tFalse\tFalse\n")
                                 << QStringLiteral("Café");
        QTest::newRow("Windows-1252 beside UTF-8")
            << QByteArray(
                   "\t3\t1\t\t\t\t\x93Zo\xeb\x94\t\t\tFalse\tFalse\n"
                   "\t3\t2\t\t\t\tZo\xc3\xab\t\t\tFalse\tFalse\n")
            << QStringLiteral("“Zoë”");
    }
    void lineThatIsNotUtf8IsWrittenBackAsUtf8() {
        QFETCH(QByteArray, file);
        QFETCH(QString, what);
        Window1* w = openPanel(*m_session, file);
        QCOMPARE(w->reminders().cell(0, kWhat), what);
        const QStringList rows = rowLines(w->reminders());
        w->close();
        QCOMPARE(m_session->env.readLines(kReminderFileName), rows);
        QVERIFY(m_session->env.readLines(kReminderFileName).first().contains(what));
        QCOMPARE(m_session->app.exitStatus(), 0);
    }

    // A reminder file that appears after a start that found none (a synced folder mounted
    // since, a copy put there by hand) was not read by this run: no save writes over it, and
    // the run's reminders go to a new file beside it, which the user is told of.
    void fileThatAppearsLaterIsNotWrittenOver_data() {
        QTest::addColumn<bool>("throughLink");  // the file's place holds a link that led nowhere
        QTest::newRow("no file at start") << false;
        QTest::newRow("a link that led nowhere at start") << true;
    }
    void fileThatAppearsLaterIsNotWrittenOver() {
        QFETCH(bool, throughLink);
        const QString place = m_session->env.path(kReminderFileName);
        const QString target =
            throughLink ? m_session->env.path(QStringLiteral("synced/tickoralog.txt")) : place;
        if (throughLink) link(target, place);
        Window1* w = openPanel(*m_session);
        QCOMPARE(w->reminders().count(), 0);
        w->reminders().setRows({appointment("26", "3", "12", "9", "00", "AM", "New", "", "0")});
        if (throughLink) QVERIFY(QDir().mkdir(m_session->env.path(QStringLiteral("synced"))));
        const QByteArray theirs = "\t12\t24\t\t\t\tTheirs\t\t\tFalse\tFalse\n";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(theirs);
        }
        emit w->remindersChanged();
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), theirs);
        if (throughLink) QVERIFY(isLink(place));
        QCOMPARE(m_session->app.remindersPath(), m_session->env.path(kSideFile));
        QCOMPARE(m_session->env.readLines(kSideFile), rowLines(w->reminders()));
        QCOMPARE(m_session->ui.messages,
                 QStringList{QStringLiteral("A reminder file appeared at %1 after Tickora started. "
                                            "Tickora did not write over it: the reminders of this "
                                            "run go to %2.")
                                 .arg(place, m_session->env.path(kSideFile))});
        // The file beside it is this run's own from then on.
        w->close();
        QCOMPARE(m_session->env.readLines(kSideFile), rowLines(w->reminders()));
        QCOMPARE(m_session->app.exitStatus(), 0);
    }

    // The file beside the reminder file, once a message named it, stays the run's file
    // whatever ends the run: ended (by a signal, with the session) while that message is up,
    // the close saves there, and no second file is made.
    void fileBesideNamedOnceStaysTheRunsFile() {
        Window1* w = openPanel(*m_session);
        w->reminders().setRows({appointment("26", "3", "12", "9", "00", "AM", "New", "", "0")});
        const QStringList rows = rowLines(w->reminders());
        const QByteArray theirs = "\t12\t24\t\t\t\tTheirs\t\t\tFalse\tFalse\n";
        m_session->env.write(kReminderFileName, theirs);
        m_session->ui.onMessage = [this](const QString&) { m_session->app.endRun(); };
        StderrCatcher stderrText;
        emit w->remindersChanged();
        settle();
        const QString printed = stderrText.text();
        QVERIFY(!m_session->app.controlPanel(App::Make::No));
        QCOMPARE(m_session->ui.messages.size(), 1);
        QVERIFY(m_session->ui.messages.first().endsWith(m_session->env.path(kSideFile) + u'.'));
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
        QCOMPARE(QDir(m_session->env.configDir())
                     .entryList({QStringLiteral("tickoralog-unread-*")}, QDir::AllEntries),
                 QStringList{kSideFile});
        QCOMPARE(m_session->env.readLines(kSideFile), rows);
        QCOMPARE(m_session->env.read(kReminderFileName), theirs);
        QCOMPARE(m_session->app.exitStatus(), 0);
    }

    // A link in a file's place stays a link: the file it leads to is written, and made when
    // its folder is there; where it is not (a synced folder not mounted yet), the save fails
    // with the reason and the link is left as it was.
    void linkInAFilesPlaceStaysALink_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");  // below the configuration folder
        QTest::addColumn<bool>("targetThere");
        for (const QString& name : {kReminderFileName, kSettingsFileName}) {
            const QByteArray n = name.toUtf8();
            QTest::newRow(n + ", to a file") << name << QStringLiteral("synced/f.txt") << true;
            QTest::newRow(n + ", leading nowhere")
                << name << QStringLiteral("synced/f.txt") << false;
            QTest::newRow(n + ", into a folder not there")
                << name << QStringLiteral("unmounted/f.txt") << false;
        }
    }
    void linkInAFilesPlaceStaysALink() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QFETCH(bool, targetThere);
        const TestEnv& env = m_session->env;
        QVERIFY(QDir().mkdir(env.path(QStringLiteral("synced"))));
        const bool reminders = name == kReminderFileName;
        if (targetThere)
            env.write(target, reminders ? kFile : QByteArray("#Window1Position 1,2\n"));
        link(env.path(target), env.path(name));
        const bool folderThere = !target.startsWith(QStringLiteral("unmounted"));
        Window1* w = openPanel(*m_session);
        QCOMPARE(w->reminders().count(), reminders && targetThere ? 3 : 0);
        if (reminders) emit w->remindersChanged();
        const QString error = QStringLiteral("No such file or directory");
        QCOMPARE(m_session->ui.messages, reminders && !folderThere
                                             ? QStringList{notSaved(env.path(name), error)}
                                             : QStringList());
        m_session->ui.dialogAnswers = {MessageDialog::Button::Alternate};
        w->close();
        QVERIFY(isLink(env.path(name)));
        QCOMPARE(env.exists(target), folderThere);
        if (folderThere && reminders)
            QCOMPARE(env.read(target).count('\n'), targetThere ? 3 : 0);
        else if (folderThere)
            QVERIFY(env.read(target).startsWith("#Window1Position "));
        QCOMPARE(m_session->ui.dialogs.size(), folderThere ? 0 : 1);
        QCOMPARE(m_session->app.exitStatus(), folderThere ? 0 : 1);
    }

private:
    // In place of the file of this name, written or not.
    void putInPlace(const QString& kind, const QString& name) {
        QFile::remove(m_session->env.path(name));
        ::putInPlace(kind, m_session->env.path(name));
    }
    // What the close names as not saved when the files' places hold what gives this reason.
    QStringList unsavedFiles(const QStringList& names, const QString& reason) const {
        QStringList unsaved;
        for (const QString& name : names)
            unsaved << (name == kSettingsFileName ? QStringLiteral("its settings to %1 (%2)")
                                                  : QStringLiteral("your reminders to %1 (%2)"))
                           .arg(m_session->env.path(name), reason);
        return unsaved;
    }
    static QString question(const QStringList& unsaved) {
        return QStringLiteral("Tickora could not save %1.")
            .arg(unsaved.join(QStringLiteral(" and ")));
    }

    std::unique_ptr<TestSession> m_session;
};

TICKORA_TEST_MAIN(FileFailuresTest)
#include "file_failures_qtest.moc"
