#include "evaluation/DynamicResistance.h"

#include "TestDocument.h"
#include "evaluation/BlowCounts.h"

#include <gtest/gtest.h>

namespace {

// The check of the formulas: DPL (M 10 kg, h 0.5 m, A 10 cm^2), N10 = 10, so
// e = 0.01 m: r_d = 10 x 9.81 x 0.5 / (0.001 x 0.01) = 4 905 000 Pa; with
// M' = 15 kg, q_d = 10 / (10 + 15) x 4.905 = 1.962 MPa.
TEST(DynamicResistance, TheCheckValues) {
    ProbeEquipment dpl = *StandardEquipment(ProbeKind::DPL);
    dpl.AnvilMassKg = 15.0; // M' = 15 kg whatever the depth:
    dpl.RodMassKgPerM = 0.0;
    const DynamicResistance r = PointResistance(dpl, 0.1, 10, 2.0);
    EXPECT_NEAR(r.RdMPa, 4.905, 1e-12);
    EXPECT_NEAR(r.QdMPa, 1.962, 1e-12);
}

// One reading per probe type with the standard's table 1 figures (anvil and
// rods at their maxima, 1 m of rod above ground), worked by hand:
struct ProbeCase {
    ProbeKind probe;
    double depthM;
    int blows;
    double rdMPa;
    double qdMPa;
};
// clang-format off
const ProbeCase ProbeCases[] = {
    // DPL 10 kg, 0.5 m, 10 cm^2; N10 10 at 2.0 m: e 0.01 m, r_d 49.05 J / 1e-5 m^3 = 4.905;
    // M' = 6 + 3 x (2 + 1) = 15 kg, q_d = 10/25 x 4.905 = 1.962.
    {ProbeKind::DPL,   2.0, 10, 4.905,       1.962},
    // DPM 30 kg, 0.5 m, 15 cm^2; N10 6 at 3.0 m: e 0.1/6 m, r_d 147.15 / 2.5e-5 = 5.886;
    // M' = 18 + 6 x 4 = 42 kg, q_d = 30/72 x 5.886 = 2.4525.
    {ProbeKind::DPM,   3.0, 6,  5.886,       2.4525},
    // DPH 50 kg, 0.5 m, 15 cm^2; N10 4 at 1.0 m: e 0.025 m, r_d 245.25 / 3.75e-5 = 6.54;
    // M' = 18 + 6 x 2 = 30 kg, q_d = 50/80 x 6.54 = 4.0875.
    {ProbeKind::DPH,   1.0, 4,  6.54,        4.0875},
    // DPSH-A 63.5 kg, 0.5 m, 16 cm^2; N10 5 at 4.0 m: e 0.02 m, r_d 311.4675 / 3.2e-5
    // = 9.733359375; M' = 18 + 6 x 5 = 48 kg, q_d = 63.5/111.5 x r_d = 5.543214.
    {ProbeKind::DPSHA, 4.0, 5,  9.733359375, 5.5432136},
    // DPSH-B 63.5 kg, 0.75 m, 20 cm^2; N20 10 at 2.0 m: e 0.2/10 = 0.02 m, r_d 467.20125 /
    // 4e-5 = 11.68003125; M' = 30 + 8 x 3 = 54 kg, q_d = 63.5/117.5 x r_d = 6.312187.
    {ProbeKind::DPSHB, 2.0, 10, 11.68003125, 6.3121871},
};
// clang-format on

TEST(DynamicResistance, OneReadingOfEveryProbeType) {
    const ProbeEquipmentSet standard;
    for (const ProbeCase& c : ProbeCases) {
        TestDocument sheet = TestDocument::Uncorrected();
        sheet.Probe(c.probe).Reading(c.depthM, c.blows);
        const DynamicResistance r = ReadingResistance(*sheet, *sheet.LastReading(), standard);
        EXPECT_NEAR(r.RdMPa, c.rdMPa, 1e-9) << ProbeShortName(c.probe);
        EXPECT_NEAR(r.QdMPa, c.qdMPa, 1e-6) << ProbeShortName(c.probe);
    }
}

TEST(DynamicResistance, TheMeasuredCountNotTheCorrectedOne) {
    // IBPG multiplies N by 6 in the top 10 cm; r_d keeps the real
    // penetration per blow: N10 2 at 0.1 m gives e 0.05 m, r_d 0.981 MPa.
    TestDocument sheet;
    sheet.CorrectMode(CorrectionMode::Ibpg).Reading(0.1, 2);
    TMeasure& reading = *sheet.LastReading();
    CorrectBlows(*sheet, reading);
    ASSERT_EQ(reading.NKor, 12);
    EXPECT_NEAR(ReadingResistance(*sheet, reading, {}).RdMPa, 0.981, 1e-12);
}

TEST(DynamicResistance, TheUsersFiguresChangeOnlyQd) {
    ProbeEquipmentSet rig;
    // A 4 kg anvil, 2.5 kg/m rods, 0.5 m above ground: at 2.0 m
    // M' = 4 + 2.5 x 2.5 = 10.25 kg, q_d = 10 / 20.25 x 4.905 = 2.422222 MPa.
    ASSERT_TRUE(rig.SetFigures(ProbeKind::DPL, {4.0, 2.5, 0.5}));
    TestDocument sheet = TestDocument::Uncorrected();
    sheet.Reading(2.0, 10);
    const DynamicResistance r = ReadingResistance(*sheet, *sheet.LastReading(), rig);
    EXPECT_NEAR(r.RdMPa, 4.905, 1e-12);
    EXPECT_NEAR(r.QdMPa, 10.0 / 20.25 * 4.905, 1e-12);
}

TEST(DynamicResistance, ReadingsWithoutAnIncrementCountHaveNone) {
    const ProbeEquipmentSet standard;
    struct Case {
        const char* what;
        ProbeKind probe;
        double depthM;
        int blows;
    };
    const Case cases[] = {
        {"no count", ProbeKind::DPL, 1.0, -1},
        {"no blows", ProbeKind::DPL, 1.0, 0},
        {"no probe type", ProbeKind::None, 1.0, 10},
        {"DPSH-B off its 20 cm grid", ProbeKind::DPSHB, 0.3, 10},
        {"depth beyond any probing", ProbeKind::DPL, 250.0, 10},
        {"count beyond any probing", ProbeKind::DPL, 1.0, 5000},
    };
    for (const Case& c : cases) {
        TestDocument sheet = TestDocument::Uncorrected();
        sheet.Probe(c.probe).Reading(c.depthM, c.blows);
        const DynamicResistance r = ReadingResistance(*sheet, *sheet.LastReading(), standard);
        EXPECT_EQ(r.RdMPa, NoValue) << c.what;
        EXPECT_EQ(r.QdMPa, NoValue) << c.what;
    }
}

TEST(ProbeEquipmentSet, RefusesFiguresOutOfRangeAndKeepsTheOldOnes) {
    ProbeEquipmentSet set;
    EXPECT_TRUE(set.IsStandard());
    ASSERT_TRUE(set.SetFigures(ProbeKind::DPH, {20.0, 6.5, 0.8}));
    EXPECT_FALSE(set.IsStandard());
    for (const RigFigures& bad :
         {RigFigures{-1.0, 6.0, 1.0}, RigFigures{300.0, 6.0, 1.0}, RigFigures{18.0, NoValue, 1.0},
          RigFigures{18.0, 6.0, std::nan("")}, RigFigures{18.0, 6.0, 25.0}})
        EXPECT_FALSE(set.SetFigures(ProbeKind::DPH, bad));
    EXPECT_FALSE(set.SetFigures(ProbeKind::None, {1.0, 1.0, 1.0}));
    EXPECT_EQ(set.Figures(ProbeKind::DPH), (RigFigures{20.0, 6.5, 0.8}));
    // Hammer, fall and cone stay the standard's.
    EXPECT_EQ(set.For(ProbeKind::DPH)->HammerMassKg, 50.0);
    EXPECT_EQ(set.Figures(ProbeKind::DPM), (RigFigures{18.0, 6.0, 1.0}));
}

} // namespace
