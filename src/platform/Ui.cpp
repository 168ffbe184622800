#include "platform/Ui.h"

#include <QApplication>
#include <QCursor>
#include <QLibrary>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>

#include "platform/MessageDialogBox.h"
#include "platform/ModalLoop.h"

namespace {
Ui* g_installed = nullptr;
// Dialogs belong to the window the user acted in: they open over it and block it (and its
// owners) only, so the tray item and its menu keep working. They live on the heap, as that
// window may close while they are open (from the tray) and take them along; false then.
bool runModal(QDialog* dialog) {
    const QPointer<QDialog> alive(dialog);
    makeWindowModal(dialog);
    dialog->exec();
    return !alive.isNull();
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

void openUrl(const QUrl& url) {
    ui().showUrl(url, [url] {
        const bool mail = url.scheme() == QStringLiteral("mailto");
        ui().msgBox(mail ? QStringLiteral("Tickora could not start a mail program. The address "
                                          "is: %1")
                               .arg(url.path())
                         : QStringLiteral("Tickora could not open a web browser. The address "
                                          "is: %1")
                               .arg(url.toString()));
    });
}

void QtUi::msgBox(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    // An address or a file name in the text can be copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (runModal(box)) delete box;
}

MessageDialog::Button QtUi::showMessageDialog(const MessageDialog& dialog) {
    QWidget* parent = QApplication::activeWindow();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    auto* box = new MessageDialogBox(dialog, screen->availableGeometry(), parent);
    if (!runModal(box)) return MessageDialog::Button::Cancel;
    const MessageDialog::Button answer = box->answer();
    delete box;
    return answer;
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::showUrl(const QUrl& url, std::function<void()> failed) {
    // xdg-open tells by its status whether a program took the address; Qt's own opening only
    // tells whether xdg-open started. Not owned: a browser it runs must outlive the run.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || code != 0) failed();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         opener->deleteLater();
                         failed();
                     });
    opener->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

std::unique_ptr<QPrinter> QtUi::openPrinterDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
    if (!runModal(dialog)) return nullptr;
    const bool accepted = dialog->result() == QDialog::Accepted;
    delete dialog;
    if (!accepted) return nullptr;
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
