#include "shell/Startup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

#include "panel/Window1.h"
#include "platform/Ui.h"
#include "platform/core/Folders.h"
#include "shell/App.h"
#include "shell/core/DisplayPlatform.h"
#include "shell/core/LeftoverSaves.h"

namespace {
constexpr int kUnhandledExceptionStatus = 70;
int g_signalFds[2] = {-1, -1};

void onSignal(int) {
    // The pipe does not block: when it is full, a close is on its way already.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFds[1], &byte, 1);
    errno = saved;
}

// Why no lock file can be made in folder: the system's reason when making a file there fails.
QString whyNotWritable(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("tickora.lock.XXXXXX")));
    if (!probe.open() || probe.write("0\n") != 2 || !probe.flush()) return probe.errorString();
    return QStringLiteral("unknown error");
}

// Why what is in the lock file's place is none of ours, or empty for a regular file or nothing.
// It is looked at before it is read: reading a pipe or a device would never end.
QString notALockFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) return {};
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? QStringLiteral("a link that leads nowhere")
                               : qt_error_string(errno);
    if (S_ISDIR(info.st_mode)) return qt_error_string(EISDIR);
    return S_ISREG(info.st_mode) ? QString() : QStringLiteral("Not a regular file");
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

InstanceLock takeSingleInstanceLock() {
    const QString path = folders::preferencesChild(QStringLiteral("tickora.lock"));
    const QString folder = QFileInfo(path).absolutePath();
    InstanceLock result;
    if (const QString odd = notALockFile(path); !odd.isEmpty()) {
        result.reason = QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), odd);
        return result;
    }
    result.file = std::make_unique<QLockFile>(path);
    QLockFile& lock = *result.file;
    // A lock whose process is gone counts as stale whatever its age.
    lock.setStaleLockTime(0);
    bool taken = lock.tryLock(0);
    bool otherCopy = !taken && lock.error() == QLockFile::LockFailedError;
    if (otherCopy) {
        // Qt keeps a lock whose owner it can't read; none can be running behind it. Taking it
        // over still fails while a live copy holds it (the file is locked while it is written),
        // and where the folder has become read-only.
        qint64 pid = 0;
        QString host, name;
        if (!lock.getLockInfo(&pid, &host, &name)) {
            if (lock.removeStaleLockFile()) taken = lock.tryLock(0);
            otherCopy = !taken && (lock.error() == QLockFile::LockFailedError) &&
                        QFileInfo(folder).isWritable();
        } else if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
            // Whether that copy still runs can't be told from here.
            result.file.reset();
            result.state = InstanceLock::State::OtherHost;
            result.reason = QStringLiteral(
                                "Tickora seems to be running on %1 with this configuration "
                                "folder. If it is not, delete %2.")
                                .arg(host, QDir::toNativeSeparators(path));
            return result;
        }
    }
    if (taken) {
        result.state = InstanceLock::State::Held;
        return result;
    }
    result.file.reset();
    if (otherCopy)
        result.state = InstanceLock::State::OtherCopyRunning;
    else
        result.reason =
            QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), whyNotWritable(folder));
    return result;
}

void installShutdownHandlers(App& app) {
    // The signal handler only writes a byte; the event loop does the rest.
    static const bool installed = [] {
        // Not inherited by a browser or mail program started from here.
        if (::pipe2(g_signalFds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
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
            char bytes[64];
            while (::read(g_signalFds[0], bytes, sizeof bytes) > 0) {
            }
            app.endRun();
        });
    }
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &app,
                     [&app](QSessionManager&) { app.endRun(); });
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
    const InstanceLock lock = takeSingleInstanceLock();
    if (lock.state == InstanceLock::State::OtherCopyRunning) {
        const QString text = QStringLiteral("Tickora is already running.");
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ui().msgBox(text);
        return 1;
    }
    if (lock.state == InstanceLock::State::OtherHost) {
        std::fprintf(stderr, "%s\n", qPrintable(lock.reason));
        ui().msgBox(lock.reason);
        return 1;
    }
    if (lock.state == InstanceLock::State::Held) removeLeftoverSaves(folders::preferences());
    // The saves that follow fail and say so themselves; refusing to start would only hide
    // the reminders.
    if (lock.state == InstanceLock::State::Unavailable)
        std::fprintf(stderr, "Tickora could not take its lock file %s; it starts anyway.\n",
                     qPrintable(lock.reason));
    int status = 0;
    try {
        App app;
        installShutdownHandlers(app);
        app.scheduleStartup();
        if (afterStartup) QTimer::singleShot(0, &app, [&app, afterStartup] { afterStartup(app); });
        status = Runtime::exec();
        if (status == 0) status = app.exitStatus();
    } catch (const std::exception& e) {
        reportUnhandledException(QString::fromLocal8Bit(e.what()));
        status = kUnhandledExceptionStatus;
    }
    return status;
}
