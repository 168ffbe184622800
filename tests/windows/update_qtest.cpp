/*
 * GUI tests that run the whole update check against a local HTTP server. FeedServer answers each
 * request with a canned reply, and setWebsite points the feed at it. check() clicks "Check for
 * Updates" in the Self Test window, and the click returns only after the modal Update window has
 * closed. Tests then inspect what TestUi recorded: messages, dialogs, beeps and opened URLs. One
 * App serves the whole run. init and cleanup give each test a fresh TestUi and server and restore
 * the default site. A ten-second watchdog closes a stuck Update window so a hang fails instead of
 * blocking.
 */
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "shell/App.h"
#include "shell/core/AppVersion.h"
#include "support/TestEnv.h"
#include "support/TestMain.h"
#include "support/TestUi.h"
#include "windows/SelfTest.h"
#include "windows/UpdateWindow.h"
#include "windows/core/UpdateFeed.h"

namespace {
// A one-page web site on 127.0.0.1: answers every request with the reply it is given, or with
// nothing at all while `silent` is set. A reply without a length is sent on a connection left
// open, so that only the reader can end it.
class FeedServer : public QObject {
public:
    // Listens on a free loopback port. QVERIFY here fails the current test if no port can be had.
    FeedServer() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Data is buffered until the blank line that ends the headers. Only the request
                // line is kept, which is what check() compares.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending += socket->readAll();
                    if (!m_pending.contains("\r\n\r\n")) return;
                    requests << m_pending.left(m_pending.indexOf("\r\n"));
                    m_pending.clear();
                    // A silent server still records the request, so a test can wait for it and
                    // then cancel while no answer is coming.
                    if (silent) return;
                    socket->write(reply);
                    // With leaveOpen the server never closes the connection, so only the client
                    // can end the transfer.
                    if (!leaveOpen) socket->disconnectFromHost();
                });
                // Sockets delete themselves when the client disconnects.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    // Sets the reply for every later request. Without announceLength, the Content-Length header is
    // left out and the connection stays open.
    void respond(int status, const QByteArray& body,
                 const QByteArray& contentType = QByteArrayLiteral("text/xml"),
                 bool announceLength = true) {
        leaveOpen = !announceLength;
        reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + contentType +
                "\r\n" +
                (announceLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
                                : QByteArray()) +
                "Connection: close\r\n\r\n" + body;
    }

    QByteArray reply;
    bool silent = false;
    bool leaveOpen = false;
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
    QByteArray m_pending;
};

// Builds a minimal feed with the description, free flag and version elements, in that order, under
// an XML declaration. declaredCharsets later replaces that declaration.
QByteArray feed(const QByteArray& version, const QByteArray& description, const QByteArray& free) {
    return "<?xml version=\"1.0\"?>\n<update>\n<Description>" + description +
           "</Description>\n<Free>" + free + "</Free>\n<CurrentVersion>" + version +
           "</CurrentVersion>\n</update>\n";
}

// Runs `step` once `ready` holds, from the event loop (while the modal Update window is up).
void once(QObject* context, std::function<bool()> ready, std::function<void()> step) {
    // Parented to context, so a timer that never fires is deleted with it.
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    // Polling every 5 ms works inside the nested event loop of the modal window that check() is
    // blocked on. The timer is stopped before the step runs, so the step runs only once.
    QObject::connect(timer, &QTimer::timeout, context, [timer, ready, step] {
        if (!ready()) return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}
}  // namespace

class UpdateTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<App> m_app;
    std::unique_ptr<TestUi> m_ui;
    std::unique_ptr<FeedServer> m_server;
    // Started around each blocking click; if it fires, it closes the Update window so the click
    // returns.
    QTimer m_watchdog;
    bool m_timedOut = false;

    // Make::No only looks the window up: it is null when no Update window exists, which is how the
    // tests see that it has closed.
    UpdateWindow* updateWindow() { return m_app->updateWindow(App::Make::No); }

    // "Check Now", then "Check for Updates"; returns when the Update window has closed.
    void check() {
        // This opens the Self Test window, checked on the next line.
        QVERIFY(m_app->checkForUpdates());
        SelfTest* selfTest = m_app->selfTest(App::Make::No);
        QVERIFY(selfTest && selfTest->isVisible());
        m_watchdog.start();
        // Blocks until the modal Update window finishes.
        QTest::mouseClick(selfTest->checkButton, Qt::LeftButton);
        m_watchdog.stop();
        QVERIFY(!m_timedOut);
        QVERIFY(!updateWindow());
        // After any check the Self Test window is gone too.
        QVERIFY(!m_app->selfTest(App::Make::No));
        // Runs the deleteLater calls queued during the check before the server's request count is
        // compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Each check sends exactly one GET, for the feed path.
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.first(), QByteArray("GET /Updates/tickora.xml HTTP/1.1"));
    }

