// Save and load of a full 30 m test (300 readings, vane data on every fifth,
// 8 layers): in memory, and through a file in the temporary directory (the
// save there includes the fsync of the atomic write).
#include "SampleDocuments.h"
#include "TempDir.h"
#include "files/TestFile.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TEngine> FullTest() {
    auto engine = std::make_unique<TEngine>();
    FillEveryField(*engine, 30.0, 8);
    return engine;
}

void EncodeFullTest(benchmark::State& state) {
    auto engine = FullTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeTest(*engine));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(EncodeTest(*engine).size()));
}
BENCHMARK(EncodeFullTest);

void DecodeFullTest(benchmark::State& state) {
    auto source = FullTest();
    const std::string image = EncodeTest(*source);
    TEngine engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeTest(engine, image));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}
BENCHMARK(DecodeFullTest);

// A damaged file whose profile ends millions of metres down (argument 1)
// against the same 3 m test with the profile ending at its last reading
// (argument 0): the layer means walk the readings, not the thickness, so the
// two take about the same time.
void DecodeProfileFarBelowTheGrid(benchmark::State& state) {
    TEngine source;
    FillEveryField(source, 3.0, 2);
    source.Protocol->Profile.End = state.range(0) ? 2.2e7 : 3.0;
    const std::string image = EncodeTest(source);
    TEngine engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeTest(engine, image));
}
BENCHMARK(DecodeProfileFarBelowTheGrid)->Arg(0)->Arg(1);

void SaveFullTest(benchmark::State& state) {
    auto engine = FullTest();
    TempDir dir;
    const std::string path = dir.Path("full.sdn");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveTest(*engine, path));
}
BENCHMARK(SaveFullTest)->Unit(benchmark::kMicrosecond);

void LoadFullTest(benchmark::State& state) {
    auto source = FullTest();
    TempDir dir;
    const std::string path = dir.Path("full.sdn");
    SaveTest(*source, path);
    TEngine engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadTest(engine, path));
}
BENCHMARK(LoadFullTest)->Unit(benchmark::kMicrosecond);

} // namespace
