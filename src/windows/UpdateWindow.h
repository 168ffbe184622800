#pragma once

#include <QWidget>

#include "platform/Http.h"

class QEventLoop;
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

    QLabel* StaticText1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    HttpSocket* hp = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Cancel"

    // Waits until the window has closed (returns at once when it is closed already).
    void showModal();

    void onOpen();
    void hp_PageReceived(const QString& url, int status, const HttpSocket::Headers& headers,
                         const QString& content);
    void hp_Error(int code);
    void PushButton1_Action();
    void askUpgrade(const QString& version, const QString& description, const QString& download,
                    bool free);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QEventLoop* m_loop = nullptr;
    bool m_closed = false;
};

// The open Update window, or a new one, shown and asking the web site.
UpdateWindow* updateWindowInstance();
