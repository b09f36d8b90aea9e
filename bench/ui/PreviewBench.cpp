// The report preview has to answer within one 16 ms frame: every zoom step
// in and out, page change and scroll on a 30 m probing, painted as the window
// paints it (opening it, with the verification and the composition, is
// shown beside). Prints the slowest step against the frame.
//
// Run a Release build: build/bench/ui/preview_bench

#include "SampleDocuments.h"

#include "evaluation/Verification.h"
#include "model/Engine.h"
#include "pages/Pages.h"
#include "ui/widgets/PageViewer.h"
#include "ui/preview/PreviewWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <functional>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

// One frame at 60 Hz: every step must fit in it.
constexpr double FrameMs = 16.0;

struct PreviewFixture {
    PreviewFixture() {
        BuildDplSample(*engine.Protocol, 30.0);
        Verify(*engine.Protocol);
        form.resize(1280, 800);
        form.show();
        QCoreApplication::processEvents();
    }
    // What the screen gets: the viewport painted now.
    void Paint() { form.View->viewport()->repaint(); }
    TEngine engine;
    TFormOblF form{engine};
};

void Report(benchmark::State& state, TFormOblF& form) {
    state.counters["pages"] = form.ReportPages().Count();
    state.counters["painted_MB"] = double(form.View->LastPaintedPixels() * 4) / (1024.0 * 1024.0);
}

// What F5 costs before the window shows the page: verify, compose, paint.
void BM_OpenPreview_Dpl30m(benchmark::State& state) {
    PreviewFixture f;
    for (auto _ : state) {
        Verify(*f.engine.Protocol);
        f.form.Prepare(0);
        f.Paint();
    }
    Report(state, f.form);
}
BENCHMARK(BM_OpenPreview_Dpl30m)->Unit(benchmark::kMillisecond);

// One zoom step to the zoom given in quarters of a pixel per millimetre
// (6 = 1.5 ... 26 = 6.5), from the step below (zoom in) or above (zoom
// out), as the buttons and the wheel make it: the page painted at the new
// zoom. The step from is taken outside the timing.
void ZoomStep(benchmark::State& state, double from) {
    PreviewFixture f;
    f.form.Prepare(0);
    const double zoom = double(state.range(0)) * 0.25;
    for (auto _ : state) {
        state.PauseTiming();
        f.form.View->SetZoom(zoom + from);
        f.Paint();
        state.ResumeTiming();
        f.form.View->SetZoom(zoom);
        f.Paint();
    }
    Report(state, f.form);
}
void BM_ZoomIn(benchmark::State& state) {
    ZoomStep(state, -TFormOblF::ZoomStep);
}
void BM_ZoomOut(benchmark::State& state) {
    ZoomStep(state, TFormOblF::ZoomStep);
}
BENCHMARK(BM_ZoomIn)->Arg(7)->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Arg(26)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_ZoomOut)->Arg(6)->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMillisecond);

// For comparison, not a step of the window: the zoom-in step rendering the
// whole page as one image, as the viewer did before it rendered only what
// the viewport shows.
void BM_WholePageZoomIn(benchmark::State& state) {
    PreviewFixture f;
    f.form.Prepare(0);
    const double zoom = double(state.range(0)) * 0.25;
    for (auto _ : state) {
        state.PauseTiming();
        f.form.View->SetZoom(zoom - TFormOblF::ZoomStep);
        benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
        state.ResumeTiming();
        f.form.View->SetZoom(zoom);
        benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
    }
    Report(state, f.form);
}
BENCHMARK(BM_WholePageZoomIn)->Arg(16)->Arg(26)->Unit(benchmark::kMillisecond);

// Another page chosen in the page list, at the largest zoom.
void BM_PageChange(benchmark::State& state) {
    PreviewFixture f;
    f.form.Prepare(0);
    f.form.View->SetZoom(TFormOblF::MaxZoom);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % f.form.ReportPages().Count();
        f.form.Pages->setCurrentRow(row);
        f.Paint();
    }
    Report(state, f.form);
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

