/*
 * Shows a MessageDialogBox for short and very long texts on a 1360 by 768 screen. It checks that
 * the frame fits that height and that long text moves from the informative text into a read-only
 * scrolling area above the buttons. It also checks that all three buttons stay inside the box and
 * that Return still answers Action.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "platform/MessageDialogBox.h"
#include "support/TestMain.h"

class MessageDialogBoxTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreen_data() {
        QTest::addColumn<int>("messageLines");
        QTest::addColumn<int>("explanationLines");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one line") << 1 << 1 << false;
        QTest::newRow("60 lines") << 1 << 60 << true;
        QTest::newRow("3,000 lines") << 1 << 3000 << true;
        QTest::newRow("3,000-line message") << 3000 << 1 << true;
    }

    void fitsTheScreen() {
        QFETCH(int, messageLines);
        QFETCH(int, explanationLines);
        QFETCH(bool, scrolls);
        // Builds count numbered lines with one line end between each pair and none after the last,
        // so a count of 2 gives two lines joined by a single line end.
        const auto lines = [](int count, const QString& text) {
            QStringList all;
            for (int i = 1; i <= count; ++i) all << text.arg(i);
            return all.join(u'\n');
        };
        MessageDialog dialog;
        dialog.title = QStringLiteral("New version available!");
        dialog.message = lines(messageLines, QStringLiteral("Version 9.%1 is now available."));
        dialog.explanation = lines(explanationLines, QStringLiteral("Line %1 of the news"));
        dialog.icon = MessageDialog::Icon::Question;
        dialog.cancelVisible = true;
        dialog.alternateCaption = QStringLiteral("Go to Website");
        dialog.alternateVisible = true;
        const QRect screen(0, 0, 1360, 768);  // available geometry

        MessageDialogBox box(dialog, screen);
        box.show();
        // Handles the events that showing queued, so the checks below read the geometry after
        // those events are done.
        QCoreApplication::processEvents();
        QVERIFY(box.frameGeometry().height() <= screen.height());
        QCOMPARE(box.explanationArea != nullptr, scrolls);
        // Starts at the box height, so the minimum taken over the buttons ends as the top edge of
        // the highest button.
        int top = box.height();  // where the buttons begin
        for (QPushButton* button : {box.actionButton, box.cancelButton, box.alternateButton}) {
            QVERIFY(button->isVisible());
            // Maps the button's corner into box coordinates, since its own geometry is relative to
            // whatever parent holds it.
            const QRect inBox(button->mapTo(&box, QPoint(0, 0)), button->size());
            QVERIFY2(box.rect().contains(inBox), qPrintable(button->text()));
            top = std::min(top, inBox.top());
        }
        if (scrolls) {
            QPlainTextEdit* area = box.explanationArea;
            QVERIFY(area->isVisible() && area->isReadOnly());
            // Only the end must match, so the area may hold other text ahead of the explanation.
            QVERIFY(area->toPlainText().endsWith(dialog.explanation));
            QVERIFY(area->verticalScrollBar()->maximum() > 0);
            QVERIFY(area->geometry().bottom() < top);
            QVERIFY(box.informativeText().isEmpty());
        } else {
            QCOMPARE(box.informativeText(), dialog.explanation);
        }
        // Return still presses the default button.
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
        QCOMPARE(box.answer(), MessageDialog::Button::Action);
    }
};

TICKORA_TEST_MAIN(MessageDialogBoxTest)
#include "messagedialogbox_qtest.moc"
