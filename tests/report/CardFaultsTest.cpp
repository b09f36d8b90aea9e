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

// The explanation of a reading without a state covers nothing: the I_D
// diagram keeps its labels, bands and line, and nothing is drawn over them
// on a box of its own.
TEST_F(CardFaultsTest, CalculationErrorCoversNothingOfTheIdDiagram) {
    Reading(0.4, 3, NoValue, NoValue, "");
    const auto ops = Card();
    for (const ProbeOp& o : Texts(ops)) {
        const bool inDiagram = o.X1 >= 126 && o.X1 < 156 && o.Y1 > Top && o.Y1 < Top + 150;
        EXPECT_FALSE(inDiagram && o.Rotate == 0) << o.Text;
        EXPECT_NE(o.BrushStyle, bsSolid) << o.Text;
    }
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

// A water level on the boundary of two pages is drawn once, with its mark,
// on the upper page, where it stands on the card's bottom rule: its marks
// above the line, its value above them. Both levels at the same depth print
// their depth once.
TEST_F(CardFaultsTest, WaterLevelOnAPageBoundaryIsDrawnOnceWithItsMark) {
    Protocol.Profile.Water1 = 5;
    Protocol.Profile.Water2 = 5;
    struct Case {
        double start;
        double maxDepth;
        int lines;
    };
    // The upper page of a report that goes on, its lower page, and a last page.
    for (const Case& k : {Case{0, 9, 1}, Case{5, 9, 0}, Case{0, 5, 1}}) {
        Protocol.MaxDepth = k.maxDepth;
        const auto ops = Card(k.start, 5);
        const auto values = TextsEqual(ops, "5,00");
        ASSERT_EQ(values.size(), size_t(k.lines)) << k.start;
        for (const ProbeOp& v : values) {
            EXPECT_EQ(v.Justify, jtTop | jtCenter);
            EXPECT_DOUBLE_EQ(v.Y1, Top + 150 - 2.8 - 0.3 - 3) << k.start;
        }
        // The filled mark of Water1 and the open one of Water2.
        const auto marks = Where(OpsOfKind(ops, TVrPE_LineTo::KindCode),
                                 [](const ProbeOp& o) { return o.PenColor == VrRgb(0, 0, 255); });
        EXPECT_EQ(marks.size(), k.lines ? 6u : 0u) << k.start;
        const auto filled = Where(OpsOfKind(ops, TVrPE_PolyLine::KindCode), [](const ProbeOp& o) {
            return o.BrushColor == VrRgb(0, 0, 255);
        });
        EXPECT_EQ(filled.size(), k.lines ? 1u : 0u) << k.start;
    }
}

// The user's coefficient description and the wrench legend share the notes
// below the card without overlapping, and the description is not cut: a
// long one is given its own line.
TEST_F(CardFaultsTest, CoefficientDescriptionAndWrenchLegendDoNotOverlap) {
    Protocol.Sheet.CorrectMode = CorrectionMode::User;
    for (size_t length : {20u, 150u}) {
        Protocol.Sheet.UserCorr.Description = std::string(length, 'x');
        const auto ops = Card();
        const auto notes = OpsOfKind(ops, TVrPE_TextOutWrapped::KindCode);
        const auto description = Where(notes, [](const ProbeOp& o) {
            return o.Text.rfind("Opis wsp.", 0) == 0;
        });
        ASSERT_EQ(description.size(), 1u) << length;
        EXPECT_EQ(description[0].Text, "Opis wsp.: " + Protocol.Sheet.UserCorr.Description);
        for (size_t i = 0; i < notes.size(); ++i)
            for (size_t j = i + 1; j < notes.size(); ++j) {
                const ProbeOp& a = notes[i];
                const ProbeOp& b = notes[j];
                const bool sameLine = a.Y1 == b.Y1;
                const bool apart = a.X1 + a.X2 <= b.X1 || b.X1 + b.X2 <= a.X1;
                EXPECT_TRUE(!sameLine || apart) << a.Text << " / " << b.Text;
            }
        // All below the card's frame and above the remarks block (12 mm below).
        for (const ProbeOp& n : notes) {
            EXPECT_GT(n.Y1 - n.Y2, Top + 150 + 4) << n.Text;
            EXPECT_LE(n.Y1, Top + 150 + 12) << n.Text;
            EXPECT_LE(n.X1 + n.X2, 186) << n.Text;
        }
    }
}

} // namespace
