#pragma once

#include <QMainWindow>

#include "panel/core/ReminderList.h"
#include "platform/core/Timer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class ReminderListView;

// The Control Panel: the reminder list, the entry fields, the commands and the engine's timers.
// Every control is a public member named as the control, and carries that name as object name.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    // The list view and the rows it shows.
    ReminderListView* listView = nullptr;
    ReminderList& reminders() { return m_rows; }

    QLabel *StaticText5 = nullptr, *StaticText6 = nullptr, *StaticText7 = nullptr,
           *StaticText8 = nullptr, *StaticText9 = nullptr, *StaticText10 = nullptr,
           *StaticText11 = nullptr, *StaticText12 = nullptr, *StaticText13 = nullptr,
           *StaticText14 = nullptr, *StaticText15 = nullptr, *StaticText16 = nullptr,
           *StaticText17 = nullptr, *StaticText18 = nullptr, *StaticText19 = nullptr,
           *StaticText20 = nullptr, *StaticText21 = nullptr, *StaticText1 = nullptr,
           *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr,
           *StaticText22 = nullptr, *StaticText23 = nullptr, *StaticText24 = nullptr,
           *StaticText25 = nullptr, *StaticText26 = nullptr;
    // The nine entry fields, cells 0 to 8 of a reminder.
    QLineEdit *yearField = nullptr, *monthField = nullptr, *dayField = nullptr, *hourField = nullptr, *minuteField = nullptr,
              *amPmField = nullptr, *whatField = nullptr, *noteField = nullptr, *promptField = nullptr;
    QPushButton *addButton = nullptr, *updateButton = nullptr, *deleteButton = nullptr, *calendarButton = nullptr,
                *delayDayButton = nullptr, *delayWeekButton = nullptr, *delayMonthButton = nullptr;
    Timer *minimizeTimer = nullptr, *tickTimer = nullptr, *snoozeTimer = nullptr;
    // Off-screen text areas: the last announcement, and a report while it prints.
    QTextEdit *alertArea = nullptr, *reportArea = nullptr;
    QCheckBox* autoMinimizeBox = nullptr;

    // Window position of the content area, as the settings file keeps it.
    int top() const;
    int left() const;
    void setTop(int top);
    void setLeft(int left);

    // The nine entry fields in cell order.
    QList<QLineEdit*> entryFields() const;
    void clearEntryFields();

    // List handlers.
    void setUpList();
    void showRow(int row);

    // Commands.
    void addReminder();
    void updateReminder();
    void deleteReminder();
    void delayOneDay();
    void delayOneWeek();
    void delayOneMonth();

    // Timers and the small handlers.
    void minimize();
    void showSnoozedAlert();
    void readAutoMinimizeBox();
    void openCalendar();

    // Window events.
    void onOpen();
    void onClose();
    void onRestore();

    // Ordering, scrolling and the engine.
    void sortRows();
    void scrollToToday();
    void titlePosition();
    void runEngine();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void delayBy(int days);

    ReminderList m_rows;
    bool m_closing = false;
};

// The Control Panel: the open one, or a new hidden one.
Window1* window1Instance();
