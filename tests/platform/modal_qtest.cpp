#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/ModalLoop.h"
#include "platform/Ui.h"
#include "support/TestMain.h"

namespace {
// Follows whether modality blocks a window.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget* window) { window->installEventFilter(this); }
    bool blocked = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) blocked = true;
        if (event->type() == QEvent::WindowUnblocked) blocked = false;
        return false;
    }
};

// The message box on the screen, if any.
QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

struct Seen {
    bool ownerBlocked = false;
    bool bystanderBlocked = false;
    QString text;
};
}  // namespace

// A modal window of the program blocks the window the user acted in, not the others: the
// bystander stands for the tray item's window and the overlay.
class ModalTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<QWidget> m_bystander;

    bool activate(QWidget* window) {
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    // Runs open (which shows a message box and waits for it) and answers the box by the button
    // with that caption once it is up; what was seen then.
    Seen whileBoxOpen(const std::function<void()>& open, const QString& button) {
        BlockWatch owner(m_owner.get());
        BlockWatch bystander(m_bystander.get());
        Seen seen;
        QTimer::singleShot(0, this, [&] {
            QMessageBox* box = openBox();
            if (!box) return;
            seen = {owner.blocked, bystander.blocked, box->text()};
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
            if (box->isVisible()) box->reject();
        });
        open();
        return seen;
    }

private slots:
    void init() {
        m_owner = std::make_unique<QWidget>();
        m_owner->setWindowTitle(QStringLiteral("owner"));
        m_bystander = std::make_unique<QWidget>();
        m_bystander->setWindowTitle(QStringLiteral("bystander"));
        m_bystander->show();
        QVERIFY(activate(m_owner.get()));
    }

    void cleanup() {
        m_owner.reset();
        m_bystander.reset();
    }

    void messageBoxesBlockOnlyTheWindowActedIn() {
        QtUi ui;
        Seen seen = whileBoxOpen([&] { ui.msgBox(QStringLiteral("First, select a reminder!")); },
                                 QStringLiteral("OK"));
        QCOMPARE(seen.text, QStringLiteral("First, select a reminder!"));
        QVERIFY(seen.ownerBlocked);
        QVERIFY(!seen.bystanderBlocked);

        MessageDialog question;
        question.message = QStringLiteral("Delete it?");
        question.actionCaption = QStringLiteral("Delete");
        question.cancelVisible = true;
        question.alternateVisible = true;
        question.alternateCaption = QStringLiteral("Later");
        // The answers stay what they were: the button clicked, Cancel for the cancel button.
        const struct {
            const char* button;
            MessageDialog::Button answer;
        } answers[] = {{"Delete", MessageDialog::Button::Action},
                       {"Later", MessageDialog::Button::Alternate},
                       {"Cancel", MessageDialog::Button::Cancel}};
        for (const auto& a : answers) {
            QVERIFY(activate(m_owner.get()));
            MessageDialog::Button answer{};
            seen = whileBoxOpen([&] { answer = ui.showMessageDialog(question); },
                                QString::fromLatin1(a.button));
            QCOMPARE(seen.text, question.message);
            QVERIFY(seen.ownerBlocked);
            QVERIFY(!seen.bystanderBlocked);
            QCOMPARE(answer, a.answer);
        }
    }

    void aBoxWhoseWindowClosesGoesWithIt() {
        // The window acted in is closed for good (from the tray) while its box is open.
        QtUi ui;
        bool wasOpen = false;
        QTimer::singleShot(0, this, [&] {
            wasOpen = openBox() != nullptr;
            m_owner.reset();
            // Should it have stayed, it must not keep the test waiting.
            if (QMessageBox* left = openBox()) left->reject();
        });
        ui.msgBox(QStringLiteral("There are no details right now to print."));
        QVERIFY(wasOpen);
        QVERIFY(!openBox());
    }

    void aModalWindowWithoutParentBlocksOnlyTheWindowActedIn() {
        // As the Calendar and the Update window are.
        BlockWatch owner(m_owner.get());
        BlockWatch bystander(m_bystander.get());
        QWidget window;
        makeWindowModal(&window);
        window.show();
        QVERIFY(window.isModal());
        QVERIFY(owner.blocked);
        QVERIFY(!bystander.blocked);
        window.hide();
        QVERIFY(!owner.blocked);
    }
};

TICKORA_TEST_MAIN(ModalTest)
#include "modal_qtest.moc"
