#include "platform/MessageDialogBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {
// Room for the title bar and borders that the window manager adds around the box.
constexpr int kFrameAllowance = 40;
// The scrolling explanation is never shorter than this, however small the screen.
constexpr int kLeastLines = 3;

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

MessageDialogBox::MessageDialogBox(const MessageDialog& dialog, const QRect& available,
                                   QWidget* parent)
    : QMessageBox(toQt(dialog.icon), dialog.title, dialog.message, QMessageBox::NoButton, parent),
      m_explanation(dialog.explanation),
      m_heightLimit(available.height() - kFrameAllowance) {
    setTextFormat(Qt::PlainText);
    setInformativeText(dialog.explanation);
    // Network text must never be read as markup; QMessageBox guesses otherwise.
    for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    actionButton =
        addButton(dialog.actionCaption.isEmpty() ? QStringLiteral("OK") : dialog.actionCaption,
                  QMessageBox::AcceptRole);
    if (dialog.cancelVisible)
        cancelButton = addButton(
            dialog.cancelCaption.isEmpty() ? QStringLiteral("Cancel") : dialog.cancelCaption,
            QMessageBox::RejectRole);
    if (dialog.alternateVisible)
        alternateButton = addButton(dialog.alternateCaption, QMessageBox::ActionRole);
    setDefaultButton(actionButton);
    if (cancelButton) setEscapeButton(cancelButton);
}

MessageDialog::Button MessageDialogBox::answer() const {
    if (clickedButton() == actionButton) return MessageDialog::Button::Action;
    if (alternateButton && clickedButton() == alternateButton)
        return MessageDialog::Button::Alternate;
    return MessageDialog::Button::Cancel;
}

void MessageDialogBox::showEvent(QShowEvent* event) {
    // The message box takes its size from its texts here, with no bound on its height.
    QMessageBox::showEvent(event);
    if (!explanationArea && height() > m_heightLimit) {
        scrollExplanation();
        adjustPosition(parentWidget());
    }
}

void MessageDialogBox::scrollExplanation() {
    // The area is as wide as the widest of the texts it stands for.
    int textWidth = 0;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
        if (QLabel* label = findChild<QLabel*>(QLatin1String(name)))
            textWidth = std::max(textWidth, label->width());
    setInformativeText(QString());  // a new layout, the box shrunk to its message and buttons
    QString scrolled = m_explanation;
    const int leastArea = kLeastLines * fontMetrics().lineSpacing();
    if (height() > m_heightLimit - leastArea) {
        // The message is too long by itself (it holds the network's version text): it scrolls too.
        scrolled = text() + QStringLiteral("\n\n") + m_explanation;
        setText(QString());
    }
    auto* grid = qobject_cast<QGridLayout*>(layout());
    QLabel* message = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !message) return;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(message), &row, &column, &rowSpan, &columnSpan);

    explanationArea = new QPlainTextEdit(this);
    explanationArea->setObjectName(QStringLiteral("explanation"));
    explanationArea->setReadOnly(true);
    explanationArea->setPlainText(scrolled);
    explanationArea->setMinimumWidth(textWidth);
    const int room = m_heightLimit - height() - std::max(grid->verticalSpacing(), 0);
    explanationArea->setFixedHeight(std::max(room, leastArea));
    grid->addWidget(explanationArea, row + 1, column);
    explanationArea->show();
    // The message box sizes itself again now, before it reaches the screen.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
}
