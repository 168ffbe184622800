#include "shell/App.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "platform/Pause.h"
#include "platform/Printing.h"
#include "platform/Ui.h"
#include "platform/XSelectionOwner.h"
#include "platform/core/Date.h"
#include "platform/core/Folders.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/StatusMenu.h"
#include "shell/core/DisplayPlatform.h"
#include "shell/core/WashDesktop.h"
#include "windows/AboutBox.h"
#include "windows/Calendar.h"
#include "windows/Help.h"
#include "windows/Reports.h"
#include "windows/SelfTest.h"
#include "windows/UpdateWindow.h"

namespace {
// The announcement details print in blocks of the assumed 648-point page less the margins.
constexpr qreal kDetailsBlockHeight = 600;

QString settingsFilePath() {
    return folders::preferencesChild(kSettingsFileName);
}

// In front, and with the keyboard: a raised window alone leaves the keys with the one before.
void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// For the life of this a print command runs, its dialog first: the announcement steps aside,
// and is back once the command is done, printed or cancelled. The printing that follows the
// dialog holds the event loop, so the wash could not be drawn any sooner.
class PrintPause {
public:
    explicit PrintPause(Announcer& announcer) : m_announcer(announcer) {
        m_announcer.printStarted();
    }
    ~PrintPause() { m_announcer.printEnded(); }
    PrintPause(const PrintPause&) = delete;
    PrintPause& operator=(const PrintPause&) = delete;

private:
    Announcer& m_announcer;
};
}  // namespace

App::App() : m_reminders(folders::preferences()) {
    makeStatusCommands();
    connectAnnouncer();
    makeMenuCommands();
    m_menuBar = newMainMenuBar();
}

App::~App() {
    for (const QPointer<QWidget>& window : std::as_const(m_windows)) delete window.data();
    // A menu bar that no Control Panel took is still ours.
    if (m_menuBar && !m_menuBar->parent()) delete m_menuBar.data();
}

template <class W>
W* App::track(W* window) {
    m_windows.append(window);
    return window;
}

void App::scheduleStartup() {
    QTimer::singleShot(0, this, [this] { onOpen(); });
    // The default-window step: fetches the Control Panel, making it if the Open event did not.
    QTimer::singleShot(0, this, [this] { controlPanel(); });
}

void App::onOpen() {
    m_state.settings = readSettings(settingsFilePath()).value_or(Settings());
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    m_state.overlayScale = overlayScaleFor(available.width());
    createOverlay(available);
    if (m_overlay) {
        m_overlay->hide();
        // A panel or dock that comes or goes later changes the area the wash covers.
        connect(screen, &QScreen::availableGeometryChanged, m_overlay.get(),
                [this](const QRect& area) { m_overlay->setGeometry(area); });
    }
    createStatusItem();
    controlPanel()->show();
    // An announcement made as the Control Panel opened covers it, as one made later would.
    if (m_overlay) m_overlay->coverWindow(controlPanel());
    // On a first launch the Help window opened while the Control Panel was being made;
    // it belongs in front of it.
    if (Help* help = helpWindow(Make::No)) {
        help->raise();
        help->activateWindow();
    }
}

void App::createOverlay(const QRect& available) {
    if (available.width() <= 0 || available.height() <= 0) {
        ui().msgBox(QStringLiteral("Can't create overlay window!"));
        return;
    }
    auto window = std::make_unique<MyOverlayWindow>(m_state.overlayScale);
    window->setGeometry(available);
    window->winId();  // makes the native window now, so a failure shows here
    if (!window->windowHandle()) {
        ui().msgBox(QStringLiteral("Can't create overlay window!"));
        return;
    }
    m_overlay = std::move(window);
    m_overlay->setAnswerActions(m_thanksCommand, m_snoozeCommand);
    // A compositor that starts or stops during the run changes the wash.
    m_compositor = std::make_unique<XSelectionOwner>(XSelectionOwner::onScreen("_NET_WM_CM_S"));
    connect(m_compositor.get(), &XSelectionOwner::ownerChanged, this,
            [this] { offerCommandsInTray(m_trayShown); });
    offerCommandsInTray(m_trayShown);
}

