#include <QAction>
#include <QApplication>
#include <QLockFile>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include "panel/Window1.h"
#include "platform/SharedWindow.h"
#include "shell/App.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/ReminderModule.h"
#include "shell/Startup.h"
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
        for (QAction* a : bar->Child(top.first)->actions()) {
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
        checkMenuBar(menuBar1Instance(),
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
        QCOMPARE(menuBar1Instance()->item(QStringLiteral("CheckforUpdateMenu"))->menuRole(),
                 QAction::ApplicationSpecificRole);
        QVERIFY(!menuBar1Instance()->item(QStringLiteral("FileQuit")));
        QCOMPARE(menuBar1Instance(), menuBar1Instance());
    }

    void menuBar2MatchesItsTable() {
        checkMenuBar(menuBar2Instance(), {{"FileMenu", "&File"}, {"EditMenu", "&Edit"}},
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
        QCOMPARE(computeOverlayScale(1360), 4);
        QCOMPARE(computeOverlayScale(680), 2);
        QCOMPARE(computeOverlayScale(1000), 2);
        QCOMPARE(computeOverlayScale(300), 0);
    }

    // The Open event runs before the default-window step: the Control Panel is made once,
    // after the settings were read, and is shown.
    void openEventComesBeforeTheDefaultWindow() {
        m_session->env.write(kSettingsFileName,
                             "#Window1Position 200,310\n#MyAutoMin False\n#FirstLaunch False\n");
        App* app = createAppObject();
        addAppMenuHandlers(app);
        QCOMPARE(app->MenuBar(), menuBar1Instance());
        scheduleStartup(app);
        QVERIFY(!SharedWindow<Window1>::existing());
        QCoreApplication::processEvents();

        int panels = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            panels += qobject_cast<Window1*>(w) ? 1 : 0;
        QCOMPARE(panels, 1);
        Window1* w = SharedWindow<Window1>::existing();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Top(), 200);
        QCOMPARE(w->Left(), 310);
        QCOMPARE(w->menuBar(), static_cast<QMenuBar*>(menuBar1Instance()));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(ReminderModule::screenWidth, screen.width());
        QCOMPARE(ReminderModule::overlayScale, screen.width() / 340);
        QVERIFY(ReminderModule::alertOverlay);
        QVERIFY(!ReminderModule::alertOverlay->isVisible());
        QCOMPARE(ReminderModule::statusTitle, QStringLiteral("▼"));
        QVERIFY(!SharedWindow<Help>::existing());
        QVERIFY(m_session->ui.messages.isEmpty());
    }

    void firstLaunchShowsHelpOnce() {
        App* app = createAppObject();
        addAppMenuHandlers(app);
        scheduleStartup(app);
        QCoreApplication::processEvents();
        QCOMPARE(SettingsModule::W1PosTop, 150);
        QCOMPARE(SettingsModule::FirstLaunch, QStringLiteral("False"));
        QVERIFY(SharedWindow<Help>::existing());
    }

    void menuHandlersOpenTheirWindows() {
        App* app = createAppObject();
        addAppMenuHandlers(app);
        MenuBar1* bar = menuBar1Instance();

        bar->item(QStringLiteral("CheckforUpdateCheckNow"))->trigger();
        QVERIFY(SharedWindow<SelfTest>::existing());
        QVERIFY(!SharedWindow<UpdateWindow>::existing());

        bar->item(QStringLiteral("HelpAbout"))->trigger();
        QVERIFY(SharedWindow<AboutBox>::existing());
        AboutBox* about = SharedWindow<AboutBox>::existing();
        bar->item(QStringLiteral("HelpAbout"))->trigger();
        QCOMPARE(SharedWindow<AboutBox>::existing(), about);

        bar->item(QStringLiteral("HelpShow"))->trigger();
        QVERIFY(SharedWindow<Help>::existing());

        // Print Help with the dialog cancelled: nothing printed, Help closed all the same.
        bar->item(QStringLiteral("FilePrintHelp"))->trigger();
        QCOMPARE(m_session->ui.printDialogs, 1);
        QVERIFY(!SharedWindow<Help>::existing());
    }

    void releaseEmptiesTheSharedState() {
        ReminderModule::alertText = QStringLiteral("x");
        ReminderModule::snoozeText = QStringLiteral("y");
        SettingsModule::MyAutoMin = QStringLiteral("True");
        SettingsModule::directives.append({QStringLiteral("a"), QStringLiteral("b")});
        ReminderModule::calendarDate = Date();
        releaseModuleGlobals();
        QVERIFY(ReminderModule::alertText.isEmpty());
        QVERIFY(ReminderModule::snoozeText.isEmpty());
        QVERIFY(!ReminderModule::calendarDate.has_value());
        QVERIFY(SettingsModule::MyAutoMin.isEmpty());
        QVERIFY(SettingsModule::directives.isEmpty());
        QVERIFY(!appInstance());
    }

    void onlyOneCopyHoldsTheLock() {
        auto first = takeSingleInstanceLock();
        QVERIFY(first);
        QVERIFY(!takeSingleInstanceLock());
        first.reset();
        QVERIFY(takeSingleInstanceLock());
    }

    void staleLockIsTakenOver() {
        // A lock left by a process that no longer runs.
        m_session->env.write(QStringLiteral("tickora.lock"),
                             "2147483000\nTickora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(takeSingleInstanceLock());
    }

private:
    std::unique_ptr<TestSession> m_session;
};

TICKORA_TEST_MAIN(StartupTest)
#include "startup_qtest.moc"
