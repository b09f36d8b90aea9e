// Importing long readings tables: a logger export can hold hundreds of
// thousands of rows, and the import with the corrections, the verification
// and the report must grow no faster than n log n. The rows repeat the
// 0-200 m range at 10 cm steps, as concatenated exports do, and the test has
// a profile of eight layers so that the layer means take part.
#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"
#include "files/TableExchange.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<std::string> Rows(int count) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int cm = 10 + (i % 2000) * 10;
        lines.push_back(std::to_string(cm / 100) + "," + std::to_string(cm % 100 / 10) + "0;" +
                        std::to_string(3 + i % 17));
    }
    return lines;
}

void AddLayers(TProtocol& test) {
    test.Profile.End = 200;
    for (int i = 0; i < 8; ++i) {
        auto layer = std::make_unique<TGeoProfileItem>(i * 25.0, "P", 0x00FFFF);
        layer->SoilType = SoilKind::Sand;
        layer->U = 4;
        test.Profile.AddLayer(std::move(layer));
    }
}

void ImportAndVerify(benchmark::State& state) {
    const std::vector<std::string> lines = Rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TProtocol test;
        AddLayers(test);
        benchmark::DoNotOptimize(ImportTable(test, lines).ok);
        CorrectAllBlows(test);
        benchmark::DoNotOptimize(Verify(test));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ImportAndVerify)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
