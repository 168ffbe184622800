#pragma once

#include <QColor>
#include <QTableView>

#include "panel/core/ReminderList.h"

// The Control Panel's list: one row per reminder, coloured by kind, no heading row,
// at most one selected row, rows reordered by dragging.
class ReminderListView : public QTableView {
    Q_OBJECT
public:
    static inline const QColor kAppointmentColour{130, 254, 248};
    static inline const QColor kYearlyColour{254, 248, 130};

    ReminderListView(ReminderList* rows, QWidget* parent = nullptr);

    ReminderList& list() { return *m_rows; }
    int count() const { return m_rows->count(); }
    // The selected row, -1 when none.
    int selectedRow() const;
    void setSelectedRow(int row);
    // The row shown at the top.
    int scrollPosition() const;
    void setScrollPosition(int row);
    void refresh();
    void centreColumns(const QList<int>& columns);
    Qt::Alignment columnAlignment(int column) const;
    // The fill colour of a row (invalid below the last row).
    QColor rowColour(int row) const;

signals:
    // A mouse press on a row, also on the row already selected.
    void rowClicked(int row);
    // The selection changed, by the mouse, the keyboard or the program: the selected row, -1
    // when none.
    void selectedRowChanged(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void applyColumnWidths();
    // The current cell goes with the selected row: none while no row is selected.
    void dropCurrentWithoutSelection();
    ReminderList* m_rows;
    QList<int> m_centred;
    int m_pendingTop = -1;
};
