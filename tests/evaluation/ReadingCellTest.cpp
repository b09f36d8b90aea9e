#include "TestDocument.h"

#include "evaluation/ReadingCell.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SetReadingCell, TypingABlowCountCreatesTheReadingAndClearingRemovesIt) {
    auto t = TestDocument::Uncorrected();
    t.CorrectMode(CorrectionMode::Ibpg);
    SetReadingCell(*t, 5, ColumnBlows, "12");
    ASSERT_EQ(t->Measures.Count(), 1);
    const TMeasure& reading = *t->Measures.Get(0);
    EXPECT_NEAR(reading.Depth, 0.5, 1e-12);
    EXPECT_EQ(reading.N, 12);
    EXPECT_EQ(reading.NKor, 15); // 12 x 1.25
    EXPECT_TRUE(reading.Included);
    EXPECT_EQ(reading.Torque, NoValue);
    EXPECT_EQ(reading.MMax, NoValue);
    SetReadingCell(*t, 5, ColumnBlows, "");
    EXPECT_EQ(t->Measures.Count(), 0);
}

TEST(SetReadingCell, ClearingTheCountOfAReadingWithATorqueKeepsIt) {
    auto t = TestDocument::Uncorrected();
    SetReadingCell(*t, 3, ColumnBlows, "7");
    SetReadingCell(*t, 3, ColumnTorque, "12,5");
    // Junk is refused and the count stays; only an empty text clears it.
    EXPECT_FALSE(SetReadingCell(*t, 3, ColumnBlows, "x"));
    EXPECT_EQ(t->Measures.Get(0)->N, 7);
    EXPECT_TRUE(SetReadingCell(*t, 3, ColumnBlows, ""));
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_EQ(t->Measures.Get(0)->N, -1);
    EXPECT_EQ(t->Measures.Get(0)->NKor, -1);
    EXPECT_DOUBLE_EQ(t->Measures.Get(0)->Torque, 12.5);
}

TEST(SetReadingCell, DecimalFieldsTakeCommaOrPointAndRefuseJunk) {
    auto t = TestDocument::Uncorrected();
    SetReadingCell(*t, 10, ColumnBlows, "4");
    const TMeasure& reading = *t->Measures.Get(0);
    SetReadingCell(*t, 10, ColumnTorque, "1.5");
    EXPECT_DOUBLE_EQ(reading.Torque, 1.5);
    SetReadingCell(*t, 10, ColumnSpeed, "6,25");
    EXPECT_DOUBLE_EQ(reading.Speed, 6.25);
    SetReadingCell(*t, 10, ColumnTimeToShear, " 2,5 ");
    EXPECT_DOUBLE_EQ(reading.TimeToShear, 2.5);
    EXPECT_FALSE(SetReadingCell(*t, 10, ColumnSpeed, "abc"));
    EXPECT_DOUBLE_EQ(reading.Speed, 6.25);
    EXPECT_TRUE(SetReadingCell(*t, 10, ColumnSpeed, ""));
    EXPECT_EQ(reading.Speed, NoValue);
    SetReadingCell(*t, 10, 3, "99"); // a column with no field
    SetReadingCell(*t, 10, 9, "99");
    EXPECT_EQ(reading.N, 4);
    EXPECT_EQ(t->Measures.Count(), 1);
}

TEST(SetReadingCell, AVaneTorqueRerunsTheVerification) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    SetReadingCell(*t, 10, ColumnBlows, "4");
    const TMeasure& reading = *t->Measures.Get(0);
    EXPECT_EQ(reading.TauPeak, NoValue);
    SetReadingCell(*t, 10, ColumnMMax, "10");
    EXPECT_NEAR(reading.TauPeak, 0.0426, 5e-5);
    SetReadingCell(*t, 10, ColumnMRMax, "4");
    EXPECT_NEAR(reading.TauRes, 0.0171, 5e-5);
    EXPECT_NEAR(reading.IR, 2.5, 1e-9);
}

TEST(SetReadingCell, AVaneValueTypedIntoAnEmptyRowStaysUntilCleared) {
    // A vane test may be made at a depth without a blow count: what is typed
    // there stays, and the row goes only when its last measured value does.
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    SetReadingCell(*t, 10, ColumnMMax, "10");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_DOUBLE_EQ(t->Measures.Get(0)->MMax, 10.0);
    EXPECT_EQ(t->Measures.Get(0)->N, -1);
    SetReadingCell(*t, 10, ColumnSpeed, "12");
    SetReadingCell(*t, 10, ColumnMMax, "");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_DOUBLE_EQ(t->Measures.Get(0)->Speed, 12.0);
    SetReadingCell(*t, 10, ColumnSpeed, "");
    EXPECT_EQ(t->Measures.Count(), 0);
}

TEST(SetReadingCell, ClearingTheCountOfAVaneRowKeepsItsTorques) {
    auto t = TestDocument::Uncorrected();
    t.VaneKind(VaneTestKind::FVT);
    SetReadingCell(*t, 10, ColumnBlows, "4");
    SetReadingCell(*t, 10, ColumnMRMax, "4");
    SetReadingCell(*t, 10, ColumnBlows, "");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_DOUBLE_EQ(t->Measures.Get(0)->MRMax, 4.0);
    EXPECT_EQ(t->Measures.Get(0)->NKor, -1);
}

TEST(SetReadingCell, RowsFollowTheProbeGridAndFindTypedDepths) {
    auto t = TestDocument::Uncorrected();
    t.Reading(0.3, 5); // typed, not built as 3 x 0.1
    SetReadingCell(*t, 3, ColumnBlows, "6");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_EQ(t->Measures.Get(0)->N, 6);

    t.Probe(ProbeKind::DPSHB);
    SetReadingCell(*t, 7, ColumnBlows, "9");
    TMeasure* reading = t->FindReading(1.4);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->N, 9);
}