void App::createStatusItem() {
    m_statusItem = std::make_unique<MyStatusItem>();
    // Until the trays have answered, the menu bars and the wash carry the commands.
    offerCommandsInTray(false);
    connect(m_statusItem.get(), &MyStatusItem::traySettled, this, [this](bool shown) {
        offerCommandsInTray(shown);
        if (!shown) tellWhereTheCommandsAre(TrayNews::NoneAtStart);
    });
    connect(m_statusItem.get(), &MyStatusItem::trayShownChanged, this, &App::trayChanged);
    m_statusItem->putInTray();
    m_statusItem->setTitle(QStringLiteral("\u25BC"));
    m_statusItem->buildMenu(m_statusCommands);
}

void App::trayChanged(bool shown) {
    if (shown == m_trayShown) return;
    offerCommandsInTray(shown);
    tellWhereTheCommandsAre(shown ? TrayNews::Appeared : TrayNews::WentAway);
}

void App::offerCommandsInTray(bool tray) {
    m_trayShown = tray;
    for (const QPointer<QMenu>& menu : std::as_const(m_barStatusMenus))
        if (menu) menu->menuAction()->setVisible(!tray);
    if (!m_overlay) return;
    // Off X there is no selection to watch: a Wayland desktop composites every window.
    const bool composited = !m_compositor->watching() || m_compositor->owned();
    m_overlay->setComposited(composited);
    m_overlay->setAnswerButtonsShown(wash::answerButtonsShown(
        {tray, composited, displayplatform::waylandSession(displayplatform::fromProcess())}));
}

void App::tellWhereTheCommandsAre(TrayNews news) {
    switch (news) {
        case TrayNews::NoneAtStart:
            std::fprintf(stderr,
                         "tickora: no system tray shows the \u25BC menu; the menu bars of the "
                         "Control Panel and Help carry it, and the announcement has its own "
                         "buttons, until a tray does.\n");
            return;
        case TrayNews::Appeared:
            // Where nothing under the wash can be seen or clicked, it keeps its buttons.
            std::fprintf(stderr,
                         "tickora: a system tray appeared; the \u25BC menu is in it (%s), no "
                         "longer in the menu bars%s.\n",
                         qPrintable(m_statusItem->trayKind()),
                         m_overlay && m_overlay->answerButtonsShown()
                             ? ""
                             : ", and the announcement goes without its buttons");
            return;
        case TrayNews::WentAway:
            std::fprintf(stderr,
                         "tickora: the system tray went away; the menu bars of the Control Panel "
                         "and Help carry the \u25BC menu, and the announcement has its own "
                         "buttons, until a tray is back.\n");
            return;
    }
}

void App::showAlert(const QString& lines) {
    m_announcer.announce(lines);
}

void App::connectAnnouncer() {
    connect(&m_announcer, &Announcer::washChanged, this,
            [this](const QString& text, bool onScreen) {
                if (!m_overlay) return;
                // Hidden, it keeps the text it had: nothing to paint.
                if (onScreen) m_overlay->showText(text);
                m_overlay->setVisible(onScreen);
            });
    connect(&m_announcer, &Announcer::alertSounded, this, &playAlertSound);
}

// The menu bars' commands

void App::makeMenuCommands() {
    m_menuCommands = std::make_unique<MenuCommands>(newMenuCommands(this));
    const MenuCommands& commands = *m_menuCommands;
    connect(commands.checkNow, &QAction::triggered, this, &App::checkForUpdates);
    connect(commands.showHelp, &QAction::triggered, this, &App::showHelp);
    connect(commands.about, &QAction::triggered, this, &App::showAbout);
    connect(commands.printHelp, &QAction::triggered, this, &App::printHelp);
    // Quitting closes the windows first, so the Control Panel saves as it closes.
    connect(commands.quit, &QAction::triggered, qApp, &QApplication::closeAllWindows,
            Qt::QueuedConnection);
}

