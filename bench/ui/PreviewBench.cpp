// The report preview has to answer within one 16 ms frame: opening it on a
// 30 m probing (verification, composing the report, the first page at zoom
// 4) and every zoom step (the active page rendered again at the new zoom).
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

#include <benchmark/benchmark.h>

namespace {

struct PreviewFixture {
    PreviewFixture() {
        BuildDplSample(*engine.Protocol, 30.0);
        Verify(*engine.Protocol);
        form.resize(1280, 800);
    }
    TEngine engine;
    TFormOblF form{engine};
};

void Report(benchmark::State& state, TFormOblF& form) {
    const QImage& image = form.View->PageImage();
    state.counters["pages"] = form.ReportPages().Count();
    state.counters["image_MB"] = double(image.sizeInBytes()) / (1024.0 * 1024.0);
}

// What F5 costs before the window appears: verify, compose, render page 1.
void BM_OpenPreview_Dpl30m(benchmark::State& state) {
    PreviewFixture f;
    for (auto _ : state) {
        Verify(*f.engine.Protocol);
        f.form.Prepare(0);
        benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
    }
    Report(state, f.form);
}
BENCHMARK(BM_OpenPreview_Dpl30m)->Unit(benchmark::kMillisecond);

// One zoom step to the zoom given in quarters of a pixel per millimetre
// (6 = 1.5 ... 26 = 6.5): the first page rendered at that zoom.
void BM_ZoomStep(benchmark::State& state) {
    PreviewFixture f;
    f.form.Prepare(0);
    const double zoom = double(state.range(0)) * 0.25;
    for (auto _ : state) {
        f.form.View->SetZoom(zoom);
        benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
    }
    Report(state, f.form);
}
BENCHMARK(BM_ZoomStep)->Arg(6)->Arg(12)->Arg(16)->Arg(20)->Arg(26)->Unit(benchmark::kMillisecond);

// Another page chosen in the page list.
void BM_PageChange(benchmark::State& state) {
    PreviewFixture f;
    f.form.Prepare(0);
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % f.form.ReportPages().Count();
        f.form.Pages->setCurrentRow(row);
        benchmark::DoNotOptimize(f.form.View->PageImage().constBits());
    }
    Report(state, f.form);
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
