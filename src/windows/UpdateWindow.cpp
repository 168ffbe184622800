#include "windows/UpdateWindow.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "platform/SharedWindow.h"
#include "platform/Ui.h"
#include "platform/core/Text.h"
#include "shell/App.h"
#include "windows/SelfTest.h"
#include "windows/core/UpdateFeed.h"

UpdateWindow* updateWindowInstance() {
    return SharedWindow<UpdateWindow>::instance();
}

UpdateWindow::UpdateWindow() {
    SharedWindow<UpdateWindow>::adopt(this);
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(300, 120);

    StaticText1 = new QLabel(QStringLiteral("Checking for update..."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 19, 266, 20);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    StaticText1->setFont(arial);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    hp = new HttpSocket(this);
    hp->setObjectName(QStringLiteral("hp"));
    connect(hp, &HttpSocket::pageReceived, this, &UpdateWindow::hp_PageReceived);
    connect(hp, &HttpSocket::error, this, &UpdateWindow::hp_Error);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(208, 80, 72, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &UpdateWindow::PushButton1_Action);

    show();
    onOpen();
}

UpdateWindow::~UpdateWindow() {
    SharedWindow<UpdateWindow>::forget(this);
}

void UpdateWindow::onOpen() {
    ProgressBar1->setMaximum(0);
    hp->get(updatefeed::feedAddress());
    if (SelfTest* selfTest = SharedWindow<SelfTest>::existing()) selfTest->close();
}

void UpdateWindow::showModal() {
    if (m_closed) return;
    QPointer<UpdateWindow> self(this);
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    if (!self) return;
    m_loop = nullptr;
    deleteLater();
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    SharedWindow<UpdateWindow>::forget(this);
    m_closed = true;
    // The request ends with the window; a reply still on its way is dropped unheard.
    hp->abort();
    QWidget::closeEvent(event);
    if (m_loop)
        m_loop->quit();
    else
        deleteLater();
}

void UpdateWindow::keyPressEvent(QKeyEvent* event) {
    // "Cancel" is both the default and the cancel button.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpdateWindow::hp_PageReceived(const QString& url, int status,
                                   const HttpSocket::Headers& headers, const QString& content) {
    Q_UNUSED(url);
    Q_UNUSED(headers);
    // Anything but the feed (an error page, another document) is a failed check.
    if (status != 200) {
        hp_Error(status);
        return;
    }
    if (content.isEmpty()) {
        close();
        return;
    }
    const QString currentVersion = QStringLiteral("CurrentVersion");
    if (!updatefeed::hasElement(content, currentVersion)) {
        hp_Error(status);
        return;
    }
    const QString version = updatefeed::returnValue(content, currentVersion);
    const QString description = updatefeed::returnValue(content, QStringLiteral("Description"));
    const bool free = updatefeed::isFree(updatefeed::returnValue(content, QStringLiteral("Free")));

    ProgressBar1->setVisible(false);
    if (updatefeed::isCurrent(version, App::majorVersion(), App::minorVersion(),
                              App::bugVersion())) {
        StaticText1->setText(QStringLiteral("This version is current."));
        StaticText1->repaint();
        ui().msgBox(QStringLiteral("You are using the current version. No update is available."));
        close();
        return;
    }
    // The feed names no download address; the offer then opens the web site's home page.
    askUpgrade(version, description, QString(), free);
}

void UpdateWindow::hp_Error(int code) {
    ui().beep();
    ui().msgBox(QStringLiteral("There was a communication error ") +
                QStringLiteral("with the website. Please try ") +
                QStringLiteral("again later. (Code: ") + text::str(code) + QStringLiteral(")"));
    close();
}

void UpdateWindow::PushButton1_Action() {
    close();
}

void UpdateWindow::askUpgrade(const QString& version, const QString& description,
                              const QString& download, bool free) {
    MessageDialog dialog;
    dialog.title = QStringLiteral("New version available!");
    dialog.message = updatefeed::offerMessage(version, App::shortVersion(), free);
    dialog.explanation = description;  // shown as plain text: it comes from the network
    dialog.cancelVisible = true;
    dialog.alternateCaption = QStringLiteral("Go to Website");
    dialog.alternateVisible = true;
    dialog.icon = MessageDialog::Icon::Question;
    switch (ui().showMessageDialog(dialog)) {
        case MessageDialog::Button::Cancel:
            close();
            break;
        case MessageDialog::Button::Action:
            ui().showUrl(QUrl(download.isEmpty() ? updatefeed::homePage() : download));
            close();
            break;
        case MessageDialog::Button::Alternate:
            ui().showUrl(QUrl(updatefeed::homePage()));
            break;
    }
}
