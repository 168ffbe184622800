#include "shell/App.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

#include "panel/Window1.h"
#include "platform/Pause.h"
#include "platform/Printing.h"
#include "platform/Ui.h"
#include "platform/core/Folders.h"
#include "shell/MenuBars.h"
#include "shell/Overlay.h"
#include "shell/StatusMenu.h"
#include "shell/core/ReminderFile.h"
#include "windows/AboutBox.h"
#include "windows/Calendar.h"
#include "windows/Help.h"
#include "windows/Reports.h"
#include "windows/SelfTest.h"
#include "windows/UpdateWindow.h"

namespace {
// The announcement details print in blocks of the assumed 648-point page less the margins.
constexpr qreal kDetailsBlockHeight = 600;

QString reminderFilePath() {
    return folders::preferencesChild(kReminderFileName);
}

QString settingsFilePath() {
    return folders::preferencesChild(kSettingsFileName);
}

// In front, and with the keyboard: a raised window alone leaves the keys with the one before.
void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

App::App() : m_menuBar(newMainMenuBar()) {
    addMenuHandler(QStringLiteral("CheckforUpdateCheckNow"), [this] { return checkForUpdates(); });
    addMenuHandler(QStringLiteral("HelpShow"), [this] { return showHelp(); });
    addMenuHandler(QStringLiteral("HelpAbout"), [this] { return showAbout(); });
    addMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return printHelp(); });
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
    if (m_overlay) m_overlay->hide();
    createStatusItem();
    controlPanel()->show();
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

    // For now: the wash's answer buttons answer as the status menu's first two commands, and
    // show while no tray carries that menu.
    connect(m_overlay.get(), &MyOverlayWindow::thanksClicked, this, &App::dismissAnnouncement);
    connect(m_overlay.get(), &MyOverlayWindow::snoozeClicked, this, &App::snoozeAnnouncement);
    if (m_statusItem) m_overlay->setAnswerButtonsShown(!m_statusItem->trayShown());
}

void App::createStatusItem() {
    m_statusItem = std::make_unique<MyStatusItem>();
    connect(m_statusItem.get(), &MyStatusItem::itemChosen, this, &App::statusMenuAction);
    m_statusItem->putInTray();
    m_statusItem->setTitle(QStringLiteral("\u25BC"));
    m_statusItem->buildMenu();
    if (m_overlay) m_overlay->setAnswerButtonsShown(!m_statusItem->trayShown());
}

void App::showAlert(const QString& lines) {
    m_announcement.add(lines);
    presentAnnouncement(controlPanel(Make::No));
}

void App::presentAnnouncement(Window1* panel) {
    // A mirror for the Control Panel's text area, never read back.
    if (panel) panel->alertArea->setPlainText(m_announcement.text());
    if (m_overlay) {
        m_overlay->showText(m_announcement.text());
        m_overlay->show();
    }
    playAlertSound();
}

void App::hideOverlay() {
    if (m_overlay) m_overlay->hide();
}

// Menu handlers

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
    auto* bar = new MenuBar1;
    bar->setFallback([this](const QString& name) { return handleMenu(name); });
    return bar;
}

void App::addMenuHandler(const QString& itemName, std::function<bool()> handler) {
    m_handlers.insert(itemName, std::move(handler));
}

bool App::handleMenu(const QString& itemName) {
    const auto it = m_handlers.constFind(itemName);
    return it != m_handlers.cend() && (*it)();
}

// The status menu

void App::statusMenuAction(int tag) {
    switch (tag) {
        case 1:
            dismissAnnouncement();
            break;
        case 2:
            snoozeAnnouncement();
            break;
        case 3:
            showControlPanel();
            break;
        case 4:
            showCalendarCommand();
            break;
        case 5:
            printDetails();
            break;
        case 6:
            printReportCommand(Report::Today);
            break;
        case 7:
            printReportCommand(Report::Future);
            break;
        case 8:
            printReportCommand(Report::Birthdays);
            break;
        case 9:
            quitCommand();
            break;
        default:
            break;
    }
}

void App::dismissAnnouncement() {
    m_announcement.thank();
    hideOverlay();
    controlPanel()->tickTimer->setMode(Timer::Mode::Repeating);
}

void App::showCalendarCommand() {
    showControlPanel();
    pauseSeconds(0.5);
    openCalendar();
}

void App::printReportCommand(Report report) {
    m_announcement.hide();
    hideOverlay();
    Window1* panel = controlPanel();
    printReport(report, panel->reminders().rows(), *panel->reportArea);
}