private slots:
    void initTestCase() {
        m_env = std::make_unique<TestEnv>();
        // One App for every test, so windows it keeps must be closed in cleanup.
        m_app = std::make_unique<App>();
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(10000);
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            m_timedOut = true;
            // Closing the window ends its modal loop, so the blocked click returns and check()
            // fails on m_timedOut.
            if (UpdateWindow* w = updateWindow()) w->close();
        });
    }

    void init() {
        m_ui = std::make_unique<TestUi>();
        // A new server per test starts with an empty request list, which keeps the single-request
        // check in check() valid.
        m_server = std::make_unique<FeedServer>();
        updatefeed::setWebsite(m_server->address());
        m_timedOut = false;
    }

    void cleanup() {
        closeAllWindowsNow();
        // The site is restored before the server it points to is destroyed.
        updatefeed::setWebsite(QString());
        m_server.reset();
        m_ui.reset();
    }

    void cleanupTestCase() { m_app.reset(); }

    void selfTestShowsTheVersionAndIsOneWindow() {
        SelfTest* first = m_app->selfTest();
        QCOMPARE(first->windowTitle(), QStringLiteral("Self Test"));
        QCOMPARE(first->size(), QSize(212, 102));
        QCOMPARE(first->versionLabel->text(), appversion::longText());
        QCOMPARE(first->checkButton->text(), QStringLiteral("Check for Updates"));
        // Asking again returns the same window instead of a second one.
        QCOMPARE(m_app->selfTest(), first);
    }

    void currentVersion() {
        // The feed publishes the running short version, so no update is offered.
        m_server->respond(200, feed(appversion::shortText().toUtf8(), "Same", "Yes"));
        QString label;
        bool barVisible = true;
        // Runs while the message is shown, capturing the Update window's state at that moment; by
        // the time check() returns, the window is gone.
        m_ui->onMessage = [&](const QString&) {
            QVERIFY(updateWindow());
            label = updateWindow()->statusLabel->text();
            barVisible = updateWindow()->progressBar->isVisible();
        };
        check();
        QCOMPARE(m_ui->messages,
                 QStringList{"You are using the current version. No update is available."});
        QCOMPARE(label, QStringLiteral("This version is current."));
        QVERIFY(!barVisible);
        QVERIFY(m_ui->dialogs.isEmpty());
        QCOMPARE(m_ui->beeps, 0);
    }

    void newFreeVersionOpensTheSite() {
        // Markup in the description stays text.
        m_server->respond(200, feed("9.0.1", "<b>Faster</b> &amp; smaller", "yes"));
        // Action answers the dialog with its default button.
        m_ui->dialogAnswers = {MessageDialog::Button::Action};
        check();
        QCOMPARE(m_ui->dialogs.size(), 1);
        const MessageDialog& d = m_ui->dialogs.first();
        QCOMPARE(d.title, QStringLiteral("New version available!"));
        QCOMPARE(d.message,
                 QStringLiteral("Version 9.0.1 is now available. (You are using version ") +
                     appversion::shortText() +
                     QStringLiteral(".) This is a free upgrade. Would you like to "
                                    "automatically download this update (using your "
                                    "web browser)?"));
        QCOMPARE(d.explanation, QStringLiteral("<b>Faster</b> &amp; smaller"));
        QVERIFY(d.cancelVisible);
        QVERIFY(d.alternateVisible);
        QCOMPARE(d.alternateCaption, QStringLiteral("Go to Website"));
        QVERIFY(d.actionCaption.isEmpty());
        QCOMPARE(d.icon, MessageDialog::Icon::Question);
        // No download address in the feed: the default button opens the home page.
        QCOMPARE(m_ui->urls, QList<QUrl>{QUrl(m_server->address() + QStringLiteral("/"))});
        QVERIFY(m_ui->messages.isEmpty());
    }

    void newPaidVersionCancelled() {
        // "Yes " with a trailing blank is paid, and a version lower than the running one is still
        // offered.
        m_server->respond(200, feed("2.0.9", "Older", "Yes "));
        m_ui->dialogAnswers = {MessageDialog::Button::Cancel};
        check();
        QCOMPARE(m_ui->dialogs.size(), 1);
        QVERIFY(m_ui->dialogs.first().message.contains(
            QStringLiteral("This is a paid upgrade. Would you like to automatically download "
                           "the trial version (using your web browser)?")));
        // Cancel opens nothing.
        QVERIFY(m_ui->urls.isEmpty());
    }

    void goToWebsiteLeavesTheWindowOpen() {
        m_server->respond(200, feed("3.0", "New", "No"));
        m_ui->dialogAnswers = {MessageDialog::Button::Alternate};
        bool checked = false;
        // The step waits until a dialog is recorded. Going to the website leaves the Update window
        // open with its status unchanged, so the step presses Cancel to let check() return.
        once(
            this, [this] { return !m_ui->dialogs.isEmpty(); },
            [&] {
                UpdateWindow* w = updateWindow();
                QVERIFY(w);
                QVERIFY(w->isVisible());
                QCOMPARE(w->statusLabel->text(), QStringLiteral("Checking for update..."));
                QVERIFY(!w->progressBar->isVisible());
                QCOMPARE(m_ui->urls, QList<QUrl>{QUrl(m_server->address() + QStringLiteral("/"))});
                checked = true;
                QTest::mouseClick(w->cancelButton, Qt::LeftButton);  // "Cancel"
            });
        check();
        QVERIFY(checked);
        QVERIFY(m_ui->messages.isEmpty());
    }

    void failures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The code in each message is the HTTP status.
        QTest::addColumn<QString>("message");  // empty: the window closes without one
        const QString error = QStringLiteral(
            "There was a communication error with the website. Please try again later. (Code: ");
        // An empty 200 reply closes the window with no message and no beep.
        QTest::newRow("empty reply") << 200 << QByteArray() << QString();
        QTest::newRow("404") << 404 << QByteArray("<html>Not Found</html>") << error + "404)";
        QTest::newRow("empty 500") << 500 << QByteArray() << error + "500)";
        // A 200 reply without the version element is an error, reported with code 200.
        QTest::newRow("not the feed") << 200 << QByteArray("<html>Parked</html>") << error + "200)";
    }

    void failures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server->respond(status, body);
        check();
        QCOMPARE(m_ui->messages, message.isEmpty() ? QStringList() : QStringList{message});
        // A beep comes only with an error message.
        QCOMPARE(m_ui->beeps, message.isEmpty() ? 0 : 1);
        QVERIFY(m_ui->dialogs.isEmpty());
    }

    void tooLongReplies_data() {
        QTest::addColumn<bool>("announceLength");
        QTest::newRow("length announced") << true;
        QTest::newRow("length unknown, connection left open") << false;
    }

    void tooLongReplies() {
        // A feed that would be offered, were it not 2 MiB long.
        QFETCH(bool, announceLength);
        // Both rows must fail as code 200. With the connection left open, the client has to stop
        // on size alone, and the watchdog turns a hang into a failure.
        m_server->respond(200, feed("9.0", QByteArray(2 * 1024 * 1024, 'x'), "Yes"), "text/xml",
                          announceLength);
        check();
        QCOMPARE(m_ui->messages, QStringList{"There was a communication error with the website. "
                                             "Please try again later. (Code: 200)"});
        QCOMPARE(m_ui->beeps, 1);
        QVERIFY(m_ui->dialogs.isEmpty());
    }

    void declaredCharsets_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("description");
        // Each row writes the same word in the encoding it declares, either in the Content-Type
        // header or in the XML declaration. With no declaration the body is UTF-8.
        QTest::newRow("Content-Type")
            << QByteArray("text/xml; charset=ISO-8859-1") << QByteArray("<?xml version=\"1.0\"?>")
            << QByteArray("Caf\xE9");
        QTest::newRow("XML declaration")
            << QByteArray("text/xml")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
            << QByteArray("Caf\xE9");
        QTest::newRow("none: UTF-8")
            << QByteArray("text/xml") << QByteArray("<?xml version=\"1.0\"?>")
            << QByteArray("Caf\xC3\xA9");
    }

    void declaredCharsets() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, description);
        QByteArray body = feed("9.0", description, "Yes");
        // Swaps the default declaration from feed() for the row's declaration.
        body.replace("<?xml version=\"1.0\"?>", declaration);
        m_server->respond(200, body, contentType);
        check();
        QCOMPARE(m_ui->dialogs.size(), 1);
        QCOMPARE(m_ui->dialogs.first().explanation, QStringLiteral("Café"));
    }

    void connectionRefused() {
        // A port that was just free: nothing listens there any more.
        quint16 port = 0;
        {
            // The probe frees the port when it goes out of scope, so the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        // check() is not used because no server will record a request.
        updatefeed::setWebsite(QStringLiteral("http://127.0.0.1:%1").arg(port));
        m_watchdog.start();
        QTest::mouseClick(m_app->selfTest()->checkButton, Qt::LeftButton);
        m_watchdog.stop();
        QVERIFY(!m_timedOut);
        QVERIFY(!updateWindow());
        QCOMPARE(m_ui->beeps, 1);
        // A failed connection is reported with code 1 rather than an HTTP status.
        QCOMPARE(m_ui->messages,
                 QStringList{"There was a communication error with the website. Please try "
                             "again later. (Code: 1)"});
    }

    void cancelBeforeTheReply() {
        // The server records the request but never answers, so the only way out is Cancel.
        m_server->silent = true;
        once(
            this, [this] { return !m_server->requests.isEmpty() && updateWindow(); },
            [this] {
                QVERIFY(updateWindow()->isModal());
                QCOMPARE(updateWindow()->cancelButton->text(), QStringLiteral("Cancel"));
                // A maximum of 0 shows the busy indicator rather than progress.
                QCOMPARE(updateWindow()->progressBar->maximum(), 0);
                QTest::mouseClick(updateWindow()->cancelButton, Qt::LeftButton);
            });
        check();
        // Nothing follows, not even later.
        QTest::qWait(50);
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(m_ui->beeps, 0);
    }
};

TICKORA_TEST_MAIN(UpdateTest)
#include "update_qtest.moc"
