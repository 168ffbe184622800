#include <QLabel>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"
#include "panel/core/Ordering.h"
#include "platform/core/Date.h"

// One stable sort on the rows' keys gives the order that repeated neighbour exchanges would,
// without their quadratic cost on a list in reverse order.
void Window1::sortRows() {
    const std::vector<int> order = ordering::sortedOrder(m_rows.rows(), Date());
    if (!order.empty()) m_rows.reorder(order);
    listView->refresh();
}

void Window1::scrollToToday() {
    const int row = ordering::scrollTarget(m_rows.rows(), Date());
    if (row >= 0) listView->setScrollPosition(row);
    listView->refresh();
}

// The "!" heading follows the Prompt column, which moves left once the scroll bar shows.
void Window1::titlePosition() {
    promptHeading->move(m_rows.count() < 11 ? 542 : 524, promptHeading->y());
}
