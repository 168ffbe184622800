#pragma once

#include <QWidget>

#include "platform/Http.h"
#include "platform/ModalLoop.h"

class QLabel;
class QProgressBar;
class QPushButton;

// Fetches the update feed from the maker's web site and reports or offers what it finds.
// Modal; making it sends the request.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    UpdateWindow();
    ~UpdateWindow() override;

    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    HttpSocket* http = nullptr;
    QPushButton* cancelButton = nullptr;  // "Cancel"

    // Waits until the window has closed (returns at once when it is closed already).
    void showModal();

    void onPageReceived(const QString& url, int status, const HttpSocket::Headers& headers,
                        const QString& content);
    void onRequestFailed(int code);
    void cancel();
    void askUpgrade(const QString& version, const QString& description, const QString& download,
                    bool free);

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onOpen();

    ModalLoop m_modal;
    bool m_closed = false;
};
