/*
 * Checks the probing card by recording it through the fixture's Card helper, reading its drawing
 * ops back with the PageProbe filters, and asserting texts, colours and positions in millimetres.
 * Each test first changes Protocol (sheet options, probe type, profile layers, water levels,
 * readings) and then calls Card. The expected positions follow 30 mm per metre below Top, so a
 * depth of 1.4 m on a card starting at 0 is Top + 42 and a 5 m card ends at Top + 150. Tests that
 * change Protocol between Card calls expect each call to record the card again from the new data.
 */
#include "CardFixture.h"

#include "base/Version.h"

#include <cmath>

namespace {

class ProbingCardTest : public CardFixture {};

TEST_F(ProbingCardTest, DefaultPortraitCaptionsAndPageNumber) {
    // The test expects the page text "Strona 2 / 3" from these arguments, so the last two set the
    // page number and the page count. The card covers 0 to 5 m.
    const auto ops = Card(0, 5, 2, 3);
    EXPECT_TRUE(HasText(ops, "Ilość uderzeń*")); // D = 45: no "co 10cm" part
    EXPECT_TRUE(HasText(ops, "N10*")); // the corrected counts, marked as the note explains
    EXPECT_TRUE(HasText(ops, "I_D"));
    EXPECT_TRUE(HasText(ops, "W.z."));
    const auto number = TextsEqual(ops, "Strona 2 / 3");
    ASSERT_EQ(number.size(), 1u);
    // The page number and the identification line share X 186, so both are right-aligned on the
    // same edge.
    EXPECT_DOUBLE_EQ(number[0].X1, 186);
    EXPECT_DOUBLE_EQ(number[0].Y1, 278);
    EXPECT_EQ(number[0].Justify, jtBottom | jtRight);
    // The identification line: right-justified at PW - 2 below the card.
    const auto id = Where(Texts(ops), [](const ProbeOp& o) {
        // An rfind at position 0 is a prefix test, so any text after the version still matches.
        return o.Text.rfind(std::string("Ardelven Quistra v. ") + ProgramVersion, 0) == 0;
    });
    ASSERT_EQ(id.size(), 1u);
    EXPECT_DOUBLE_EQ(id[0].X1, 186);
    // Top + 150 is the bottom of the 5 m card; the line stands 7 mm below it.
    EXPECT_DOUBLE_EQ(id[0].Y1, Top + 150 + 7);
    EXPECT_DOUBLE_EQ(id[0].FontHeight, 2.5);
}

TEST_F(ProbingCardTest, LandscapePageNumberStandsAboveTheFrameClearOfTheNotes) {
    Protocol.Sheet.SetVaneKind(VaneTestKind::FVT);
    Protocol.Sheet.Portrait = false;
    const auto number = TextsEqual(Card(), "Strona 1 / 1");
    ASSERT_EQ(number.size(), 1u);
    // Top right of the 297 x 210 paper, right-aligned with the frame's right
    // edge, its baseline 2 mm above the frame of a header (5 mm below the
    // origin) and 14 mm from the paper's top edge.
    EXPECT_DOUBLE_EQ(number[0].X1, 276);
    EXPECT_DOUBLE_EQ(number[0].Y1, 3);
    EXPECT_EQ(number[0].Justify, JustifyFlags(jtBottom | jtRight));
}

TEST_F(ProbingCardTest, LongBlowCaptionWhenTheDiagramIsWide) {
    // With the profile, the I_D chart and the I_S column all off, the diagram has room for the
    // long caption. The test expects that caption in full when there is no correction.
    Protocol.Sheet.PrintProfile = Protocol.Sheet.PrintIdChart = Protocol.Sheet.PrintIsIndex = false;
    Protocol.Sheet.CorrectMode = CorrectionMode::None;
    EXPECT_TRUE(HasText(Card(), "Ilość uderzeń co 10cm poł. sondy"));
}

TEST_F(ProbingCardTest, WideIsColumnCarriesTheLongCaption) {
    // With only the I_D chart off, the I_S column carries its caption on two lines, and its short
    // form "W.z." is not drawn.
    Protocol.Sheet.PrintIdChart = false;
    const auto ops = Card();
    EXPECT_TRUE(HasText(ops, "Wskaźnik"));
    EXPECT_TRUE(HasText(ops, "zagęszczenia I_S"));
    EXPECT_FALSE(HasText(ops, "W.z."));
}

TEST_F(ProbingCardTest, DpshbRowsAreSixMillimetres) {
    Protocol.SetProbeType(ProbeKind::DPSHB);
    // Ten readings, one every 0.2 m from 0.2 to 2.0 m, with blow counts 11 to 20.
    for (int r = 1; r <= 10; ++r)
        Reading(r * 0.2, 10 + r);
    const auto ops = Card(0, 2);
    EXPECT_TRUE(HasText(ops, "N20*"));
    EXPECT_FALSE(HasText(ops, "N10*"));
    // Depth labels every 0,2 m: 10 rows in 2 metres, each twice.
    EXPECT_EQ(TextsEqual(ops, "0,2").size(), 2u);
    EXPECT_EQ(TextsEqual(ops, "0,3").size(), 0u);
    const auto at = TextsEqual(ops, "1,4");
    ASSERT_EQ(at.size(), 2u);
    // The reading at 1.4 m gives 1.4 × 30 = 42 mm below the card's top.
    EXPECT_DOUBLE_EQ(at[0].Y1, Top + 30 + 12);
    // Bars 6 mm high, the step line's verticals too; I_D points 3 mm above the row line.
    const auto bars = Where(OpsOfKind(ops, TVrPE_FillRect::KindCode),
                            [](const ProbeOp& o) { return o.BrushColor == VrRgb(120, 100, 60); });
    ASSERT_EQ(bars.size(), 10u);
    for (const ProbeOp& b : bars)
        EXPECT_DOUBLE_EQ(b.Y2 - b.Y1, 6);
    const auto moves = OpsOfKind(ops, TVrPE_MoveTo::KindCode);
    ASSERT_FALSE(moves.empty());
    EXPECT_DOUBLE_EQ(moves.back().Y1, Top + 6 - 3); // the I_D line starts in the first row's middle
}

TEST_F(ProbingCardTest, MetreLabelsOfAPageStartingAtSixMetres) {
    // A card from 6 to 12 m. Each metre label sits 0.5 mm above its metre line; for example, "7 m"
    // is at Top + 29.5.
    const auto ops = Card(6, 6);
    for (int m = 7; m <= 12; ++m) {
        const auto label = TextsEqual(ops, std::to_string(m) + " m");
        ASSERT_EQ(label.size(), 1u) << m;
        EXPECT_DOUBLE_EQ(label[0].Y1, Top + 30 * (m - 6) - 0.5);
        EXPECT_DOUBLE_EQ(label[0].X1, 46);
        EXPECT_DOUBLE_EQ(label[0].FontHeight, 5.5);
    }
    // The depth at the page's top edge gets no metre label.
    EXPECT_FALSE(HasText(ops, "6 m"));
    // The first visited row is 6,1; 6,0 belongs to the page above, 12,0 to this one.
    EXPECT_FALSE(HasText(ops, "6,0"));
    EXPECT_EQ(TextsEqual(ops, "12,0").size(), 2u);
}

TEST_F(ProbingCardTest, ProfileCaptionSplitsWhenWaterIsNearTheTop) {
    // 5.3 m on a page starting at 5 m is only 9 mm below the top, close enough that the caption
    // splits.
    Protocol.Profile.Water1 = 5.3;
    Protocol.Profile.Water2 = 9.0;
    auto ops = Card(5, 6);
    EXPECT_TRUE(HasText(ops, "litolog."));
    EXPECT_TRUE(HasText(ops, "Poz."));
    EXPECT_FALSE(HasText(ops, "litologiczny"));

    // At 5.5 m (15 mm below the top) the full caption returns, and the level word is drawn in
    // blue.
    Protocol.Profile.Water1 = 5.5;
    ops = Card(5, 6);
    EXPECT_TRUE(HasText(ops, "litologiczny"));
    const auto level = TextsEqual(ops, "poziom");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].FontColor, VrRgb(0, 0, 255));

    // Water1 is unchanged from the check before, so this result depends on Water2 alone.
    Protocol.Profile.Water2 = NoValue; // an absent level does not lie below
    EXPECT_TRUE(HasText(Card(5, 6), "litolog."));
}

