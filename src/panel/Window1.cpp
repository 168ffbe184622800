/*
 * Builds the Control Panel: a main window with a fixed-size content area on which every control is
 * placed at absolute coordinates. It holds a list view over the window's own ReminderList, nine
 * entry fields, command buttons, and two text areas placed beyond the content's width.
 * createControls runs once from the constructor; it creates the controls, gives each one a tab
 * index, chains the tab order, names the fields for screen readers and connects the signals.
 * Choosing a row copies its cells into the entry fields, and restoring the window from minimized
 * clears the fields and the selection and scrolls to today. Closing asks m_mayClose, when it is
 * set, and emits closed only once; the Auto Minimize box writes straight into the shared RunState
 * settings.
 */
#include "panel/Window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QWindowStateChangeEvent>
#include <utility>

#include "panel/ReminderListView.h"
#include "platform/Controls.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "shell/core/RunState.h"

namespace {
constexpr int kContentWidth = 596;
constexpr int kContentHeight = 382;

QFont boldFont() {
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
}
}  // namespace

Window1::Window1(RunState& state) : m_state(state) {
    setObjectName(QStringLiteral("Window1"));
    // Once a close is accepted, Qt schedules the window for deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tickora Control Panel"));
    // With CustomizeWindowHint, the window manager gets only the hints listed here: title, system
    // menu, minimize and close, with no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentWidth, kContentHeight);
    setCentralWidget(content);
    createControls();
    // The layout takes the fixed size of the content area, so the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Window1::~Window1() = default;

void Window1::createControls() {
    QWidget* c = centralWidget();
    int tab = 0;
    QWidget* previous = nullptr;
    auto place = [&](QWidget* w, const char* name, int left, int top, int width, int height) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(left, top, width, height);
        // Every control but a timer has a place in the tab order; keys reach those that
        // take the focus.
        w->setProperty("TabIndex", tab++);
        if (w->focusPolicy() != Qt::NoFocus) {
            // Focusable controls are chained in the order they are created, so Tab follows this
            // source order rather than the screen position.
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    };
    auto label = [&](const char* name, int left, int top, int width, int height,
                     const char* caption, bool centred = false, bool bold = false) {
        auto* l = new QLabel(QString::fromUtf8(caption), c);
        // Captions are always shown as they are, never read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        if (centred) l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        if (bold) l->setFont(boldFont());
        place(l, name, left, top, width, height);
        growToFitText(l);
        return l;
    };
    auto field = [&](const char* name, int left, int top, int width, int height, const char* mask) {
        auto* f = new QLineEdit(c);
        // A null mask means the field accepts any text.
        if (mask) {
            // The mask limits typing only: text the program sets is never filtered.
            f->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QLatin1String(mask)), f));
        }
        place(f, name, left, top, width, height);
        return f;
    };
    auto button = [&](const char* name, int left, int top, int width, int height,
                      const char* caption) {
        auto* b =
            makeButton(c, name, QString::fromUtf8(caption), {left, top, width, height}, boldFont());
        place(b, name, left, top, width, height);
        return b;
    };
    auto timer = [&](const char* name, int period) {
        auto* t = new Timer(period, this);
        t->setObjectName(QLatin1String(name));
        return t;
    };
    auto area = [&](const char* name, int left, int top) {
        auto* a = new QTextEdit(c);
        QFont f = boldFont();
        f.setPointSize(16);
        a->setFont(f);
        a->setAcceptRichText(false);
        a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Off screen: focus there would be invisible, and keys would change the announcement
        // or the report unseen.
        a->setFocusPolicy(Qt::NoFocus);
        // Both text areas share one size; only their positions differ.
        place(a, name, left, top, 252, 103);
        return a;
    };
    // "#" is one ASCII digit (what Val reads), "?" one letter.
    const char* twoDigits = "[0-9]{0,2}";

    // The list is created before every other control, so it comes first in the tab order.
    listView = new ReminderListView(&m_rows, c);
    place(listView, "LB1", 20, 35, 556, 162);
    label("StaticText5", 24, 11, 28, 20, "Yr", true);
    label("StaticText6", 56, 11, 30, 20, "Mth", true);
    label("StaticText7", 89, 11, 28, 20, "Day", true);
    label("StaticText8", 122, 11, 31, 20, "Hr", true);
    label("StaticText9", 153, 11, 31, 20, "Min", true);
    label("StaticText10", 220, 11, 159, 20, "What", true);
    label("StaticText11", 380, 11, 160, 20, "Note", true);
    promptHeading = label("StaticText12", 542, 11, 34, 20, "!", true);
    QLabel* yearLabel = label("StaticText13", 133, 231, 22, 20, "Yr:");
    label("StaticText14", 18, 232, 104, 20, "New Reminder:", false, true);
    yearField = field("RYr", 157, 230, 23, 22, twoDigits);
    QLabel* monthLabel = label("StaticText15", 188, 231, 32, 20, "Mth:", true);
    monthField = field("RMon", 225, 230, 23, 22, twoDigits);
    QLabel* dayLabel = label("StaticText16", 257, 230, 32, 20, "Day:");
    dayField = field("RDay", 290, 228, 23, 22, twoDigits);
    QLabel* hourLabel = label("StaticText17", 322, 229, 25, 20, "Hr:");
    hourField = field("RHr", 347, 229, 23, 22, twoDigits);
    QLabel* minuteLabel = label("StaticText18", 379, 229, 25, 20, "Min:");
    minuteField = field("RMin", 411, 229, 23, 22, twoDigits);
    // The AM/PM field accepts at most one letter.
    amPmField = field("RAMPM", 499, 229, 30, 22, "[A-Za-z]?");
    QLabel* promptLabel = label("StaticText19", 532, 231, 14, 20, "!:");
    // The prompt field accepts up to three digits.
    promptField = field("RPrompt", 544, 230, 34, 22, "[0-9]{0,3}");
    QLabel* whatLabel = label("StaticText20", 20, 270, 39, 20, "What:");
    whatField = field("RWhat", 67, 269, 155, 22, nullptr);
    QLabel* noteLabel = label("StaticText21", 241, 269, 40, 20, "Note:");
    noteField = field("RNote", 286, 269, 155, 22, nullptr);
    addButton = button("RAdd", 20, 303, 147, 22, "Add Reminder");
    updateButton = button("RUpdate", 224, 303, 147, 22, "Update Reminder");
    deleteButton = button("RDelete", 429, 303, 147, 22, "Delete Reminder");
    // Made through timer, not place, so the timer takes no tab index and no place in the tab
    // order.
    minimizeTimer = timer("MinimizeTimer", 100);
    label("StaticText1", 158, 209, 24, 20, "YY", true);
    label("StaticText2", 225, 209, 24, 20, "MM", true);
    label("StaticText3", 289, 209, 24, 20, "DD", true);
    label("StaticText4", 348, 209, 24, 20, "hh", true);
    label("StaticText22", 411, 209, 24, 20, "mm", true);
    label("StaticText23", 540, 209, 39, 20, "Alert", true);
    alertArea = area("EditField1", 621, 35);
    reportArea = area("EditField2", 621, 150);
    QLabel* amPmLabel = label("StaticText24", 444, 231, 51, 20, "AM/PM:");
    label("StaticText25", 501, 210, 24, 20, "A/P", true);
    label("StaticText26", 186, 11, 31, 20, "A/P", true);
    autoMinimizeBox = new QCheckBox(QStringLiteral("Auto Minimize"), c);
    autoMinimizeBox->setFont(boldFont());
    // Like the push buttons: a click leaves the keyboard where it was.
    autoMinimizeBox->setFocusPolicy(Qt::TabFocus);
    place(autoMinimizeBox, "AutoMin", 453, 270, 123, 20);
    calendarButton = button("MyCalendar", 26, 208, 90, 20, "Calendar");
    delayDayButton = button("B1Day", 20, 340, 147, 22, "Delay 1 Day");
    delayWeekButton = button("B1Wk", 224, 340, 147, 22, "Delay 1 Week");
    delayMonthButton = button("B1Mon", 429, 340, 147, 22, "Delay 1 Month");

    // Centres the date, time, AM/PM and "!" columns; What and Note stay left-aligned.
    listView->centreColumns({0, 1, 2, 3, 4, 5, 8});

    // Screen readers name each entry field after the label beside it, and the off-screen text
    // areas after what they hold.
    const std::pair<QLabel*, QLineEdit*> labelled[] = {
        {yearLabel, yearField}, {monthLabel, monthField},   {dayLabel, dayField},
        {hourLabel, hourField}, {minuteLabel, minuteField}, {amPmLabel, amPmField},
        {whatLabel, whatField}, {noteLabel, noteField},     {promptLabel, promptField}};
    for (const auto& [caption, entry] : labelled) caption->setBuddy(entry);
    alertArea->setAccessibleName(QStringLiteral("Latest announcement"));
    reportArea->setAccessibleName(QStringLiteral("Report being printed"));

    // The fields show the row chosen in the list, however it was chosen, so the commands act
    // on the row the fields show.
    connect(listView, &ReminderListView::rowClicked, this, &Window1::showRow);
    // Both signals are needed: a press on the row that is already selected changes no selection,
    // yet it shows that row in the fields again.
    connect(listView, &ReminderListView::selectedRowChanged, this, &Window1::showRow);
    connect(addButton, &QPushButton::clicked, this, &Window1::addReminder);
    connect(updateButton, &QPushButton::clicked, this, &Window1::updateReminder);
    connect(deleteButton, &QPushButton::clicked, this, &Window1::deleteReminder);
    connect(minimizeTimer, &Timer::action, this, &Window1::minimize);
    // clicked fires only on a user's click, not on setChecked, so the program setting the box
    // never writes the setting back.
    connect(autoMinimizeBox, &QCheckBox::clicked, this, &Window1::readAutoMinimizeBox);
    connect(calendarButton, &QPushButton::clicked, this, &Window1::calendarRequested);
    connect(delayDayButton, &QPushButton::clicked, this, &Window1::delayOneDay);
    connect(delayWeekButton, &QPushButton::clicked, this, &Window1::delayOneWeek);
    connect(delayMonthButton, &QPushButton::clicked, this, &Window1::delayOneMonth);
}

