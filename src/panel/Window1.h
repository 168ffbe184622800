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
    ReminderListView* LB1 = nullptr;
    ReminderList& Rows() { return m_rows; }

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
    QLineEdit *RYr = nullptr, *RMon = nullptr, *RDay = nullptr, *RHr = nullptr, *RMin = nullptr,
              *RAMPM = nullptr, *RWhat = nullptr, *RNote = nullptr, *RPrompt = nullptr;
    QPushButton *RAdd = nullptr, *RUpdate = nullptr, *RDelete = nullptr, *MyCalendar = nullptr,
                *B1Day = nullptr, *B1Wk = nullptr, *B1Mon = nullptr;
    Timer *MinimizeTimer = nullptr, *NewMinute = nullptr, *SnoozeTimer = nullptr;
    // Off-screen text areas: the last announcement, and a report while it prints.
    QTextEdit *EditField1 = nullptr, *EditField2 = nullptr;
    QCheckBox* AutoMin = nullptr;

    // Window position of the content area, as the settings file keeps it.
    int Top() const;
    int Left() const;
    void setTop(int top);
    void setLeft(int left);
    void Minimize();

    // The nine entry fields in cell order.
    QList<QLineEdit*> entryFields() const;
    void clearEntryFields();

    // List handlers.
    void LB1_Open();
    void LB1_CellClick(int row);

    // Commands.
    void RAdd_Action();
    void RUpdate_Action();
    void RDelete_Action();
    void B1Day_Action();
    void B1Wk_Action();
    void B1Mon_Action();

    // Timers and the small handlers.
    void MinimizeTimer_Action();
    void NewMinute_Action();
    void SnoozeTimer_Action();
    void AutoMin_Action();
    void MyCalendar_Action();

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_Restore();

    // Ordering, scrolling and the engine.
    void sortRows();
    void scrollToToday();
    void titlePosition();
    void MyNewMinute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void delayBy(int days);

    ReminderList m_rows;
    bool m_closing = false;
};

// The Control Panel: the open one, or a new hidden one.
Window1* window1Instance();