// A scroll by a mouse-wheel notch (three lines of 20 px) at the largest
// zoom, down the page and back up.
void BM_Scroll(benchmark::State& state) {
    PreviewFixture f;
    f.form.Prepare(0);
    f.form.View->SetZoom(TFormOblF::MaxZoom);
    f.Paint();
    QScrollBar* bar = f.form.View->verticalScrollBar();
    int direction = 60;
    for (auto _ : state) {
        if (bar->value() + direction > bar->maximum() || bar->value() + direction < 0)
            direction = -direction;
        bar->setValue(bar->value() + direction);
        f.Paint();
    }
    Report(state, f.form);
}
BENCHMARK(BM_Scroll)->Unit(benchmark::kMillisecond);

// Keeps the console output and the slowest step.
class WorstStep : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            if (name.rfind("BM_OpenPreview", 0) == 0 || name.rfind("BM_WholePage", 0) == 0)
                continue; // opening the window is not a step, nor the comparison
            const double ms = run.GetAdjustedRealTime(); // in the benchmarks' unit, ms
            if (ms > worstMs) {
                worstMs = ms;
                worst = name;
            }
        }
    }
    double worstMs = 0;
    std::string worst;
};

// The first sweep in a fresh process, as a user makes it after the preview
// opened: every zoom in from the smallest to the largest, then out again,
// each step timed once.
// A zoom not seen before draws its texts in sizes the glyph cache does not
// hold yet; the way back finds them cached. `paint` shows the page.
struct Sweep {
    double worstInMs = 0, worstOutMs = 0;
};
Sweep FirstSweep(PreviewFixture& f, double offset, const std::function<void()>& paint) {
    Sweep sweep;
    QElapsedTimer timer;
    auto step = [&](double zoom, double& worst) {
        timer.start();
        f.form.View->SetZoom(zoom + offset);
        paint();
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
        if (qEnvironmentVariableIsSet("PREVIEW_BENCH_STEPS"))
            std::printf("  zoom %.3f: %.1f ms\n", zoom + offset, timer.nsecsElapsed() / 1e6);
    };
    for (double z = TFormOblF::MinZoom; z <= TFormOblF::MaxZoom + 1e-9; z += TFormOblF::ZoomStep)
        step(z, sweep.worstInMs);
    for (double z = TFormOblF::MaxZoom; z >= TFormOblF::MinZoom - 1e-9; z -= TFormOblF::ZoomStep)
        step(z, sweep.worstOutMs);
    return sweep;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        PreviewFixture f;
        f.form.Prepare(0);
        // The window shows the page when it opens (BM_OpenPreview): the
        // sweep's steps start from there.
        f.Paint();
        const Sweep shown = FirstSweep(f, 0, [&] { f.Paint(); });
        // For comparison: the whole page as one image, at zooms between
        // those above, so its text sizes are new as well.
        const Sweep whole = FirstSweep(f, TFormOblF::ZoomStep / 2, [&] {
            benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
        });
        std::printf("first sweep, slowest step in / out: %.1f / %.1f ms painted as the window "
                    "paints; %.1f / %.1f ms rendering the whole page\n",
                    shown.worstInMs, shown.worstOutMs, whole.worstInMs, whole.worstOutMs);
        std::printf("first sweep against the %.0f ms frame: %.2f x (goal <= 1)\n", FrameMs,
                    std::max(shown.worstInMs, shown.worstOutMs) / FrameMs);
    }
    benchmark::Initialize(&argc, argv);
    WorstStep reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!reporter.worst.empty())
        std::printf("slowest step: %s, %.1f ms against the %.0f ms frame: %.2f x (goal <= 1)\n",
                    reporter.worst.c_str(), reporter.worstMs, FrameMs, reporter.worstMs / FrameMs);
    return 0;
}
