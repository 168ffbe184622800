#include "windows/Calendar.h"

#include <QCloseEvent>

#include "platform/SharedWindow.h"

Calendar* calendarInstance() { return SharedWindow<Calendar>::instance(); }

Calendar::Calendar() {
    SharedWindow<Calendar>::adopt(this);
    setObjectName(QStringLiteral("Calendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Calendar"));
    show();
}

Calendar::~Calendar() { SharedWindow<Calendar>::forget(this); }

void Calendar::closeEvent(QCloseEvent* event) {
    SharedWindow<Calendar>::forget(this);
    QWidget::closeEvent(event);
}
