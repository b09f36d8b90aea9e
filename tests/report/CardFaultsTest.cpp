// The faults a reader would notice on the printed card: texts hidden or
// misplaced, values that are not values, colours that change with an
// unrelated option. Each case is the smallest test document showing it.

#include "CardFixture.h"

#include "report/RemarksBlock.h"
#include "report/Report.h"

namespace {

class CardFaultsTest : public CardFixture {};

TEST_F(CardFaultsTest, VaneLegendSpellsStructureRightInBothLanguages) {
    Protocol.Sheet.Portrait = false;
    struct Case {
        TextLanguage lang;
        const char* text;
    };
    for (const Case& k :
         {Case{TextLanguage::Polish(), "Wytrzymałość na ścinanie bez naruszenia struktury"},
          Case{TextLanguage::English(), "Undisturbed shear strength"}}) {
        Pages.Clear();
        TVrPage* page = Pages.NewPage();
        DrawRemarksBlock(*page, Protocol, k.lang, 0, 160, false);
        EXPECT_TRUE(HasText(ProbePage(*page), k.text)) << k.text;
    }
}

// The step strokes and the I_D line keep their red whether or not the step
// chart is drawn.
TEST_F(CardFaultsTest, StepAndIdLinesAreRedWithOrWithoutTheStepChart) {
    Reading(0.1, 5, 0.30);
    Reading(0.2, 6, 0.35);
    for (bool step : {true, false}) {
        Protocol.Sheet.StepChart = step;
        const auto ops = Card();
        const auto idLine = Where(OpsOfKind(ops, TVrPE_LineTo::KindCode),
                                  [](const ProbeOp& o) { return o.X1 > 126 && o.X1 < 156; });
        ASSERT_EQ(idLine.size(), 1u) << step;
        EXPECT_EQ(idLine[0].PenColor, VrRgb(255, 0, 0)) << step;
        EXPECT_DOUBLE_EQ(idLine[0].PenWidth, 0.5) << step;
        // The vertical stroke of each reading in the blow diagram.
        const auto strokes = Where(OpsOfKind(ops, TVrPE_Line::KindCode), [](const ProbeOp& o) {
            return o.PenWidth == 0.5 && o.X1 == o.X2 && o.Y2 - o.Y1 == 3 && o.X1 > 48 && o.X1 < 94;
        });
        ASSERT_EQ(strokes.size(), 2u) << step;
        for (const ProbeOp& s : strokes)
            EXPECT_EQ(s.PenColor, VrRgb(255, 0, 0)) << step;
    }
}

// A reading holding only a torque has no blow count; a 0-blow reading is a
// real count. Neither is evaluated, so neither carries a density index, even
// when an import left 0 in it.
TEST_F(CardFaultsTest, ReadingsWithoutACountOrWithoutBlows) {
    struct Case {
        const char* name;
        int blows;
        bool countPrinted;
        bool stepLineBreaks;
    };
    const Case cases[] = {{"torque only", -1, false, true}, {"no blows", 0, true, false}};
    for (const Case& k : cases) {
        Protocol.Measures.Clear();
        Reading(0.2, 6, 0.35);
        TMeasure* m = Reading(0.3, k.blows, 0.0, 0.0, "");
        m->Torque = 12;
        Reading(0.4, 7, 0.40);
        const auto ops = Card();
        EXPECT_EQ(HasText(ops, "-1"), false) << k.name;
        EXPECT_EQ(HasText(ops, "0"), k.countPrinted) << k.name;
        for (const char* text : {"0,00", "-,--", "błąd obliczeń!"})
            EXPECT_EQ(HasText(ops, text), false) << k.name << " " << text;
        // I_D line: broken at the skipped reading, so two starts.
        const auto idMoves = Where(OpsOfKind(ops, TVrPE_MoveTo::KindCode),
                                   [](const ProbeOp& o) { return o.X1 > 126 && o.X1 < 156; });
        EXPECT_EQ(idMoves.size(), 2u) << k.name;
        // Step line: a 0 count goes to the diagram's left edge at its row;
        // a missing count breaks the line.
        const auto stepMoves = Where(OpsOfKind(ops, TVrPE_MoveTo::KindCode),
                                     [](const ProbeOp& o) { return o.X1 >= 49 && o.X1 <= 94; });
        EXPECT_EQ(stepMoves.size(), k.stepLineBreaks ? 2u : 1u) << k.name;
        const auto atZero = Where(OpsOfKind(ops, TVrPE_LineTo::KindCode),
                                  [](const ProbeOp& o) { return o.X1 == 49 && o.Y1 == Top + 9; });
        EXPECT_EQ(atZero.size(), k.stepLineBreaks ? 0u : 1u) << k.name;
        const auto bars = Where(OpsOfKind(ops, TVrPE_FillRect::KindCode), [](const ProbeOp& o) {
            return o.BrushColor == VrRgb(120, 100, 60) && o.Y2 == Top + 9;
        });
        EXPECT_EQ(bars.size(), k.stepLineBreaks ? 0u : 1u) << k.name;
    }
}

// The explanation of a reading without a state runs into the I_D diagram: it
// must come after the diagram's bands and line, on a white ground.
TEST_F(CardFaultsTest, CalculationErrorIsDrawnOverTheIdDiagram) {
    Reading(0.4, 3, NoValue, NoValue, "");
    const auto ops = Card();
    size_t error = ops.size(), lastFill = 0, lastIdLine = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].Kind == TVrPE_FillRect::KindCode)
            lastFill = i;
        if ((ops[i].Kind == TVrPE_LineTo::KindCode || ops[i].Kind == TVrPE_MoveTo::KindCode) &&
            ops[i].X1 > 126)
            lastIdLine = i;
        if (ops[i].Text == "błąd obliczeń!")
            error = i;
    }
    ASSERT_LT(error, ops.size());
    EXPECT_GT(error, lastFill);
    EXPECT_GT(error, lastIdLine);
    EXPECT_EQ(ops[error].FontColor, VrRgb(255, 0, 0));
    EXPECT_EQ(ops[error].BrushStyle, bsSolid);
    EXPECT_EQ(ops[error].BrushColor, VrRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(ops[error].X1, 126);
}

