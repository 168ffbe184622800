#include "windows/SelfTest.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/SharedWindow.h"
#include "shell/App.h"
#include "windows/UpdateWindow.h"

SelfTest* selfTestInstance() {
    return SharedWindow<SelfTest>::instance();
}

SelfTest::SelfTest() {
    SharedWindow<SelfTest>::adopt(this);
    setObjectName(QStringLiteral("SelfTest"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Self Test"));
    setFixedSize(212, 102);

    QFont bold;
    bold.setBold(true);
    StaticText1 = new QLabel(QStringLiteral("Version:"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(38, 20, 60, 20);
    StaticText1->setFont(bold);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    StaticText2 = new QLabel(QStringLiteral("2.1.0 Intel"), this);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setGeometry(102, 20, 73, 20);
    StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText2->setTextFormat(Qt::PlainText);

    PushButton1 = new QPushButton(QStringLiteral("Check for Updates"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(28, 61, 157, 21);
    PushButton1->setFont(bold);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &SelfTest::PushButton1_Action);

    StaticText2_Open(StaticText2);
    show();
}

SelfTest::~SelfTest() {
    SharedWindow<SelfTest>::forget(this);
}

void SelfTest::closeEvent(QCloseEvent* event) {
    SharedWindow<SelfTest>::forget(this);
    QWidget::closeEvent(event);
    // While a check runs, its handler is still inside this window; it releases it afterwards.
    if (!m_checking) deleteLater();
}

void SelfTest::keyPressEvent(QKeyEvent* event) {
    // "Check for Updates" is the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelfTest::StaticText2_Open(QLabel* label) {
    label->setText(App::longVersion());
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

void SelfTest::PushButton1_Action() {
    if (m_checking) return;
    m_checking = true;
    QPointer<SelfTest> self(this);
    // Making the Update window sends the request and closes this window.
    if (UpdateWindow* check = updateWindowInstance()) check->showModal();
    if (SelfTest* open = SharedWindow<SelfTest>::existing()) open->close();
    if (!self) return;
    m_checking = false;
    if (isHidden()) deleteLater();
}
