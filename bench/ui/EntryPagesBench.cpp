// What the data-entry pages cost the window: its creation (no page is built
// before the window shows; showing it builds "Metoda"), building all seven
// pages, as they are when the user has visited each, and filling them all,
// as every refresh of the window does (activation, save, section 3, a
// language switch).
#include "ui/entry/EntryPages.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString ProgramDir() {
    static QTemporaryDir dir;
    QDir(dir.path()).mkpath("Dane");
    return dir.path();
}

std::unique_ptr<TMainF> NewWindow() {
    return std::make_unique<TMainF>(ProgramDir(), QStringList());
}

void BM_CreateMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = NewWindow();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset(); // saving the history lists and settings is not measured
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

void BM_BuildAllEntryPages(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = NewWindow();
        state.ResumeTiming();
        window->EntryPages().BuildAll();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAllEntryPages)->Unit(benchmark::kMillisecond);

void BM_ShowTestOnAllEntryPages(benchmark::State& state) {
    auto window = NewWindow();
    window->EntryPages().BuildAll();
    for (auto _ : state)
        window->ShowTest();
}
BENCHMARK(BM_ShowTestOnAllEntryPages)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The window writes its settings file to the working directory.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
