/*
 * Times two parts of the program with Google Benchmark: one engine tick over a large list that has
 * nothing to announce, and fitting and painting overlay text into an offscreen image. Each overlay
 * case builds its text once and passes it to fitAndPaint. fitAndPaint paints into the same 1360 by
 * 788 image on every iteration, at the scale overlayScaleFor gives for that width. main chooses
 * the offscreen Qt platform unless one is already set, and creates the QApplication that the
 * painters need before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "panel/core/Engine.h"
#include "shell/Overlay.h"
#include "shell/core/RunState.h"

namespace {
// 100,000 rows of which none is due or of today: future appointments not yet listed (the
// costliest kind, read by both passes), handled past ones, and yearly events on other days.
std::vector<Reminder> quietRows(int count) {
    std::vector<Reminder> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Days run from 1 to 28, and each of those days exists in every month.
        const QString n = QString::number(i % 28 + 1);
        // i % 3 picks the kind of row, so each kind takes a third of the rows, give or take one.
        switch (i % 3) {
            case 0:
                rows.push_back({"26", "6", n, "9", "30", "AM", "Future appointment", "note", "15",
                                "False", "False"});
                break;
            case 1:
                rows.push_back(
                    {"24", "2", n, "12", "00", "PM", "Past appointment", "", "0", "True", "True"});
                break;
            default:
                rows.push_back({"", "8", n, "", "", "", "Birthday", "", "", "False", "False"});
                break;
        }
    }
    return rows;
}

void BM_EngineTickNothingToAnnounce(benchmark::State& state) {
    ReminderList list;
    list.setRows(quietRows(static_cast<int>(state.range(0))));
    // Every iteration uses this one fixed moment, and the rows are chosen so that none of them
    // falls due at it.
    const Date now(2025, 3, 14, 10, 30, 15);
    for (auto _ : state) {
        const EngineTick tick = engineTick(list, now);
        // A tick that schedules or alerts anything no longer measures the quiet case, so the run
        // is reported as an error instead of being timed.
        if (!tick.schedule.isEmpty() || !tick.alerts.isEmpty()) state.SkipWithError("announced");
        benchmark::DoNotOptimize(tick);
    }
}
BENCHMARK(BM_EngineTickNothingToAnnounce)->Arg(100000)->Unit(benchmark::kMillisecond);

void fitAndPaint(benchmark::State& state, const QString& text) {
    const int scale = overlayScaleFor(1360);
    QImage image(1360, 788, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new painter on each iteration, so each iteration begins and ends one complete paint on
        // the image.
        QPainter painter(&image);
        const overlay::Layout layout =
            paintOverlay(painter, text, scale, image.width(), image.height());
        benchmark::DoNotOptimize(layout);
    }
}

void BM_OverlayFitAndPaint(benchmark::State& state) {
    QString text;
    while (text.size() < state.range(0)) text += QStringLiteral("Meeting with the team ");
    text.truncate(static_cast<int>(state.range(0)));
    fitAndPaint(state, text);
}
BENCHMARK(BM_OverlayFitAndPaint)->Arg(2000)->Unit(benchmark::kMillisecond);

// A backlog of that many due appointments announced at once: only a screenful is laid out.
void BM_OverlayFitAndPaintBacklog(benchmark::State& state) {
    QStringList lines;
    for (int i = 0; i < state.range(0); ++i)
        lines << QStringLiteral("Reminder - You have an appointment - Appointment %1 at 9:00 AM")
                     .arg(i);
    fitAndPaint(state, lines.join(u'\n'));
}
BENCHMARK(BM_OverlayFitAndPaintBacklog)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// One name of that many characters.
void BM_OverlayFitAndPaintLongName(benchmark::State& state) {
    fitAndPaint(state, QString(static_cast<int>(state.range(0)), u'W'));
}
BENCHMARK(BM_OverlayFitAndPaintLongName)->Arg(300000)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    // An existing platform choice is kept, so the overlay can also be measured on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An argument the benchmark library does not know ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
