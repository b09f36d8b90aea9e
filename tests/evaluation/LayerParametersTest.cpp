// Layer statistics, Student's t and the soil parameters of EN 1997-2,
// Annex G, against values worked out by hand.

#include "TestDocument.h"

#include "evaluation/LayerParameters.h"
#include "evaluation/LayerStatistics.h"
#include "evaluation/StudentT.h"
#include "evaluation/Verification.h"

#include <gtest/gtest.h>

#include <cmath>

// One-sided 95 % quantiles t(0.95, n - 1) for n = 3 ... 30, as printed in
// the usual tables of Student's t (to three decimals).
TEST(StudentT, OneSidedNinetyFivePercentQuantilesMatchTheTable) {
    const double table[] = {2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812, 1.796,
                            1.782, 1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725, 1.721,
                            1.717, 1.714, 1.711, 1.708, 1.706, 1.703, 1.701, 1.699};
    for (int n = 3; n <= 30; ++n)
        EXPECT_NEAR(StudentTQuantile(0.95, n - 1), table[n - 3], 0.0005) << "n = " << n;
    EXPECT_NEAR(StudentTQuantile(0.95, 1), 6.314, 0.0005);
    EXPECT_NEAR(StudentTQuantile(0.95, 120), 1.658, 0.0005);
    EXPECT_NEAR(StudentTQuantile(0.975, 10), 2.228, 0.0005);
}

// 0, 1, 2 and 3 values: what is defined at each count.
TEST(LayerStatistics, WhatEachCountDefines) {
    const SampleStatistics none = Statistics({}, true);
    EXPECT_EQ(none.Mean, NoValue);
    EXPECT_EQ(none.Min, NoValue);
    EXPECT_EQ(none.StdDev, NoValue);

    const SampleStatistics one = Statistics({7}, true);
    EXPECT_EQ(one.Mean, 7);
    EXPECT_EQ(one.Min, 7);
    EXPECT_EQ(one.Max, 7);
    EXPECT_EQ(one.StdDev, NoValue);
    EXPECT_EQ(one.Cv, NoValue);
    EXPECT_EQ(one.Characteristic, NoValue);

    const SampleStatistics two = Statistics({4, 8}, true);
    EXPECT_EQ(two.Mean, 6);
    EXPECT_NEAR(two.StdDev, std::sqrt(8.0), 1e-12); // ((2^2 + 2^2) / 1)
    EXPECT_NEAR(two.Cv, std::sqrt(8.0) / 6, 1e-12);
    EXPECT_EQ(two.Characteristic, NoValue); // fewer than three

    // 4, 6, 8: mean 6, s = 2, X_k = 6 - 2.920 * 2 / sqrt(3) = 2.6283
    const SampleStatistics three = Statistics({8, 4, 6}, true);
    EXPECT_EQ(three.Min, 4);
    EXPECT_EQ(three.Max, 8);
    EXPECT_NEAR(three.StdDev, 2.0, 1e-12);
    EXPECT_NEAR(three.Cv, 1.0 / 3, 1e-12);
    EXPECT_NEAR(three.Characteristic, 6 - 2.919986 * 2 / std::sqrt(3.0), 1e-5);
    EXPECT_EQ(Statistics({8, 4, 6}, false).Characteristic, NoValue);

    EXPECT_EQ(Statistics({0, 0, 0}, true).Cv, NoValue); // mean 0
}

// The statistics of a verified layer: the field count, the corrected count
// and I_D of its readings.
TEST(LayerStatistics, OfAVerifiedLayer) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(1.0).Layer({.start = 0.0, .soil = SoilKind::Sand, .u = 4});
    t.Reading(0.1, 10).Reading(0.2, 10).Reading(0.3, 100);
    Verify(*t);
    const auto params = EvaluateLayerParameters(*t, {});
    ASSERT_EQ(params.size(), 1u);
    const LayerStatistics& s = params[0].Stats;
    EXPECT_EQ(s.Count, 3);
    EXPECT_EQ(s.Blows.Mean, 40);
    EXPECT_EQ(s.Corrected.Max, 100);
    // PN-B-04452, DPL: I_D = 0.429 lg N + 0.071: 0.5, 0.5, 0.929
    EXPECT_NEAR(s.DensityIdx.Mean, (0.5 + 0.5 + 0.929) / 3, 1e-9);
    EXPECT_NEAR(s.DensityIdx.Max, 0.929, 1e-9);
    EXPECT_NEAR(s.Compaction.Min, 0.818 / (0.958 - 0.174 * 0.5), 1e-9);
    EXPECT_EQ(s.Compaction.Characteristic, NoValue);
    EXPECT_NE(s.DensityIdx.Characteristic, NoValue);
}