TEST_F(ProbingCardTest, BlowCountAboveSixtyIsClampedButPrinted) {
    // A single reading of 75 blows in the row from 0.2 to 0.3 m.
    Reading(0.3, 75);
    const auto ops = Card();
    const auto bars = Where(OpsOfKind(ops, TVrPE_FillRect::KindCode),
                            [](const ProbeOp& o) { return o.BrushColor == VrRgb(120, 100, 60); });
    ASSERT_EQ(bars.size(), 1u);
    // The bar stops at X 94 although 75 is past the scale.
    EXPECT_DOUBLE_EQ(bars[0].X2, 94); // the diagram's right edge
    // The row from 0.2 to 0.3 m spans Top + 6 to Top + 9.
    EXPECT_DOUBLE_EQ(bars[0].Y1, Top + 6);
    EXPECT_DOUBLE_EQ(bars[0].Y2, Top + 9);
    const auto count = TextsEqual(ops, "75");
    ASSERT_EQ(count.size(), 1u);
    // The real count of 75 is still printed, in blue with font width 3, 0.6 mm below the row's
    // bottom.
    EXPECT_EQ(count[0].FontColor, VrRgb(0, 0, 255));
    EXPECT_DOUBLE_EQ(count[0].FontWidth, 3.0);
    EXPECT_DOUBLE_EQ(count[0].Y1, Top + 9 + 0.6);
    const auto steps = Where(OpsOfKind(ops, TVrPE_LineTo::KindCode),
                             [](const ProbeOp& o) { return o.PenColor == VrRgb(255, 0, 0); });
    ASSERT_FALSE(steps.empty());
    // The red step line is clamped to the same right edge, X 94, as the bar.
    EXPECT_DOUBLE_EQ(steps[0].X1, 94);
}

