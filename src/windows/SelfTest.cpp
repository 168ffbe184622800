#include "windows/SelfTest.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/core/AppVersion.h"

SelfTest::SelfTest() {
    setObjectName(QStringLiteral("SelfTest"));
    // Released once control is back in the event loop that closed it, so the check that
    // closes it while running from its button is not cut from under its feet.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Self Test"));
    setFixedSize(212, 102);

    QFont bold;
    bold.setBold(true);
    versionCaption = new QLabel(QStringLiteral("Version:"), this);
    versionCaption->setObjectName(QStringLiteral("StaticText1"));
    versionCaption->setGeometry(38, 20, 60, 20);
    versionCaption->setFont(bold);
    versionCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    versionLabel = new QLabel(QStringLiteral("2.1.0 Intel"), this);
    versionLabel->setObjectName(QStringLiteral("StaticText2"));
    versionLabel->setGeometry(102, 20, 73, 20);
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versionLabel->setTextFormat(Qt::PlainText);

    checkButton = new QPushButton(QStringLiteral("Check for Updates"), this);
    checkButton->setObjectName(QStringLiteral("PushButton1"));
    checkButton->setGeometry(28, 61, 157, 21);
    checkButton->setFont(bold);
    checkButton->setDefault(true);
    connect(checkButton, &QPushButton::clicked, this, &SelfTest::checkRequested);

    showVersion(versionLabel);
    show();
}

SelfTest::~SelfTest() = default;

void SelfTest::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

void SelfTest::keyPressEvent(QKeyEvent* event) {
    // "Check for Updates" is the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        checkButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelfTest::showVersion(QLabel* label) {
    label->setText(appversion::longText());
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}
