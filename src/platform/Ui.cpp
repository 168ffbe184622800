#include "platform/Ui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {
Ui* g_installed = nullptr;

QMessageBox::Icon toQt(MessageDialog::Icon icon) {
    switch (icon) {
        case MessageDialog::Icon::Caution:
            return QMessageBox::Warning;
        case MessageDialog::Icon::Stop:
            return QMessageBox::Critical;
        case MessageDialog::Icon::Question:
            return QMessageBox::Question;
        case MessageDialog::Icon::Note:
            break;
    }
    return QMessageBox::Information;
}
}  // namespace

Ui& ui() {
    if (g_installed) return *g_installed;
    static QtUi production;
    return production;
}

void setUi(Ui* replacement) {
    g_installed = replacement;
}

void QtUi::msgBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageDialog::Button QtUi::showMessageDialog(const MessageDialog& dialog) {
    QMessageBox box(toQt(dialog.icon), dialog.title, dialog.message, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(dialog.explanation);
    // Network text must never be read as markup; QMessageBox guesses otherwise.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    QPushButton* action =
        box.addButton(dialog.actionCaption.isEmpty() ? QStringLiteral("OK") : dialog.actionCaption,
                      QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (dialog.cancelVisible)
        cancel = box.addButton(
            dialog.cancelCaption.isEmpty() ? QStringLiteral("Cancel") : dialog.cancelCaption,
            QMessageBox::RejectRole);
    if (dialog.alternateVisible)
        alternate = box.addButton(dialog.alternateCaption, QMessageBox::ActionRole);
    box.setDefaultButton(action);
    if (cancel) box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action) return MessageDialog::Button::Action;
    if (alternate && box.clickedButton() == alternate) return MessageDialog::Button::Alternate;
    return MessageDialog::Button::Cancel;
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::showUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

std::unique_ptr<QPrinter> QtUi::openPrinterDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

void QtUi::playSound(const QString& path) {
    // The player lives in a module of its own, loaded here on first use, so that start-up does
    // not load the audio libraries. Without it there is no sound, and no error.
    using Play = void (*)(const char*);
    static const Play play = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                        QStringLiteral(TICKORA_SOUND_MODULE));
        return reinterpret_cast<Play>(module.resolve("tickoraPlaySound"));
    }();
    if (play) play(path.toUtf8().constData());
}