TEST_F(ProbingCardTest, CohesiveLayerSkipsDensityButKeepsVaneValues) {
    Protocol.Sheet.SetVaneKind(VaneTestKind::FVT);
    Protocol.Sheet.Portrait = false;
    // One cohesive layer from depth 0, marked for the vane test, so the density results of its
    // readings must not print.
    AddLayer(0, "G[pz]", SoilCategory::Cohesive)->ForVane = true;
    Protocol.Profile.End = 5;
    Protocol.Profile.Normalize();
    // The third and fourth values, 0.41 and 0.93, are the numbers the test then expects to be
    // absent from the card.
    TMeasure* m = Reading(0.5, 8, 0.41, 0.93);
    m->TauRes = 0.031;
    m->TauPeak = 0.072;
    m->IR = 2.32;
    const auto ops = Card(0, 3);
    EXPECT_FALSE(HasText(ops, "0,41"));
    EXPECT_FALSE(HasText(ops, "0,93"));
    EXPECT_LE(OpsOfKind(ops, TVrPE_MoveTo::KindCode).size(), 1u); // no I_D point
    // Vane values print with a decimal comma: τ in a violet-blue and IR in green.
    const auto tau = TextsEqual(ops, "0,031");
    ASSERT_EQ(tau.size(), 1u);
    EXPECT_EQ(tau[0].FontColor, VrRgb(120, 100, 255));
    const auto ir = TextsEqual(ops, "2,32");
    ASSERT_EQ(ir.size(), 1u);
    EXPECT_EQ(ir[0].FontColor, VrRgb(0, 128, 0));
}