// Table G.1 band by band, the boundaries 0.35 and 0.65 in the medium band.
TEST(ShearingResistanceAngle, TableG1BandsAndBoundaries) {
    struct Case {
        double id;
        double poor, well;
    };
    const Case cases[] = {
        {0.10, NoValue, NoValue}, {0.1499, NoValue, NoValue}, {0.15, 30.0, 30.0},
        {0.3499, 30.0, 30.0},     {0.35, 32.5, 34.0},         {0.50, 32.5, 34.0},
        {0.65, 32.5, 34.0},       {0.6501, 35.0, 38.0},       {0.90, 35.0, 38.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShearingResistanceAngle(c.id, Grading::Poor), c.poor) << c.id;
        EXPECT_EQ(ShearingResistanceAngle(c.id, Grading::Well), c.well) << c.id;
        EXPECT_EQ(ShearingResistanceAngle(c.id, Grading::Unknown), NoValue) << c.id;
    }
    EXPECT_EQ(ShearingResistanceAngle(NoValue, Grading::Poor), NoValue);
}

// C_U tells the grading when it is entered (6 and 15 are well graded),
// otherwise the answer to "Grunt dobrze uziarniony".
TEST(LayerGrading, FromCuOrTheAnswer) {
    struct Case {
        double cu;
        bool known, well;
        Grading expected;
    };
    const Case cases[] = {
        {5.99, false, false, Grading::Poor},      {6.0, false, false, Grading::Well},
        {15.0, true, false, Grading::Well},       {15.01, true, true, Grading::Unknown},
        {NoValue, true, true, Grading::Well},     {NoValue, true, false, Grading::Poor},
        {NoValue, false, true, Grading::Unknown},
    };
    for (const Case& c : cases) {
        TGeoProfileItem layer(0, "P", 0);
        layer.CU = c.cu;
        layer.GradingKnown = c.known;
        layer.WellGraded = c.well;
        EXPECT_EQ(LayerGrading(layer), c.expected) << c.cu << " " << c.known << c.well;
    }
}

// Table G.2 and G.3 (1) worked by hand.
TEST(OedometerModulus, WorkedValues) {
    // DPL, poorly graded sand, N10 = 10: w1 = 214 lg 10 + 71 = 285.
    EXPECT_NEAR(StiffnessCoefficient(ProbeKind::DPL, StiffnessSoil::Sand, 10), 285, 1e-9);
    // DPH, sand, N10 = 5: 249 * 0.69897 + 161 = 335.04.
    EXPECT_NEAR(StiffnessCoefficient(ProbeKind::DPH, StiffnessSoil::Sand, 5), 335.0435, 1e-3);
    // DPL, clay, N10 = 10: 4 * 10 + 30 = 70; DPH: 6 * 10 + 50 = 110.
    EXPECT_NEAR(StiffnessCoefficient(ProbeKind::DPL, StiffnessSoil::LowPlasticClay, 10), 70, 1e-9);
    EXPECT_NEAR(StiffnessCoefficient(ProbeKind::DPH, StiffnessSoil::LowPlasticClay, 10), 110, 1e-9);
    EXPECT_EQ(StiffnessCoefficient(ProbeKind::DPM, StiffnessSoil::Sand, 10), NoValue);
    EXPECT_EQ(StiffnessCoefficient(ProbeKind::DPSHB, StiffnessSoil::LowPlasticClay, 10), NoValue);

    // w1 285, w2 0.5, sigma'_v 27 kPa: 285 * 100 * sqrt(0.27) = 14 809 kPa.
    EXPECT_NEAR(OedometerModulusMPa(285, 0.5, 27, 0), 14.8090, 1e-4);
    // With 100 kPa added: sqrt((27 + 50) / 100) = 0.877496 -> 25.0086 MPa.
    EXPECT_NEAR(OedometerModulusMPa(285, 0.5, 27, 100), 25.0086, 1e-4);
    // w1 110, w2 0.6, 50 kPa: 110 * 100 * 0.5^0.6 = 7 257 kPa.
    EXPECT_NEAR(OedometerModulusMPa(110, 0.6, 50, 0), 7.2573, 1e-4);
}

TEST(EffectiveStress, UnitWeightLessWaterBelowTheLevel) {
    TGeoProfile profile;
    EXPECT_NEAR(EffectiveStressKPa(profile, 1.5, 18), 27.0, 1e-9);
    profile.Water1 = 1.0;
    EXPECT_NEAR(EffectiveStressKPa(profile, 0.5, 18), 9.0, 1e-9);
    EXPECT_NEAR(EffectiveStressKPa(profile, 3.0, 18), 54.0 - 9.81 * 2, 1e-9);
}

