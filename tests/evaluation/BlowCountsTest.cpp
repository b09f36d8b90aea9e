#include "TestDocument.h"

#include "base/Numbers.h"
#include "evaluation/BlowCounts.h"

#include <gtest/gtest.h>

namespace {

// NKor of a reading with the given blow count at the given depth.
int Corrected(TProtocol& test, double depthM, int blows) {
    TMeasure reading(depthM, blows, NoValue);
    CorrectBlows(test, reading);
    return reading.NKor;
}

} // namespace

TEST(RoundHalfUp, RoundsHalvesUpOnBothSides) {
    const std::pair<double, int> cases[] = {{2.5, 3},  {-2.5, -2}, {2.4999, 2}, {-2.6, -3},
                                            {3.75, 4}, {10.5, 11}, {0.0, 0}};
    for (auto [x, expected] : cases)
        EXPECT_EQ(RoundHalfUp(x), expected) << x;
}

TEST(ReadingStep, TwentyCentimetresForDpshBOnly) {
    auto t = TestDocument::Uncorrected();
    for (int code = 0; code <= 5; ++code) {
        const auto probe = static_cast<ProbeKind>(code);
        t.Probe(probe);
        EXPECT_DOUBLE_EQ(ReadingStep(*t), probe == ProbeKind::DPSHB ? 0.2 : 0.1) << code;
    }
}

TEST(CorrectBlows, RoadAndBridgeBandsInTheTopHalfMetre) {
    auto t = TestDocument::Uncorrected();
    t.CorrectMode(CorrectionMode::Ibpg);
    const struct {
        double depthM;
        int blows;
        int expected;
    } cases[] = {
        {0.0, 3, 18}, {0.1, 3, 18}, {0.2, 3, 9}, {0.3, 3, 6}, {0.4, 3, 5},  {0.5, 3, 4},
        {0.6, 3, 3},  {0.1, 4, 24}, {0.5, 4, 5}, {0.6, 4, 4}, {-0.1, 4, 4}, {5.0, 4, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Corrected(*t, c.depthM, c.blows), c.expected) << c.depthM << " m, N " << c.blows;
}

TEST(CorrectBlows, UserBandsUseTheirOwnCoefficients) {
    auto t = TestDocument::Uncorrected();
    t.CorrectMode(CorrectionMode::User);
    T050Param& user = t->Sheet.UserCorr;
    user.K0_10 = 1.1;
    user.K10_20 = 1.2;
    user.K20_30 = 1.3;
    user.K30_40 = 1.4;
    user.K40_50 = 1.5;
    const int expected[] = {11, 12, 13, 14, 15, 10};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(Corrected(*t, row * 0.1, 10), expected[row - 1]) << row;
}

TEST(CorrectBlows, UserUniformCoefficientAppliesAtEveryDepth) {
    auto t = TestDocument::Uncorrected();
    t.CorrectMode(CorrectionMode::User);
    t->Sheet.UserCorr.UseUniform = true;
    t->Sheet.UserCorr.Uniform = 1.3;
    for (double depthM : {0.1, 0.5, 0.6, 5.0})
        EXPECT_EQ(Corrected(*t, depthM, 10), 13) << depthM;
}

TEST(CorrectBlows, NoCorrectionLeavesTheCountAndNoCountStaysNone) {
    auto t = TestDocument::Uncorrected();
    EXPECT_EQ(Corrected(*t, 0.1, 4), 4);
    t.CorrectMode(CorrectionMode::Ibpg);
    EXPECT_EQ(Corrected(*t, 0.1, -1), -1);
}

TEST(CorrectBlows, WaterBandFromOneMetreAboveToThreeMetresBelow) {
    auto t = TestDocument::Uncorrected();
    t.Water(3.00);
    t->Sheet.WaterCorr = {2.0, 3.0, 4.0, true};
    for (int row = 1; row <= 80; ++row) {
        const double depthM = row * 0.1;
        const int factor = row >= 21 && row <= 30   ? 2
                           : row >= 31 && row <= 50 ? 3
                           : row >= 51 && row <= 60 ? 4
                                                    : 1;
        EXPECT_EQ(Corrected(*t, depthM, 2), 2 * factor) << depthM << " m";
    }
}

TEST(CorrectBlows, WaterCorrectionWorksOnTheTopCorrectedCount) {
    auto t = TestDocument::Uncorrected();
    t.CorrectMode(CorrectionMode::Ibpg).Water(2.5);
    t->Sheet.WaterCorr.Apply = true;
    EXPECT_EQ(Corrected(*t, 2.0, 7), 11); // 7 x 1.5 = 10.5
    t.Water(0.5);
    EXPECT_EQ(Corrected(*t, 0.1, 3), 27); // 3 x 6 = 18, x 1.5
}

TEST(CorrectBlows, WaterOffOrWithoutLevelCorrectsNothing) {
    auto t = TestDocument::Uncorrected();
    t.Water(3.0);
    EXPECT_EQ(Corrected(*t, 2.5, 2), 2);
    t->Sheet.WaterCorr.Apply = true;
    t.Water(NoValue);
    EXPECT_EQ(Corrected(*t, 2.5, 2), 2);
}

TEST(CorrectBlows, WaterLevelTypedWithCommaCountsInWholeCentimetres) {
    // 2,30 m is 230 cm: the reading at 1.3 m lies a full metre above it
    // (outside the band) and the one at 2.3 m at the level itself.
    auto t = TestDocument::Uncorrected();
    t.Water(ParseNumber("2,30").value());
    t->Sheet.WaterCorr = {2.0, 3.0, 3.0, true};
    EXPECT_EQ(Corrected(*t, 1.3, 10), 10);
    EXPECT_EQ(Corrected(*t, 1.4, 10), 20);
    EXPECT_EQ(Corrected(*t, 2.3, 10), 20);
    EXPECT_EQ(Corrected(*t, 2.4, 10), 30);
}

TEST(CorrectAllBlows, RecomputesEveryReading) {
    auto t = TestDocument::Uncorrected();
    t.Reading(0.1, 3).Reading(0.4, 3).Reading(1.0, 3);
    t.CorrectMode(CorrectionMode::Ibpg);
    CorrectAllBlows(*t);
    EXPECT_EQ(t->Measures.Get(0)->NKor, 18);
    EXPECT_EQ(t->Measures.Get(1)->NKor, 5);
    EXPECT_EQ(t->Measures.Get(2)->NKor, 3);
    t.CorrectMode(CorrectionMode::None);
    CorrectAllBlows(*t);
    EXPECT_EQ(t->Measures.Get(0)->NKor, 3);
}