TEST_F(ProbingCardTest, MissingResultsAreMarkedRed) {
    // A reading at 0.4 m with both results set to NoValue and an empty text.
    Reading(0.4, 3, NoValue, NoValue, "");
    const auto ops = Card();
    // The missing I_D and I_S in the reading's own row, in red; the
    // explanation in the notes below the card.
    const auto dash = TextsEqual(ops, "-,--");
    ASSERT_EQ(dash.size(), 2u);
    for (const ProbeOp& d : dash) {
        EXPECT_EQ(d.FontColor, VrRgb(255, 0, 0));
        // A baseline at Top + 12 is the bottom of the row for 0.4 m.
        EXPECT_DOUBLE_EQ(d.Y1, Top + 12);
    }
    EXPECT_DOUBLE_EQ(dash[0].X1, 124);
    EXPECT_DOUBLE_EQ(dash[1].X1, 161); // the I_S column's centre
    const auto notes = Where(Texts(ops), [](const ProbeOp& o) {
        return o.Text.find("błąd obliczeń!") != std::string::npos;
    });
    ASSERT_EQ(notes.size(), 1u);
    // The note must start with the dash marker that it explains.
    EXPECT_EQ(notes[0].Text.rfind("-,-- błąd obliczeń!", 0), 0u);
    // The note lies below the card's bottom edge at Top + 150.
    EXPECT_GT(notes[0].Y1, Top + 150);
}

TEST_F(ProbingCardTest, IdLineBreaksAtAMissingValue) {
    Reading(0.1, 5, 0.30);
    Reading(0.2, 6, 0.35);
    // The missing value at 0.3 m should split the I_D line into two runs.
    Reading(0.3, 6, NoValue, NoValue, "");
    Reading(0.4, 7, 0.40);
    const auto ops = Card();
    const auto moves = Where(OpsOfKind(ops, TVrPE_MoveTo::KindCode),
                             [](const ProbeOp& o) { return o.X1 > 126 && o.X1 < 156; });
    ASSERT_EQ(moves.size(), 2u);
    // I_D 0.30 maps to 9 mm past the column edge at 126, and 0.40 maps to 12 mm. Both points are
    // 0.2 mm to the left of that.
    EXPECT_NEAR(moves[0].X1, 126 + 9 - 0.2, 1e-9);
    EXPECT_NEAR(moves[1].X1, 126 + 12 - 0.2, 1e-9);
    // The run restarts at the middle of the 0.4 m row: Top + 12 − 1.5.
    EXPECT_DOUBLE_EQ(moves[1].Y1, Top + 12 - 1.5);
}

TEST_F(ProbingCardTest, LayerOverTwoPagesIsClippedToEach) {
    AddLayer(0, "P[d]");
    // The second layer starts at 3.5 m and the profile ends at 9 m, so this layer runs past the
    // first page's 5 m bottom.
    AddLayer(3.5, "P[s]");
    Protocol.Profile.End = 9;
    Protocol.Profile.Normalize();
    auto colourFills = [](const std::vector<ProbeOp>& ops) {
        return Where(OpsOfKind(ops, TVrPE_FillRect::KindCode),
                     [](const ProbeOp& o) { return o.BrushColor == 0xC0FFFF && o.X1 == 8; });
    };
    const auto upper = colourFills(Card(0, 5));
    ASSERT_EQ(upper.size(), 2u);
    // The layer start at 3.5 m gives 3.5 × 30 = 105 mm.
    EXPECT_DOUBLE_EQ(upper[1].Y1, Top + 105);
    EXPECT_DOUBLE_EQ(upper[1].Y2, Top + 150); // cut at the card's bottom
    const auto lower = colourFills(Card(5, 6));
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_DOUBLE_EQ(lower[0].Y1, Top);
    // On the page from 5 to 9 m, the rest of the layer is 4 m, or 120 mm.
    EXPECT_DOUBLE_EQ(lower[0].Y2, Top + 120);
    // The layer name "P[s]" is expected as a formatted text that flattens to "P_s".
    EXPECT_TRUE(HasText(Card(5, 6), "P_s"));
}

