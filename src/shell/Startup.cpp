#include "shell/Startup.h"

#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

#include "panel/Window1.h"
#include "platform/SharedWindow.h"
#include "platform/Ui.h"
#include "platform/core/Folders.h"
#include "shell/App.h"
#include "shell/MenuBars.h"
#include "shell/ReminderModule.h"
#include "shell/core/Settings.h"

namespace {
constexpr int kUnhandledExceptionStatus = 70;
int g_signalFds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFds[1], &byte, 1);
}

void closeControlPanel() {
    if (Window1* w = SharedWindow<Window1>::existing())
        w->close();
    else
        QCoreApplication::quit();
}
}  // namespace

Runtime::Runtime(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tickora"));
    setQuitOnLastWindowClosed(false);
}

bool Runtime::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportUnhandledException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportUnhandledException(QStringLiteral("unknown exception"));
    }
    exit(kUnhandledExceptionStatus);
    return false;
}

void reportUnhandledException(const QString& what) {
    const QString text = QStringLiteral("Tickora stopped after an unexpected error: ") + what;
    std::fprintf(stderr, "%s\n", qPrintable(text));
    ui().msgBox(text);
}

std::unique_ptr<QLockFile> takeSingleInstanceLock() {
    auto lock = std::make_unique<QLockFile>(folders::preferencesChild(QStringLiteral("tickora.lock")));
    // A lock whose process is gone counts as stale whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

App* createAppObject() {
    auto* app = new App;
    app->setMenuBar(menuBar1Instance());
    return app;
}

void addAppMenuHandlers(App* app) {
    app->addMenuHandler(QStringLiteral("CheckforUpdateCheckNow"),
                        [app] { return app->checkForUpdates(); });
    app->addMenuHandler(QStringLiteral("HelpShow"), [app] { return app->showHelp(); });
    app->addMenuHandler(QStringLiteral("HelpAbout"), [app] { return app->showAbout(); });
    app->addMenuHandler(QStringLiteral("FilePrintHelp"),
                        [app] { return app->printHelpText(); });
}

void openDefaultWindow() { window1Instance(); }

void scheduleStartup(App* app) {
    QTimer::singleShot(0, app, [app] { app->onOpen(); });
    QTimer::singleShot(0, app, [] { openDefaultWindow(); });
}

void installShutdownHandlers() {
    if (g_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) == 0) {
        auto* notifier = new QSocketNotifier(g_signalFds[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(g_signalFds[0], &byte, 1);
            closeControlPanel();
        });
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    }
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { closeControlPanel(); });
}

void releaseModuleGlobals() {
    delete SharedWindow<Window1>::existing();
    ReminderModule::release();
    SettingsModule::release();
    releaseMenuBars();
    delete appInstance();
}

int tickoraMain(int argc, char** argv, std::function<void()> afterStartup) {
    Runtime runtime(argc, argv);
    const std::unique_ptr<QLockFile> lock = takeSingleInstanceLock();
    if (!lock) {
        const QString text = QStringLiteral("Tickora is already running.");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ui().msgBox(text);
        return 1;
    }
    int status = 0;
    try {
        App* app = createAppObject();
        addAppMenuHandlers(app);
        installShutdownHandlers();
        scheduleStartup(app);
        if (afterStartup) QTimer::singleShot(0, app, afterStartup);
        status = Runtime::exec();
    } catch (const std::exception& e) {
        reportUnhandledException(QString::fromLocal8Bit(e.what()));
        status = kUnhandledExceptionStatus;
    }
    releaseModuleGlobals();
    return status;
}