TEST(ReadingRowCount, ThreeHundredRowsOrDownToTheDeepestReading) {
    struct Case {
        ProbeKind probe;
        double depthM; // the deepest reading; 0 = none
        int rows;
    };
    const Case cases[] = {
        {ProbeKind::DPL, 0, ReadingRows},       {ProbeKind::DPL, 12.0, ReadingRows},
        {ProbeKind::DPL, 30.0, ReadingRows},    {ProbeKind::DPL, 35.0, 350},
        {ProbeKind::DPL, 35.05, 351},           {ProbeKind::DPSHB, 35.0, ReadingRows},
        {ProbeKind::DPSHB, 61.0, 305},          {ProbeKind::DPL, 1e300, MaxReadingRows},
        {ProbeKind::DPL, NoValue, ReadingRows}, {ProbeKind::DPL, std::nan(""), ReadingRows},
    };
    for (const Case& c : cases) {
        auto t = TestDocument::Uncorrected();
        t.Probe(c.probe);
        t.Reading(0.1, 3);
        if (c.depthM != 0)
            t.Reading(c.depthM, 5);
        EXPECT_EQ(ReadingRowCount(*t), c.rows) << "probe " << int(c.probe) << " at " << c.depthM;
    }
}

TEST(SetReadingCell, RowsBelowThirtyMetresAreEditableWhenTheTestGoesThere) {
    auto t = TestDocument::Uncorrected();
    t.Reading(35.0, 5);
    SetReadingCell(*t, 350, ColumnBlows, "8");
    SetReadingCell(*t, 320, ColumnBlows, "6");
    ASSERT_EQ(t->Measures.Count(), 2);
    EXPECT_EQ(t->FindReading(35.0)->N, 8);
    EXPECT_EQ(t->FindReading(32.0)->N, 6);
    SetReadingCell(*t, 351, ColumnBlows, "6");
    EXPECT_EQ(t->Measures.Count(), 2);
}

TEST(SetReadingCell, RowsOutsideTheGridAreIgnored) {
    auto t = TestDocument::Uncorrected();
    SetReadingCell(*t, 0, ColumnBlows, "5");
    SetReadingCell(*t, ReadingRows + 1, ColumnBlows, "5");
    EXPECT_EQ(t->Measures.Count(), 0);
    SetReadingCell(*t, ReadingRows, ColumnBlows, "5");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_NEAR(t->Measures.Get(0)->Depth, 30.0, 1e-9);
}

TEST(SetReadingCell, ABlowCountIsAWholeCountOfAtLeastZeroUpToTheImportLimit) {
    struct Case {
        const char* typed;
        BlowCountCheck check;
        int stored; // the count afterwards; the old 7 when refused, -1 when cleared
    };
    const Case cases[] = {
        {"12", BlowCountCheck::Accepted, 12},
        {" 0 ", BlowCountCheck::Accepted, 0},
        {"50", BlowCountCheck::Accepted, 50},
        {"51", BlowCountCheck::Unusual, 51},
        {"1000", BlowCountCheck::Unusual, 1000},
        {"", BlowCountCheck::Empty, -1},
        {"1.5", BlowCountCheck::NotWhole, 7},
        {"2,7", BlowCountCheck::NotWhole, 7},
        {"-3", BlowCountCheck::NotWhole, 7},
        {"+4", BlowCountCheck::NotWhole, 7},
        {"1e2", BlowCountCheck::NotWhole, 7},
        {"abc", BlowCountCheck::NotWhole, 7},
        {"1001", BlowCountCheck::AboveLimit, 7},
        {"99999999999999", BlowCountCheck::AboveLimit, 7},
    };
    for (const Case& c : cases) {
        auto t = TestDocument::Uncorrected();
        t.VaneKind(VaneTestKind::FVT); // a cleared count keeps the row for its torque
        SetReadingCell(*t, 4, ColumnBlows, "7");
        SetReadingCell(*t, 4, ColumnMMax, "3");
        EXPECT_EQ(CheckBlowCount(*t, c.typed), c.check) << c.typed;
        const bool refused =
            c.check == BlowCountCheck::NotWhole || c.check == BlowCountCheck::AboveLimit;
        EXPECT_EQ(SetReadingCell(*t, 4, ColumnBlows, c.typed), !refused) << c.typed;
        ASSERT_EQ(t->Measures.Count(), 1) << c.typed;
        EXPECT_EQ(t->Measures.Get(0)->N, c.stored) << c.typed;
    }
}

TEST(SetReadingCell, ARefusedCountCreatesNoReading) {
    auto t = TestDocument::Uncorrected();
    EXPECT_FALSE(SetReadingCell(*t, 4, ColumnBlows, "1.5"));
    EXPECT_FALSE(SetReadingCell(*t, 4, ColumnTorque, "1,5x"));
    EXPECT_EQ(t->Measures.Count(), 0);
}

TEST(UnusualBlowCount, FiftyPerTenCentimetresScaledToTheStep) {
    auto t = TestDocument::Uncorrected();
    EXPECT_EQ(UnusualBlowCount(*t), 50);
    EXPECT_EQ(CheckBlowCount(*t, "60"), BlowCountCheck::Unusual);
    t.Probe(ProbeKind::DPSHB); // N20
    EXPECT_EQ(UnusualBlowCount(*t), 100);
    EXPECT_EQ(CheckBlowCount(*t, "60"), BlowCountCheck::Accepted);
}
