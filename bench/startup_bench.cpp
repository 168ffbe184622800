// Start-up of Tickora (10,000 reminders) against a bare Qt window with a menu bar: the time
// from process start until the window has painted, and resident memory at that moment.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>

namespace {
// Set in main to this benchmark's own directory; the programs that are measured are started from
// there.
QString g_binDir;

// Written only on the first call: a settings file and 10,000 tab-separated reminder lines. The
// static directory outlives every run, and each run copies its files from it.
QTemporaryDir& configWithReminders() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        QFile settings(QDir(dir.path()).filePath(QStringLiteral("tickora.txt")));
        settings.open(QIODevice::WriteOnly);
        settings.write("#Window1Position 150,150\n#MyAutoMin False\n#FirstLaunch False\n");
        QFile reminders(QDir(dir.path()).filePath(QStringLiteral("tickoralog.txt")));
        reminders.open(QIODevice::WriteOnly);
        for (int i = 0; i < 10000; ++i) {
            // For i = 37 this gives "17\t2\t10\t2\t37\tPM\tMeeting 37\tRoom 37\t15\tTrue\tTrue":
            // year 10 + 7, month and hour 1 + 1, day 1 + 9, minute 37.
            const QString line =
                QStringLiteral("%1\t%2\t%3\t%4\t%5\tPM\tMeeting %6\tRoom %7\t15\tTrue\tTrue\n")
                    .arg(10 + i % 15)
                    .arg(1 + i % 12)
                    .arg(1 + i % 28)
                    .arg(1 + i % 12)
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i)
                    .arg(i % 100);
            reminders.write(line.toUtf8());
        }
        written = true;
    }
    return dir;
}

void runProgram(benchmark::State& state, const QString& name) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // On a display (under xvfb-run, say) both programs talk to a real X server, as they would
    // on a desktop; without one they paint offscreen.
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    double rssKb = 0;
    for (auto _ : state) {
        // Each run starts from the same files.
        QTemporaryDir config;
        for (const QString& f : {QStringLiteral("tickora.txt"), QStringLiteral("tickoralog.txt")})
            QFile::copy(QDir(configWithReminders().path()).filePath(f),
                        QDir(config.path()).filePath(f));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        timespec spawn{};
        // Read just before the start. The child subtracts this value from its own CLOCK_MONOTONIC
        // reading, which is meaningful because that clock is shared by every process on the
        // machine.
        clock_gettime(CLOCK_MONOTONIC, &spawn);
        env.insert(
            QStringLiteral("PROBE_SPAWN_NS"),
            QString::number(static_cast<long long>(spawn.tv_sec) * 1000000000LL + spawn.tv_nsec));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QDir(g_binDir).filePath(name), {});
        // Waits up to 30 s. A timeout or a non-zero exit code gives an empty list, which the check
        // below rejects.
        const QList<QByteArray> figures = p.waitForFinished(30000) && p.exitCode() == 0
                                              ? p.readAllStandardOutput().trimmed().split(' ')
                                              : QList<QByteArray>();
        // The output must be exactly two figures: nanoseconds since start, then resident
        // kilobytes.
        if (figures.size() != 2) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        // Manual time is given in seconds, so 180,000,000 ns is reported as 0.18 s.
        state.SetIterationTime(figures[0].toDouble() / 1e9);
        rssKb = figures[1].toDouble();
    }
    // Only the last run's memory is reported, converted from kilobytes to megabytes.
    state.counters["rss_MB"] = rssKb / 1024.0;
}

void BM_BareQtWindow(benchmark::State& state) {
    runProgram(state, QStringLiteral("bare_window"));
}
void BM_TickoraWith10kReminders(benchmark::State& state) {
    // Tickora is measured through startup_probe, which runs the real start-up and then exits on
    // its own.
    runProgram(state, QStringLiteral("startup_probe"));
}
}  // namespace

// With manual time, the figures are the times the children report, not the time the benchmark
// spends waiting; MinTime repeats runs until that reported time adds up to at least two seconds.
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TickoraWith10kReminders)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    g_binDir = QCoreApplication::applicationDirPath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
