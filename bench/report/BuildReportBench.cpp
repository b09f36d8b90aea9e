// Composing the report of long tests: the preview rebuilds it on every
// option change, so it has to stay far below a frame's time.

#include "SampleDocuments.h"

#include "evaluation/Verification.h"
#include "pages/Pages.h"
#include "report/Report.h"

#include <benchmark/benchmark.h>

namespace {

void Run(benchmark::State& state, TProtocol& test) {
    Verify(test);
    TVrPages pages;
    for (auto _ : state) {
        BuildReport(test, pages, TextLanguage::Polish());
        benchmark::DoNotOptimize(pages.Count());
    }
    state.counters["pages"] = pages.Count();
    int elements = 0;
    for (int i = 0; i < pages.Count(); ++i)
        elements += pages.Page(i)->Count();
    state.counters["elements"] = elements;
}

void BM_BuildReport_Dpl30m(benchmark::State& state) {
    TProtocol test;
    BuildDplSample(test, 30.0);
    Run(state, test);
}
BENCHMARK(BM_BuildReport_Dpl30m)->Unit(benchmark::kMillisecond);

void BM_BuildReport_Dpshb60m(benchmark::State& state) {
    TProtocol test;
    BuildDpshbSample(test, 60.0);
    Run(state, test);
}
BENCHMARK(BM_BuildReport_Dpshb60m)->Unit(benchmark::kMillisecond);

// 200,000 readings: the 0-200 m range at 10 cm steps, a hundred times over
// (concatenated logger exports). The work must grow with n log n at most.
void BM_BuildReport_Rows(benchmark::State& state) {
    TProtocol test;
    BuildDplSample(test, 1.0);
    test.Measures.Clear();
    for (int64_t i = 0; i < state.range(0); ++i)
        test.AddReading(0.1 * double(1 + i % 2000), 3 + int(i % 17), NoValue);
    Run(state, test);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildReport_Rows)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
