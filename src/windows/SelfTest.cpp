#include "windows/SelfTest.h"

#include <QCloseEvent>

#include "platform/SharedWindow.h"

SelfTest* selfTestInstance() { return SharedWindow<SelfTest>::instance(); }

SelfTest::SelfTest() {
    SharedWindow<SelfTest>::adopt(this);
    setObjectName(QStringLiteral("SelfTest"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Self Test"));
    show();
}

SelfTest::~SelfTest() { SharedWindow<SelfTest>::forget(this); }

void SelfTest::closeEvent(QCloseEvent* event) {
    SharedWindow<SelfTest>::forget(this);
    QWidget::closeEvent(event);
}
