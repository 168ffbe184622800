/*
 * Records what the program asks of the user and answers from preset fields. Each hook runs while
 * the request is still pending, before the answer is returned.
 */
#include "support/TestUi.h"

#include <QPrinter>

TestUi::TestUi() {
    setUi(this);
}
TestUi::~TestUi() {
    setUi(nullptr);
}

void TestUi::msgBox(const QString& text) {
    messages.append(text);
    if (onMessage) onMessage(text);
}

MessageDialog::Button TestUi::showMessageDialog(const MessageDialog& dialog) {
    dialogs.append(dialog);
    if (onDialog) onDialog();
    // Answers are used up in order; once the list runs out, every further dialog gets Cancel.
    return dialogAnswers.isEmpty() ? MessageDialog::Button::Cancel : dialogAnswers.takeFirst();
}

void TestUi::beep() {
    ++beeps;
}
void TestUi::showUrl(const QUrl& url, std::function<void()> failed) {
    urls.append(url);
    // The failure callback runs at once, inside showUrl.
    if (urlsFail) failed();
}

std::unique_ptr<QPrinter> TestUi::openPrinterDialog() {
    ++printDialogs;
    if (onPrintDialog) onPrintDialog();
    if (printTo.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printTo);
    return printer;
}

void TestUi::playSound(const QString& path) {
    sounds.append(path);
}
