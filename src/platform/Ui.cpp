#include "platform/Ui.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QLibrary>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include "platform/MessageDialogBox.h"

namespace {
Ui* g_installed = nullptr;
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
    QWidget* parent = QApplication::activeWindow();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    MessageDialogBox box(dialog, screen->availableGeometry(), parent);
    box.exec();
    return box.answer();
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
