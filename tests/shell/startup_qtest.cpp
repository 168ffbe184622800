#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLockFile>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include "panel/Window1.h"
#include "shell/App.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/Startup.h"
#include "shell/StatusMenu.h"
#include "shell/core/Settings.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "windows/AboutBox.h"
#include "windows/Help.h"
#include "windows/SelfTest.h"
#include "windows/UpdateWindow.h"

namespace {
struct Item {
    const char* menu;
    const char* name;  // a separator's name, or the item's
    const char* text;  // "-" for a separator
    const char* shortcut;
    QAction::MenuRole role;
};

void checkMenuBar(MenuBar* bar, const QList<QPair<QString, QString>>& tops,
                  const QList<Item>& items) {
    QList<QPair<QString, QString>> seenTops;
    for (QAction* a : bar->actions()) seenTops.append({a->menu()->objectName(), a->text()});
    QCOMPARE(seenTops, tops);
    QStringList seen, expected;
    for (const auto& top : tops) {
        for (QAction* a : bar->topMenu(top.first)->actions()) {
            seen << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(top.first, a->objectName(),
                             a->isSeparator() ? QStringLiteral("-") : a->text(),
                             a->shortcut().toString())
                        .arg(a->menuRole());
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
        }
    }
    for (const Item& i : items)
        expected << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(QLatin1String(i.menu), QLatin1String(i.name),
                             QString::fromUtf8(i.text), QLatin1String(i.shortcut))
                        .arg(i.role);
    QCOMPARE(seen, expected);
}

const auto kText = QAction::TextHeuristicRole;
}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_session = std::make_unique<TestSession>(); }
    void cleanup() { m_session.reset(); }

    void menuBar1MatchesItsTable() {
        QObject owner;
        MenuBar1 bar(newMenuCommands(&owner));
        checkMenuBar(&bar,
                     {{"FileMenu", "&File"},
                      {"EditMenu", "&Edit"},
                      {"CheckforUpdateMenu", "Check for Update"},
                      {"HelpMenu", "Tickora Help"}},
                     {{"FileMenu", "FilePrintHelp", "Print Help", "Ctrl+P", kText},
                      {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", kText},
                      {"EditMenu", "UntitledMenu1", "-", "", kText},
                      {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", kText},
                      {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", kText},
                      {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", kText},
                      {"EditMenu", "EditClear", "&Delete", "", kText},
                      {"EditMenu", "UntitledMenu0", "-", "", kText},
                      {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", kText},
                      {"CheckforUpdateMenu", "CheckforUpdateCheckNow", "Check Now", "", kText},
                      {"HelpMenu", "HelpShow", "Show Help", "", kText},
                      {"HelpMenu", "HelpAbout", "About...", "", QAction::AboutRole}});
        QCOMPARE(bar.item(QStringLiteral("CheckforUpdateMenu"))->menuRole(),
                 QAction::ApplicationSpecificRole);
        QVERIFY(!bar.item(QStringLiteral("FileQuit")));
    }

    void menuBar2MatchesItsTable() {
        QObject owner;
        MenuBar2 bar(newMenuCommands(&owner));
        checkMenuBar(&bar, {{"FileMenu", "&File"}, {"EditMenu", "&Edit"}},
                     {{"FileMenu", "FilePrintHelp", "Print Help", "Ctrl+P", kText},
                      {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q", QAction::QuitRole},
                      {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z", kText},
                      {"EditMenu", "EditSeparator1", "-", "", kText},
                      {"EditMenu", "EditCut", "Cu&t", "Ctrl+X", kText},
                      {"EditMenu", "EditCopy", "&Copy", "Ctrl+C", kText},
                      {"EditMenu", "EditPaste", "&Paste", "Ctrl+V", kText},
                      {"EditMenu", "EditClear", "&Delete", "", kText},
                      {"EditMenu", "EditSeparator2", "-", "", kText},
                      {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A", kText}});
    }

    void overlayScaleIsWidthOver340() {
        QCOMPARE(overlayScaleFor(1360), 4);
        QCOMPARE(overlayScaleFor(680), 2);
        QCOMPARE(overlayScaleFor(1000), 2);
        QCOMPARE(overlayScaleFor(300), 0);
    }

    // The Open event runs before the default-window step: the Control Panel is made once,
    // after the settings were read, and is shown.
    void openEventComesBeforeTheDefaultWindow() {
        m_session->env.write(kSettingsFileName,
                             "#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n");
        App& app = m_session->app;
        QVERIFY(app.menuBar());
        app.scheduleStartup();
        QVERIFY(!app.controlPanel(App::Make::No));
        QCoreApplication::processEvents();

        int panels = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            panels += qobject_cast<Window1*>(w) ? 1 : 0;
        QCOMPARE(panels, 1);
        Window1* w = app.controlPanel(App::Make::No);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->top(), 200);
        QCOMPARE(w->left(), 310);
        QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(app.menuBar()));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(app.state().overlayScale, screen.width() / 340);
        QVERIFY(app.overlay());
        QCOMPARE(app.overlay()->width(), screen.width());
        QVERIFY(!app.overlay()->isVisible());
        QCOMPARE(app.statusItem()->title(), QStringLiteral("▼"));
        QVERIFY(!app.helpWindow(App::Make::No));
        QVERIFY(m_session->ui.messages.isEmpty());
    }

    // The saved position goes through the settings file's reader and the Open event as it is;
    // only where the title bar would be off every screen does the panel open at 150,150.
    void savedPositionOffEveryScreen_data() {
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<QPoint>("expected");  // left, top
        QTest::newRow("on the screen") << QByteArray("200,310") << QPoint(310, 200);
        QTest::newRow("past the largest int")
            << QByteArray("2147483648,2147483648") << QPoint(150, 150);
        QTest::newRow("huge top") << QByteArray("2147483168,5") << QPoint(150, 150);
        QTest::newRow("far negative") << QByteArray("-99999999999,-5") << QPoint(150, 150);
        QTest::newRow("beyond the right edge") << QByteArray("200,90000") << QPoint(150, 150);
    }
    void savedPositionOffEveryScreen() {
        QFETCH(QByteArray, position);
        QFETCH(QPoint, expected);
        m_session->env.write(kSettingsFileName, "#Window1Position " + position +
                                                    "\n#MyAutoMin False\n#FirstLaunch False\n");
        m_session->app.scheduleStartup();
        QCoreApplication::processEvents();
        Window1* w = m_session->app.controlPanel(App::Make::No);
        QVERIFY(w);
        QCOMPARE(QPoint(w->left(), w->top()), expected);
    }

    void firstLaunchShowsHelpOnce() {
        App& app = m_session->app;
        app.scheduleStartup();
        QCoreApplication::processEvents();
        QCOMPARE(app.state().settings.top, 150);
        QVERIFY(!app.state().settings.firstLaunch);
        QVERIFY(app.helpWindow(App::Make::No));
    }

    void menuHandlersOpenTheirWindows() {
        App& app = m_session->app;
        MenuBar1* bar = app.menuBar();

        bar->item(QStringLiteral("CheckforUpdateCheckNow"))->trigger();
        QVERIFY(app.selfTest(App::Make::No));
        QVERIFY(!app.updateWindow(App::Make::No));

        bar->item(QStringLiteral("HelpAbout"))->trigger();
        AboutBox* about = app.aboutBox(App::Make::No);
        QVERIFY(about);
        bar->item(QStringLiteral("HelpAbout"))->trigger();
        QCOMPARE(app.aboutBox(App::Make::No), about);

        bar->item(QStringLiteral("HelpShow"))->trigger();
        QVERIFY(app.helpWindow(App::Make::No));

        // Print Help with the dialog cancelled: nothing printed, Help closed all the same.
        bar->item(QStringLiteral("FilePrintHelp"))->trigger();
        QCOMPARE(m_session->ui.printDialogs, 1);
        QVERIFY(!app.helpWindow(App::Make::No));
    }

    // Each command is one action, which every bar that offers it lays out: the Help window's
    // bar holds the main bar's own Print Help and Edit actions, a second Help window's bar
    // too, and an item chosen in either bar runs its command.
    void barsLayOutOneActionPerCommand() {
        App& app = m_session->app;
        const QPointer<Window1> panel = openPanel(*m_session);
        panel->show();
        const auto helpBar = [&app] { return static_cast<MenuBar*>(app.helpWindow()->menuBar()); };
        const char* const shared[] = {"FilePrintHelp", "EditUndo",  "EditCut",      "EditCopy",
                                      "EditPaste",     "EditClear", "EditSelectAll"};
        for (const char* name : shared) {
            QAction* command = app.menuBar()->item(QLatin1String(name));
            QVERIFY2(command, name);
            QCOMPARE(helpBar()->item(QLatin1String(name)), command);
        }
        QAction* printHelp = app.menuBar()->item(QStringLiteral("FilePrintHelp"));
        app.helpWindow()->close();
        settle();
        QCOMPARE(helpBar()->item(QStringLiteral("FilePrintHelp")), printHelp);

        // Print Help from the Help window's bar: the print dialog, cancelled, and Help closes.
        helpBar()->item(QStringLiteral("FilePrintHelp"))->trigger();
        QCOMPARE(m_session->ui.printDialogs, 1);
        settle();
        QVERIFY(!app.helpWindow(App::Make::No));

        // Quit closes every window, the Control Panel with them.
        helpBar()->item(QStringLiteral("FileQuit"))->trigger();
        QTRY_VERIFY(!panel);
        QVERIFY(!app.helpWindow(App::Make::No));
    }

    // The application owns what it makes: the windows and the menu bar go with it, and a
    // Control Panel made after the first one closed gets a menu bar of its own.
    void theApplicationOwnsItsWindows() {
        QPointer<Window1> first, second;
        QPointer<QWidget> help, bar;
        {
            App app;
            app.state().settings.firstLaunch = false;
            first = app.controlPanel();
            bar = app.menuBar();
            first->close();
            settle();
            QVERIFY(!first);
            QVERIFY(!bar);
            second = app.controlPanel();
            QVERIFY(second && second != first);
            QVERIFY(app.menuBar());
            QCOMPARE(second->menuBar(), static_cast<QMenuBar*>(app.menuBar()));
            bar = app.menuBar();
            help = app.helpWindow();
        }
        QVERIFY(!second);
        QVERIFY(!help);
        QVERIFY(!bar);
    }

    void onlyOneCopyHoldsTheLock() {
        InstanceLock first = takeSingleInstanceLock();
        QCOMPARE(first.state, InstanceLock::State::Held);
        QVERIFY(first.file && first.file->isLocked());
        QCOMPARE(takeSingleInstanceLock().state, InstanceLock::State::OtherCopyRunning);
        first.file.reset();
        QCOMPARE(takeSingleInstanceLock().state, InstanceLock::State::Held);
    }

    // Lock files left behind by a process that is gone are taken over, also when a power cut
    // left them empty or garbled.
    void leftoverLockIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("process gone") << "2147483000\nTickora\n" + host + "\n";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("\x00\xff\x13garbage\n\n\x7f", 14);
    }
    void leftoverLockIsTakenOver() {
        QFETCH(QByteArray, content);
        m_session->env.write(QStringLiteral("tickora.lock"), content);
        const InstanceLock lock = takeSingleInstanceLock();
        QCOMPARE(lock.state, InstanceLock::State::Held);
        QVERIFY(lock.file && lock.file->isLocked());
        qint64 pid = 0;
        QString host, name;
        QVERIFY(lock.file->getLockInfo(&pid, &host, &name));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }

    // A configuration folder that can't be made (here below a regular file, which stops root
    // too), or a folder where the lock file belongs, is no other copy: the lock is
    // unavailable, with the system's reason.
    void lockThatCantBeMadeIsUnavailable_data() {
        QTest::addColumn<bool>("folderInPlace");
        QTest::newRow("configuration folder below a file") << false;
        QTest::newRow("a folder in the lock file's place") << true;
    }
    void lockThatCantBeMadeIsUnavailable() {
        QFETCH(bool, folderInPlace);
        if (folderInPlace) {
            QVERIFY(QDir().mkpath(m_session->env.path(QStringLiteral("tickora.lock"))));
        } else {
            m_session->env.write(QStringLiteral("file"), "x");
            qputenv("XDG_CONFIG_HOME",
                    m_session->env.path(QStringLiteral("file/config")).toLocal8Bit());
        }
        const InstanceLock lock = takeSingleInstanceLock();
        QCOMPARE(lock.state, InstanceLock::State::Unavailable);
        QVERIFY(!lock.file);
        QVERIFY2(lock.reason.contains(QStringLiteral("tickora.lock (")) &&
                     !lock.reason.contains(QStringLiteral("unknown")),
                 qPrintable(lock.reason));
    }

    // Anything but a regular file in the lock file's place is never read (a pipe or a device
    // would hold the start forever) and is no copy of ours: the lock is unavailable, and why.
    void oddLockIsNoOtherCopy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe") << QStringLiteral("pipe") << QStringLiteral("Not a regular file");
        QTest::newRow("a link to /dev/zero")
            << QStringLiteral("/dev/zero") << QStringLiteral("Not a regular file");
        QTest::newRow("a link that leads nowhere")
            << QStringLiteral("gone") << QStringLiteral("a link that leads nowhere");
        QTest::newRow("a link to itself") << QStringLiteral("tickora.lock")
                                          << QStringLiteral("Too many levels of symbolic links");
    }
    void oddLockIsNoOtherCopy() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_session->env.path(QStringLiteral("tickora.lock"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink(QFile::encodeName(kind).constData(), name.constData()), 0);
        const InstanceLock lock = takeSingleInstanceLock();
        QCOMPARE(lock.state, InstanceLock::State::Unavailable);
        QCOMPARE(lock.reason, QStringLiteral("%1 (%2)").arg(path, reason));
    }

    // A lock written on another machine (a configuration folder shared over the network) can't
    // be told stale from here: the program does not start, and says how to go on.
    void lockOfAnotherHostNamesIt() {
        m_session->env.write(QStringLiteral("tickora.lock"), "4242\nTickora\nfaraway\n");
        const InstanceLock lock = takeSingleInstanceLock();
        QCOMPARE(lock.state, InstanceLock::State::OtherHost);
        QVERIFY(!lock.file);
        QCOMPARE(lock.reason,
                 QStringLiteral("Tickora seems to be running on faraway with this configuration "
                                "folder. If it is not, delete %1.")
                     .arg(m_session->env.path(QStringLiteral("tickora.lock"))));
    }

private:
    std::unique_ptr<TestSession> m_session;
};

TICKORA_TEST_MAIN(StartupTest)
#include "startup_qtest.moc"