// Layer means are plain text in every combination of the profile, the bars
// and the I_D diagram: no box of a brush left behind by an earlier item.
TEST_F(CardFaultsTest, LayerMeansHaveNoBackgroundBox) {
    TGeoProfileItem* layer = AddLayer(0, "P[s]");
    layer->IDAvg = 0.55;
    layer->ISAvg = 0.96;
    Protocol.Profile.End = 5;
    Protocol.Profile.Normalize();
    Reading(0.3, 8);
    for (int mask = 0; mask < 8; ++mask) {
        Protocol.Sheet.PrintProfile = mask & 1;
        Protocol.Sheet.ColumnChart = mask & 2;
        Protocol.Sheet.PrintIdChart = mask & 4;
        const auto ops = Card();
        for (const char* text : {"0,55", "0,96"}) {
            const auto mean = TextsEqual(ops, text);
            ASSERT_EQ(mean.size(), 1u) << mask << " " << text;
            EXPECT_EQ(mean[0].BrushStyle, bsClear) << mask << " " << text;
        }
    }
}

// The page number is never covered by a filled box drawn after it: not by the
// stamp boxes of the client's footer, in either orientation, with or without
// the header on the following pages.
TEST_F(CardFaultsTest, PageNumberIsNotCoveredByTheStampBoxes) {
    struct Case {
        bool portrait;
        bool footerByClient;
        bool headerOnEveryPage;
    };
    const Case cases[] = {{true, true, true},
                          {true, true, false},
                          {true, false, true},
                          {false, true, true},
                          {false, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.portrait << k.footerByClient << k.headerOnEveryPage);
        Protocol.Measures.Clear();
        Protocol.Sheet.SetVaneKind(k.portrait ? VaneTestKind::None : VaneTestKind::FVT);
        Protocol.Sheet.HeaderOnEveryPage = k.headerOnEveryPage;
        for (int cm = 10; cm <= 700; cm += 10)
            Reading(cm / 100.0, 5);
        Protocol.MaxDepth = 7;
        BuildReport(Protocol, Pages, TextLanguage::Polish(), k.footerByClient);
        ASSERT_GE(Pages.Count(), 2);
        const auto ops = ProbePage(*Pages.Page(0));
        size_t number = ops.size();
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].Text.rfind("Strona ", 0) == 0)
                number = i;
        ASSERT_LT(number, ops.size());
        // The number's cell: at most 25 mm wide, one text height high.
        const ProbeOp& n = ops[number];
        const double right = n.Justify & jtRight ? n.X1 : n.X1 + 12.5;
        const double left = right - 25, bottom = n.Y1, top = n.Y1 - 3.5;
        for (size_t i = number + 1; i < ops.size(); ++i) {
            const ProbeOp& o = ops[i];
            const bool filled = o.Kind == TVrPE_FillRect::KindCode ||
                                (o.Kind == TVrPE_Rectangle::KindCode && o.BrushStyle != bsClear);
            if (!filled)
                continue;
            const bool overlaps = std::min(o.X1, o.X2) < right && std::max(o.X1, o.X2) > left &&
                                  std::min(o.Y1, o.Y2) < bottom && std::max(o.Y1, o.Y2) > top;
            EXPECT_FALSE(overlaps) << "box " << o.X1 << " " << o.Y1 << " " << o.X2 << " " << o.Y2;
        }
    }
}