// A whole layer: DPL sand C_U 2.5 from 1.0 to 2.0 m above water, every
// corrected count 10 (I_D by EN 1997-2 G.1 above water: 0.15 + 0.26 = 0.41):
// phi' 32.5 (poorly graded, medium dense), w1 285 at 1.5 m, 27 kPa.
TEST(EvaluateLayerParameters, ASandLayerInsideEveryRange) {
    auto t = TestDocument::Uncorrected();
    t.Norm(EvaluationNorm::ISO).ProfileEnd(3.0).Water(2.5);
    t.Layer({.start = 0.0, .soil = SoilKind::Other});
    t.Layer({.start = 1.0, .soil = SoilKind::Sand, .cu = 2.5, .gradingKnown = true});
    t.Layer({.start = 2.0, .soil = SoilKind::Sand, .cu = 2.5, .gradingKnown = true});
    t.Rows(1, 30, 10);
    Verify(*t);
    const auto params = EvaluateLayerParameters(*t, {.UnitWeightKNm3 = 18, .AddedStressKPa = 100});
    ASSERT_EQ(params.size(), 3u);

    EXPECT_EQ(params[0].Phi.Mean, NoValue); // not coarse
    EXPECT_EQ(params[0].Oedometer.ValueMPa, NoValue);

    const LayerParameters& sand = params[1];
    EXPECT_NEAR(sand.Stats.DensityIdx.Mean, 0.41, 1e-9);
    EXPECT_EQ(sand.Phi.Grade, Grading::Poor);
    EXPECT_EQ(sand.Phi.Mean, 32.5);
    EXPECT_EQ(sand.Phi.Characteristic, 32.5); // no scatter: X_k = mean
    EXPECT_TRUE(sand.Phi.Valid);
    EXPECT_NEAR(sand.Oedometer.EffectiveStressKPa, 27, 1e-9);
    EXPECT_NEAR(sand.Oedometer.ValueMPa, 14.8090, 1e-4);
    EXPECT_NEAR(sand.Oedometer.LoadedMPa, 25.0086, 1e-4);
    EXPECT_TRUE(sand.Oedometer.Valid);

    // The layer from 2.0 m lies below the water at 2.5 m? Its top is above,
    // so G.2's rows hold; its mid-depth stress has the water taken off.
    const LayerParameters& deeper = params[2];
    EXPECT_NEAR(deeper.Oedometer.EffectiveStressKPa, 18 * 2.5, 1e-9);
}

// Outside the annex: counts outside 3...50, a probe or soil table G.2 does
// not know, a layer below the water - the values stand, marked.
TEST(EvaluateLayerParameters, MarksWhatLiesOutsideTheAnnex) {
    auto t = TestDocument::Uncorrected();
    t.Norm(EvaluationNorm::ISO).ProfileEnd(2.0).Water(1.0);
    t.Layer({.start = 0.0, .soil = SoilKind::Sand, .cu = 2.0, .gradingKnown = true});
    t.Layer({.start = 1.0,
             .soil = SoilKind::SandGravel,
             .cu = 7,
             .gradingKnown = true,
             .wellGraded = true});
    t.Rows(1, 9, 60).Rows(10, 10, 40).Rows(11, 20, 5);
    Verify(*t);
    const auto params = EvaluateLayerParameters(*t, {});

    const LayerParameters& top = params[0];
    EXPECT_NE(top.Phi.Mean, NoValue);
    EXPECT_FALSE(top.Phi.Valid);
    EXPECT_TRUE(top.Phi.Remarks & RemarkBlowsOutsideDensityRange);
    EXPECT_TRUE(top.Oedometer.Remarks & RemarkBlowsOutsideStiffnessRange); // mean 58
    EXPECT_NE(top.Oedometer.ValueMPa, NoValue);
    EXPECT_FALSE(top.Oedometer.Valid);

    const LayerParameters& gravel = params[1];
    EXPECT_EQ(gravel.Phi.Grade, Grading::Well);
    EXPECT_TRUE(gravel.Oedometer.Remarks & RemarkSoilNotCovered);
    EXPECT_TRUE(gravel.Oedometer.Remarks & RemarkBelowWater);
    EXPECT_FALSE(gravel.Oedometer.Valid);

    t.Probe(ProbeKind::DPM);
    Verify(*t);
    const auto dpm = EvaluateLayerParameters(*t, {});
    EXPECT_EQ(dpm[0].Oedometer.ValueMPa, NoValue);
    EXPECT_TRUE(dpm[0].Oedometer.Remarks & RemarkProbeNotCovered);
}
