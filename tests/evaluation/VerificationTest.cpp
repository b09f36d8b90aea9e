/*
 * Exercises Verify, which evaluates a test's readings against its norm and profile and writes the
 * outcome into the test itself: density index, soil state, corrected count, inclusion flag, vane
 * results, MaxDepth, sheet orientation and the Errors text. Errors gets one CR LF-ended line per
 * failing reading or out-of-range depth, or NoErrors when nothing failed; some failures leave it
 * empty. Verify recomputes from the current setup on each call, so a test may change the fixture
 * and call it again. Its result reports a complete evaluation; a failing strict condition, a
 * missing coefficient or probe type, or no readings make it false.
 */
#include "TestDocument.h"

#include "base/Numbers.h"
#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "evaluation/Verification.h"
#include "model/Engine.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// These are the expected message texts, compared verbatim; NoErrors is what Verify writes when it
// finds nothing.
constexpr const char* NoErrors = "Brak błędów.";
constexpr const char* PnNotSand =
    "Profil gruntowy musi obejmować piasek aby zachować zgodność z normą PN";
constexpr const char* UMissing = "Brak określenia parametru U dla profilu gruntowego";
constexpr const char* PnUTooSmall =
    "Parametr U dla profilu gruntowego musi być większy niż 3 aby zachować zgodność z normą PN";
constexpr const char* IbpgNotSand =
    "Profil gruntowy musi obejmować piasek aby zachować zgodność z normą";
constexpr const char* IbpgUTooLarge =
    "Parametr U dla profilu gruntowego musi być mniejszy lub równy 3 aby zachować zgodność z "
    "normą";

// A DPL test with one sand layer of the given U over 0-5 m and readings of
// 10 blows every 10 cm down to 2 m.
void SandTest(TestDocument& t, EvaluationNorm norm, bool strict, double u) {
    // The readings at 0.1 to 2.0 m all lie inside the one layer, so each of them meets the same
    // norm condition.
    t.Norm(norm).Strict(strict).ProfileEnd(5.0).Layer(
        {.start = 0.0, .soil = SoilKind::Sand, .u = u});
    t.Rows(1, 20, 10);
}

std::string Lines(int fromRow, int toRow, const char* message) {
    // This builds the expected Errors text: one CR LF-ended line per grid row, with the depth
    // printed to two decimals. For example, row 3 gives "0.30 m : " followed by the message.
    std::string text;
    for (int row = fromRow; row <= toRow; ++row)
        text += FormatFixedPoint(row * 0.1, 3, 2) + " m : " + message + "\r\n";
    return text;
}

} // namespace

TEST(Verify, ATestWithoutReadingsIsIncomplete) {
    auto t = TestDocument::Uncorrected();
    t->MaxDepth = 4;
    t->Errors = "old";
    // Without readings Verify returns false, and it also resets the previous run's Errors and
    // MaxDepth.
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, "");
    EXPECT_EQ(t->MaxDepth, 0.0);
}

TEST(Verify, SimplifiedPnEvaluatesEveryReading) {
    auto t = TestDocument::Uncorrected();
    // U = 2 would fail the strict PN condition, but in non-strict mode every reading is still
    // evaluated, and 10 blows give ID 0.5.
    SandTest(t, EvaluationNorm::PN, false, 2.0);
    EXPECT_TRUE(Verify(*t));
    EXPECT_EQ(t->Errors, NoErrors);
    for (const TMeasure& reading : t->Measures) {
        EXPECT_NEAR(reading.ID, 0.5, 1e-12) << reading.Depth;
        EXPECT_NEAR(reading.IS, 0.9392, 5e-5);
        EXPECT_EQ(reading.State, "śr.zagęszczony");
    }
    EXPECT_NEAR(t->Profile.Layer(0)->IDAvg, 0.5, 1e-12);
    // MaxDepth is the deepest reading, 20 · 0.1 m.
    EXPECT_NEAR(t->MaxDepth, 2.0, 1e-12);
}

