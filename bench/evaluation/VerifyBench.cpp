#include "TestDocument.h"

#include "evaluation/BlowCounts.h"
#include "evaluation/ReadingCell.h"
#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "evaluation/Verification.h"

#include <benchmark/benchmark.h>

namespace {

// A full 30 m DPL probing with field vane tests: 300 readings, 8 layers of
// mixed soils, a water level, both top and water corrections, and vane
// torques on every fifth reading.
void FullDplTest(TestDocument& t, EvaluationNorm norm, bool strict) {
    t.Probe(ProbeKind::DPL)
        .Norm(norm)
        .Strict(strict)
        .CorrectMode(CorrectionMode::Ibpg)
        .VaneKind(VaneTestKind::FVT);
    t.Water(4.3).ProfileEnd(30.0);
    t->Sheet.WaterCorr.Apply = true;
    const LayerFields layers[] = {
        {.start = 0.0, .soil = SoilKind::Other, .topsoil = true},
        {.start = 0.4, .soil = SoilKind::Sand, .u = 2.5, .cu = 2.0, .gradingKnown = true},
        {.start = 3.2, .soil = SoilKind::Sand, .u = 4.0, .cu = 2.8, .gradingKnown = true},
        {.start = 6.5,
         .soil = SoilKind::SandGravel,
         .u = 7.0,
         .cu = 8.0,
         .gradingKnown = true,
         .wellGraded = true},
        {.start = 10.0, .soil = SoilKind::Other, .mu = 0.8},
        {.start = 14.7, .soil = SoilKind::Sand, .u = 3.0, .cu = 3.0, .gradingKnown = true},
        {.start = 19.3,
         .soil = SoilKind::SandGravel,
         .u = 6.0,
         .cu = 6.0,
         .gradingKnown = true,
         .wellGraded = true},
        {.start = 24.0, .soil = SoilKind::Sand, .u = 5.0, .cu = 1.8, .gradingKnown = true},
    };
    for (const LayerFields& layer : layers)
        t.Layer(layer);
    for (int row = 1; row <= ReadingRows; ++row) {
        t.Reading(row * ReadingStep(*t), 2 + (row * 7) % 23);
        if (row % 5 == 0) {
            TMeasure& reading = *t->Measures.Get(row - 1);
            reading.MMax = 8 + row % 7;
            reading.MRMax = 3 + row % 4;
        }
    }
}

void BM_VerifyFullDplTest(benchmark::State& state) {
    TestDocument t;
    FullDplTest(t, static_cast<EvaluationNorm>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(Verify(*t));
    state.SetItemsProcessed(state.iterations() * t->Measures.Count());
}

} // namespace

// Simplified PN-B-04452, strict PN-B-04452 (error lines for most readings)
// and simplified ISO.
BENCHMARK(BM_VerifyFullDplTest)
    ->Args({int(EvaluationNorm::PN), 0})
    ->Args({int(EvaluationNorm::PN), 1})
    ->Args({int(EvaluationNorm::ISO), 0})
    ->Unit(benchmark::kMicrosecond);
