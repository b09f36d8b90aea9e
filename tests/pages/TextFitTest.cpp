// Texts kept inside their boxes when drawn: wrapped, shrunk, then cut with
// an ellipsis. The recording surface measures each byte as a quarter of the
// font height wide (at least a pixel) and a line as the font height high.

#include "RecordingSurface.h"

#include "pages/FittedFmtLines.h"
#include "pages/FmtText.h"
#include "pages/Pages.h"
#include "pages/TextFit.h"

#include <gtest/gtest.h>

namespace {

// A4 portrait at zoom 4 with the report's 12 mm origin: kx = ky = 4.
struct FitFixture : ::testing::Test {
    TVrPages pages;
    RecordingSurface surface;
    TVrPage* page = nullptr;

    void SetUp() override {
        pages.Margins = {12, 12, 186, 252};
        pages.ViewRange = {0, 0, 840, 1188};
        pages.SetViewSurface(&surface);
        page = pages.NewPage();
    }
    std::vector<std::string> Render() {
        surface.Calls.clear();
        pages.RenderPage(0);
        return surface.Calls;
    }
    // The calls of one kind when the page is drawn.
    std::vector<std::string> Drawn(const std::string& prefix) {
        Render();
        return surface.Matching(prefix);
    }
};

TEST(TextFit, CharEndsNeverSplitAPolishLetter) {
    EXPECT_EQ(CharEnds("aż"), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(CharEnds(""), std::vector<size_t>{});
    EXPECT_EQ(CutWithEllipsis("Żak  x", 5), "Żak…");
}

// A number or a code is never broken into lines ("3,40" at its comma); a
// text with blanks between its words wraps.
TEST(TextFit, OneWordTextsAreLaidOutOnOneLine) {
    EXPECT_TRUE(IsOneWord("3,40"));
    EXPECT_TRUE(IsOneWord("GT-118/2024 ")); // the blank a value cell adds
    EXPECT_TRUE(IsOneWord(""));
    EXPECT_FALSE(IsOneWord("mgr inż."));
    EXPECT_FALSE(IsOneWord("a\nb"));
}

TEST(TextFit, SmallestHeightIsHalfButLegible) {
    EXPECT_EQ(MinTextHeight(40, 4), 20); // half of 10 mm
    EXPECT_EQ(MinTextHeight(8, 4), 7);   // 2 mm: not below 1.8 mm (7.2 px)
    EXPECT_EQ(MinTextHeight(6, 4), 6);   // 1.5 mm asked: never larger than asked
    EXPECT_EQ(MinTextHeight(1, 0.1), 1);
}

// 2 mm text (8 px, 2 px a character) in a box 5 mm wide and 2 mm high
// (20 x 8 px), anchored at (10, 10) mm = (88, 88) px. A word is drawn on one
// line ("nowrap").
TEST_F(FitFixture, AWordWiderThanTheBoxIsDrawnSmaller) {
    page->Font.SetHeight(2);
    page->TextOutWrapped("aaaaaaaaaaaa", 5, 2, 10, 10); // 24 px at 8 px, 12 px at 7 px
    const auto calls = Render();
    EXPECT_EQ(surface.Matching("DrawTextBox"),
              (std::vector<std::string>{"DrawTextBox(aaaaaaaaaaaa,88,88,100,95,L,nowrap)"}));
    // Drawn at 7 px, then the page's 8 px again.
    EXPECT_EQ(calls.back(), "FontHeight(8)");
    EXPECT_EQ(calls[calls.size() - 3], "FontHeight(7)");
}

TEST_F(FitFixture, TextTooLongEvenAtTheSmallestSizeEndsWithAnEllipsis) {
    page->Font.SetHeight(2);
    page->TextOutWrapped(std::string(40, 'a'), 5, 2, 10, 10);
    // At 7 px (1 px a byte) 17 letters and the three bytes of the ellipsis
    // fill the 20 px.
    EXPECT_EQ(Drawn("DrawTextBox"),
              (std::vector<std::string>{"DrawTextBox(" + std::string(17, 'a') +
                                        "…,88,88,108,95,L,nowrap)"}));
}

TEST_F(FitFixture, WrappedLinesBelowTheBoxAreCutAfterTheLastThatFits) {
    page->Font.SetHeight(2);
    // 3 mm high: one 7 px line; 5 mm wide: 20 letters at 7 px.
    page->TextOutWrapped("aaaa bbbb cccc dddd eeee ffff", 5, 3, 10, 10);
    const auto boxes = Drawn("DrawTextBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "DrawTextBox(aaaa bbbb cccc dd…,88,88,108,95,L,wrap)");
}

// Two million characters: what cannot show is cut before it is measured
// (bench_pages BM_RenderOverflowingTexts shows the cost).
TEST_F(FitFixture, AnyLengthOfTextIsCut) {
    page->Font.SetHeight(2);
    page->TextOutWrapped(std::string(2'000'000, 'x'), 5, 2, 10, 10);
    const auto boxes = Drawn("DrawTextBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "DrawTextBox(" + std::string(17, 'x') + "…,88,88,108,95,L,nowrap)");
}

TEST_F(FitFixture, ABoxTooSmallForTheEllipsisDrawsNothing) {
    page->Font.SetHeight(2);
    page->TextOutWrapped("aaaaaaaaaaaa", 0.5, 2, 10, 10);
    EXPECT_EQ(Drawn("DrawTextBox"),
              (std::vector<std::string>{"DrawTextBox(,88,88,88,95,L,nowrap)"}));
}

TFmtText Plain(const std::string& text) {
    TFmtText t;
    t.AddText(text);
    return t;
}

// Lines of 4 mm text (16 px, 4 px a byte) in a box 10 mm (40 px) wide,
// centred on (50, 50) mm = (248, 248) px, 4 mm apart, measured as the
// report measures them.
struct FittedLines : FitFixture {
    void SetUp() override {
        FitFixture::SetUp();
        page->MeasureByBox = false;
        page->Font.SetHeight(4);
        page->SetTextJustify(jtMiddle | jtCenter);
    }
    std::vector<std::string> Runs() { return Drawn("TextOutAt"); }
};

TEST_F(FittedLines, LinesThatFitAreDrawnAsTextOutFDrawsThem) {
    page->TextOutF(Plain("abc"), 50, 48);
    page->TextOutF(Plain("de"), 50, 52);
    const auto plain = Runs();
    page->Clear();
    page->Font.SetHeight(4);
    page->SetTextJustify(jtMiddle | jtCenter);
    page->TextOutFFitted({Plain("abc"), Plain("de")}, 4, 10, 8, 50, 50);
    EXPECT_EQ(Runs(), plain);
}

TEST_F(FittedLines, ALineTooWideWrapsAtItsBlanksWhileTheBoxHasRoom) {
    // 14 letters (56 px) do not fit 40 px; "aaaa bbbb" (36 px) does. 12 mm
    // hold three lines: the two lines stand at 48 and 52 mm.
    page->TextOutFFitted({Plain("aaaa bbbb cccc")}, 4, 10, 12, 50, 50);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"TextOutAt(aaaa ,230,232,16,0)",
                                                "TextOutAt(bbbb,250,232,16,0)",
                                                "TextOutAt(cccc,240,248,16,0)"}));
}

TEST_F(FittedLines, WithoutRoomForMoreLinesTheLinesAreDrawnSmaller) {
    // One 4 mm line in the box; 12 letters are 48 px at 16 px, 36 px at 14 px.
    page->TextOutFFitted({Plain("aaaaaaaaaaaa")}, 4, 10, 4, 50, 50);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"TextOutAt(aaaaaaaaaaaa,230,241,14,0)"}));
}

