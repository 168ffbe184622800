// The reminder list at 100,000 rows: loading the file into the Control Panel, saving it,
// ordering a shuffled and an ordered list, finding today's row, and the memory the rows take.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <random>
#include <utility>

#include "panel/Window1.h"
#include "panel/core/Ordering.h"
#include "platform/core/Date.h"
#include "platform/core/Folders.h"
#include "platform/core/TextFile.h"
#include "shell/core/ReminderCodec.h"
#include "shell/core/ReminderFile.h"
#include "shell/core/RunState.h"

namespace {
// The number of rows in every list and in the file that these benchmarks read.
constexpr int kRows = 100000;

// Appointments over 2020 to 2035 with one yearly event in ten, in no particular order.
std::vector<Reminder> makeRows() {
    // A fixed seed gives the same rows on each run, so the timings and the ordered copy can be
    // compared between runs.
    std::mt19937 random(2026);
    std::vector<Reminder> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        Reminder r;
        const bool yearly = i % 10 == 0;
        // Every tenth row is a yearly event and has an empty year; the other rows have years "20"
        // to "35", because random() % 16 runs from 0 to 15.
        r[kYear] = yearly ? QString() : QString::number(20 + random() % 16);
        r[kMonth] = QString::number(1 + random() % 12);
        r[kDay] = QString::number(1 + random() % 28);
        if (!yearly) {
            r[kHour] = QString::number(1 + random() % 12);
            // The minute is padded to two digits, so 5 becomes "05".
            r[kMinute] = QStringLiteral("%1").arg(random() % 60, 2, 10, QLatin1Char('0'));
            r[kAmPm] = random() % 2 ? QStringLiteral("AM") : QStringLiteral("PM");
            r[kPrompt] = QString::number(random() % 60);
        }
        r[kWhat] = QStringLiteral("Reminder number %1").arg(i);
        // Two rows in three get a note; the third row has an empty note.
        r[kNote] = i % 3 ? QStringLiteral("Room %1, bring the papers").arg(i % 500) : QString();
        r[kAnnounced] = QStringLiteral("True");
        r[kAlerted] = QStringLiteral("True");
        rows.push_back(r);
    }
    return rows;
}

const std::vector<Reminder>& shuffledRows() {
    // The rows are built on the first call and then shared by every benchmark, so the slow
    // generation is never timed.
    static const std::vector<Reminder> rows = makeRows();
    return rows;
}

const std::vector<Reminder>& orderedRows() {
    // Built once from the shuffled rows, in the index order that ordering::sortedOrder returns for
    // a default Date; this is the result every sort benchmark is checked against.
    static const std::vector<Reminder> rows = [] {
        std::vector<Reminder> r = shuffledRows();
        const std::vector<int> order = ordering::sortedOrder(r, Date());
        std::vector<Reminder> sorted;
        for (int i : order) sorted.push_back(r[static_cast<size_t>(i)]);
        return sorted;
    }();
    return rows;
}

QString logPath() {
    return folders::preferencesChild(kReminderFileName);
}

void writeLogFile() {
    // Called once from main before any benchmark runs; the memory and load benchmarks read this
    // file.
    textfile::writeLines(logPath(), formatReminders(shuffledRows()));
}

// The Control Panel, made as the program makes it; it is not opened, so no timer runs.
Window1* panel() {
    // Both objects are made on first use and live for the whole run; main deletes the window while
    // the QApplication still exists.
    static RunState state;
    static Window1* w = new Window1(state);
    return w;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // statm gives sizes in pages, the second field being the resident size: for example 25,000
    // resident pages of 4096 bytes come to 102.4 MB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// First, while the heap is fresh: what 100,000 loaded rows add to the program's memory.
void BM_MemoryOf100kRows(benchmark::State& state) {
    double growth = 0;
    for (auto _ : state) {
        ReminderList list;
        // The list is created before the first reading, so only the rows read from the file count
        // as growth.
        const double before = residentMegabytes();
        std::vector<Reminder> rows;
        appendReminders(*textfile::readBytes(logPath()).content, rows);
        list.appendRows(std::move(rows));
        growth = residentMegabytes() - before;
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["rss_growth_MB"] = growth;
}

void BM_LoadFileIntoPanel(benchmark::State& state) {
    Window1* w = panel();
    for (auto _ : state) {
        // Clearing the rows left by the previous load is kept out of the timed part.
        state.PauseTiming();
        w->reminders().clear();
        state.ResumeTiming();
        // The rows are moved out of the result that was read, so the timed part holds parsing and
        // appending, not a copy.
        w->reminders().appendRows(std::move(readReminderFile(logPath()).content->rows));
        benchmark::DoNotOptimize(w->reminders().count());
    }
    if (w->reminders().count() != kRows) state.SkipWithError("not every row was loaded");
}

void BM_SavePanelToFile(benchmark::State& state) {
    Window1* w = panel();
    // The rows are set once outside the loop, so every iteration writes the same 100,000 rows.
    w->reminders().setRows(shuffledRows());
    for (auto _ : state) writeReminderFile(logPath(), w->reminders().rows());
}

void sortBench(benchmark::State& state, const std::vector<Reminder>& rows) {
    Window1* w = panel();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts again from the given rows; otherwise every iteration after the
        // first would sort a list that is already ordered.
        w->reminders().setRows(rows);
        state.ResumeTiming();
        w->sortRows();
    }
    // The run counts only if sortRows leaves the rows in the same order that sortedOrder gave for
    // orderedRows.
    if (w->reminders().rows() != orderedRows()) state.SkipWithError("the rows are not in order");
}

void BM_SortShuffled(benchmark::State& state) {
    sortBench(state, shuffledRows());
}
void BM_SortOrdered(benchmark::State& state) {
    sortBench(state, orderedRows());
}

// range(0) 1: on 15 June 2030 the first row of today lies about two fifths down the list;
// range(0) 0: no row is dated today or later (no yearly events, "now" in 2040), so the whole
// list is read.
void BM_ScrollToToday(benchmark::State& state) {
    Window1* w = panel();
    std::vector<Reminder> rows = orderedRows();
    int year = 2030;
    if (state.range(0) == 0) {
        // With the yearly events gone and every remaining year before 2040, no row is dated today
        // or later.
        rows.erase(std::remove_if(rows.begin(), rows.end(), isYearlyEvent), rows.end());
        year = 2040;
    }
    w->reminders().setRows(rows);
    // The clock is fixed at 10:00 on 15 June of the chosen year for these runs, and reset once
    // they are done.
    wallclock::setFixed(QDateTime(QDate(year, 6, 15), QTime(10, 0)));
    for (auto _ : state) w->scrollToToday();
    // Reports the row that scrollTarget picks, so the output shows how far down the list each case
    // lands.
    state.counters["top_row"] = ordering::scrollTarget(w->reminders().rows(), Date());
    wallclock::reset();
}
}  // namespace

// The benchmarks run in the order they are registered, so this one runs first, while the heap is
// fresh; it runs one iteration because a second load would find a heap the first one had already
// grown.
BENCHMARK(BM_MemoryOf100kRows)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFileIntoPanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePanelToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortShuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOrdered)->Unit(benchmark::kMillisecond);
// Arg(1) is the case with a row of today, and Arg(0) is the case where the whole list is read.
BENCHMARK(BM_ScrollToToday)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // XDG_CONFIG_HOME points at a directory that QTemporaryDir removes when main returns; it is
    // set before the QApplication is made and before any path is asked for.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    writeLogFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window is deleted before the QApplication goes out of scope at the end of main.
    delete panel();
    return 0;
}
