/*
 * Runs one update check as a small modal window. The constructor lays out a status line, a
 * progress bar and a Cancel button, shows the window and sends a GET for the feed address at once.
 * The HttpSocket's pageReceived or error signal then decides what happens: a failure beeps and
 * reports a code, a current version is announced, and any other published version leads to the
 * offer dialog of askUpgrade. Every path except the offer's Alternate button ends in close().
 * closeEvent then aborts the request, emits closed and either ends showModal's loop or schedules
 * the window's deletion.
 */
#include "windows/UpdateWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "platform/Controls.h"
#include "platform/Ui.h"
#include "platform/core/Text.h"
#include "shell/core/AppVersion.h"
#include "windows/core/UpdateFeed.h"

UpdateWindow::UpdateWindow() {
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    makeWindowModal(this);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(300, 120);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    statusLabel = makeLabel(this, "StaticText1", QStringLiteral("Checking for update..."),
                            {20, 19, 266, 20}, arial, Qt::AlignLeft | Qt::AlignVCenter);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setGeometry(20, 46, 260, 12);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);

    http = new HttpSocket(this);
    http->setObjectName(QStringLiteral("hp"));
    connect(http, &HttpSocket::pageReceived, this, &UpdateWindow::onPageReceived);
    connect(http, &HttpSocket::error, this, &UpdateWindow::onRequestFailed);

    cancelButton =
        makeButton(this, "PushButton1", QStringLiteral("Cancel"), {208, 80, 72, 20}, QFont());
    cancelButton->setDefault(true);
    connect(cancelButton, &QPushButton::clicked, this, &UpdateWindow::cancel);

    // The request is sent only after show(), so the window is already on screen while the reply is
    // awaited.
    show();
    onOpen();
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::onOpen() {
    // Setting the maximum to 0, with the minimum of 0 set above, turns QProgressBar into a busy
    // indicator, because no amount of progress is known.
    progressBar->setMaximum(0);
    http->get(updatefeed::feedAddress());
}

void UpdateWindow::showModal() {
    // m_closed covers a window that a reply, a failure or Cancel closed before showModal was
    // called. Entering the loop then would wait for a close that has already happened.
    if (!m_closed) m_modal.run(this);
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    m_closed = true;
    emit closed();
    // The request ends with the window; a reply still on its way is dropped unheard.
    http->abort();
    QWidget::closeEvent(event);
    // deleteLater runs only when m_modal.quit() returns false. When it returns true, the window is
    // not deleted here.
    if (!m_modal.quit()) deleteLater();
}

void UpdateWindow::keyPressEvent(QKeyEvent* event) {
    // "Cancel" is both the default and the cancel button.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        cancelButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpdateWindow::onPageReceived(const QString& url, int status,
                                  const HttpSocket::Headers& headers, const QString& content) {
    Q_UNUSED(url);
    Q_UNUSED(headers);
    // Anything but the feed (an error page, another document) is a failed check.
    if (status != 200) {
        // A non-200 status gets the same report as a network error, with the HTTP status shown as
        // the code.
        onRequestFailed(status);
        return;
    }
    if (content.isEmpty()) {
        // An empty 200 reply closes the window without any message.
        close();
        return;
    }
    const QString currentVersion = QStringLiteral("CurrentVersion");
    if (!updatefeed::hasElement(content, currentVersion)) {
        // A page without a CurrentVersion element is reported as a failure, and the code shown is
        // 200, the status of the reply.
        onRequestFailed(status);
        return;
    }
    const QString version = updatefeed::returnValue(content, currentVersion);
    const QString description = updatefeed::returnValue(content, QStringLiteral("Description"));
    // Only a Free value of "Yes", in any letter case, makes this a free upgrade. A missing element
    // gives an empty text and so a paid one.
    const bool free = updatefeed::isFree(updatefeed::returnValue(content, QStringLiteral("Free")));

    progressBar->setVisible(false);
    // isCurrent tests all three fields for equality, so a published version lower than the running
    // one still leads to the offer.
    if (updatefeed::isCurrent(version, appversion::majorNumber(), appversion::minorNumber(),
                              appversion::bugNumber())) {
        statusLabel->setText(QStringLiteral("This version is current."));
        // repaint() draws the new status text at once, before msgBox takes over.
        statusLabel->repaint();
        ui().msgBox(QStringLiteral("You are using the current version. No update is available."));
        close();
        return;
    }
    // The feed names no download address; the offer then opens the web site's home page.
    askUpgrade(version, description, QString(), free);
}

void UpdateWindow::onRequestFailed(int code) {
    ui().beep();
    ui().msgBox(QStringLiteral("There was a communication error ") +
                QStringLiteral("with the website. Please try ") +
                QStringLiteral("again later. (Code: ") + text::str(code) + QStringLiteral(")"));
    close();
}

void UpdateWindow::cancel() {
    close();
}

void UpdateWindow::askUpgrade(const QString& version, const QString& description,
                              const QString& download, bool free) {
    MessageDialog dialog;
    dialog.title = QStringLiteral("New version available!");
    dialog.message = updatefeed::offerMessage(version, appversion::shortText(), free);
    dialog.explanation = description;  // shown as plain text: it comes from the network
    dialog.cancelVisible = true;
    dialog.alternateCaption = QStringLiteral("Go to Website");
    dialog.alternateVisible = true;
    dialog.icon = MessageDialog::Icon::Question;
    // Only Cancel and Action close the window. After "Go to Website" it stays open until it is
    // closed some other way.
    switch (ui().showMessageDialog(dialog)) {
        case MessageDialog::Button::Cancel:
            close();
            break;
        case MessageDialog::Button::Action:
            // onPageReceived passes an empty download, so from there this also opens the home
            // page.
            openUrl(QUrl(download.isEmpty() ? updatefeed::homePage() : download));
            close();
            break;
        case MessageDialog::Button::Alternate:
            openUrl(QUrl(updatefeed::homePage()));
            break;
    }
}
