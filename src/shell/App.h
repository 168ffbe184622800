#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/WindowSlot.h"
#include "shell/core/Announcement.h"
#include "shell/core/RunState.h"
#include "windows/Reports.h"

class AboutBox;
class Calendar;
class Help;
class MenuBar1;
class MenuBar2;
class MyOverlayWindow;
class MyStatusItem;
class QRect;
class QWidget;
class SelfTest;
class UpdateWindow;
class Window1;

// The application: it owns the run's state and every window, makes the pieces of the interface
// when they are first needed and wires them together. Its four menu handlers serve the main
// menu bar, and its status menu commands serve the tray item.
class App : public QObject {
    Q_OBJECT
public:
    // Makes the main menu bar, which the Control Panel takes, and binds the four handlers.
    App();
    // Closes down whatever the run made.
    ~App() override;

    // Queues the Open event, then the default-window step, for the event loop.
    void scheduleStartup();
    // Loads the settings, makes the overlay and the status item, and shows the Control Panel.
    void onOpen();

    // The main menu bar's handlers.
    bool checkForUpdates();
    bool showHelp();
    bool showAbout();
    bool printHelp();
    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Runs the handler bound to the name; false when none is.
    bool handleMenu(const QString& itemName);

    // What the status menu item with that tag (1 to 9) does; other tags do nothing.
    void statusMenuAction(int tag);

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
    // Puts the "▼" status item with its nine-item menu into the tray.
    void createStatusItem();
    // A tick announces these lines: the overlay shows them, below what it shows already, and
    // the alert sound plays.
    void showAlert(const QString& lines);
    // The announcement on screen or waiting for the user's answer.
    const Announcement& announcement() const { return m_announcement; }
    // Runs the Calendar; a picked date goes into the Control Panel's fields.
    void openCalendar();
    // The Self Test's "Check for Updates": the Update window asks the web site while the
    // Self Test closes.
    void runUpdateCheck();

    // Where the run tells of a file it could not save: a message box, or standard error once no
    // window can be shown (the end by a signal or with the desktop session).
    enum class NoticeTo { MessageBox, StandardError };
    void sendNoticesTo(NoticeTo where) { m_noticesTo = where; }

private:
    MenuBar1* newMainMenuBar();
    std::vector<Reminder> loadReminders();
    void saveReminders(Window1& panel);
    void saveSettings(Window1& panel);
    void panelClosed(Window1& panel);
    // Tells of a failed save once, until a save of that file works again.
    void noteSave(const QString& error, bool& failing, const QString& message);
    // The status menu's commands, in menu order.
    void dismissAnnouncement();
    void snoozeAnnouncement();
    void showControlPanel();
    void showCalendarCommand();
    void printDetails();
    void printReportCommand(Report report);
    void quitCommand();
    void hideOverlay();
    // Puts the announcement's text on the overlay and into the panel's EditField1, if there is
    // a panel, and plays the alert sound.
    void presentAnnouncement(Window1* panel);
    template <class W>
    W* track(W* window);

    RunState m_state;
    Announcement m_announcement;
    QPointer<MenuBar1> m_menuBar;
    QHash<QString, std::function<bool()>> m_handlers;
    std::unique_ptr<MyOverlayWindow> m_overlay;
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
    // Why the reminder file that is there could not be read; no save then writes over it.
    QString m_unreadReminders;
    // The last save of that file failed, and the user was told.
    bool m_remindersFailing = false;
    bool m_settingsFailing = false;
};
