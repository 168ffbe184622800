/*
 * Widget tests of Window1, the Control Panel, opened over a reminder file at 15 June 2026, 10:00.
 * They check each control against a table of names, classes, places, captions, alignment, boldness
 * and tab order; the typing masks; the list view's columns, colours, screen reader names and the
 * selection that copies a row into the nine entry fields; sorting and scrolling on opening; and
 * writing the rows back when the window closes. Each test gets a fresh TestSession in init, and
 * cleanup deletes the window before the session and restores the application font.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <optional>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "shell/MenuBars.h"
#include "support/Panel.h"
#include "support/TestMain.h"
#include "support/TextFit.h"

namespace {

// The file the panel reads on opening and writes back when it closes.
const QString kLog = QStringLiteral("tickoralog.txt");

// One control: its object name, a class name for inherits(), its left, top, width and height, its
// caption and whether it is centred and bold; for a Timer the left field holds its period and the
// rest is unused.
struct Control {
    const char* name;
    const char* kind;
    int left, top, width, height;
    const char* caption;
    bool centred, bold;
};

// The Control Panel's controls in creation order; timers have no place.
const Control kControls[] = {
    {"LB1", "ReminderListView", 20, 35, 556, 162, "", false, false},
    {"StaticText5", "QLabel", 24, 11, 28, 20, "Yr", true, false},
    {"StaticText6", "QLabel", 56, 11, 30, 20, "Mth", true, false},
    {"StaticText7", "QLabel", 89, 11, 28, 20, "Day", true, false},
    {"StaticText8", "QLabel", 122, 11, 31, 20, "Hr", true, false},
    {"StaticText9", "QLabel", 153, 11, 31, 20, "Min", true, false},
    {"StaticText10", "QLabel", 220, 11, 159, 20, "What", true, false},
    {"StaticText11", "QLabel", 380, 11, 160, 20, "Note", true, false},
    {"StaticText12", "QLabel", 542, 11, 34, 20, "!", true, false},
    {"StaticText13", "QLabel", 133, 231, 22, 20, "Yr:", false, false},
    {"StaticText14", "QLabel", 18, 232, 104, 20, "New Reminder:", false, true},
    {"RYr", "QLineEdit", 157, 230, 23, 22, "", false, false},
    {"StaticText15", "QLabel", 188, 231, 32, 20, "Mth:", true, false},
    {"RMon", "QLineEdit", 225, 230, 23, 22, "", false, false},
    {"StaticText16", "QLabel", 257, 230, 32, 20, "Day:", false, false},
    {"RDay", "QLineEdit", 290, 228, 23, 22, "", false, false},
    {"StaticText17", "QLabel", 322, 229, 25, 20, "Hr:", false, false},
    {"RHr", "QLineEdit", 347, 229, 23, 22, "", false, false},
    {"StaticText18", "QLabel", 379, 229, 25, 20, "Min:", false, false},
    {"RMin", "QLineEdit", 411, 229, 23, 22, "", false, false},
    {"RAMPM", "QLineEdit", 499, 229, 30, 22, "", false, false},
    {"StaticText19", "QLabel", 532, 231, 14, 20, "!:", false, false},
    {"RPrompt", "QLineEdit", 544, 230, 34, 22, "", false, false},
    {"StaticText20", "QLabel", 20, 270, 39, 20, "What:", false, false},
    {"RWhat", "QLineEdit", 67, 269, 155, 22, "", false, false},
    {"StaticText21", "QLabel", 241, 269, 40, 20, "Note:", false, false},
    {"RNote", "QLineEdit", 286, 269, 155, 22, "", false, false},
    {"RAdd", "QPushButton", 20, 303, 147, 22, "Add Reminder", false, true},
    {"RUpdate", "QPushButton", 224, 303, 147, 22, "Update Reminder", false, true},
    {"RDelete", "QPushButton", 429, 303, 147, 22, "Delete Reminder", false, true},
    {"MinimizeTimer", "Timer", 100, 0, 0, 0, "", false, false},
    {"StaticText1", "QLabel", 158, 209, 24, 20, "YY", true, false},
    {"StaticText2", "QLabel", 225, 209, 24, 20, "MM", true, false},
    {"StaticText3", "QLabel", 289, 209, 24, 20, "DD", true, false},
    {"StaticText4", "QLabel", 348, 209, 24, 20, "hh", true, false},
    {"StaticText22", "QLabel", 411, 209, 24, 20, "mm", true, false},
    {"StaticText23", "QLabel", 540, 209, 39, 20, "Alert", true, false},
    {"EditField1", "QTextEdit", 621, 35, 252, 103, "", false, true},
    {"EditField2", "QTextEdit", 621, 150, 252, 103, "", false, true},
    {"StaticText24", "QLabel", 444, 231, 51, 20, "AM/PM:", false, false},
    {"StaticText25", "QLabel", 501, 210, 24, 20, "A/P", true, false},
    {"StaticText26", "QLabel", 186, 11, 31, 20, "A/P", true, false},
    {"AutoMin", "QCheckBox", 453, 270, 123, 20, "Auto Minimize", false, true},
    {"MyCalendar", "QPushButton", 26, 208, 90, 20, "Calendar", false, true},
    {"B1Day", "QPushButton", 20, 340, 147, 22, "Delay 1 Day", false, true},
    {"B1Wk", "QPushButton", 224, 340, 147, 22, "Delay 1 Week", false, true},
    {"B1Mon", "QPushButton", 429, 340, 147, 22, "Delay 1 Month", false, true},
};

// The text each widget kind shows, tried in this order, or empty for the list and the timer;
// QAbstractButton covers both the push buttons and the check box.
QString captionOf(QObject* o) {
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(o)) return t->toPlainText();
    return {};
}

// A reminder file line whose flags are set, so that no tick announces it.
QByteArray line(const char* year, const char* month, const char* day, const char* hour,
                const char* minute, const char* ampm, const char* what, const char* note = "",
                const char* prompt = "") {
    // Both flags set, so the opening tick neither lists nor alerts the row.
    return fileOf(
        {appointment(year, month, day, hour, minute, ampm, what, note, prompt, {"True", "True"})});
}

// A 2026 appointment on a June day at 9:00 AM; day 15 is the test's today.
QByteArray juneAppointment(int day, const char* what) {
    return line("26", "6", QByteArray::number(day).constData(), "9", "00", "AM", what);
}

// The colour in the cell's corner, away from its text and its grid lines.
QColor cellColour(const QImage& image, const QRect& cell) {
    // The two-pixel offset keeps the sample off the grid line at the cell's edge.
    return image.pixelColor(cell.topLeft() + QPoint(2, 2));
}

}  // namespace

class Window1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSession> m_session;
    // Deleted in cleanup, before the session.
    Window1* w = nullptr;
    // Captured when the test object is made, so cleanup can undo the font scaling of
    // everyLabelShowsItsWholeText.
    const QFont m_desktopFont = QApplication::font();

    // Makes the Control Panel over this reminder file (none when empty) at 15 June 2026, 10:00.
    void open(const std::optional<QByteArray>& file, bool show = true) {
        // With show false the window stays hidden, for tests of its state before it appears.
        w = openPanel(*m_session, file);
        if (!show) return;
        w->show();
        // Geometry, scroll bars and grabs are read only once the window is laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // The nine entry fields in the order year, month, day, hour, minute, AM/PM, What, Note,
    // prompt, matching the row's first nine cells.
    QStringList fieldTexts() const {
        QStringList t;
        for (QLineEdit* f : w->entryFields()) t << f->text();
        return t;
    }

    QStringList whats() const {
        QStringList t;
        for (int r = 0; r < w->reminders().count(); ++r) t << w->reminders().cell(r, kWhat);
        return t;
    }

    // In the list viewport's coordinates, the ones the mouse clicks use.
    QRect cellRect(int row, int column) const {
        return w->listView->visualRect(w->reminders().index(row, column));
    }

private slots:
    void init() {
        m_session = std::make_unique<TestSession>();
        // Day 15 is today, so June rows before it are past and rows from it on are current.
        TestEnv::setNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    }

    void cleanup() {
        // The window goes before the session, and the desktop font is restored so a scaled font
        // does not carry into later tests.
        delete w;
        w = nullptr;
        m_session.reset();
        QApplication::setFont(m_desktopFont);
    }

    // Walks kControls in creation order, finds each control by object name and checks its class,
    // then its place, caption, boldness, tab index and, for labels, alignment, while collecting
    // the controls that take focus.
    void everyControlMatchesItsTable() {
        open(std::nullopt, false);
        QWidget* content = w->centralWidget();
        int tabIndex = 0;
        QList<QWidget*> focusable;
        for (const Control& c : kControls) {
            const QString name = QLatin1String(c.name);
            QObject* o = w->findChild<QObject*>(name);
            QVERIFY2(o, c.name);
            QVERIFY2(o->inherits(c.kind), c.name);
            // Timers have no place or caption; only their period is compared.
            if (auto* t = qobject_cast<Timer*>(o)) {
                QCOMPARE(t->period(), c.left);
                continue;
            }
            auto* widget = qobject_cast<QWidget*>(o);
            QCOMPARE(widget->parentWidget(), content);
            const QRect place(c.left, c.top, c.width, c.height);
            auto* label = qobject_cast<QLabel*>(o);
            // A label whose text does not fit in the font in use may grow, but must still cover
            // its table place.
            if (label && !textFits(label, place.size()))
                // Too small for its text in the font in use: grown, around its place.
                QVERIFY2(widget->geometry().contains(place), c.name);
            else
                QCOMPARE(widget->geometry(), place);
            QCOMPARE(captionOf(o), QString::fromUtf8(c.caption));
            QCOMPARE(widget->font().bold(), c.bold);
            // Tab indexes count up from 0 in table order, skipping the timer.
            QCOMPARE(widget->property("TabIndex").toInt(), tabIndex++);
            if (auto* l = qobject_cast<QLabel*>(o)) {
                QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask,
                         c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
                QCOMPARE(l->textInteractionFlags(), Qt::NoTextInteraction);
            }
            if (widget->focusPolicy() != Qt::NoFocus) focusable << widget;
        }
        // The 47 table entries less the timer.
        QCOMPARE(tabIndex, 46);
        QStringList keyed;
        for (QWidget* f : focusable) keyed << f->objectName();
        // The off-screen text areas keep their place in the order but take no focus.
        QCOMPARE(keyed, QStringList({"LB1", "RYr", "RMon", "RDay", "RHr", "RMin", "RAMPM",
                                     "RPrompt", "RWhat", "RNote", "RAdd", "RUpdate", "RDelete",
                                     "AutoMin", "MyCalendar", "B1Day", "B1Wk", "B1Mon"}));
        // The members are the named controls.
        QCOMPARE(w->findChild<QObject*>(QStringLiteral("LB1")), w->listView);
        QCOMPARE(w->findChild<QObject*>(QStringLiteral("RPrompt")), w->promptField);
        QCOMPARE(w->findChild<QObject*>(QStringLiteral("MinimizeTimer")), w->minimizeTimer);
        // Tab walks the controls in creation order.
        for (int i = 0; i + 1 < focusable.size(); ++i) {
            QWidget* next = focusable[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !focusable.contains(next))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), focusable[i + 1]->objectName());
        }
        QCOMPARE(w->minimizeTimer->mode(), Timer::Mode::Off);
        QCOMPARE(w->autoMinimizeBox->isChecked(), false);
        // Both text areas use 16-point text whatever the desktop font.
        for (QTextEdit* area : {w->alertArea, w->reportArea})
            QCOMPARE(area->font().pointSize(), 16);
    }

    // The desktop font as is, and scaled by 1.6.
    void everyLabelShowsItsWholeText_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("desktop font") << 1.0;
        QTest::newRow("larger font") << 1.6;
    }

    void everyLabelShowsItsWholeText() {
        QFETCH(double, scale);
        QFont font = m_desktopFont;
        // A font is set either in points or in pixels, and pointSizeF is -1 for a pixel-sized
        // font, so whichever size is set is scaled.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(qRound(font.pixelSize() * scale));
        QApplication::setFont(font);
        open(std::nullopt);
        const QList<QLabel*> labels = w->centralWidget()->findChildren<QLabel*>();
        // All 26 labels in the content area.
        QCOMPARE(labels.size(), 26);
        // On failure fitReport describes the label's text and size.
        for (const QLabel* label : labels) QVERIFY2(textFits(label), qPrintable(fitReport(label)));
    }

    // Checks that the space a label's text takes up overlaps no other direct child of the content
    // area.
    void labelTextsKeepClearOfOtherControls() {
        open(std::nullopt);
        const QList<QWidget*> controls =
            w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : w->centralWidget()->findChildren<QLabel*>()) {
            for (const QWidget* other : controls) {
                if (other == label) continue;
                QVERIFY2(!textArea(label).intersects(other->geometry()),
                         qPrintable(label->objectName() + QStringLiteral(" runs into ") +
                                    other->objectName()));
            }
        }
    }

    // The window is hidden until shown, has close and minimize buttons but no maximize or
    // full-screen, and shares the app's menu bar.
    void windowIsAFixedHiddenDocumentWindow() {
        open(std::nullopt, false);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tickora Control Panel"));
        QCOMPARE(w->centralWidget()->size(), QSize(596, 382));
        QCOMPARE(static_cast<QMenuBar*>(w->menuBar()),
                 static_cast<QMenuBar*>(m_session->app.menuBar()));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->centralWidget()->size(), QSize(596, 382));
        // The text areas hold text but never show.
        w->alertArea->setPlainText(QString(5000, QLatin1Char('W')));
        w->reportArea->setPlainText(QStringLiteral("report"));
        for (QTextEdit* area : {w->alertArea, w->reportArea}) {
            QVERIFY(area->isVisible());
            QVERIFY(area->visibleRegion().isEmpty());
        }
    }

    // Typing is filtered per field: year and month keep two digits, day, hour and minute keep
    // digits only, AM/PM keeps one letter a or p in the case typed, the prompt keeps three digits,
    // and What and Note keep anything.
    void masksLimitTypingOnly() {
        open(std::nullopt);
        struct Case {
            QLineEdit* field;
            const char* typed;
            const char* kept;
        } cases[] = {
            {w->yearField, "2a7x9", "27"},
            {w->monthField, "123", "12"},
            {w->dayField, "-3", "3"},
            {w->hourField, "1 2", "12"},
            {w->minuteField, "059", "05"},
            {w->amPmField, "pm", "p"},
            {w->amPmField, "7a", "a"},
            {w->promptField, "9999", "999"},
            {w->whatField, "Tea at 5 o'clock, with Sam & Jo", "Tea at 5 o'clock, with Sam & Jo"},
            {w->noteField, "any 123 !?", "any 123 !?"},
        };
        for (const Case& c : cases) {
            c.field->clear();
            QTest::keyClicks(c.field, QString::fromUtf8(c.typed));
            QCOMPARE(c.field->text(), QString::fromUtf8(c.kept));
        }
        // Only ASCII digits, the ones a number is read from.
        for (QLineEdit* f : {w->monthField, w->whatField}) {
            f->clear();
            // A non-ASCII digit: the month field drops it, the What field keeps it.
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_3, QStringLiteral("\u0663"),
                                Qt::NoModifier);
        }
        QCOMPARE(w->monthField->text(), QString());
        QCOMPARE(w->whatField->text(), QStringLiteral("\u0663"));
        // Text the program sets is not filtered.
        w->amPmField->setText(QStringLiteral("AM"));
        QCOMPARE(w->amPmField->text(), QStringLiteral("AM"));
        w->yearField->setText(QStringLiteral("2026"));
        QCOMPARE(w->yearField->text(), QStringLiteral("2026"));
    }

    // Checks the list's view settings, then that its columns fill it by fixed shares, sit under
    // their heading labels and are aligned by kind.
    void listShowsNineColumnsWithoutHeading() {
        const QByteArray file = juneAppointment(20, "a") + juneAppointment(21, "b");
        open(file);
        ReminderListView* lb = w->listView;
        QVERIFY(lb->horizontalHeader()->isHidden());
        QVERIFY(lb->verticalHeader()->isHidden());
        QCOMPARE(lb->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(lb->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(lb->showGrid());
        QCOMPARE(lb->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(lb->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(lb->dragDropMode(), QAbstractItemView::InternalMove);
        QVERIFY(lb->dragEnabled());
        QCOMPARE(lb->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!lb->isSortingEnabled());
        // The two flag columns are in the model but never shown.
        QVERIFY(lb->isColumnHidden(kAnnounced));
        QVERIFY(lb->isColumnHidden(kAlerted));

        // The columns fill the list by their shares, and sit under their heading labels.
        const int width = lb->viewport()->width();
        int sum = 0;
        // Six per cent for year, month, day, hour, minute, AM/PM and prompt and 29 for What and
        // Note, 100 in all; e.g. a 550-pixel viewport gives 33 for each small column and 159 and
        // 160 for the two wide ones.
        const double shares[] = {6, 6, 6, 6, 6, 6, 29, 29, 6};
        for (int c = 0; c <= kPrompt; ++c) {
            QVERIFY(qAbs(lb->columnWidth(c) - shares[c] * width / 100) <= 1);
            sum += lb->columnWidth(c);
        }
        // Rounding is absorbed so the columns sum to the whole viewport width.
        QCOMPARE(sum, width);
        QList<QLabel*> headings;
        // Headings in column order; StaticText26, the A/P heading, was made late but belongs to
        // column 5.
        for (const char* name :
             {"StaticText5", "StaticText6", "StaticText7", "StaticText8", "StaticText9",
              "StaticText26", "StaticText10", "StaticText11", "StaticText12"})
            headings << w->findChild<QLabel*>(QLatin1String(name));
        for (int c = 0; c <= kPrompt; ++c) {
            const int columnLeft =
                lb->viewport()
                    ->mapTo(w->centralWidget(), QPoint(lb->columnViewportPosition(c), 0))
                    .x();
            // Each column's left edge, in content coordinates, is within 4 pixels of its heading.
            QVERIFY2(qAbs(columnLeft - headings[c]->x()) <= 4,
                     qPrintable(QStringLiteral("column %1 at %2").arg(c).arg(columnLeft)));
        }

        // Columns 0 to 5 and 8 are centred.
        for (int c = 0; c <= kPrompt; ++c)
            QCOMPARE(lb->columnAlignment(c),
                     (c == kWhat || c == kNote) ? Qt::AlignLeft : Qt::AlignHCenter);
    }

    // A screen reader finds each entry field by the label beside it, the off-screen text areas by
    // what they hold, and each list column by its heading or, where that says little or there
    // is none, a name of its own.
    void screenReadersNameTheFieldsAreasAndColumns() {
        open(juneAppointment(20, "a"));
        const QList<QLineEdit*> fields = w->entryFields();
        const char* const labels[] = {"StaticText13", "StaticText15", "StaticText16",
                                      "StaticText17", "StaticText18", "StaticText24",
                                      "StaticText20", "StaticText21", "StaticText19"};
        // Each field's accessible name is its label's text, and its one Label relation points at
        // that label.
        for (int i = 0; i < fields.size(); ++i) {
            const QLabel* label = w->findChild<QLabel*>(QLatin1String(labels[i]));
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(fields[i]);
            QVERIFY(field);
            QCOMPARE(field->text(QAccessible::Name), label->text());
            const auto labelledBy = field->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QCOMPARE(labelledBy.first().first->object(), label);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w->alertArea)->text(QAccessible::Name),
                 QStringLiteral("Latest announcement"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w->reportArea)->text(QAccessible::Name),
                 QStringLiteral("Report being printed"));

        // Headings where they say enough, "AM/PM" for the column headed "A/P", and names of their
        // own for the two hidden flag columns.
        const QStringList names = {"Yr",   "Mth",  "Day", "Hr",        "Min",    "AM/PM",
                                   "What", "Note", "!",   "Announced", "Alerted"};
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->listView);
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), int(kCellCount));
        QStringList descriptions, headers;
        for (int c = 0; c < table->columnCount(); ++c) descriptions << table->columnDescription(c);
        QCOMPARE(descriptions, names);
        // The header cells, which the hidden heading row still offers, say the same.
        for (int i = 0; i < list->childCount() && headers.size() < names.size(); ++i) {
            QAccessibleInterface* child = list->child(i);
            if (child && child->role() == QAccessible::ColumnHeader)
                headers << child->text(QAccessible::Name);
        }
        QCOMPARE(headers, names);
    }

    // A yearly row and an appointment row, each painted across every visible cell in its own
    // colour.
    void rowsAreColouredByKind() {
        const QByteArray file = line("", "3", "1", "", "", "", "Birthday", "gift") +
                                line("26", "7", "4", "8", "30", "PM", "Fireworks", "", "5");
        open(file);
        QCOMPARE(whats(), QStringList({"Birthday", "Fireworks"}));
        // Cleared so the selection colour does not cover the row colour being sampled.
        w->listView->setSelectedRow(-1);
        const QImage image = w->listView->viewport()->grab().toImage();
        const QColor expected[] = {QColor(254, 248, 130), QColor(130, 254, 248)};
        for (int row = 0; row < 2; ++row) {
            for (int c = 0; c <= kPrompt; ++c)
                QCOMPARE(cellColour(image, cellRect(row, c)), expected[row]);
            QCOMPARE(w->listView->rowColour(row), expected[row]);
        }
        // Below the last row nothing is painted.
        const QPoint below(cellRect(1, kWhat).left() + 2, cellRect(1, kWhat).bottom() + 10);
        QVERIFY(image.pixelColor(below) != expected[0]);
        QVERIFY(image.pixelColor(below) != expected[1]);
        // A row past the last has no colour.
        QVERIFY(!w->listView->rowColour(2).isValid());
    }

    // A click on any cell copies all nine visible cells of that row into the fields and selects
    // the row; a click below the rows only clears the selection.
    void clickCopiesTheRow() {
        const QByteArray file = line("", "3", "1", "", "", "", "Birthday", "gift") +
                                line("26", "7", "4", "8", "30", "PM", "Fireworks", "park", "5");
        open(file);
        // A yearly row clicked in its Note column.
        QTest::mouseClick(w->listView->viewport(), Qt::LeftButton, {}, cellRect(0, kNote).center());
        // The yearly row's empty year and time cells empty those fields.
        QCOMPARE(fieldTexts(), QStringList({"", "3", "1", "", "", "", "Birthday", "gift", ""}));
        QCOMPARE(w->listView->selectedRow(), 0);
        // An appointment row: the whole AM/PM cell, past the field's one-letter mask.
        QTest::mouseClick(w->listView->viewport(), Qt::LeftButton, {}, cellRect(1, kYear).center());
        // "PM" arrives whole because text set by the program bypasses the one-letter mask.
        QCOMPARE(fieldTexts(),
                 QStringList({"26", "7", "4", "8", "30", "PM", "Fireworks", "park", "5"}));
        QCOMPARE(w->listView->selectedRow(), 1);

        // A click below the last row copies nothing; it clears the selection, and with it the
        // fields.
        w->whatField->setText(QStringLiteral("typed"));
        QTest::mouseClick(
            w->listView->viewport(), Qt::LeftButton, {},
            QPoint(cellRect(1, kWhat).center().x(), cellRect(1, kWhat).bottom() + 20));
        QCOMPARE(w->listView->selectedRow(), -1);
        QCOMPARE(fieldTexts(), QStringList(9, QString()));
        // Without a selection to clear, it changes no field.
        w->whatField->setText(QStringLiteral("kept"));
        QTest::mouseClick(
            w->listView->viewport(), Qt::LeftButton, {},
            QPoint(cellRect(1, kWhat).center().x(), cellRect(1, kWhat).bottom() + 20));
        QCOMPARE(w->whatField->text(), QStringLiteral("kept"));
    }

    // direction is the sign of the move from `from`: 1 down, -1 up, 0 for no move.
    void keysCarryTheFieldsWithTheSelection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        // The row the key selects; -1: any row on that side of `from` (a page's length
        // depends on the scroll position).
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("direction");
        QTest::newRow("Down") << int(Qt::Key_Down) << 4 << 5 << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << 4 << 3 << -1;
        QTest::newRow("Home") << int(Qt::Key_Home) << 4 << 0 << -1;
        QTest::newRow("End") << int(Qt::Key_End) << 4 << 14 << 1;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 4 << -1 << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 12 << -1 << -1;
        QTest::newRow("Down on the last row") << int(Qt::Key_Down) << 14 << 14 << 0;
    }

    // However the row is chosen, the fields show it, so the commands act on the row shown.
    void keysCarryTheFieldsWithTheSelection() {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, direction);
        QByteArray file;
        // Fifteen rows, days 1 to 15, so the last is row 14.
        for (int day = 1; day <= 15; ++day)
            file += juneAppointment(day, QByteArray("day ").append(QByteArray::number(day)));
        open(file);
        ReminderListView* lb = w->listView;
        // Scrolled first so the row to click is on screen.
        lb->scrollTo(w->reminders().index(from, kWhat));
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, cellRect(from, kWhat).center());
        QCOMPARE(lb->selectedRow(), from);
        w->noteField->setText(QStringLiteral("typed over"));
        QTest::keyClick(lb, Qt::Key(key));
        const int selected = lb->selectedRow();
        if (to >= 0) QCOMPARE(selected, to);
        QVERIFY(selected >= 0);
        // The move's sign must match direction, even where the exact row depends on the page
        // length.
        QCOMPARE((selected > from) - (selected < from), direction);
        if (direction != 0)
            QCOMPARE(fieldTexts(), rowCells(w->reminders(), selected).mid(0, kPrompt + 1));
        else  // no move: what was typed stays
            QCOMPARE(w->noteField->text(), QStringLiteral("typed over"));

        // A selection cleared (Ctrl+click on the selected row) leaves no row in the fields.
        lb->scrollTo(w->reminders().index(selected, kWhat));
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          cellRect(selected, kWhat).center());
        QCOMPARE(lb->selectedRow(), -1);
        QCOMPARE(fieldTexts(), QStringList(9, QString()));
    }

    void firstDownArrowSelectsTheFirstRow_data() {
        QTest::addColumn<bool>("clearedBefore");
        QTest::newRow("tabbed into") << false;
        QTest::newRow("after the selection was cleared") << true;
    }

    // Entering the list by keyboard with nothing selected must leave no current cell, so the first
    // Down selects row 0 rather than the row after a stale one.
    void firstDownArrowSelectsTheFirstRow() {
        QFETCH(bool, clearedBefore);
        open(juneAppointment(20, "a") + juneAppointment(21, "b") + juneAppointment(22, "c"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ReminderListView* lb = w->listView;
        if (clearedBefore) {
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, cellRect(1, kWhat).center());
            QCOMPARE(lb->selectedRow(), 1);
            // A selection cleared on its own leaves no current cell behind.
            lb->clearSelection();
        }
        // Shift+Tab from the year field, the next control in the tab order.
        w->yearField->setFocus();
        QTest::keyClick(w->yearField, Qt::Key_Backtab, Qt::ShiftModifier);
        // Focus moves through the event loop, so the check retries until it holds.
        QTRY_VERIFY(lb->hasFocus());
        // Nothing selected, and no cell framed as current.
        QCOMPARE(lb->selectedRow(), -1);
        QVERIFY(!lb->currentIndex().isValid());
        QTest::keyClick(lb, Qt::Key_Down);
        QCOMPARE(lb->selectedRow(), 0);
        QCOMPARE(lb->currentIndex().row(), 0);
        QTest::keyClick(lb, Qt::Key_Down);
        QCOMPARE(lb->selectedRow(), 1);
        QCOMPARE(lb->currentIndex().row(), 1);
    }

    // With no file the list is empty, nothing is reported, and a click in the empty viewport keeps
    // the typed note.
    void emptyListClickChangesNothing() {
        open(std::nullopt);
        // No reminder file: an empty list, and nothing said.
        QCOMPARE(w->reminders().count(), 0);
        QCOMPARE(m_session->ui.messages, QStringList());
        w->noteField->setText(QStringLiteral("typed"));
        QTest::mouseClick(w->listView->viewport(), Qt::LeftButton, {}, QPoint(100, 20));
        QCOMPARE(fieldTexts(), QStringList({"", "", "", "", "", "", "", "typed", ""}));
        QCOMPARE(w->listView->selectedRow(), -1);
    }

    // Thirty June rows; opening scrolls today's row, index 14, to the top.
    void restoreClearsTheFieldsAndTheSelectionAndScrolls() {
        QByteArray file;
        for (int day = 1; day <= 30; ++day) file += juneAppointment(day, "r");
        open(file);
        QCOMPARE(w->listView->scrollPosition(), 14);
        w->listView->setScrollPosition(0);
        QTest::mouseClick(w->listView->viewport(), Qt::LeftButton, {}, cellRect(2, kWhat).center());
        QCOMPARE(w->listView->selectedRow(), 2);
        w->noteField->setText(QStringLiteral("typed"));
        // Minimizing alone keeps the fields; the row copied by the click is still there.
        w->minimize();
        QVERIFY(w->isMinimized());
        QCOMPARE(fieldTexts()[0], QStringLiteral("26"));
        // Restoring clears the fields and the selection and scrolls back to today's row.
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        QCOMPARE(fieldTexts(), QStringList(9, QString()));
        QCOMPARE(w->listView->selectedRow(), -1);
        QCOMPARE(w->listView->scrollPosition(), 14);
    }

    // The prompt heading sits at 542 while up to 10 rows fit and moves 18 pixels left to 524 from
    // 11 rows on, back again when the count drops; titlePosition is called after each change of
    // rows.
    void titlePositionFollowsTheRowCount() {
        open(std::nullopt);
        QCOMPARE(w->promptHeading->x(), 542);
        for (int rows : {0, 10, 11, 12, 10}) {
            std::vector<Reminder> list;
            for (int i = 0; i < rows; ++i) {
                Reminder r;
                r[kYear] = QStringLiteral("26");
                r[kWhat] = QString::number(i);
                list.push_back(r);
            }
            w->reminders().setRows(list);
            w->titlePosition();
            QCOMPARE(w->promptHeading->pos(), QPoint(rows < 11 ? 542 : 524, 11));
            // The scroll bar comes with the eleventh row, as the heading expects.
            QTRY_COMPARE(w->listView->verticalScrollBar()->isVisible(), rows >= 11);
        }
    }

    // Each row gives a file, the names in the order expected after sorting, and the row expected
    // at the top.
    void openSortsAndScrollsToToday_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("top");
        QByteArray many;
        QStringList manyOrder;
        for (int day = 30; day >= 1; --day) {
            many += juneAppointment(day, QByteArray::number(day).constData());
            manyOrder.prepend(QString::number(day));
        }
        // Written from day 30 down, sorted up, so 15 June is index 14.
        QTest::newRow("reverse order, today at row 14") << many << manyOrder << 14;
        QByteArray past;
        QStringList pastOrder;
        for (int year = 20; year < 40; ++year) {
            past += line(QByteArray::number(year).constData(), "1", "1", "1", "00", "AM",
                         QByteArray::number(year).constData());
            pastOrder << QString::number(year);
        }
        // Years 20 to 39 on 1 January: 1 January 2026 is already past, so year 27 at index 7 is
        // the first current row.
        QTest::newRow("later rows near the end") << past << pastOrder << 7;
        QByteArray old;
        for (int i = 0; i < 15; ++i) old += line("20", "1", "1", "1", "00", "AM", "old");
        // No row is current, so the list stays at the top.
        QTest::newRow("all past: stays at the top") << old << QStringList(15, "old") << 0;
    }

    void openSortsAndScrollsToToday() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, order);
        QFETCH(int, top);
        open(file);
        QCOMPARE(whats(), order);
        // scrollPosition reports the row at the top of the viewport.
        QCOMPARE(w->listView->scrollPosition(), w->listView->rowAt(0));
        // Scrolled while hidden; the top row holds once shown, or as far as the list goes.
        const int last =
            w->reminders().count() - w->listView->viewport()->height() / w->listView->rowHeight(0);
        QCOMPARE(w->listView->rowAt(0), std::min(top, last));
    }

    void closeWritesTheRowsBack() {
        const QByteArray file = line("26", "7", "4", "8", "30", "PM", "later") +
                                line("26", "7", "4", "8", "30", "AM", "earlier", "n", "5") +
                                line("25", "1", "1", "1", "00", "AM", "past");
        open(file);
        // Sorted on opening: 2025 first, then 8:30 AM before 8:30 PM.
        QCOMPARE(whats(), QStringList({"past", "earlier", "later"}));
        // A TAB or line end typed into a cell must not split its row in the file.
        w->reminders().setCell(1, kNote, QStringLiteral("two\nlines\tand tab"));
        w->close();
        // Rows go back in the order shown, TAB and line ends inside a cell become spaces, empty
        // prompts stay empty and the flags are kept.
        QCOMPARE(m_session->env.readLines(kLog),
                 QStringList({"25\t1\t1\t1\t00\tAM\tpast\t\t\tTrue\tTrue",
                              "26\t7\t4\t8\t30\tAM\tearlier\ttwo lines and tab\t5\tTrue\tTrue",
                              "26\t7\t4\t8\t30\tPM\tlater\t\t\tTrue\tTrue"}));
        QVERIFY(m_session->env.exists(QStringLiteral("tickora.txt")));
    }

    // Drives drag and drop through the model's mime data rather than the mouse, and checks rows,
    // flags and selection after each move.
    void dragMovesModelRows() {
        const QByteArray file = juneAppointment(1, "a") + juneAppointment(2, "b") +
                                juneAppointment(3, "c") + juneAppointment(4, "d");
        open(file);
        ReminderListView* lb = w->listView;
        QAbstractItemModel* model = lb->model();
        auto drag = [&](int from, int to) {
            lb->setSelectedRow(from);
            std::unique_ptr<QMimeData> mime(
                model->mimeData(lb->selectionModel()->selectedIndexes()));
            // The model must accept the drop before it is made.
            QVERIFY(model->canDropMimeData(mime.get(), Qt::MoveAction, to, 0, {}));
            model->dropMimeData(mime.get(), Qt::MoveAction, to, 0, {});
        };
        // Row a lands before d, and the selection follows it to row 2.
        drag(0, 3);  // between c and d
        QCOMPARE(whats(), QStringList({"b", "c", "a", "d"}));
        QCOMPARE(lb->selectedRow(), 2);
        drag(3, 0);
        QCOMPARE(whats(), QStringList({"d", "b", "c", "a"}));
        // A target row of -1 appends the row at the end.
        drag(1, -1);  // onto the empty space below the rows
        QCOMPARE(whats(), QStringList({"d", "c", "a", "b"}));
        // The flag cells travel with their row.
        QCOMPARE(w->reminders().cell(3, kAlerted), QStringLiteral("True"));
        // The next ordering puts the list back, the selected row still selected.
        lb->setSelectedRow(0);
        // Sorting puts the rows back in date order, and the selection follows d from row 0 to row
        // 3.
        w->sortRows();
        QCOMPARE(whats(), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(lb->selectedRow(), 3);
    }
};

TICKORA_TEST_MAIN(Window1Test)
#include "window1_qtest.moc"
