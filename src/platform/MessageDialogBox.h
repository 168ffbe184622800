#pragma once

#include <QMessageBox>
#include <QRect>

#include "platform/MessageDialog.h"

class QPlainTextEdit;
class QPushButton;

// A MessageDialog as Qt's message box, kept within the screen: when the explanation would make
// the box taller than the available height, it moves into a read-only text area that scrolls,
// and the box keeps its message and buttons in view.
class MessageDialogBox : public QMessageBox {
    Q_OBJECT
public:
    // available: the available geometry of the screen the box is shown on.
    MessageDialogBox(const MessageDialog& dialog, const QRect& available,
                     QWidget* parent = nullptr);

    // The button pressed; Cancel when the box was closed otherwise.
    MessageDialog::Button answer() const;

    QPushButton* actionButton = nullptr;
    QPushButton* cancelButton = nullptr;     // null unless visible
    QPushButton* alternateButton = nullptr;  // null unless visible
    // The scrolling explanation, made when the box is shown and would not fit otherwise.
    QPlainTextEdit* explanationArea = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scrollExplanation();

    QString m_explanation;
    int m_heightLimit;
};
