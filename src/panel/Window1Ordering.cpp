#include <QLabel>

#include "panel/ReminderListView.h"
#include "panel/Window1.h"

void Window1::sortRows() { LB1->Refresh(); }
void Window1::scrollToToday() { LB1->Refresh(); }
void Window1::titlePosition() { StaticText12->move(m_rows.ListCount() < 11 ? 542 : 524, 11); }
