#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/Ui.h"

// Stands in for the person at the screen: records every message, answers every dialog,
// prints into a PDF file or cancels. Installed on construction, removed on destruction.
class TestUi : public Ui {
public:
    TestUi();
    ~TestUi() override;

    void msgBox(const QString& text) override;
    MessageDialog::Button showMessageDialog(const MessageDialog& dialog) override;
    void beep() override;
    void showUrl(const QUrl& url, std::function<void()> failed) override;
    std::unique_ptr<QPrinter> openPrinterDialog() override;
    void playSound(const QString& path) override;

    QStringList messages;
    QList<MessageDialog> dialogs;
    QList<MessageDialog::Button> dialogAnswers;  // taken from the front; Cancel when empty
    // Runs inside a dialog, while it is up, before it is answered.
    std::function<void()> onDialog;
    int beeps = 0;
    QList<QUrl> urls;
    bool urlsFail = false;  // no program takes an address
    QStringList sounds;
    // Print dialog: a PDF file to print into, or empty to cancel.
    QString printTo;
    int printDialogs = 0;
    // Runs inside the print dialog, while it is up.
    std::function<void()> onPrintDialog;
    // Runs inside a message box, while it is up (to look at the windows then).
    std::function<void(const QString&)> onMessage;
};
