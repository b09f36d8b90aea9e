// Which readings a layer's means and statistics are taken over.

#include "SampleDocuments.h"
#include "TestDocument.h"

#include "evaluation/LayerReadings.h"
#include "evaluation/SoilState.h"
#include "evaluation/Verification.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Depths(const std::vector<const TMeasure*>& readings) {
    std::vector<double> depths;
    for (const TMeasure* r : readings)
        depths.push_back(r->Depth);
    return depths;
}

// I_D and I_S set on every reading with blows, as a verification leaves them.
void GiveResults(TProtocol& test) {
    for (TMeasure& reading : test.Measures)
        if (reading.N >= 1) {
            reading.ID = 0.5;
            reading.IS = 0.9;
        }
}

void ExpectDepths(const std::vector<const TMeasure*>& readings, double fromM, double toM,
                  double stepM) {
    const std::vector<double> depths = Depths(readings);
    const int count = static_cast<int>(std::lround((toM - fromM) / stepM)) + 1;
    ASSERT_EQ(static_cast<int>(depths.size()), count);
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(depths[i], fromM + i * stepM, 1e-9) << i;
}

} // namespace

// On the grid the rule is the one the card always had: a DPL layer from
// 1.0 m to 2.0 m takes the readings at 1.1 ... 2.0 m; the one at 1.0 m
// (interval 0.9-1.0 m) belongs to the layer above.
TEST(ReadingsByLayer, OnTheGridTheIntervalsStartingInsideTheLayer) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(3.0).Layer({.start = 0.0}).Layer({.start = 1.0}).Layer({.start = 2.0});
    t.Rows(1, 30, 4);
    GiveResults(*t);
    const auto byLayer = ReadingsByLayer(*t);
    ASSERT_EQ(byLayer.size(), 3u);
    ExpectDepths(byLayer[0], 0.1, 1.0, 0.1);
    ExpectDepths(byLayer[1], 1.1, 2.0, 0.1);
    ExpectDepths(byLayer[2], 2.1, 3.0, 0.1);
}

// A DPL layer whose top lies between grid depths: from 1.05 m the first
// interval starting inside it is 1.1-1.2 m (the reading at 1.2 m); the
// reading at 1.1 m (interval 1.0-1.1 m) starts in the layer above.
TEST(ReadingsByLayer, ALayerTopBetweenGridDepths) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(3.0).Layer({.start = 0.0}).Layer({.start = 1.05}).Layer({.start = 2.0});
    t.Rows(1, 30, 4);
    GiveResults(*t);
    const auto byLayer = ReadingsByLayer(*t);
    ExpectDepths(byLayer[0], 0.1, 1.1, 0.1);
    ExpectDepths(byLayer[1], 1.2, 2.0, 0.1);

    Verify(*t);
    EXPECT_NE(t->Profile.Layer(1)->IDAvg, NoValue);
}

// The DPSH-B sample's gravel layer starts at 7.7 m, off the 20 cm grid:
// its readings are those from 8.0 m down (intervals from 7.8 m), and its
// means are set. The 7.8 m reading (interval 7.6-7.8 m) stays above.
TEST(ReadingsByLayer, TheDpshBSampleGravelFromSevenSeventy) {
    TEngine engine;
    BuildDpshbSample(*engine.Protocol);
    TProtocol& t = *engine.Protocol;
    Verify(t);
    const TGeoProfileItem& gravel = *t.Profile.Layer(2);
    ASSERT_NEAR(gravel.Start, 7.7, 1e-9);
    const auto byLayer = ReadingsByLayer(t);
    ExpectDepths(byLayer[2], 8.0, 14.0, 0.2);
    EXPECT_NEAR(byLayer[1].back()->Depth, 7.8, 1e-9);
    ASSERT_NE(gravel.IDAvg, NoValue);
    double sum = 0;
    for (const TMeasure* r : byLayer[2])
        sum += r->ID;
    EXPECT_NEAR(gravel.IDAvg, sum / byLayer[2].size(), 1e-12);
}

// Each depth once, the first reading in list order; a reading the run does
// not evaluate (off the DPSH-B grid, without blows) or without I_D stays out.
TEST(ReadingsByLayer, FirstReadingPerDepthAndOnlyEvaluatedOnes) {
    auto t = TestDocument::Uncorrected();
    t.Probe(ProbeKind::DPSHB).ProfileEnd(2.0).Layer({.start = 0.0});
    t.Reading(0.4, 5).Reading(0.4, 9).Reading(0.5, 5).Reading(0.6, 5).Reading(0.8, 5);
    GiveResults(*t);
    t->Measures.Get(3)->ID = NoValue; // 0.6 m without I_D
    const auto byLayer = ReadingsByLayer(*t);
    ASSERT_EQ(byLayer[0].size(), 2u);
    EXPECT_EQ(byLayer[0][0], t->Measures.Get(0)); // the first at 0.4 m
    EXPECT_NEAR(byLayer[0][1]->Depth, 0.8, 1e-9);
}