TEST_F(FittedLines, ABandLowerThanALineDrawsItsLineSmaller) {
    // 3 mm hold a line of 0.729 of the size (11 px, 2 px a byte, a 2.9 mm
    // pitch), the first step at which a whole line fits.
    page->TextOutFFitted({Plain("ab")}, 4, 10, 3, 50, 50);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"TextOutAt(ab,246,242,11,0)"}));
}

TEST_F(FittedLines, WhatDoesNotFitAtHalfSizeIsCutWithAnEllipsis) {
    // At half size (8 px, 2 px a byte) 17 letters and the ellipsis's three
    // bytes fill 40 px.
    page->TextOutFFitted({Plain(std::string(30, 'a'))}, 4, 10, 4, 50, 50);
    EXPECT_EQ(Runs(),
              (std::vector<std::string>{"TextOutAt(" + std::string(17, 'a') + ",228,244,8,0)",
                                        "TextOutAt(…,262,244,8,0)"}));
}

TEST_F(FittedLines, LinesBelowTheBoxAreLeftOutAndTheLastShownEndsWithAnEllipsis) {
    // Ten words of four letters. At half size (8 px, 2 px a byte) four words
    // fill a line and a 4 mm box holds two 2 mm lines, at 49 and 51 mm: the
    // third line is left out, the second ends with the ellipsis.
    page->TextOutFFitted({Plain("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj")}, 4, 10, 4, 50,
                         50);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 9u);
    EXPECT_EQ(runs[0], "TextOutAt(aaaa ,229,240,8,0)");
    EXPECT_EQ(runs[3], "TextOutAt(dddd,259,240,8,0)");
    EXPECT_EQ(runs[4], "TextOutAt(eeee ,228,248,8,0)");
    EXPECT_EQ(runs[7], "TextOutAt(hh,258,248,8,0)");
    EXPECT_EQ(runs[8], "TextOutAt(…,262,248,8,0)");
}

TEST_F(FittedLines, WrappedLinesKeepTheSubscriptTheyStartIn) {
    TFmtText line;
    line.AddText("P").AddIndex(fiLower).AddText("aa bb cc dd ee");
    page->TextOutFFitted({line}, 4, 6, 40, 50, 50);
    Render();
    // Every wrapped line after the first starts in the lower index: 0.8 of
    // 16 px.
    const auto runs = surface.Matching("TextOutAt");
    ASSERT_GE(runs.size(), 3u);
    for (size_t i = 1; i < runs.size(); ++i)
        EXPECT_NE(runs[i].find(",12,0)"), std::string::npos) << runs[i];
}

} // namespace
