#include "windows/AboutBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/Ui.h"
#include "shell/core/AppVersion.h"
#include "tickora_version.h"
#include "windows/core/UpdateFeed.h"

namespace {
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  const QFont& font, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    return label;
}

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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(264, 258);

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

    QFont bold;
    bold.setBold(true);
    emailButton = new QPushButton(QStringLiteral("Email Author"), this);
    emailButton->setObjectName(QStringLiteral("PushButton1"));
    emailButton->setGeometry(72, 180, 120, 21);
    emailButton->setFont(bold);
    emailButton->setAutoDefault(false);
    webButton = new QPushButton(QStringLiteral("Visit Web Site"), this);
    webButton->setObjectName(QStringLiteral("PushButton2"));
    webButton->setGeometry(72, 217, 120, 21);
    webButton->setFont(bold);
    webButton->setAutoDefault(false);
    setTabOrder(emailButton, webButton);

    connect(emailButton, &QPushButton::clicked, this, &AboutBox::emailAuthor);
    connect(webButton, &QPushButton::clicked, this, &AboutBox::visitWebSite);

    showVersion(versionLabel);
    show();
}

AboutBox::~AboutBox() = default;

void AboutBox::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}

void AboutBox::showVersion(QLabel* label) {
    label->setText(appversion::longText());
    // A longer version text grows the label to the right instead of being cut off.
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

void AboutBox::emailAuthor() {
    ui().showUrl(QUrl(QStringLiteral("mailto:" TICKORA_EMAIL)));
}

void AboutBox::visitWebSite() {
    ui().showUrl(QUrl(updatefeed::homePage()));
}
