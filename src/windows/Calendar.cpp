/*
 * A month calendar window whose shown date lives in RunState::calendarDate, so the date outlasts
 * the window. openModal places the window beside the Control Panel's saved position, fills the
 * year list and hands over to pickDate, which shows the month and blocks in a modal loop until the
 * window closes. The arrow and "-" buttons and the pop-ups all end in showMonth, which sets the
 * pop-ups under signal blockers and numbers one cell per day. A day cell announces its date and
 * closes the window, which quits the loop.
 */
#include "windows/Calendar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/Controls.h"
#include "platform/core/Text.h"
#include "shell/core/RunState.h"
#include "windows/core/CalendarLayout.h"

namespace {
QFont smallFont(bool bold = false) {
    QFont f;
    f.setPointSize(10);
    f.setBold(bold);
    return f;
}

// Writes the date back through its total seconds. Every change to a field in this file passes
// through it before the month is laid out or announced.
void normalise(Date& date) {
    date.setTotalSeconds(date.totalSeconds());
}
}  // namespace

Calendar::Calendar(RunState& state) : m_state(state) {
    setObjectName(QStringLiteral("Calendar"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Calendar"));
    setFixedSize(226, 237);
    // Escape ends the modal run as the close box does: no date is picked.
    closeOnEscape(this);
    createControls();
}

Calendar::~Calendar() = default;

// Created on first use as a default Date, the same value onOpen takes as the current moment. It
// stays in RunState for later openings.
Date& Calendar::shownDate() {
    if (!m_state.calendarDate) m_state.calendarDate = Date();
    return *m_state.calendarDate;
}

void Calendar::createControls() {
    monthPopup = new QComboBox(this);
    monthPopup->setObjectName(QStringLiteral("PopupMonth"));
    monthPopup->setGeometry(21, 14, 90, 16);
    monthPopup->setFont(smallFont());
    monthPopup->addItems({QStringLiteral("January"), QStringLiteral("February"),
                          QStringLiteral("March"), QStringLiteral("April"), QStringLiteral("May"),
                          QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
                          QStringLiteral("September"), QStringLiteral("October"),
                          QStringLiteral("November"), QStringLiteral("December")});
    monthPopup->setCurrentIndex(0);

    yearPopup = new QComboBox(this);
    yearPopup->setObjectName(QStringLiteral("PopupYear"));
    yearPopup->setGeometry(119, 14, 79, 16);
    yearPopup->setFont(smallFont());
    // A month pop-up grown for its longest name pushes the year pop-up along, the gap kept.
    const int gap = yearPopup->x() - (monthPopup->x() + monthPopup->width());
    growToFitText(monthPopup);
    yearPopup->move(qMax(yearPopup->x(), monthPopup->x() + monthPopup->width() + gap),
                    yearPopup->y());

    for (int i = 0; i < calendar::kCellCount; ++i) {
        auto* cell = new QToolButton(this);
        cell->setObjectName(QStringLiteral("BevelButton1_%1").arg(i));
        // Seven columns 27 pixels apart and rows 23 pixels apart: cell 8 sits in column 1, row 1,
        // at (47, 85).
        cell->setGeometry(20 + 27 * (i % 7), 62 + 23 * (i / 7), 24, 22);
        cell->setFont(smallFont());
        cell->setText(QStringLiteral("1"));
        cell->setFocusPolicy(Qt::NoFocus);
        m_cells.append(cell);
    }

    nextButton =
        makeButton(this, "PushButton1", QStringLiteral(">"), {134, 201, 26, 16}, smallFont());
    previousButton =
        makeButton(this, "PushButton2", QStringLiteral("<"), {68, 201, 26, 16}, smallFont());
    currentButton =
        makeButton(this, "PushButton3", QStringLiteral("-"), {101, 201, 26, 16}, smallFont());

    const QString letters[7] = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("T"),
                                QStringLiteral("W"), QStringLiteral("T"), QStringLiteral("F"),
                                QStringLiteral("S")};
    for (int i = 0; i < 7; ++i) {
        auto* letter = new QLabel(letters[i], this);
        letter->setObjectName(QStringLiteral("StaticText1_%1").arg(i));
        letter->setGeometry(20 + 27 * i, 42, 24, 16);
        letter->setFont(smallFont(true));
        letter->setAlignment(Qt::AlignCenter);
        letter->setAutoFillBackground(true);
        QPalette palette = letter->palette();
        const bool weekend = i == 0 || i == 6;
        palette.setColor(QPalette::WindowText, weekend ? QColor(255, 0, 2) : QColor(71, 80, 255));
        letter->setPalette(palette);
        m_letters.append(letter);
    }

    // Bound after the controls have their first values, so building runs no handler.
    connect(monthPopup, &QComboBox::currentIndexChanged, this, &Calendar::monthChosen);
    connect(yearPopup, &QComboBox::currentIndexChanged, this, &Calendar::yearChosen);
    for (QToolButton* cell : std::as_const(m_cells))
        connect(cell, &QToolButton::clicked, this, [this, cell] { dayClicked(cell); });
    connect(nextButton, &QPushButton::clicked, this, &Calendar::showNextMonth);
    connect(previousButton, &QPushButton::clicked, this, &Calendar::showPreviousMonth);
    connect(currentButton, &QPushButton::clicked, this, &Calendar::showCurrentMonth);
}

void Calendar::openModal() {
    if (isOpen()) {
        raise();
        activateWindow();
        return;
    }
    onOpen();
}

void Calendar::onOpen() {
    // Twenty pixels right of and below the Control Panel's saved position; the size stays fixed.
    setGeometry(m_state.settings.left + 20, m_state.settings.top + 20, width(), height());
    const Date now;
    {
        // Without the blocker, clearing and refilling the list would run yearChosen on a
        // half-built list.
        const QSignalBlocker blocker(yearPopup);
        yearPopup->clear();
        for (int year = calendar::kFirstYear; year <= calendar::kLastYear; ++year) {
            yearPopup->addItem(text::str(year));
        }
        // Adding the first row chooses it; the month shown decides the row instead.
        yearPopup->setCurrentIndex(-1);
    }
    growToFitText(yearPopup);
    pickDate(now);
}

// The whole date is stored, then its day is set to 1 for the layout. The call returns once the
// loop ends. After a day cell it returns the picked day's seconds; after a close with no pick, the
// first of the last month shown.
double Calendar::pickDate(const Date& date) {
    m_state.calendarDate = date;
    shownDate().setDay(1);
    showMonth();
    showModal();
    return shownDate().totalSeconds();
}

void Calendar::showModal() {
    // Closed while it was being laid out (the program is ending): nothing to show.
    if (m_closed) return;
    makeWindowModal(this);
    show();
    activateWindow();
    m_modal.run(this);
}

void Calendar::closeEvent(QCloseEvent* event) {
    m_closed = true;
    emit closed();
    QWidget::closeEvent(event);
    // When quit reports false, the window deletes itself once control is back in the event loop.
    if (!m_modal.quit()) deleteLater();
}

void Calendar::showMonth() {
    const Date& shown = shownDate();
    {
        const QSignalBlocker monthBlocker(monthPopup);
        const QSignalBlocker yearBlocker(yearPopup);
        monthPopup->setCurrentIndex(shown.month() - 1);
        // A year outside the list chooses no row.
        yearPopup->setCurrentIndex(shown.year() - calendar::kFirstYear);
    }
    // The shown date's weekday serves as the month's first weekday. That holds while its day is 1,
    // as pickDate and showCurrentMonth leave it. Cells given no day (zero or less) are hidden.
    const auto cells =
        calendar::dayCells(shown.dayOfWeek(), calendar::monthLength(shown.month(), shown.year()));
    for (int i = 0; i < calendar::kCellCount; ++i) {
        if (cells[i] > 0) {
            m_cells[i]->setText(text::str(cells[i]));
            m_cells[i]->setVisible(true);
        } else {
            m_cells[i]->setVisible(false);
        }
    }
}

void Calendar::monthChosen() {
    Date& shown = shownDate();
    shown.setMonth(monthPopup->currentIndex() + 1);
    normalise(shown);
    showMonth();
}

void Calendar::yearChosen() {
    Date& shown = shownDate();
    shown.setYear(text::intVal(yearPopup->currentText()));
    normalise(shown);
    showMonth();
}

void Calendar::showNextMonth() {
    // The step starts from the pop-ups, not from the stored date. From December 2024 the year row
    // moves first, so yearChosen shows December 2025. Then the month moves to January, giving
    // January 2025.
    const calendar::MonthYear at{monthPopup->currentIndex() + 1,
                                 text::intVal(yearPopup->currentText())};
    const calendar::MonthYear to = calendar::nextMonth(at);
    if (to == at) return;
    if (to.year != at.year) yearPopup->setCurrentIndex(yearPopup->currentIndex() + 1);
    monthPopup->setCurrentIndex(to.month - 1);
}

void Calendar::showPreviousMonth() {
    const calendar::MonthYear at{monthPopup->currentIndex() + 1,
                                 text::intVal(yearPopup->currentText())};
    const calendar::MonthYear to = calendar::previousMonth(at);
    if (to == at) return;
    if (to.year != at.year) yearPopup->setCurrentIndex(yearPopup->currentIndex() - 1);
    monthPopup->setCurrentIndex(to.month - 1);
}

// Replaces the whole stored date with the current month's first day. showMonth moves the pop-ups
// under blockers, so neither pop-up handler runs.
void Calendar::showCurrentMonth() {
    Date now;
    now.setDay(1);
    normalise(now);
    m_state.calendarDate = now;
    showMonth();
}

void Calendar::dayClicked(QToolButton* cell) {
    Date& picked = shownDate();
    picked.setDay(text::intVal(cell->text()));
    normalise(picked);

    // Announced before closing, so the opener sees the date while the Calendar is still up. A
    // receiver may close it first, hence the check.
    emit datePicked(picked);
    if (!m_closed) close();
}
