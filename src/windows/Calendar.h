#pragma once

#include <QList>
#include <QWidget>

#include "platform/core/Date.h"

class QComboBox;
class QEventLoop;
class QLabel;
class QPushButton;
class QToolButton;

// The month calendar from which a date is picked into the Control Panel's entry fields.
// It is modal while it is open: show() returns only after it has closed.
class Calendar : public QWidget {
    Q_OBJECT
public:
    // Builds the window and its controls; nothing is shown until show().
    Calendar();
    ~Calendar() override;

    QComboBox* PopupMonth = nullptr;
    QComboBox* PopupYear = nullptr;
    QPushButton* PushButton1 = nullptr;  // ">"
    QPushButton* PushButton2 = nullptr;  // "<"
    QPushButton* PushButton3 = nullptr;  // "-"
    QToolButton* BevelButton1(int index) const { return m_cells.at(index); }
    QLabel* StaticText1(int index) const { return m_letters.at(index); }

    // Opens the Calendar on the current month and waits until it closes; when it is open
    // already, brings it to the front. Hides QWidget::show on purpose.
    void show();
    bool isOpen() const { return m_loop != nullptr; }

    void onOpen();
    double pickDate(const Date& date);
    void update();

    void PopupMonth_Change();
    void PopupYear_Change();
    void BevelButton1_Action(QToolButton* cell);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void showModal();

    Date d;
    QList<QToolButton*> m_cells;
    QList<QLabel*> m_letters;
    QEventLoop* m_loop = nullptr;
};

// The open Calendar, or a new one.
Calendar* calendarInstance();
