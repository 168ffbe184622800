#include "windows/SelfTest.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/Controls.h"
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
    versionCaption = makeLabel(this, "StaticText1", QStringLiteral("Version:"), {38, 20, 60, 20},
                               bold, Qt::AlignLeft | Qt::AlignVCenter);
    growToFitText(versionCaption);
    versionLabel = makeLabel(this, "StaticText2", QStringLiteral("2.1.0 Intel"), {102, 20, 73, 20},
                             QFont(), Qt::AlignRight | Qt::AlignVCenter);
    checkButton = makeButton(this, "PushButton1", QStringLiteral("Check for Updates"),
                             {28, 61, 157, 21}, bold);
    checkButton->setDefault(true);
    connect(checkButton, &QPushButton::clicked, this, &SelfTest::checkRequested);

    setTextGrowingRight(versionLabel, appversion::longText());
    keepTextAfter(versionLabel, versionCaption);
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
