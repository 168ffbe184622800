#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/MessageDialog.h"

class QPrinter;
class QWidget;

// Everything modal or external goes through here, so tests can answer it instead of a person.
// Production installs QtUi at start-up; tests install a recorder.
class Ui {
public:
    virtual ~Ui() = default;
    // A modal message box with a plain-text message and an OK button.
    virtual void msgBox(const QString& text) = 0;
    virtual MessageDialog::Button showMessageDialog(const MessageDialog& dialog) = 0;
    virtual void beep() = 0;
    // Opens an address with the desktop's handler (browser, mail program); failed runs, maybe
    // later, when no program took it.
    virtual void showUrl(const QUrl& url, std::function<void()> failed) = 0;
    // The print dialog: a printer ready to paint on, or nothing when the user cancels.
    virtual std::unique_ptr<QPrinter> openPrinterDialog() = 0;
    // Plays the sound file at path; false when it cannot be played.
    virtual void playSound(const QString& path) = 0;
};

// The Ui in force. Never null: a QtUi is made on first use when none was installed.
Ui& ui();
// Installs a Ui (not owned); null puts the production one back.
void setUi(Ui* replacement);

// Opens a web or mail address; one that no program takes is shown in a message, where the user
// can copy it.
void openUrl(const QUrl& url);

// The production Ui over Qt's dialogs, desktop services and sound.
class QtUi : public Ui {
public:
    void msgBox(const QString& text) override;
    MessageDialog::Button showMessageDialog(const MessageDialog& dialog) override;
    void beep() override;
    void showUrl(const QUrl& url, std::function<void()> failed) override;
    std::unique_ptr<QPrinter> openPrinterDialog() override;
    void playSound(const QString& path) override;
};