bool App::checkForUpdates() {
    bringForward(selfTest());
    return true;
}

bool App::showHelp() {
    bringForward(helpWindow());
    return true;
}

bool App::showAbout() {
    bringForward(aboutBox());
    return true;
}

// Prints the help text with a footer on every page, then closes the Help window.
bool App::printHelp() {
    const Date now;
    const QString moment = now.shortTime() + QStringLiteral(", ") + now.shortDate();
    if (std::unique_ptr<QPrinter> printer = ui().openPrinterDialog())
        printHelpPages(*printer, helpWindow()->textArea->toPlainText(), moment);
    if (Help* open = helpWindow(Make::No)) open->close();
    return true;
}

MenuBar1* App::menuBar() const {
    return m_menuBar;
}

MenuBar1* App::newMainMenuBar() {
    auto* bar = new MenuBar1(*m_menuCommands);
    addStatusMenu(bar);
    return bar;
}

void App::addStatusMenu(MenuBar* bar) {
    QMenu* menu = bar->addActionsMenu(QStringLiteral("StatusMenuBarMenu"), QStringLiteral("\u25BC"),
                                      m_statusCommands);
    menu->menuAction()->setVisible(!m_trayShown);
    m_barStatusMenus.removeIf([](const QPointer<QMenu>& gone) { return !gone; });
    m_barStatusMenus.append(menu);
}

// The status menu

void App::makeStatusCommands() {
    struct Command {
        const char* title;
        std::function<void()> run;
        QAction** kept = nullptr;
    };
    const Command commands[] = {
        {"Thanks for the Reminder", [this] { dismissAnnouncement(); }, &m_thanksCommand},
        {"  Remind me again in 5 minutes", [this] { snoozeAnnouncement(); }, &m_snoozeCommand},
        {"  Show Appointments", [this] { showControlPanel(); }},
        {"  Show Calendar", [this] { showCalendarCommand(); }},
        {"  Print Appointment Details", [this] { printDetails(); }},
        {"  Print Today's Schedule", [this] { printReportCommand(Report::Today); }},
        {"  Print Future Appointments", [this] { printReportCommand(Report::Future); }},
        {"  Print Birthdays and Anniversaries", [this] { printReportCommand(Report::Birthdays); }},
        // Quitting takes the tray away: not while its menu is still in its signal.
        {"  Quit", [this] { QTimer::singleShot(0, this, &App::quitCommand); }},
    };
    for (const auto& [title, run, kept] : commands) {
        auto* command = new QAction(QString::fromUtf8(title), this);
        command->setObjectName(QStringLiteral("StatusMenuItem%1").arg(m_statusCommands.size() + 1));
        connect(command, &QAction::triggered, this, run);
        if (kept) *kept = command;
        m_statusCommands.append(command);
    }
}

void App::dismissAnnouncement() {
    m_announcer.thank();
}

void App::showCalendarCommand() {
    showControlPanel();
    pauseSeconds(0.5);
    openCalendar();
}

void App::printReportCommand(Report report) {
    Window1* panel = controlPanel();
    const PrintPause pause(m_announcer);
    printReport(report, panel->reminders().rows(), *panel->reportArea);
}

void App::quitCommand() {
    // Its close saves the settings and the reminders and ends the program. A close the user
    // refuses after a failed save keeps the panel, and so the "▼" too.
    if (controlPanel()->close() && m_statusItem) m_statusItem->removeFromTray();
}

void App::showControlPanel() {
    Window1* panel = controlPanel();
    if (panel->isMinimized())
        panel->showNormal();
    else
        panel->show();
    panel->raise();
    panel->activateWindow();
}

void App::snoozeAnnouncement() {
    if (!m_announcer.snooze())
        ui().msgBox(QStringLiteral("There is nothing to remind you of at this time."));
}