TEST(Verify, StrictPnWritesOneLinePerFailingReading) {
    auto t = TestDocument::Uncorrected();
    // This is the same setup made strict. Each of the 20 readings fails U > 3 and gets its own
    // line in depth order, and none keeps a result.
    SandTest(t, EvaluationNorm::PN, true, 2.0);
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors.substr(0, 9), "0.10 m : ");
    EXPECT_EQ(t->Errors, Lines(1, 20, PnUTooSmall));
    for (const TMeasure& reading : t->Measures) {
        EXPECT_EQ(reading.ID, NoValue);
        EXPECT_EQ(reading.IS, NoValue);
        EXPECT_EQ(reading.State, "");
    }
    EXPECT_EQ(t->Profile.Layer(0)->IDAvg, NoValue);
}

TEST(Verify, StrictConditionsReportTheFirstFailure) {
    // PN wants sand with U above 3, so 3.0 fails; IBPG wants sand with U at most 3, so 3.01 fails.
    // A missing U has its own message. The sand check comes first: sand-gravel with U = 2 breaks
    // both PN conditions but reports only the not-sand line.
    const struct {
        EvaluationNorm norm;
        LayerFields layer;
        const char* message; // nullptr: conforms
    } cases[] = {
        {EvaluationNorm::PN, {.soil = SoilKind::Sand, .u = 3.5}, nullptr},
        {EvaluationNorm::PN, {.soil = SoilKind::Sand, .u = 3.0}, PnUTooSmall},
        {EvaluationNorm::PN, {.soil = SoilKind::Sand}, UMissing},
        {EvaluationNorm::PN, {.soil = SoilKind::SandGravel, .u = 2.0}, PnNotSand},
        {EvaluationNorm::PN, {.soil = SoilKind::None}, PnNotSand},
        {EvaluationNorm::IBPG, {.soil = SoilKind::Sand, .u = 3.0}, nullptr},
        {EvaluationNorm::IBPG, {.soil = SoilKind::Sand, .u = 3.01}, IbpgUTooLarge},
        {EvaluationNorm::IBPG, {.soil = SoilKind::Sand}, UMissing},
        {EvaluationNorm::IBPG, {.soil = SoilKind::Other, .u = 2.0}, IbpgNotSand},
    };
    for (const auto& c : cases) {
        auto t = TestDocument::Uncorrected();
        t.Norm(c.norm).Strict().ProfileEnd(5.0).Layer(c.layer).Rows(1, 3, 10);
        const bool complete = Verify(*t);
        if (c.message) {
            EXPECT_FALSE(complete);
            EXPECT_EQ(t->Errors, Lines(1, 3, c.message)) << c.message;
        } else {
            EXPECT_TRUE(complete);
            EXPECT_EQ(t->Errors, NoErrors);
        }
    }
}

TEST(Verify, StrictReadingBelowTheProfileIsNotInSand) {
    auto t = TestDocument::Uncorrected();
    // The readings at 0.1 and 0.2 m still lie in the sand layer, which reaches down to the profile
    // end, and they pass IBPG with U = 2.
    t.Norm(EvaluationNorm::IBPG)
        .Strict()
        .ProfileEnd(0.2)
        .Layer({.start = 0.0, .soil = SoilKind::Sand, .u = 2.0});
    t.Rows(1, 4, 10);
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, Lines(3, 4, IbpgNotSand)); // 0.2-0.3 and 0.3-0.4 m lie below 0.2 m
    EXPECT_NEAR(t->Measures.Get(0)->ID, 0.5, 1e-12);
}

TEST(Verify, ErrorLinesFollowTheReadingListOrderAndWidenWithDepth) {
    auto t = TestDocument::Uncorrected();
    t.Strict().ProfileEnd(50).Layer({.soil = SoilKind::Other});
    // The lines follow insertion order, 12.3 m before 0.5 m, and the depth text is not padded to a
    // common width.
    t.Reading(12.3, 4).Reading(0.5, 4);
    Verify(*t);
    EXPECT_EQ(t->Errors,
              std::string("12.30 m : ") + PnNotSand + "\r\n0.50 m : " + PnNotSand + "\r\n");
}

TEST(Verify, StrictIsoWithSiltGivesNoIndexAndNoLines) {
    auto t = TestDocument::Uncorrected();
    t.Norm(EvaluationNorm::ISO)
        .Strict()
        .ProfileEnd(5.0)
        .Layer({.soil = SoilKind::Other})
        .Rows(1, 10, 10);
    // Strict ISO with a non-sand layer fails without writing a line.
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, "");
    for (const TMeasure& reading : t->Measures)
        EXPECT_EQ(reading.ID, NoValue);

    t.Strict(false);
    EXPECT_TRUE(Verify(*t)); // the fallback
    // Non-strict ISO gives the silt layer ID 0.41 at 10 blows.
    EXPECT_NEAR(t->Measures.Get(0)->ID, 0.41, 1e-12);
}

