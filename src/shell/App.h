#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/WindowSlot.h"
#include "shell/core/Announcer.h"
#include "shell/core/ReminderStore.h"
#include "shell/core/RunState.h"
#include "windows/Reports.h"

class AboutBox;
class Calendar;
class Help;
class MenuBar;
class MenuBar1;
class MenuBar2;
struct MenuCommands;
class MyOverlayWindow;
class MyStatusItem;
class QAction;
class QMenu;
class QRect;
class QWidget;
class SelfTest;
class UpdateWindow;
class Window1;
class XSelectionOwner;

// The application: it owns the run's state and every window, makes the pieces of the interface
// when they are first needed and wires them together. Each command is one action it owns: the
// menu bars' commands, laid out by both bars, and the nine status commands, which serve the tray
// item's menu and, where the desktop has no tray, a "▼" menu in each menu bar and the wash's two
// buttons.
class App : public QObject {
    Q_OBJECT
public:
    // Makes the commands and the main menu bar, which the Control Panel takes.
    App();
    // Closes down whatever the run made.
    ~App() override;

    // Queues the Open event, then the default-window step, for the event loop.
    void scheduleStartup();
    // Loads the settings, makes the overlay and the status item, and shows the Control Panel.
    void onOpen();

    // What the menu bars' commands do.
    bool checkForUpdates();
    bool showHelp();
    bool showAbout();
    bool printHelp();

    // The status menu's nine commands, in menu order: one action each, whichever menu or
    // button offers it.
    const QList<QAction*>& statusCommands() const { return m_statusCommands; }

    // The run's windows: the open one of each kind, or, unless told not to, a new one. A new
    // Control Panel is hidden and opened over the reminder file (one that is there but cannot be
    // read is reported then); the others show themselves (the Calendar when openCalendar runs it).
    enum class Make { No, IfMissing };
    Window1* controlPanel(Make make = Make::IfMissing);
    Help* helpWindow(Make make = Make::IfMissing);
    AboutBox* aboutBox(Make make = Make::IfMissing);
    SelfTest* selfTest(Make make = Make::IfMissing);
    UpdateWindow* updateWindow(Make make = Make::IfMissing);
    Calendar* calendar(Make make = Make::IfMissing);

    RunState& state() { return m_state; }
    MenuBar1* menuBar() const;
    MyOverlayWindow* overlay() const { return m_overlay.get(); }
    MyStatusItem* statusItem() const { return m_statusItem.get(); }

    // Makes the announcement overlay over a screen's available area; says so when it cannot.
    void createOverlay(const QRect& available);
    // Puts the "▼" status item with its nine-item menu into the tray; while no tray shows it,
    // the menu bars and the wash offer the commands instead.
    void createStatusItem();
    // Announces these lines as a tick does: the overlay shows them, below what waits for an
    // answer already, the alert sound plays, and the ticks wait for the answer.
    void showAlert(const QString& lines);
    // The announcement's life: the engine's timers, the announcement, the answers.
    Announcer& announcer() { return m_announcer; }
    // Runs the Calendar; a picked date goes into the Control Panel's fields.
    void openCalendar();
    // The Self Test's "Check for Updates": the Update window asks the web site while the
    // Self Test closes.
    void runUpdateCheck();

    // Where the run tells of a file it could not save: a message box, or standard error once no
    // window can be shown (the end by a signal or with the desktop session).
    enum class NoticeTo { MessageBox, StandardError };
    void sendNoticesTo(NoticeTo where) { m_noticesTo = where; }
    // A signal or the desktop session's end: no one may be left to answer, so notices go to
    // standard error, a question open at closing is put away unanswered, and the Control
    // Panel closes (saving what it can), or the program ends when there is none.
    void endRun();
    // The status the run ends with: 1 when a file was left unsaved at the end, else 0.
    int exitStatus() const { return m_exitStatus; }
    // Where this run's reminders are saved: the reminder file, or a new file beside it when the
    // one that is there could not be read at start or appeared unread.
    QString remindersPath() const { return m_reminders.path(); }

private:
    void makeStatusCommands();
    void makeMenuCommands();
    MenuBar1* newMainMenuBar();
    // Gives the bar the "▼" menu, shown while no tray carries the commands.
    void addStatusMenu(MenuBar* bar);
    // Offers the commands in the tray, or in the menu bars; the wash answers itself too where
    // it stops or hides what lies under it.
    void offerCommandsInTray(bool tray);
    void trayChanged(bool shown);
    enum class TrayNews { NoneAtStart, Appeared, WentAway };
    // One line on standard error: where the commands are now.
    void tellWhereTheCommandsAre(TrayNews news);
    // The reminder file's rows; unread gets the message for a file that is there but could
    // not be read.
    std::vector<Reminder> loadReminders(QString& unread);
    // After a change in the list.
    void saveReminders(Window1& panel);
    // Tells of a reminder file that appeared unread and was left as it was.
    void tellAppeared(const ReminderStore::Saved& saved);
    // Writes the settings file; why it could not be written, or empty.
    QString saveSettings(Window1& panel);
    // The run's last saves, before the Control Panel closes. When one fails the user is asked:
    // Try Again saves again at once, Quit Without Saving closes with what could not be saved
    // lost; false keeps the panel open (the question closed without an answer).
    bool panelClosing(Window1& panel);
    // Tells on standard error which files the run ends without, and sets the exit status.
    void tellUnsaved(const QStringList& unsaved);
    void panelClosed();
    // A message box, or standard error once no window can be shown.
    void tell(const QString& text);
    // The status menu's commands, in menu order.
    void dismissAnnouncement();
    void snoozeAnnouncement();
    void showControlPanel();
    void showCalendarCommand();
    void printDetails();
    void printReportCommand(Report report);
    void quitCommand();
    // The overlay and the alert sound show what the announcer tells.
    void connectAnnouncer();
    template <class W>
    W* track(W* window);

    RunState m_state;
    QList<QAction*> m_statusCommands;
    std::unique_ptr<MenuCommands> m_menuCommands;
    // The two that answer an announcement, on the wash's buttons too.
    QAction* m_thanksCommand = nullptr;
    QAction* m_snoozeCommand = nullptr;
    // The menu bars' "▼" menus; each goes with its bar.
    QList<QPointer<QMenu>> m_barStatusMenus;
    // A tray shows the status item, and its menu carries the commands.
    bool m_trayShown = false;
    Announcer m_announcer;
    QPointer<MenuBar1> m_menuBar;
    std::unique_ptr<MyOverlayWindow> m_overlay;
    // The owner of the X screen's compositor selection: the wash is opaque without one.
    std::unique_ptr<XSelectionOwner> m_compositor;
    std::unique_ptr<MyStatusItem> m_statusItem;
    WindowSlot<Window1> m_panel;
    WindowSlot<Help> m_help;
    WindowSlot<AboutBox> m_about;
    WindowSlot<SelfTest> m_selfTest;
    WindowSlot<UpdateWindow> m_update;
    WindowSlot<Calendar> m_calendar;
    // Every window made, so that none outlives the run.
    QList<QPointer<QWidget>> m_windows;
    NoticeTo m_noticesTo = NoticeTo::MessageBox;
    int m_exitStatus = 0;
    ReminderStore m_reminders;
    // The close asks the user what to do about a failed save.
    bool m_askingAtClose = false;
};
