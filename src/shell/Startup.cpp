#include "shell/Startup.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QLockFile>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

#include "panel/Window1.h"
#include "platform/Ui.h"
#include "platform/core/Folders.h"
#include "shell/App.h"
#include "shell/core/DisplayPlatform.h"

namespace {
constexpr int kUnhandledExceptionStatus = 70;
int g_signalFds[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFds[1], &byte, 1);
}

void closeControlPanel(App& app) {
    if (Window1* panel = app.controlPanel(App::Make::No))
        panel->close();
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
    auto lock =
        std::make_unique<QLockFile>(folders::preferencesChild(QStringLiteral("tickora.lock")));
    // A lock whose process is gone counts as stale whatever its age.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

void installShutdownHandlers(App& app) {
    // The signal handler only writes a byte; the event loop does the rest.
    static const bool installed = [] {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0) return false;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
        return true;
    }();
    if (installed) {
        auto* notifier = new QSocketNotifier(g_signalFds[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(g_signalFds[0], &byte, 1);
            closeControlPanel(app);
        });
    }
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager&) { closeControlPanel(app); });
}

int tickoraMain(int argc, char** argv, std::function<void(App&)> afterStartup) {
    // Qt settles its platform as the application is made; a chosen one goes in as "-platform",
    // so that programs started from here (a browser, a mail program) still choose their own.
    const displayplatform::Choice display = displayplatform::choose(displayplatform::fromProcess());
    if (display.warnNativeWayland)
        std::fprintf(stderr, "%s\n", displayplatform::nativeWaylandWarning());
    QByteArray platformOption("-platform");
    QByteArray platformName = display.platform;
    std::vector<char*> args(argv, argv + argc);
    if (!platformName.isEmpty())
        args.insert(args.begin() + (args.empty() ? 0 : 1),
                    {platformOption.data(), platformName.data()});
    int argCount = static_cast<int>(args.size());
    args.push_back(nullptr);
    Runtime runtime(argCount, args.data());
    const std::unique_ptr<QLockFile> lock = takeSingleInstanceLock();
    if (!lock) {
        const QString text = QStringLiteral("Tickora is already running.");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ui().msgBox(text);
        return 1;
    }
    int status = 0;
    try {
        App app;
        installShutdownHandlers(app);
        app.scheduleStartup();
        if (afterStartup) QTimer::singleShot(0, &app, [&app, afterStartup] { afterStartup(app); });
        status = Runtime::exec();
    } catch (const std::exception& e) {
        reportUnhandledException(QString::fromLocal8Bit(e.what()));
        status = kUnhandledExceptionStatus;
    }
    return status;
}
