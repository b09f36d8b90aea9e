#include "TestSheet.h"

#include "evaluation/ReadingCell.h"

#include <gtest/gtest.h>

TEST(SetReadingCell, TypingABlowCountCreatesTheReadingAndClearingRemovesIt) {
    TestSheet t;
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
    TestSheet t;
    SetReadingCell(*t, 3, ColumnBlows, "7");
    SetReadingCell(*t, 3, ColumnTorque, "12,5");
    SetReadingCell(*t, 3, ColumnBlows, "x");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_EQ(t->Measures.Get(0)->N, -1);
    EXPECT_EQ(t->Measures.Get(0)->NKor, -1);
    EXPECT_DOUBLE_EQ(t->Measures.Get(0)->Torque, 12.5);
}

TEST(SetReadingCell, DecimalFieldsTakeCommaOrPointAndJunkAsNoValue) {
    TestSheet t;
    SetReadingCell(*t, 10, ColumnBlows, "4");
    const TMeasure& reading = *t->Measures.Get(0);
    SetReadingCell(*t, 10, ColumnTorque, "1.5");
    EXPECT_DOUBLE_EQ(reading.Torque, 1.5);
    SetReadingCell(*t, 10, ColumnSpeed, "6,25");
    EXPECT_DOUBLE_EQ(reading.Speed, 6.25);
    SetReadingCell(*t, 10, ColumnTimeToShear, " 2,5 ");
    EXPECT_DOUBLE_EQ(reading.TimeToShear, 2.5);
    SetReadingCell(*t, 10, ColumnSpeed, "abc");
    EXPECT_EQ(reading.Speed, NoValue);
    SetReadingCell(*t, 10, 3, "99"); // a column with no field
    SetReadingCell(*t, 10, 9, "99");
    EXPECT_EQ(reading.N, 4);
    EXPECT_EQ(t->Measures.Count(), 1);
}

TEST(SetReadingCell, AVaneTorqueRerunsTheVerification) {
    TestSheet t;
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

TEST(SetReadingCell, VaneTorquesAloneDoNotKeepARow) {
    TestSheet t;
    t.VaneKind(VaneTestKind::FVT);
    SetReadingCell(*t, 10, ColumnMMax, "10");
    EXPECT_EQ(t->Measures.Count(), 0);
}

TEST(SetReadingCell, RowsFollowTheProbeGridAndFindTypedDepths) {
    TestSheet t;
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

TEST(SetReadingCell, RowsOutsideTheGridAreIgnored) {
    TestSheet t;
    SetReadingCell(*t, 0, ColumnBlows, "5");
    SetReadingCell(*t, ReadingRows + 1, ColumnBlows, "5");
    EXPECT_EQ(t->Measures.Count(), 0);
    SetReadingCell(*t, ReadingRows, ColumnBlows, "5");
    ASSERT_EQ(t->Measures.Count(), 1);
    EXPECT_NEAR(t->Measures.Get(0)->Depth, 30.0, 1e-9);
}
