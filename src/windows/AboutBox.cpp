/*
 * Builds the About window, shows it from its constructor, and deletes it when closed. The version
 * label starts with placeholder text, then gets the running version growing rightward and is kept
 * after its caption. The two buttons open a mail link and the update feed's home page.
 */
#include "windows/AboutBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/Controls.h"
#include "platform/Ui.h"
#include "shell/core/AppVersion.h"
#include "tickora_version.h"
#include "windows/core/UpdateFeed.h"

namespace {
// Sizes in pixels: the window's measures are pixels, and a point is larger on this desktop.
QFont arial(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}
}  // namespace

AboutBox::AboutBox() {
    setObjectName(QStringLiteral("AboutBox"));
    // Each close frees the window, so every opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(264, 258);
    closeOnEscape(this);

    nameLabel = makeLabel(this, "StaticText1", QStringLiteral("Tickora"), {20, 20, 224, 45},
                          arial(30), Qt::AlignHCenter | Qt::AlignVCenter);
    versionCaption = makeLabel(this, "StaticText3", QStringLiteral("Version:"), {77, 60, 56, 20},
                               arial(12), Qt::AlignLeft | Qt::AlignVCenter);
    versionLabel = makeLabel(this, "StaticText4", QStringLiteral("2.1.0 Intel"), {128, 60, 59, 20},
                             arial(12), Qt::AlignRight | Qt::AlignVCenter);
    creditsLabel = makeLabel(this, "StaticText2",
                             QStringLiteral("Written by\nthe Tickora developer\n\n"
                                            "Beta testing by\nour senior beta tester"),
                             {80, 86, 104, 87}, QFont(), Qt::AlignHCenter | Qt::AlignTop);
    creditsLabel->setWordWrap(true);
    // The version label is left out here, because setTextGrowingRight below sizes it for its real
    // text.
    for (QLabel* label : {nameLabel, versionCaption, creditsLabel}) growToFitText(label);

    QFont bold;
    bold.setBold(true);
    emailButton =
        makeButton(this, "PushButton1", QStringLiteral("Email Author"), {72, 180, 120, 21}, bold);
    webButton =
        makeButton(this, "PushButton2", QStringLiteral("Visit Web Site"), {72, 217, 120, 21}, bold);
    setTabOrder(emailButton, webButton);

    connect(emailButton, &QPushButton::clicked, this, &AboutBox::emailAuthor);
    connect(webButton, &QPushButton::clicked, this, &AboutBox::visitWebSite);

    setTextGrowingRight(versionLabel, appversion::longText());
    // Follows setTextGrowingRight, so it works on the version label's final text.
    keepTextAfter(versionLabel, versionCaption);
    show();
}

AboutBox::~AboutBox() = default;

void AboutBox::closeEvent(QCloseEvent* event) {
    // closed goes out before the base handler runs, while the window is still whole.
    emit closed();
    QWidget::closeEvent(event);
}

void AboutBox::emailAuthor() {
    // TICKORA_EMAIL is joined to "mailto:" as adjacent string literals when compiled.
    openUrl(QUrl(QStringLiteral("mailto:" TICKORA_EMAIL)));
}

void AboutBox::visitWebSite() {
    openUrl(QUrl(updatefeed::homePage()));
}
