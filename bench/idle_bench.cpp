// Wake-ups of the idle program: the voluntary context switches of all its threads over a stretch
// of time once it has started, for Tickora (no announcement, no tray, no session bus) and for a
// bare Qt window with a menu bar, on the same display. Tickora's own floor is one wake-up per
// ten-second tick. The stretch is 20 s; --idle_seconds=N makes it shorter (ctest runs 1 s).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
QString g_binDir;
int g_idleSeconds = 20;
constexpr int kTickSeconds = 10;

// The voluntary context switches of every thread of the process; -1 once it is gone.
long long wakeups(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists()) return -1;
    long long sum = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                sum += line.mid(24).trimmed().toLongLong();
    }
    return sum;
}

void runIdle(benchmark::State& state, const QString& name, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // On a display (under xvfb-run, say) both programs talk to a real X server, as they would
    // on a desktop; without one they paint offscreen.
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // No tray of the desktop the benchmark runs on gets an item.
    QTemporaryDir config;
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=%1/no-bus").arg(config.path()));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QFile settings(QDir(config.path()).filePath(QStringLiteral("tickora.txt")));
    settings.open(QIODevice::WriteOnly);
    settings.write("#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n");
    settings.close();

    long long counted = 0;
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QDir(g_binDir).filePath(name), arguments);
        if (!p.waitForStarted(10000)) {
            state.SkipWithError("the program did not start");
            return;
        }
        // Past its start-up, whose work is not idling.
        QThread::sleep(std::min(3, g_idleSeconds));
        const long long before = wakeups(p.processId());
        QThread::sleep(g_idleSeconds);
        const long long after = wakeups(p.processId());
        p.terminate();
        if (!p.waitForFinished(10000)) p.kill();
        if (before < 0 || after < 0) {
            state.SkipWithError("the program ended while idle");
            return;
        }
        counted = after - before;
        state.SetIterationTime(g_idleSeconds);
    }
    state.counters["wakeups"] = double(counted);
    state.counters["per_20s"] = double(counted) * 20 / g_idleSeconds;
    state.counters["per_tick"] = double(counted) * kTickSeconds / g_idleSeconds;
}

void BM_IdleBareQtWindow(benchmark::State& state) {
    runIdle(state, QStringLiteral("bare_window"), {QStringLiteral("--stay")});
}
void BM_IdleTickora(benchmark::State& state) {
    runIdle(state, QStringLiteral("tickora"), {});
}
}  // namespace

BENCHMARK(BM_IdleBareQtWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleTickora)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    g_binDir = QCoreApplication::applicationDirPath();
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--idle_seconds=", 15) == 0)
            g_idleSeconds = std::max(1, std::atoi(argv[i] + 15));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
