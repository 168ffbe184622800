#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

#include "panel/core/ReminderList.h"
#include "platform/core/Timer.h"

class Date;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class ReminderListView;
struct RunState;

// The Control Panel: the reminder list, the entry fields and the commands. Every control carries
// its name as object name. What it needs from the rest of the program it asks for through its
// signals.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(RunState& state);
    ~Window1() override;

    ReminderListView* listView = nullptr;
    ReminderList& reminders() { return m_rows; }

    // The "!" heading over the warning column.
    QLabel* promptHeading = nullptr;
    // The nine entry fields, cells 0 to 8 of a reminder.
    QLineEdit *yearField = nullptr, *monthField = nullptr, *dayField = nullptr,
              *hourField = nullptr, *minuteField = nullptr, *amPmField = nullptr,
              *whatField = nullptr, *noteField = nullptr, *promptField = nullptr;
    QPushButton *addButton = nullptr, *updateButton = nullptr, *deleteButton = nullptr,
                *calendarButton = nullptr, *delayDayButton = nullptr, *delayWeekButton = nullptr,
                *delayMonthButton = nullptr;
    Timer* minimizeTimer = nullptr;
    // Off-screen text areas: the last announcement, and a report while it prints. They mirror
    // what was announced or printed and are never read back.
    QTextEdit *alertArea = nullptr, *reportArea = nullptr;
    QCheckBox* autoMinimizeBox = nullptr;

    // Window position of the content area, as the settings file keeps it.
    int top() const;
    int left() const;
    void setTop(int top);
    void setLeft(int left);
    void minimize();

    // The nine entry fields in cell order.
    QList<QLineEdit*> entryFields() const;
    void clearEntryFields();
    // Shows a row's cells in the entry fields (the row chosen in the list); no row empties them.
    void showRow(int row);
    // Enters a date picked in the Calendar: its year, month and day, the other fields emptied.
    void showPickedDate(const Date& picked);

    // Commands.
    void addReminder();
    void updateReminder();
    void deleteReminder();
    void delayOneDay();
    void delayOneWeek();
    void delayOneMonth();

    // Takes the loaded reminders, puts them in order, and applies the saved position and
    // settings.
    void onOpen(std::vector<Reminder> loaded);
    void onRestore();
    // The settings follow the Auto Minimize box.
    void readAutoMinimizeBox();

    // Ordering and scrolling.
    void sortRows();
    void scrollToToday();
    void titlePosition();

    // Asked before the panel closes; false keeps it open (its owner could not save).
    void setCloseCheck(std::function<bool()> mayClose) { m_mayClose = std::move(mayClose); }

signals:
    // The opening has loaded the reminders and put them in order: the engine may start over
    // them.
    void remindersLoaded();
    void calendarRequested();
    // The first launch asks for the help text.
    void helpRequested();
    // The list changed by a command: the reminder file is due for a rewrite.
    void remindersChanged();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Reorder { No, Yes };
    enum class FocusYear { No, Yes };
    void createControls();
    void delayBy(int days);
    void finishEdit(Reorder reorder, FocusYear focus);

    RunState& m_state;
    ReminderList m_rows;
    bool m_closing = false;
    std::function<bool()> m_mayClose;
};