// Prints the announcement the user last saw; one not answered yet stays theirs to answer.
void App::printDetails() {
    const QString details = m_announcer.announcement().lastSeen();
    if (details.isEmpty()) {
        ui().msgBox(QStringLiteral("There are no details right now to print."));
        return;
    }
    Window1* panel = controlPanel();
    panel->alertArea->setPlainText(details);
    const PrintPause pause(m_announcer);
    printTextArea(*panel->alertArea, kDetailsBlockHeight);
}

void App::openCalendar() {
    calendar()->openModal();
}

void App::runUpdateCheck() {
    // One check at a time; the Update window is modal while it runs.
    if (updateWindow(Make::No)) return;
    UpdateWindow* check = updateWindow();
    if (SelfTest* open = selfTest(Make::No)) open->close();
    check->showModal();
}

// The files

std::vector<Reminder> App::loadReminders(QString& unread) {
    ReminderStore::Loaded loaded = m_reminders.load(wallclock::now());
    if (!loaded.unreadReason.isEmpty())
        unread = QStringLiteral(
                     "Tickora could not read your reminders from %1 (%2). It will "
                     "not write over that file: the reminders of this run are saved "
                     "to %3.")
                     .arg(m_reminders.filePath(), loaded.unreadReason, m_reminders.path());
    return std::move(loaded.rows);
}

void App::tell(const QString& text) {
    if (m_noticesTo == NoticeTo::StandardError)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        ui().msgBox(text);
}

void App::tellAppeared(const ReminderStore::Saved& saved) {
    if (saved.appeared.isEmpty()) return;
    tell(QStringLiteral("A reminder file appeared at %1 after Tickora started. Tickora did not "
                        "write over it: the reminders of this run go to %2.")
             .arg(saved.appeared, saved.path));
}

void App::saveReminders(Window1& panel) {
    const ReminderStore::Saved saved = m_reminders.save(panel.reminders().rows());
    tellAppeared(saved);
    if (saved.tell)
        tell(QStringLiteral("Tickora could not save your reminders to %1 (%2). They stay in the "
                            "Control Panel and will be saved with your next change.")
                 .arg(saved.path, saved.error));
}

QString App::saveSettings(Window1& panel) {
    panel.readAutoMinimizeBox();
    Settings saved = m_state.settings;
    saved.top = panel.top();
    saved.left = panel.left();
    return writeSettings(settingsFilePath(), saved).error;
}

bool App::panelClosing(Window1& panel) {
    const QString settingsError = saveSettings(panel);
    const ReminderStore::Saved reminders = m_reminders.saveAtClose(panel.reminders().rows());
    tellAppeared(reminders);
    if (settingsError.isEmpty() && reminders) return true;
    // What was not saved now is lost with the run: the user decides, or, with no one left to
    // ask (a signal, the session's end), standard error and the exit status tell.
    QStringList unsaved;
    if (!settingsError.isEmpty())
        unsaved << QStringLiteral("its settings to %1 (%2)").arg(settingsFilePath(), settingsError);
    if (!reminders)
        unsaved << QStringLiteral("your reminders to %1 (%2)").arg(reminders.path, reminders.error);
    if (m_noticesTo == NoticeTo::StandardError) {
        tellUnsaved(unsaved);
        return true;
    }
    MessageDialog question;
    question.title = QStringLiteral("Tickora");
    question.icon = MessageDialog::Icon::Caution;
    question.message =
        QStringLiteral("Tickora could not save %1.").arg(unsaved.join(QStringLiteral(" and ")));
    question.explanation = QStringLiteral(
        "Try Again saves again now; solve the problem first (free some space, say). Quit "
        "Without Saving loses what was not saved.");
    question.actionCaption = QStringLiteral("Try Again");
    question.alternateVisible = true;
    question.alternateCaption = QStringLiteral("Quit Without Saving");
    m_askingAtClose = true;
    const MessageDialog::Button answer = ui().showMessageDialog(question);
    m_askingAtClose = false;
    // The run was ended while the question was up: no one is left to try again.
    if (m_noticesTo == NoticeTo::StandardError) {
        tellUnsaved(unsaved);
        return true;
    }
    // The close the user asked for goes on when the saves work now, else the question comes
    // again with the new reason.
    if (answer == MessageDialog::Button::Action) return panelClosing(panel);
    // Closed without an answer: the Control Panel stays open with everything in it.
    if (answer != MessageDialog::Button::Alternate) return false;
    m_exitStatus = 1;
    return true;
}