TEST(Verify, IsoUsesTheWaterPositionOfTheReadingsLayer) {
    auto t = TestDocument::Uncorrected();
    t.Norm(EvaluationNorm::ISO).Strict().Water(2.0).ProfileEnd(5.0);
    t.Layer({.start = 0.0, .soil = SoilKind::Sand, .cu = 2.5, .gradingKnown = true});
    t.Layer({.start = 2.0, .soil = SoilKind::Sand, .cu = 2.5, .gradingKnown = true});
    // Both layers have the same soil and both readings the same blow count, so only the water
    // position separates the results 0.41 and 0.44.
    t.Reading(2.0, 10).Reading(2.1, 10);
    EXPECT_TRUE(Verify(*t));
    EXPECT_NEAR(t->FindReading(2.0)->ID, 0.41, 1e-12); // upper layer, above water
    EXPECT_NEAR(t->FindReading(2.1)->ID, 0.44, 1e-12); // lower layer, top at the water level
}

TEST(Verify, ProbeTypeNoneUnderPnLeavesEveryReadingWithoutIndex) {
    auto t = TestDocument::Uncorrected();
    SandTest(t, EvaluationNorm::PN, false, 4.0);
    // Without a probe type PN cannot turn blows into an index, so Verify returns false, yet it
    // writes no line.
    t.Probe(ProbeKind::None);
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, "");
    for (const TMeasure& reading : t->Measures)
        EXPECT_EQ(reading.ID, NoValue);
}

TEST(Verify, DpshBSkipsReadingsOffItsGrid) {
    auto t = TestDocument::Uncorrected();
    t.Probe(ProbeKind::DPSHB).ProfileEnd(5.0).Layer({.soil = SoilKind::Sand, .u = 4});
    // The preset ID 0.123 marks the readings Verify leaves alone. Only depths on the 20 cm grid
    // are recomputed, to 0.637; the rest keep the preset.
    for (int cm = 10; cm <= 200; cm += 10)
        t->AddReading(cm / 100.0, 10, NoValue)->ID = 0.123;
    EXPECT_TRUE(Verify(*t));
    for (const TMeasure& reading : t->Measures) {
        const bool onGrid = RoundHalfUp(reading.Depth * 100) % 20 == 0;
        EXPECT_NEAR(reading.ID, onGrid ? 0.441 + 0.196 : 0.123, 1e-12) << reading.Depth;
    }
    EXPECT_NEAR(t->MaxDepth, 2.0, 1e-12);
}

TEST(Verify, RecomputesCorrectedCounts) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(5.0).Layer({.soil = SoilKind::Sand, .u = 4}).Rows(1, 10, 3);
    // The correction mode is changed after the readings were added, so Verify itself must
    // recompute NKor. At 0.1 m the 3 blows become 18 and ID is taken from them; at 1.0 m they stay
    // 3.
    t.CorrectMode(CorrectionMode::Ibpg);
    EXPECT_TRUE(Verify(*t));
    EXPECT_EQ(t->FindReading(0.1)->NKor, 18);
    EXPECT_NEAR(t->FindReading(0.1)->ID, 0.429 * std::log10(18.0) + 0.071, 1e-12);
    EXPECT_EQ(t->FindReading(1.0)->NKor, 3);
}

