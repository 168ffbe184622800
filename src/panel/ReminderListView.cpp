#include "panel/ReminderListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// Column widths as shares of the list's width; the two flag columns never show.
constexpr double kShares[kCellCount] = {0.06, 0.06, 0.06, 0.06, 0.06, 0.06,
                                        0.29, 0.29, 0.06, 0.0,  0.0};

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
    setItemDelegate(new RowDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    setColumnHidden(kAnnounced, true);
    setColumnHidden(kAlerted, true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { emit CellClick(index.row()); });
    applyColumnWidths();
}

int ReminderListView::ListIndex() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReminderListView::setListIndex(int row) {
    if (row < 0 || row >= ListCount()) {
        clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    selectRow(row);
}

int ReminderListView::ScrollPosition() const { return verticalScrollBar()->value(); }

void ReminderListView::setScrollPosition(int row) { verticalScrollBar()->setValue(row); }

void ReminderListView::Refresh() { viewport()->update(); }

void ReminderListView::centreColumns(const QList<int>& columns) {
    m_centred = columns;
    Refresh();
}

Qt::Alignment ReminderListView::columnAlignment(int column) const {
    return m_centred.contains(column) ? Qt::AlignHCenter : Qt::AlignLeft;
}

QColor ReminderListView::rowColour(int row) const {
    if (row < 0 || row >= ListCount()) return {};
    return isYearlyEvent(m_rows->row(row)) ? kYearlyColour : kAppointmentColour;
}

void ReminderListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void ReminderListView::applyColumnWidths() {
    const int total = width();
    for (int c = 0; c < kCellCount; ++c)
        setColumnWidth(c, static_cast<int>(kShares[c] * total));
}
