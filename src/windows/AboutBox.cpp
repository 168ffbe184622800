#include "windows/AboutBox.h"

#include <QCloseEvent>

#include "platform/SharedWindow.h"

AboutBox* aboutBoxInstance() { return SharedWindow<AboutBox>::instance(); }

AboutBox::AboutBox() {
    SharedWindow<AboutBox>::adopt(this);
    setObjectName(QStringLiteral("AboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About..."));
    show();
}

AboutBox::~AboutBox() { SharedWindow<AboutBox>::forget(this); }

void AboutBox::closeEvent(QCloseEvent* event) {
    SharedWindow<AboutBox>::forget(this);
    QWidget::closeEvent(event);
}
