#include "windows/UpdateWindow.h"

#include <QCloseEvent>

#include "platform/SharedWindow.h"

UpdateWindow* updateWindowInstance() { return SharedWindow<UpdateWindow>::instance(); }

UpdateWindow::UpdateWindow() {
    SharedWindow<UpdateWindow>::adopt(this);
    setObjectName(QStringLiteral("UpdateWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Update"));
    show();
}

UpdateWindow::~UpdateWindow() { SharedWindow<UpdateWindow>::forget(this); }

void UpdateWindow::closeEvent(QCloseEvent* event) {
    SharedWindow<UpdateWindow>::forget(this);
    QWidget::closeEvent(event);
}
