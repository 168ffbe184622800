#include "windows/AboutBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/SharedWindow.h"
#include "platform/Ui.h"
#include "shell/App.h"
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

AboutBox* aboutBoxInstance() {
    return SharedWindow<AboutBox>::instance();
}

AboutBox::AboutBox() {
    SharedWindow<AboutBox>::adopt(this);
    setObjectName(QStringLiteral("AboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(264, 258);

    StaticText1 = makeLabel(this, "StaticText1", QStringLiteral("Tickora"), {20, 20, 224, 45},
                            arial(30), Qt::AlignHCenter | Qt::AlignVCenter);
    StaticText3 = makeLabel(this, "StaticText3", QStringLiteral("Version:"), {77, 60, 56, 20},
                            arial(12), Qt::AlignLeft | Qt::AlignVCenter);
    StaticText4 = makeLabel(this, "StaticText4", QStringLiteral("2.1.0 Intel"), {128, 60, 59, 20},
                            arial(12), Qt::AlignRight | Qt::AlignVCenter);
    StaticText2 = makeLabel(this, "StaticText2",
                            QStringLiteral("Written by\nthe Tickora developer\n\n"
                                           "Beta testing by\nour senior beta tester"),
                            {80, 86, 104, 87}, QFont(), Qt::AlignHCenter | Qt::AlignTop);
    StaticText2->setWordWrap(true);

    QFont bold;
    bold.setBold(true);
    PushButton1 = new QPushButton(QStringLiteral("Email Author"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(72, 180, 120, 21);
    PushButton1->setFont(bold);
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton(QStringLiteral("Visit Web Site"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(72, 217, 120, 21);
    PushButton2->setFont(bold);
    PushButton2->setAutoDefault(false);
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    StaticText4_Open(StaticText4);
    show();
}

AboutBox::~AboutBox() {
    SharedWindow<AboutBox>::forget(this);
}

void AboutBox::closeEvent(QCloseEvent* event) {
    SharedWindow<AboutBox>::forget(this);
    QWidget::closeEvent(event);
}

void AboutBox::StaticText4_Open(QLabel* label) {
    label->setText(App::longVersion());
    // A longer version text grows the label to the right instead of being cut off.
    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
}

void AboutBox::PushButton1_Action() {
    ui().showUrl(QUrl(QStringLiteral("mailto:") + QStringLiteral(TICKORA_EMAIL)));
}

void AboutBox::PushButton2_Action() {
    ui().showUrl(QUrl(updatefeed::homePage()));
}
