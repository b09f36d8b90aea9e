/*
 * Exercises the vane shear evaluation. ShearStrength turns a torque into a strength from the
 * vane's height, its diameter and two multiplying coefficients. LiquidityFromShear maps a strength
 * to a liquidity index. VaneResults fills a reading's peak and residual strengths, their ratio and
 * the liquidity indices, using the vane and wrench that belong to the test's vane kind. The
 * expected numbers are traced by hand from the formula.
 */
#include "TestDocument.h"

#include "evaluation/VaneShear.h"

#include <gtest/gtest.h>

namespace {

// A reading at 2 m with 5 blows, carrying only the peak and residual torques that the vane
// evaluation reads.
TMeasure VaneReading(double mMax, double mrMax) {
    TMeasure reading(2.0, 5, NoValue);
    reading.MMax = mMax;
    reading.MRMax = mrMax;
    return reading;
}

} // namespace

TEST(ShearStrength, TorqueOverTheShearMomentOfTheCylinder) {
    // The arguments are height, diameter, two coefficients and torque, as the 1 + D / 3H comment
    // below shows. An 80 by 40 vane gives 10 / (7/6 · π/2 · 1600 · 80 · 0.001) ≈ 0.0426.
    EXPECT_NEAR(ShearStrength(80, 40, 1, 1, 10), 0.0426, 5e-5);
    EXPECT_NEAR(ShearStrength(80, 40, 1, 1, 10), 10 / (7.0 / 6 * 1.5707963 * 1600 * 80 * 0.001),
                1e-6);
    EXPECT_NEAR(ShearStrength(80, 40, 0.8, 0.88, 10), 0.0426 * 0.8 * 0.88, 5e-5);
    // π/2 · D² · H · (1 + D/3H) equals π · D² · (H/2 + D/6), which for 120 by 60 is π · 3600 · 70.
    EXPECT_NEAR(ShearStrength(120, 60, 1, 1, 10), 10 / (3.14159265 * 3600 * (60 + 10) * 0.001),
                1e-7);
}

TEST(ShearStrength, NoValueForMissingInputsOrAVaneOfNoSize) {
    EXPECT_EQ(ShearStrength(80, 40, 1, 1, NoValue), NoValue);
    EXPECT_EQ(ShearStrength(NoValue, 40, 1, 1, 10), NoValue);
    EXPECT_EQ(ShearStrength(80, NoValue, 1, 1, 10), NoValue);
    EXPECT_EQ(ShearStrength(80, 40, NoValue, 1, 10), NoValue);
    EXPECT_EQ(ShearStrength(80, 40, 1, NoValue, 10), NoValue);
    EXPECT_EQ(ShearStrength(0, 40, 1, 1, 10), NoValue);
    EXPECT_EQ(ShearStrength(80, 0, 1, 1, 10), NoValue);
    EXPECT_EQ(ShearStrength(-40.0 / 3, 40, 1, 1, 10), NoValue); // 1 + D / 3H = 0
    // Zero torque is a valid reading and gives zero strength, unlike a vane of zero size.
    EXPECT_EQ(ShearStrength(80, 40, 1, 1, 0), 0.0);
}

TEST(LiquidityFromShear, NaturalLogarithmClampedAtZero) {
    EXPECT_NEAR(LiquidityFromShear(0.05), 0.417, 5e-4);
    EXPECT_EQ(LiquidityFromShear(0.2), 0.0); // the formula gives -0.081
    EXPECT_EQ(LiquidityFromShear(0), NoValue);
    EXPECT_EQ(LiquidityFromShear(-0.01), NoValue);
    EXPECT_EQ(LiquidityFromShear(NoValue), NoValue);
}

TEST(VaneResults, FieldVaneExample) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    TMeasure reading = VaneReading(10, 4);
    // The residual strength scales with the torque, so 4/10 of 0.0426 is 0.0171. IR is the ratio
    // 2.5, and ILAvg is the mean of 0.475 and 0.805.
    VaneResults(*t, reading, 1.0);
    EXPECT_NEAR(reading.TauPeak, 0.0426, 5e-5);
    EXPECT_NEAR(reading.TauRes, 0.0171, 5e-5);
    EXPECT_NEAR(reading.IR, 2.5, 1e-12);
    EXPECT_NEAR(reading.ILPeak, 0.475, 5e-4);
    EXPECT_NEAR(reading.ILRes, 0.805, 5e-4);
    EXPECT_NEAR(reading.ILAvg, 0.640, 5e-4);
    EXPECT_EQ(reading.Mu, 1.0);
}

TEST(VaneResults, EachKindUsesItsOwnVaneAndWrench) {
    auto t = TestDocument::Uncorrected();
    t->VaneFVT = {2, 60, 120};
    t->WrenchCoefFVT = 0.88;
    t->VaneSLVT = {1, 40, 80};
    t->WrenchCoefSLVT = 1.0;
    TMeasure reading = VaneReading(10, 4);

    // Only the vane and wrench of the selected kind count. The SLVT entry reproduces 0.0426, while
    // the FVT one changes the strengths but not their ratio of 10/4.
    t.VaneKind(VaneTestKind::SLVT);
    VaneResults(*t, reading, 1.0);
    EXPECT_NEAR(reading.TauPeak, 0.0426, 5e-5);

    t.VaneKind(VaneTestKind::FVT);
    VaneResults(*t, reading, 1.0);
    EXPECT_NEAR(reading.TauPeak, ShearStrength(120, 60, 1, 0.88, 10), 1e-15);
    EXPECT_NEAR(reading.IR, 2.5, 1e-12);

    // With no vane kind every result is cleared, yet the coefficient still lands in Mu.
    t.VaneKind(VaneTestKind::None);
    VaneResults(*t, reading, 0.8);
    EXPECT_EQ(reading.TauPeak, NoValue);
    EXPECT_EQ(reading.TauRes, NoValue);
    EXPECT_EQ(reading.IR, NoValue);
    EXPECT_EQ(reading.ILAvg, NoValue);
    EXPECT_EQ(reading.Mu, 0.8);
}

TEST(VaneResults, NoRemouldedStrengthGivesNoIndices) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    for (double mrMax : {0.0, NoValue}) {
        TMeasure reading = VaneReading(10, mrMax);
        // The preset values prove that the indices are overwritten, not merely left alone.
        reading.IR = reading.ILRes = reading.ILPeak = reading.ILAvg = 7;
        VaneResults(*t, reading, 1.0);
        EXPECT_NEAR(reading.TauPeak, 0.0426, 5e-5);
        EXPECT_EQ(reading.TauRes, mrMax == 0 ? 0.0 : NoValue);
        EXPECT_EQ(reading.IR, NoValue);
        EXPECT_EQ(reading.ILRes, NoValue);
        EXPECT_EQ(reading.ILPeak, NoValue);
        EXPECT_EQ(reading.ILAvg, NoValue);
    }
}

TEST(VaneResults, ANegativeTorqueGivesNoLiquidityIndexAndNoMean) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    TMeasure reading = VaneReading(-10, 4);
    VaneResults(*t, reading, 1.0);
    // A negative peak strength still gives the ratio but no liquidity index, and the mean needs
    // both indices.
    EXPECT_NEAR(reading.IR, -2.5, 1e-12);
    EXPECT_EQ(reading.ILPeak, NoValue);
    EXPECT_NEAR(reading.ILRes, 0.805, 5e-4);
    EXPECT_EQ(reading.ILAvg, NoValue);
}
