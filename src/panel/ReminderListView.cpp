#include "panel/ReminderListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// Column widths as shares of the list's width; the two flag columns never show.
constexpr double kShares[kCellCount] = {0.06, 0.06, 0.06, 0.06, 0.06, 0.06,
                                        0.29, 0.29, 0.06, 0.0,  0.0};
// What a screen reader calls each column: the heading over it, or, where that says little
// (the AM/PM column) or there is none (the two flag columns), a name of its own.
const char* const kColumnNames[kCellCount] = {"Yr",   "Mth",  "Day", "Hr",        "Min",    "AM/PM",
                                              "What", "Note", "!",   "Announced", "Alerted"};
// Ten rows fill the list's 162 units, so the scroll bar comes with the eleventh.
constexpr int kRowHeight = 16;

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ReminderListView* view) : QStyledItemDelegate(view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QColor fill = m_view->rowColour(index.row());
        if (fill.isValid()) painter->fillRect(option.rect, fill);
        QStyleOptionViewItem opt = option;
        opt.displayAlignment = m_view->columnAlignment(index.column()) | Qt::AlignVCenter;
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    ReminderListView* m_view;
};
}  // namespace

ReminderListView::ReminderListView(ReminderList* rows, QWidget* parent)
    : QTableView(parent), m_rows(rows) {
    setModel(rows);
    for (int c = 0; c < kCellCount; ++c)
        rows->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(kColumnNames[c]));
    setItemDelegate(new RowDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setColumnHidden(kAnnounced, true);
    setColumnHidden(kAlerted, true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    // Tab leaves the list instead of walking its cells.
    setTabKeyNavigation(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { emit rowClicked(index.row()); });
    applyColumnWidths();
}

int ReminderListView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReminderListView::setSelectedRow(int row) {
    if (row < 0 || row >= count()) {
        clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    selectRow(row);
}

int ReminderListView::scrollPosition() const {
    return verticalScrollBar()->value();
}

void ReminderListView::setScrollPosition(int row) {
    // A hidden list has no final size yet, so its scroll range may still be too short: the
    // row is applied again when the list first shows.
    m_pendingTop = isVisible() ? -1 : row;
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

void ReminderListView::refresh() {
    viewport()->update();
}

void ReminderListView::centreColumns(const QList<int>& columns) {
    m_centred = columns;
    refresh();
}

Qt::Alignment ReminderListView::columnAlignment(int column) const {
    return m_centred.contains(column) ? Qt::AlignHCenter : Qt::AlignLeft;
}

QColor ReminderListView::rowColour(int row) const {
    if (row < 0 || row >= count()) return {};
    return isYearlyEvent(m_rows->row(row)) ? kYearlyColour : kAppointmentColour;
}

// Called for the viewport's size, which shrinks while the scroll bar shows.
void ReminderListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void ReminderListView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (m_pendingTop < 0) return;
    const int row = m_pendingTop;
    m_pendingTop = -1;
    applyColumnWidths();
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row);
}

// Taking the focus would make the first cell current without selecting it: a focus frame on
// a row nobody chose, and the first Down arrow going to the second row.
void ReminderListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    dropCurrentWithoutSelection();
}

void ReminderListView::selectionChanged(const QItemSelection& selected,
                                        const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    dropCurrentWithoutSelection();
    emit selectedRowChanged(selectedRow());
}

// Home and End go to the first and the last row, as in a list, not to the first and the last
// column of the current row.
QModelIndex ReminderListView::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) {
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && count() > 0) {
        const int row = cursorAction == MoveHome ? 0 : count() - 1;
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return model()->index(row, column);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void ReminderListView::dropCurrentWithoutSelection() {
    if (!selectionModel()->hasSelection() && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void ReminderListView::applyColumnWidths() {
    // Edges from the running sum of the shares, so the columns fill the width exactly.
    const int total = viewport()->width();
    double share = 0;
    int left = 0;
    for (int c = 0; c < kCellCount; ++c) {
        share += kShares[c];
        const int right = static_cast<int>(share * total + 0.5);
        setColumnWidth(c, right - left);
        left = right;
    }
}