// A mark above the line would reach into the captions: just below the page
// top it hangs below the line, with the value under it.
TEST_F(ProbingCardTest, WaterJustBelowThePageTopHangsItsMark) {
    Protocol.Profile.Water1 = 5.05;
    auto ops = Card(5, 6);
    const auto value = TextsEqual(ops, "5,05");
    ASSERT_EQ(value.size(), 1u);
    // 5.05 m on a page starting at 5 m lies 1.5 mm below the top. The value sits 0.3 mm below the
    // tip of the mark, which is 2.8 mm long.
    EXPECT_DOUBLE_EQ(value[0].Y1, Top + 1.5 + 2.8 + 0.3);
    const auto hanging = OpsOfKind(ops, TVrPE_PolyLine::KindCode);
    ASSERT_EQ(hanging.size(), 3u); // the frame's corners and the mark
    EXPECT_DOUBLE_EQ(hanging[2].Points[0].Y, Top + 1.5 + 2.8); // the tip below
    EXPECT_DOUBLE_EQ(hanging[2].Points[1].Y, Top + 1.5);       // the base on the level

    // At 5.6 m the level is 18 mm below the top, with room above it, so the mark points down to
    // the level and is filled blue.
    Protocol.Profile.Water1 = 5.6;
    ops = Card(5, 6);
    const auto polys = OpsOfKind(ops, TVrPE_PolyLine::KindCode);
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(polys[2].BrushColor, VrRgb(0, 0, 255));
    EXPECT_DOUBLE_EQ(polys[2].Points[0].Y, Top + 18); // the tip on the level
    EXPECT_NEAR(polys[2].Points[1].Y, Top + 18 - 2.8, 1e-9);
}

TEST_F(ProbingCardTest, TopsoilHasNoLayerMeans) {
    // A topsoil layer whose means are set but are not expected to print.
    TGeoProfileItem* soil = AddLayer(0, "Gleba");
    soil->Gleba = true;
    soil->IDAvg = 0.21;
    soil->ISAvg = 0.88;
    TGeoProfileItem* sand = AddLayer(1, "P[d]");
    sand->IDAvg = 0.47;
    sand->ISAvg = 0.94;
    Protocol.Profile.End = 5;
    Protocol.Profile.Normalize();
    const auto ops = Card();
    EXPECT_FALSE(HasText(ops, "0,21"));
    EXPECT_FALSE(HasText(ops, "0,88"));
    const auto mean = TextsEqual(ops, "0,47");
    ASSERT_EQ(mean.size(), 1u);
    // The sand layer runs from 1 to 5 m, which is 30 to 150 mm, so its mean is centred at 90 mm
    // and printed 1.5 mm lower.
    EXPECT_DOUBLE_EQ(mean[0].X1, 171);
    EXPECT_DOUBLE_EQ(mean[0].Y1, Top + (30 + 150) / 2.0 + 1.5);
    EXPECT_EQ(mean[0].FontColor, VrRgb(0, 80, 0));
    EXPECT_TRUE(HasText(ops, "0,94"));
}

TEST_F(ProbingCardTest, WrenchReadingWithHalo) {
    // A reading at 1.0 m whose third value is expected on the card as "18,5".
    Protocol.AddReading(1.0, 12, 18.5);
    const auto ops = Card();
    const auto values = TextsEqual(ops, "18,5");
    // The value is drawn five times: four white copies first, then the value in black (0) last, so
    // it lands on top. It is placed 6 mm left of the diagram edge and 0.5 mm below the 1.0 m line.
    ASSERT_EQ(values.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(values[size_t(i)].FontColor, VrRgb(255, 255, 255));
    EXPECT_EQ(values[4].FontColor, 0u);
    EXPECT_DOUBLE_EQ(values[4].X1, 94 - 6);
    EXPECT_DOUBLE_EQ(values[4].Y1, Top + 30 + 0.5);
}

} // namespace