int Window1::top() const {
    return geometry().y();
}
int Window1::left() const {
    return geometry().x();
}

// The content area's position, both ways, so a saved position comes back without drifting
// by the height of the title bar.
void Window1::setTop(int top) {
    // moveTop keeps the height, so only the position changes.
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void Window1::setLeft(int left) {
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void Window1::minimize() {
    // The minimized bit is added to the window's other state flags, which are kept.
    setWindowState(windowState() | Qt::WindowMinimized);
}

QList<QLineEdit*> Window1::entryFields() const {
    // The fields follow a row's column order, from year to prompt, so showRow can copy cell c into
    // field c; the two flag columns have no field.
    return {yearField, monthField, dayField,  hourField,  minuteField,
            amPmField, whatField,  noteField, promptField};
}

void Window1::clearEntryFields() {
    for (QLineEdit* f : entryFields()) f->clear();
}

void Window1::showRow(int row) {
    // -1, meaning no selection, and any row past the end both clear the fields.
    if (row < 0 || row >= m_rows.count()) {
        clearEntryFields();
        return;
    }
    const QList<QLineEdit*> fields = entryFields();
    for (int c = 0; c < fields.size(); ++c) fields[c]->setText(m_rows.cell(row, c));
}

// The fields and the selection go together, so no command acts on a row the fields no longer
// show.
void Window1::onRestore() {
    clearEntryFields();
    // If a row was selected, clearing it also comes back through selectedRowChanged(-1) to
    // showRow, which clears the fields again.
    listView->setSelectedRow(-1);
    scrollToToday();
}

void Window1::closeEvent(QCloseEvent* event) {
    // The owner is asked only when no close is already under way and a callback is set.
    const bool refused = !m_closing && m_mayClose && !m_mayClose();
    // A close that came while the owner asked (a signal) has closed the panel meanwhile.
    if (refused && !m_closing) {
        event->ignore();
        return;
    }
    event->accept();
    // A second close event, such as one made from inside the callback, is accepted without
    // emitting closed again.
    if (m_closing) return;
    m_closing = true;
    // Whoever made the panel saves the settings and the reminders now, and ends the program.
    emit closed();
}

void Window1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only a change from minimized to not minimized counts as a restore.
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        onRestore();
}

void Window1::readAutoMinimizeBox() {
    m_state.settings.autoMinimize = autoMinimizeBox->isChecked();
}

void Window1::showPickedDate(const Date& picked) {
    // The year field holds two digits, so 2031 is shown as "31".
    yearField->setText(text::str(picked.year() - 2000));
    monthField->setText(text::str(picked.month()));
    dayField->setText(text::str(picked.day()));
    // Nothing from a row shown earlier stays beside the new date.
    for (QLineEdit* field : {hourField, minuteField, amPmField, promptField, whatField, noteField})
        field->setText(QString());
    // The hour is the next field to fill after the date.
    hourField->setFocus();
}
