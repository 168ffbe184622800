#include "windows/Calendar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "panel/Window1.h"
#include "platform/SharedWindow.h"
#include "platform/core/Text.h"
#include "shell/ReminderModule.h"
#include "shell/core/Settings.h"
#include "windows/core/CalendarLayout.h"

namespace {
QFont smallFont(bool bold = false) {
    QFont f;
    f.setPointSize(10);
    f.setBold(bold);
    return f;
}

Date& calendarDate() {
    auto& date = ReminderModule::calendarDate;
    if (!date) date = Date();
    return *date;
}

void normalise(Date& date) {
    date.setTotalSeconds(date.totalSeconds());
}
}  // namespace

Calendar* calendarInstance() {
    return SharedWindow<Calendar>::instance();
}

Calendar::Calendar() {
    SharedWindow<Calendar>::adopt(this);
    setObjectName(QStringLiteral("Calendar"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Calendar"));
    setFixedSize(226, 237);
    createControls();
}

Calendar::~Calendar() {
    SharedWindow<Calendar>::forget(this);
}

void Calendar::createControls() {
    PopupMonth = new QComboBox(this);
    PopupMonth->setObjectName(QStringLiteral("PopupMonth"));
    PopupMonth->setGeometry(21, 14, 90, 16);
    PopupMonth->setFont(smallFont());
    PopupMonth->addItems({QStringLiteral("January"), QStringLiteral("February"),
                          QStringLiteral("March"), QStringLiteral("April"), QStringLiteral("May"),
                          QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
                          QStringLiteral("September"), QStringLiteral("October"),
                          QStringLiteral("November"), QStringLiteral("December")});
    PopupMonth->setCurrentIndex(0);

    PopupYear = new QComboBox(this);
    PopupYear->setObjectName(QStringLiteral("PopupYear"));
    PopupYear->setGeometry(119, 14, 79, 16);
    PopupYear->setFont(smallFont());

    for (int i = 0; i < calendar::kCellCount; ++i) {
        auto* cell = new QToolButton(this);
        cell->setObjectName(QStringLiteral("BevelButton1_%1").arg(i));
        cell->setGeometry(20 + 27 * (i % 7), 62 + 23 * (i / 7), 24, 22);
        cell->setFont(smallFont());
        cell->setText(QStringLiteral("1"));
        cell->setFocusPolicy(Qt::NoFocus);
        m_cells.append(cell);
    }

    auto makeButton = [this](const char* name, const QString& caption, int left) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(left, 201, 26, 16);
        button->setFont(smallFont());
        button->setAutoDefault(false);
        return button;
    };
    PushButton1 = makeButton("PushButton1", QStringLiteral(">"), 134);
    PushButton2 = makeButton("PushButton2", QStringLiteral("<"), 68);
    PushButton3 = makeButton("PushButton3", QStringLiteral("-"), 101);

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
    connect(PopupMonth, &QComboBox::currentIndexChanged, this, &Calendar::PopupMonth_Change);
    connect(PopupYear, &QComboBox::currentIndexChanged, this, &Calendar::PopupYear_Change);
    for (QToolButton* cell : std::as_const(m_cells))
        connect(cell, &QToolButton::clicked, this, [this, cell] { BevelButton1_Action(cell); });
    connect(PushButton1, &QPushButton::clicked, this, &Calendar::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &Calendar::PushButton2_Action);
    connect(PushButton3, &QPushButton::clicked, this, &Calendar::PushButton3_Action);
}

void Calendar::show() {
    if (isOpen()) {
        raise();
        activateWindow();
        return;
    }
    onOpen();
}

void Calendar::onOpen() {
    setGeometry(SettingsModule::W1PosLeft + 20, SettingsModule::W1PosTop + 20, width(), height());
    d = Date();
    {
        const QSignalBlocker blocker(PopupYear);
        PopupYear->clear();
        for (int year = calendar::kFirstYear; year <= calendar::kLastYear; ++year) {
            PopupYear->addItem(text::str(year));
        }
        // Adding the first row chooses it; the month shown decides the row instead.
        PopupYear->setCurrentIndex(-1);
    }
    pickDate(d);
}

double Calendar::pickDate(const Date& date) {
    ReminderModule::calendarDate = date;
    calendarDate().setDay(1);
    update();
    showModal();
    return calendarDate().totalSeconds();
}

void Calendar::showModal() {
    // Closed while it was being laid out (the program is ending): nothing to show.
    if (SharedWindow<Calendar>::existing() != this) return;
    QPointer<Calendar> self(this);
    QEventLoop loop;
    m_loop = &loop;
    setWindowModality(Qt::ApplicationModal);
    QWidget::show();
    activateWindow();
    loop.exec();
    if (!self) return;
    m_loop = nullptr;
    // Released only now: the caller's frames still run in this object until the loop ends.
    deleteLater();
}

void Calendar::closeEvent(QCloseEvent* event) {
    SharedWindow<Calendar>::forget(this);
    QWidget::closeEvent(event);
    if (m_loop)
        m_loop->quit();
    else
        deleteLater();
}

void Calendar::update() {
    const Date& shown = calendarDate();
    {
        const QSignalBlocker monthBlocker(PopupMonth);
        const QSignalBlocker yearBlocker(PopupYear);
        PopupMonth->setCurrentIndex(shown.month() - 1);
        // A year outside the list chooses no row.
        PopupYear->setCurrentIndex(shown.year() - calendar::kFirstYear);
    }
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

void Calendar::PopupMonth_Change() {
    Date& shown = calendarDate();
    shown.setMonth(PopupMonth->currentIndex() + 1);
    normalise(shown);
    update();
}

void Calendar::PopupYear_Change() {
    Date& shown = calendarDate();
    shown.setYear(text::intVal(PopupYear->currentText()));
    normalise(shown);
    update();
}

void Calendar::PushButton1_Action() {
    const calendar::MonthYear at{PopupMonth->currentIndex() + 1,
                                 text::intVal(PopupYear->currentText())};
    const calendar::MonthYear to = calendar::nextMonth(at);
    if (to == at) return;
    if (to.year != at.year) PopupYear->setCurrentIndex(PopupYear->currentIndex() + 1);
    PopupMonth->setCurrentIndex(to.month - 1);
}

void Calendar::PushButton2_Action() {
    const calendar::MonthYear at{PopupMonth->currentIndex() + 1,
                                 text::intVal(PopupYear->currentText())};
    const calendar::MonthYear to = calendar::previousMonth(at);
    if (to == at) return;
    if (to.year != at.year) PopupYear->setCurrentIndex(PopupYear->currentIndex() - 1);
    PopupMonth->setCurrentIndex(to.month - 1);
}

void Calendar::PushButton3_Action() {
    Date now;
    now.setDay(1);
    ReminderModule::calendarDate = now;
    normalise(*ReminderModule::calendarDate);
    update();
}

void Calendar::BevelButton1_Action(QToolButton* cell) {
    Date& picked = calendarDate();
    picked.setDay(text::intVal(cell->text()));
    normalise(picked);

    Window1* panel = window1Instance();
    panel->yearField->setText(text::str(picked.year() - 2000));
    panel->monthField->setText(text::str(picked.month()));
    panel->dayField->setText(text::str(picked.day()));
    for (QLineEdit* field :
         {panel->hourField, panel->minuteField, panel->amPmField, panel->promptField, panel->whatField, panel->noteField})
        field->setText(QString());
    panel->hourField->setFocus();

    if (Calendar* open = SharedWindow<Calendar>::existing()) open->close();
}