void App::tellUnsaved(const QStringList& unsaved) {
    for (const QString& what : unsaved)
        std::fprintf(stderr, "Tickora ended without saving %s.\n", qPrintable(what));
    m_exitStatus = 1;
}

void App::endRun() {
    sendNoticesTo(NoticeTo::StandardError);
    // The panel is closing already and waits for the answer: the question goes, unanswered.
    if (m_askingAtClose) {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            question->reject();
        return;
    }
    if (Window1* panel = controlPanel(Make::No))
        panel->close();
    else
        QCoreApplication::quit();
}

void App::panelClosed() {
    // The exit status goes out through exitStatus(): exit() with no event loop running would
    // stop every later one (a test's) at once.
    QCoreApplication::quit();
}

// The windows

Window1* App::controlPanel(Make make) {
    if (make == Make::No || m_panel.get()) return m_panel.get();
    QString unread;
    Window1* made = m_panel.getOrMake([this, &unread] {
        auto* panel = track(new Window1(m_state));
        // The panel owns its menu bar; a later panel gets a new one.
        if (!m_menuBar) m_menuBar = newMainMenuBar();
        panel->setMenuBar(m_menuBar);
        // The first tick runs before the panel is in its slot, hence the panel given here.
        connect(&m_announcer, &Announcer::lastSeenChanged, panel, [panel](const QString& text) {
            // A mirror for the Control Panel's text area, never read back.
            panel->alertArea->setPlainText(text);
        });
        connect(&m_announcer, &Announcer::flagsChanged, panel->listView,
                &ReminderListView::refresh);
        connect(panel, &Window1::remindersLoaded, this,
                [this, panel] { m_announcer.start(panel->reminders()); });
        connect(panel, &Window1::calendarRequested, this, &App::openCalendar);
        connect(panel, &Window1::helpRequested, this, [this] { helpWindow(); });
        connect(panel, &Window1::remindersChanged, this, [this, panel] { saveReminders(*panel); });
        panel->setCloseCheck([this, panel] { return panelClosing(*panel); });
        connect(panel, &Window1::closed, this, &App::panelClosed);
        panel->onOpen(loadReminders(unread));
        return panel;
    });
    // Once the panel is in its slot, so that a request while the box is up finds it.
    if (!unread.isEmpty()) ui().msgBox(unread);
    return made;
}

Help* App::helpWindow(Make make) {
    if (make == Make::No) return m_help.get();
    return m_help.getOrMake([this] {
        auto* bar = new MenuBar2(*m_menuCommands);
        addStatusMenu(bar);
        return track(new Help(bar));
    });
}

AboutBox* App::aboutBox(Make make) {
    if (make == Make::No) return m_about.get();
    return m_about.getOrMake([this] { return track(new AboutBox); });
}

SelfTest* App::selfTest(Make make) {
    if (make == Make::No) return m_selfTest.get();
    return m_selfTest.getOrMake([this] {
        auto* window = track(new SelfTest);
        connect(window, &SelfTest::checkRequested, this, &App::runUpdateCheck);
        return window;
    });
}

UpdateWindow* App::updateWindow(Make make) {
    if (make == Make::No) return m_update.get();
    return m_update.getOrMake([this] { return track(new UpdateWindow); });
}

Calendar* App::calendar(Make make) {
    if (make == Make::No) return m_calendar.get();
    return m_calendar.getOrMake([this] {
        auto* window = track(new Calendar(m_state));
        connect(window, &Calendar::datePicked, this,
                [this](const Date& picked) { controlPanel()->showPickedDate(picked); });
        return window;
    });
}