// A layer starting exactly at a page's bottom depth: its symbol and means
// belong to the page below, where the layer is.
TEST_F(CardFaultsTest, LayerStartingAtThePageBottomIsDrawnOnTheNextPage) {
    TGeoProfileItem* upper = AddLayer(0, "P[d]");
    upper->IDAvg = 0.41;
    TGeoProfileItem* lower = AddLayer(5, "Ż");
    lower->IDAvg = 0.77;
    Protocol.Profile.End = 10;
    Protocol.Profile.Normalize();
    struct Case {
        double start;
        bool upperMean, lowerMean;
    };
    for (const Case& k : {Case{0, true, false}, Case{5, false, true}}) {
        const auto ops = Card(k.start, 5);
        EXPECT_EQ(HasText(ops, "0,41"), k.upperMean) << k.start;
        EXPECT_EQ(HasText(ops, "0,77"), k.lowerMean) << k.start;
        // Nothing of the profile's texts is drawn on or below the card's
        // bottom rule (the captions and notes lie outside the profile column).
        for (const ProbeOp& o : Texts(ops)) {
            if (o.X1 > 8 && o.X1 < 33 && o.Y1 > Top) {
                EXPECT_LT(o.Y1, Top + 150) << k.start << " " << o.Text;
            }
        }
        const auto mean = TextsEqual(ops, k.start == 0 ? "0,41" : "0,77");
        ASSERT_EQ(mean.size(), 1u);
        EXPECT_LT(mean[0].Y1, Top + 150) << k.start;
    }
}

// A water level on the boundary of two pages: one line and value, on the
// lower page, below the line and inside the card; the second level's open
// mark is drawn at a page's top like anywhere else. Both levels at the same
// depth print their depth once.
TEST_F(CardFaultsTest, WaterLevelOnAPageBoundaryIsDrawnOnceInsideTheCard) {
    Protocol.Profile.Water1 = 5;
    Protocol.Profile.Water2 = 5;
    Protocol.MaxDepth = 9; // the report goes on below the first card
    struct Case {
        double start;
        int lines;
    };
    for (const Case& k : {Case{0, 0}, Case{5, 1}}) {
        const auto ops = Card(k.start, 5);
        const auto values = TextsEqual(ops, "5,00");
        ASSERT_EQ(values.size(), size_t(k.lines)) << k.start;
        for (const ProbeOp& v : values) {
            EXPECT_EQ(v.Justify, jtTop | jtCenter);
            EXPECT_GE(v.Y1, Top) << k.start;
            EXPECT_LT(v.Y1 + 3, Top + 150) << k.start;
        }
        // Water2's open mark at the top of the lower page.
        const auto marks = Where(OpsOfKind(ops, TVrPE_LineTo::KindCode),
                                 [](const ProbeOp& o) { return o.PenColor == VrRgb(0, 0, 255); });
        EXPECT_EQ(marks.size(), k.lines ? 3u : 0u) << k.start;
    }
    // On the last page the level at its bottom rule keeps its value on the
    // card, above the line (the value's top is 3.3 mm above the bottom rule).
    Protocol.MaxDepth = 5;
    const auto values = TextsEqual(Card(0, 5), "5,00");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].Justify, jtTop | jtCenter);
    EXPECT_DOUBLE_EQ(values[0].Y1, Top + 150 - 3.3);
}

// The user's coefficient description is kept to the room before the wrench
// legend on its line.
TEST_F(CardFaultsTest, CoefficientDescriptionEndsBeforeTheWrenchLegend) {
    Protocol.Sheet.CorrectMode = CorrectionMode::User;
    Protocol.Sheet.UserCorr.Description = std::string(300, 'x');
    const auto ops = Card();
    const auto wrapped = Where(OpsOfKind(ops, TVrPE_TextOutWrapped::KindCode),
                               [](const ProbeOp& o) { return o.Text.rfind("Opis wsp.", 0) == 0; });
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_DOUBLE_EQ(wrapped[0].X1, 2.5);
    EXPECT_LE(wrapped[0].X1 + wrapped[0].X2, 188 - 88 - 1); // the box ends before the legend's icon
    EXPECT_DOUBLE_EQ(wrapped[0].Y2, 3.0);
}

} // namespace