TEST(Verify, TopsoilReadingsLeaveThePresentationButKeepTheirIndex) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(5.0)
        .Layer({.start = 0.0, .topsoil = true})
        .Layer({.start = 0.3, .soil = SoilKind::Sand});
    t.Rows(1, 5, 10);
    // Readings without blows keep the Included flag they had: the false one stays false and the
    // true one stays true.
    TMeasure* noBlows = t->AddReading(0.7, 0, 2.0);
    noBlows->Included = false;
    TMeasure* noBlowsIncluded = t->AddReading(0.8, -1, 2.0);
    EXPECT_TRUE(Verify(*t));
    // The topsoil layer spans 0-0.3 m, so the readings at 0.1 to 0.3 m are taken out of the
    // presentation while still getting ID 0.5.
    const bool expected[] = {false, false, false, true, true};
    for (int row = 1; row <= 5; ++row) {
        const TMeasure& reading = *t->FindReading(row * 0.1);
        EXPECT_EQ(reading.Included, expected[row - 1]) << reading.Depth;
        EXPECT_NEAR(reading.ID, 0.5, 1e-12);
    }
    EXPECT_FALSE(noBlows->Included);
    EXPECT_TRUE(noBlowsIncluded->Included);
    EXPECT_EQ(noBlows->ID, NoValue); // not evaluated: no density index
    EXPECT_NEAR(t->Profile.Layer(0)->IDAvg, 0.5, 1e-12);

    // Once the layer is no longer topsoil its readings take part again.
    t->FindReading(0.1)->N = 10;
    t->Profile.Layer(0)->Gleba = false;
    Verify(*t);
    EXPECT_TRUE(t->FindReading(0.1)->Included);
}

// Readings with fewer than one blow are skipped by the evaluation and carry
// no density index, whatever an import or an earlier run left in them.
TEST(Verify, ReadingsWithoutBlowsLoseStaleDensityResults) {
    auto t = TestDocument::Uncorrected();
    t.ProfileEnd(5.0).Layer({.soil = SoilKind::Sand, .u = 4}).Rows(1, 5, 10);
    struct Case {
        double depth;
        int n;
        int nkor;
    };
    // For readings without blows NKor is overwritten with the raw count, so a stale 7 becomes 0 or
    // -1.
    const Case cases[] = {{0.6, 0, 0}, {0.7, -1, -1}};
    for (const Case& k : cases) {
        TMeasure* m = t->AddReading(k.depth, k.n, 2.0);
        m->NKor = 7;
        m->ID = 0.61;
        m->IS = 0.97;
        m->State = "zagęszczony";
    }
    EXPECT_TRUE(Verify(*t));
    for (const Case& k : cases) {
        const TMeasure& m = *t->FindReading(k.depth);
        EXPECT_EQ(m.ID, NoValue) << k.depth;
        EXPECT_EQ(m.IS, NoValue) << k.depth;
        EXPECT_EQ(m.State, "") << k.depth;
        EXPECT_EQ(m.NKor, k.nkor) << k.depth;
    }
    // The ordinary readings of the same run are still evaluated.
    EXPECT_NE(t->FindReading(0.5)->ID, NoValue);
}

TEST(Verify, MaxDepthCountsReadingsWithBlowsOnly) {
    auto t = TestDocument::Uncorrected();
    // The 3.0 and 4.0 m readings, with 0 and -1 blows, do not raise MaxDepth above the 2.0 m of
    // the grid rows.
    t.Rows(1, 20, 5).Reading(3.0, 0).Reading(4.0, -1);
    Verify(*t);
    EXPECT_NEAR(t->MaxDepth, 2.0, 1e-12);
}

TEST(Verify, PortraitOnlyWithoutVaneTests) {
    auto t = TestDocument::Uncorrected();
    t.Rows(1, 2, 5);
    Verify(*t);
    // Verify also sets the sheet orientation: Portrait stays true with no vane kind and is cleared
    // once a vane kind is set.
    EXPECT_TRUE(t->Sheet.Portrait);
    t.VaneKind(VaneTestKind::SLVT);
    Verify(*t);
    EXPECT_FALSE(t->Sheet.Portrait);
}

TEST(Verify, VaneResultsUseTheLayerCoefficient) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT).ProfileEnd(5.0).Layer({.start = 0.0, .mu = 0.8});
    // The first layer carries coefficient 0.8 down to 2.0 m. The reading at 2.5 m falls into the
    // second layer, which has the default 1.0.
    t.Layer({.start = 2.0}).Reading(1.0, 5).Reading(2.5, 5).Reading(4.0, -1);
    for (TMeasure& reading : t->Measures) {
        reading.MMax = 10;
        reading.MRMax = 4;
    }
    Verify(*t);
    EXPECT_NEAR(t->FindReading(1.0)->TauPeak, 0.0426 * 0.8, 5e-5);
    EXPECT_EQ(t->FindReading(1.0)->Mu, 0.8);
    EXPECT_NEAR(t->FindReading(2.5)->TauPeak, 0.0426, 5e-5);
    EXPECT_NEAR(t->FindReading(2.5)->IR, 2.5, 1e-12);
    EXPECT_EQ(t->FindReading(4.0)->TauPeak, NoValue); // no blows: not evaluated
}