void App::quitCommand() {
    if (m_statusItem) m_statusItem->removeFromTray();
    // Its close saves the settings and the reminders and ends the program.
    controlPanel()->close();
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
    hideOverlay();
    Window1* panel = controlPanel();
    if (m_announcement.snooze()) {
        panel->snoozeTimer->setMode(Timer::Mode::Once);
    } else {
        ui().msgBox(QStringLiteral("There is nothing to remind you of at this time."));
    }
    panel->tickTimer->setMode(Timer::Mode::Repeating);
}

// Prints the announcement the user last saw; one not answered yet stays theirs to snooze.
void App::printDetails() {
    m_announcement.hide();
    hideOverlay();
    if (m_announcement.lastSeen().isEmpty()) {
        ui().msgBox(QStringLiteral("There are no details right now to print."));
        return;
    }
    Window1* panel = controlPanel();
    panel->alertArea->setPlainText(m_announcement.lastSeen());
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

std::vector<Reminder> App::loadReminders() {
    auto read = readReminderFile(reminderFilePath());
    m_unreadReminders = read.error;
    return read.content ? std::move(*read.content) : std::vector<Reminder>();
}

void App::noteSave(const QString& error, bool& failing, const QString& message) {
    const bool told = failing;
    failing = !error.isEmpty();
    if (!failing || told) return;
    const QString text = message.arg(error);
    if (m_noticesTo == NoticeTo::StandardError)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    else
        ui().msgBox(text);
}

void App::saveReminders(Window1& panel) {
    // A file that is there but could not be read holds reminders the list does not.
    const QString error =
        m_unreadReminders.isEmpty()
            ? writeReminderFile(reminderFilePath(), panel.reminders().rows()).error
            : QStringLiteral("the file could not be read at start");
    noteSave(error, m_remindersFailing,
             QStringLiteral("Tickora could not save your reminders (%1). They stay in the Control "
                            "Panel and will be saved with your next change."));
}

void App::saveSettings(Window1& panel) {
    panel.readAutoMinimizeBox();
    Settings saved = m_state.settings;
    saved.top = panel.top();
    saved.left = panel.left();
    noteSave(writeSettings(settingsFilePath(), saved).error, m_settingsFailing,
             QStringLiteral("Tickora could not save its settings (%1). They stay in the Control "
                            "Panel and will be saved with your next change."));
}

void App::panelClosed(Window1& panel) {
    // The run's last save: a failure is told again, since no later change will mend it.
    m_settingsFailing = false;
    m_remindersFailing = false;
    saveSettings(panel);
    saveReminders(panel);
    QCoreApplication::quit();
}

// The windows

Window1* App::controlPanel(Make make) {
    if (make == Make::No || m_panel.get()) return m_panel.get();
    Window1* made = m_panel.getOrMake([this] {
        auto* panel = track(new Window1(m_state));
        // The panel owns its menu bar; a later panel gets a new one.
        if (!m_menuBar) m_menuBar = newMainMenuBar();
        panel->setMenuBar(m_menuBar);
        // The first tick runs before the panel is in its slot, hence the panel given here.
        connect(panel, &Window1::announcementMade, this, [this, panel](const QString& lines) {
            m_announcement.add(lines);
            presentAnnouncement(panel);
        });
        connect(panel, &Window1::snoozeEnded, this, [this, panel] {
            if (m_announcement.snoozeEnded()) presentAnnouncement(panel);
        });
        connect(panel, &Window1::calendarRequested, this, &App::openCalendar);
        connect(panel, &Window1::helpRequested, this, [this] { helpWindow(); });
        connect(panel, &Window1::remindersChanged, this, [this, panel] { saveReminders(*panel); });
        connect(panel, &Window1::closed, this, [this, panel] { panelClosed(*panel); });
        panel->onOpen(loadReminders());
        return panel;
    });
    // Once the panel is in its slot, so that a request while the box is up finds it.
    if (!m_unreadReminders.isEmpty())
        ui().msgBox(
            QStringLiteral("Tickora could not read your reminders from %1 (%2). It will not "
                           "write over that file while it runs.")
                .arg(reminderFilePath(), m_unreadReminders));
    return made;
}

Help* App::helpWindow(Make make) {
    if (make == Make::No) return m_help.get();
    return m_help.getOrMake([this] {
        auto* bar = new MenuBar2;
        bar->addMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return printHelp(); });
        bar->setFallback([this](const QString& name) { return handleMenu(name); });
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
