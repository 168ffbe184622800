#pragma once

#include <QList>
#include <QWidget>

#include "platform/ModalLoop.h"
#include "platform/core/Date.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
struct RunState;

// The month calendar from which a date is picked. It is modal while it is open: openModal()
// returns only after it has closed. A picked date is announced by datePicked; whoever opened
// the Calendar enters it where it belongs. Escape closes it as its close box does, with no date
// picked.
class Calendar : public QWidget {
    Q_OBJECT
public:
    // Builds the window and its controls; nothing is shown until openModal().
    explicit Calendar(RunState& state);
    ~Calendar() override;

    QComboBox* monthPopup = nullptr;
    QComboBox* yearPopup = nullptr;
    QPushButton* nextButton = nullptr;      // ">"
    QPushButton* previousButton = nullptr;  // "<"
    QPushButton* currentButton = nullptr;   // "-": the current month
    QToolButton* dayCell(int index) const { return m_cells.at(index); }
    QLabel* weekdayLetter(int index) const { return m_letters.at(index); }

    // Opens the Calendar on the current month and waits until it closes; when it is open
    // already, brings it to the front.
    void openModal();
    bool isOpen() const { return m_modal.running(); }

    // Shows the month of date, and waits until the Calendar closes; returns the date then
    // shown, in seconds.
    double pickDate(const Date& date);
    // Lays the shown month out: the pop-ups and the day cells.
    void showMonth();

    void showNextMonth();
    void showPreviousMonth();
    void showCurrentMonth();

signals:
    void datePicked(const Date& picked);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void onOpen();
    void showModal();
    void monthChosen();
    void yearChosen();
    void dayClicked(QToolButton* cell);
    Date& shownDate();

    RunState& m_state;
    QList<QToolButton*> m_cells;
    QList<QLabel*> m_letters;
    ModalLoop m_modal;
    bool m_closed = false;
};