TEST(Verify, UserFormulaWithoutCoefficientsIsIncompleteWithoutLines) {
    auto t = TestDocument::Uncorrected();
    // The user norm needs both ParA and ParB; with ParB missing, Verify fails without writing a
    // line.
    t.Norm(EvaluationNorm::User).Strict().Rows(1, 5, 10);
    t->Sheet.ParA = 0.5;
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, "");
    t->Sheet.ParB = 0.1;
    EXPECT_TRUE(Verify(*t));
    EXPECT_EQ(t->Errors, NoErrors);
    // The expected 0.6 matches ParA · log10(10) + ParB = 0.5 + 0.1.
    EXPECT_NEAR(t->FindReading(0.3)->ID, 0.6, 1e-12);
}

TEST(Verify, TheEngineVerifiesItsTest) {
    TEngine engine;
    // The test is built directly on the engine's own protocol, without the fixture. A sand layer
    // without U still gives ID 0.5 at 10 blows here.
    TProtocol& test = *engine.Protocol;
    test.Profile.End = 5;
    test.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "Ps", 0))->SoilType =
        SoilKind::Sand;
    test.AddReading(1.0, 10, NoValue);
    EXPECT_TRUE(Verify(*engine.Protocol));
    EXPECT_EQ(test.Errors, NoErrors);
    EXPECT_NEAR(test.Measures.Get(0)->ID, 0.5, 1e-12);
}

TEST(Verify, ImpossibleDepthsAndCountsAreErrorsAndNeverSizeTheReport) {
    // Depths outside 0-200 m and counts above 1000 each give one error line. Such a reading is
    // neither evaluated nor included, and MaxDepth stays at the 0.2 m of the valid rows.
    struct {
        double depthM;
        int blows;
        std::string line;
    } cases[] = {
        {-5.0, 3, "-5.00 m : Głębokość odczytu poza zakresem 0 - 200 m\r\n"},
        {250.0, 3, "250.00 m : Głębokość odczytu poza zakresem 0 - 200 m\r\n"},
        {1e17, 3,
         FormatFixedPoint(1e17, 3, 2) + " m : Głębokość odczytu poza zakresem 0 - 200 m\r\n"},
        {0.3, 2147483647, "0.30 m : Liczba uderzeń większa niż 1000\r\n"},
    };
    for (const auto& c : cases) {
        auto t = TestDocument::Uncorrected();
        t.Rows(1, 2, 5).Reading(c.depthM, c.blows);
        EXPECT_FALSE(Verify(*t)) << c.depthM;
        EXPECT_EQ(t->Errors, c.line) << c.depthM;
        EXPECT_NEAR(t->MaxDepth, 0.2, 1e-12) << c.depthM;
        EXPECT_EQ(t->FindReading(c.depthM)->ID, NoValue) << c.depthM;
        EXPECT_EQ(t->FindReading(c.depthM)->Included, false) << c.depthM;
    }
}

TEST(Verify, ProfileDepthsOutsideTheRangeAreErrors) {
    auto t = TestDocument::Uncorrected();
    // The layer top at 0 m is valid. The expected lines run in the order layer tops, profile end,
    // then Water1 and Water2.
    t.Rows(1, 2, 5).ProfileEnd(300.0).Water(-1.0).Layer({.start = 0.0}).Layer({.start = 201.0});
    t->Profile.Water2 = 1e308;
    EXPECT_FALSE(Verify(*t));
    EXPECT_EQ(t->Errors, "201.00 m : Strop warstwy poza zakresem 0 - 200 m\r\n"
                         "300.00 m : Koniec profilu poza zakresem 0 - 200 m\r\n"
                         "-1.00 m : Poziom wody poza zakresem 0 - 200 m\r\n" +
                             FormatFixedPoint(1e308, 3, 2) +
                             " m : Poziom wody poza zakresem 0 - 200 m\r\n");
}
