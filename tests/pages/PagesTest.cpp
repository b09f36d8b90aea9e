/*
 * Tests recording drawing on pages and rendering it. Each TVrPage stores its drawing operations as
 * elements in millimetres, and TVrPages notifies OnChange unless buffering. RenderPage draws a
 * page on the view surface through TVrKalibrator, which maps millimetres from the margin origin to
 * pixels. The RecordingSurface logs each device call as a string, so the tests compare exact pixel
 * coordinates.
 */
#include "RecordingSurface.h"

#include "pages/FmtText.h"
#include "pages/PageElements.h"
#include "pages/Pages.h"
#include "pages/SymbolFont.h"

#include <gtest/gtest.h>

namespace {

// A4 portrait at zoom 4 with the report's 12 mm origin: kx = ky = 4.
struct PageFixture : ::testing::Test {
    TVrPages Pages;
    RecordingSurface Surface;
    TVrPage* Page = nullptr;

    void SetUp() override {
        // The 12 mm left and top margins are the origin: page point (0, 0) is 48 px at 4 px/mm.
        Pages.Margins = {12, 12, 186, 252};
        Pages.ViewRange = {0, 0, 840, 1188};
        Pages.SetViewSurface(&Surface);
        Page = Pages.NewPage();
    }
    std::vector<std::string> Render() {
        Surface.Calls.clear();
        Pages.RenderPage(0);
        return Surface.Calls;
    }
};

// (0, 0) mm maps to 12 x 4 = 48 px. 10.3 mm maps to (12 + 10.3) x 4 = 89.2, which MapPoint keeps
// and MapPointInt truncates to 89.
TEST(Kalibrator, MapsTheMarginOriginAndTruncatesTowardZero) {
    TVrKalibrator k;
    k.Calibration = clCompToComp;
    k.Source = {0, 0, 210, 297};
    k.SourceMargins = {12, 12, 186, 252};
    k.Dest = {0, 0, 840, 1188};
    ASSERT_TRUE(k.Prepare());
    EXPECT_DOUBLE_EQ(k.Kx(), 4.0);
    EXPECT_DOUBLE_EQ(k.Ky(), 4.0);
    PixelPoint p;
    ASSERT_TRUE(k.MapPointInt(0, 0, p));
    EXPECT_EQ(p, (PixelPoint{48, 48}));
    double X = 0, Y = 0;
    ASSERT_TRUE(k.MapPoint(10.3, 0, X, Y));
    EXPECT_NEAR(X, 89.2, 1e-9);
    ASSERT_TRUE(k.MapPointInt(10.3, 0, p));
    EXPECT_EQ(p.X, 89);
    // -12.3 mm lands 1.2 px left of the paper edge: toward zero gives -1, not -2.
    ASSERT_TRUE(k.MapPointInt(-12.3, -12.3, p));
    EXPECT_EQ(p, (PixelPoint{-1, -1}));
    // Destination margins shift the result left and up (printer offsets).
    k.DestMargins = {100, 100, 0, 0};
    ASSERT_TRUE(k.MapPointInt(0, 0, p));
    EXPECT_EQ(p, (PixelPoint{-52, -52}));
}

// A page of zero width makes Prepare fail. Mapping then fails too, and scaling yields 0 rather
// than a division by zero.
TEST(Kalibrator, DegeneratePageFailsAndScalesToZero) {
    TVrKalibrator k;
    k.Calibration = clCompToComp;
    k.Source = {0, 0, 0, 297};
    k.Dest = {0, 0, 840, 1188};
    EXPECT_FALSE(k.Prepare());
    double X = 0, Y = 0;
    EXPECT_FALSE(k.MapPoint(1, 1, X, Y));
    EXPECT_EQ(k.ScaleX(10), 0.0);
    EXPECT_EQ(k.ScaleY(10), 0.0);
}

TEST(Pages, ActivePageIsClampedToThePages) {
    struct Case {
        int pages;
        int set;
        int expected;
    };
    // A request beyond the last page clamps to it, and a negative request gives -1. With no pages
    // any request gives -1.
    for (Case c : {Case{3, 5, 2}, Case{3, -7, -1}, Case{0, 0, -1}, Case{3, 1, 1}}) {
        TVrPages pages;
        for (int i = 0; i < c.pages; ++i)
            pages.NewPage();
        pages.SetActivePage(c.set);
        EXPECT_EQ(pages.ActivePage(), c.expected) << c.pages << " pages, set " << c.set;
    }
}

// The first NewPage activates page 0, and later pages leave the active page alone. Three NewPage
// calls, one SetActivePage and one Clear give the five notifications.
TEST(Pages, NewPageActivatesTheFirstAndClearResets) {
    TVrPages pages;
    int calls = 0;
    pages.OnChange = [&](TVrPages&) { ++calls; };
    EXPECT_EQ(pages.ActivePage(), -1);
    TVrPage* first = pages.NewPage();
    EXPECT_EQ(pages.ActivePage(), 0);
    EXPECT_EQ(first->Index(), 0);
    pages.NewPage();
    pages.SetActivePage(1);
    TVrPage* third = pages.NewPage();
    EXPECT_EQ(third->Index(), 2);
    EXPECT_EQ(pages.ActivePage(), 1);
    EXPECT_EQ(calls, 4);
    pages.Clear();
    EXPECT_EQ(pages.Count(), 0);
    EXPECT_EQ(pages.ActivePage(), -1);
    EXPECT_EQ(calls, 5);
}

// SetOrientation swaps Range's width and height. It notifies even while buffering and even when
// the orientation does not change: three calls, three notifications.
TEST(Pages, OrientationSwapsThePageAndReachesTheObserverWhileBuffering) {
    TVrPages pages;
    int calls = 0;
    pages.OnChange = [&](TVrPages&) { ++calls; };
    pages.SetBuffering(true);
    // Counting starts here, so only the orientation changes are counted.
    calls = 0;
    pages.SetOrientation(orHorizontal);
    EXPECT_EQ(pages.Range, (TRange{0, 0, 297, 210}));
    pages.SetOrientation(orHorizontal);
    EXPECT_EQ(pages.Range, (TRange{0, 0, 297, 210}));
    pages.SetOrientation(orVertical);
    EXPECT_EQ(pages.Range, (TRange{0, 0, 210, 297}));
    EXPECT_EQ(calls, 3);
}

// Pages, font changes and recordings made while buffering send nothing, and ending buffering sends
// a single notification.
TEST(Pages, BufferingHoldsNotificationsBackAndEndsWithOne) {
    TVrPages pages;
    int calls = 0;
    pages.OnChange = [&](TVrPages&) { ++calls; };
    pages.SetBuffering(true);
    TVrPage* page = pages.NewPage();
    page->Font.SetName("Tahoma");
    page->Rectangle(0, 0, 10, 10);
    page->TextOut("x", 1, 1);
    EXPECT_EQ(calls, 0);
    pages.SetBuffering(false);
    EXPECT_EQ(calls, 1);
    page->Line(0, 0, 1, 1); // not buffering: every recording notifies
    EXPECT_EQ(calls, 2);
}

// Setters and SetTextJustify are recorded as elements too, not only drawing calls, so 23
// operations give 23 elements in order.
TEST_F(PageFixture, EveryRecordingOperationAppendsItsKind) {
    const PointMm triangle[] = {{0, 0}, {3, 0}, {0, 3}};
    TFmtText label;
    label.AddText("I");
    Page->Font.SetName("Tahoma");
    Page->Font.SetStyle(fsBold);
    Page->Font.SetWidth(1);
    Page->Font.SetHeight(4);
    Page->Font.SetColor(0);
    Page->Font.SetRotate(90);
    Page->Pen.SetColor(0);
    Page->Pen.SetStyle(psDot);
    Page->Pen.SetWidth(0.18);
    Page->Brush.SetColor(0xC0C0C0);
    Page->Brush.SetStyle(bsClear);
    Page->Rectangle(0, 0, 1, 1);
    Page->TextOut("a", 0, 0);
    Page->TextOutF(label, 0, 0);
    Page->FillRect(0, 0, 1, 1);
    Page->Line(0, 0, 1, 1);
    Page->MoveTo(0, 0);
    Page->LineTo(1, 1);
    Page->PolyLine(triangle, 3);
    Page->DrawBitmap(WrenchPicture(), 0, 0, 4, 4);
    Page->RoundRect(0, 0, 10, 10, 4, 4);
    Page->TextOutWrapped("a", 10, 5, 0, 0);
    Page->SetTextJustify(jtMiddle | jtLeft);
    const int expected[] = {1,   2,   3,   4,   6,   10,  12,  14,  15,  16,  17, 100,
                            101, 102, 103, 106, 109, 110, 111, 112, 113, 115, 150};
    ASSERT_EQ(Page->Count(), int(std::size(expected)));
    for (int i = 0; i < Page->Count(); ++i)
        EXPECT_EQ(Page->Element(i)->Kind(), expected[i]) << "element " << i;
    // The setters keep the value for the composing code to read back.
    EXPECT_EQ(Page->Font.Name, "Tahoma");
    EXPECT_EQ(Page->Font.Rotate, 90);
    EXPECT_EQ(Page->Pen.Width, 0.18);
    EXPECT_EQ(Page->Brush.Style, bsClear);
    Page->Clear();
    EXPECT_EQ(Page->Count(), 0);
}

// Rendering starts with a white fill over the whole ViewRange and the pen's colour and width. The
// rectangle's 10.3 mm maps to (12 + 10.3) x 4 = 89.2, truncated to 89. A PolyLine with no points
// draws nothing, and the corner radii 4 and 2 mm become 16 and 8 px.
TEST_F(PageFixture, RenderFillsTheBackgroundAndDrawsShapesInPixels) {
    const PointMm triangle[] = {{0, 0}, {3, 0}, {0, 3}};
    Page->Rectangle(0, 0, 10.3, 10);
    Page->Line(1, 1, 2, 2);
    Page->PolyLine(triangle, 3);
    Page->PolyLine(triangle, 0);
    Page->RoundRect(0, 0, 10, 10, 4, 2);
    Page->DrawBitmap(WrenchPicture(), 0, 0, 4, 4);
    const std::vector<std::string> expected = {
        "BrushColor(16777215)",
        "FillRect(0,0,840,1188)",
        "PenColor(0)",
        "PenWidth(0)",
        "Rectangle(48,48,89,88)",
        "MoveTo(52,52)",
        "LineTo(56,56)",
        "Polygon(48:48 60:48 48:60)",
        "RoundRect(48,48,88,88,16,8)",
        "DrawPicture(wrench,48,48,64,64)",
    };
    EXPECT_EQ(Render(), expected);
}

// Pages outside the range produce no calls at all, not even the background fill.
TEST_F(PageFixture, RenderOutsideThePagesDrawsNothing) {
    Page->Rectangle(0, 0, 1, 1);
    Pages.RenderPage(1);
    Pages.RenderPage(-1);
    EXPECT_EQ(Surface.Calls, std::vector<std::string>{});
}

// 0.25 mm at 4 px/mm is 1 px. A 630 px wide view is 3 px/mm, so 0.75 px truncates to 0.
TEST_F(PageFixture, PenWidthTruncatesAtTheZoom) {
    Page->Pen.SetWidth(0.25);
    EXPECT_EQ(Render().back(), "PenWidth(1)"); // 0.25 mm x 4 px/mm
    Pages.ViewRange = {0, 0, 630, 891};
    EXPECT_EQ(Render().back(), "PenWidth(0)"); // 0.75 px: the thinnest pen
}

// A colour set after bsClear makes the surface brush solid when rendered, while the recorded brush
// on the page stays clear.
TEST_F(PageFixture, BrushColourAfterAClearBrushFillsTheNextShape) {
    Page->Brush.SetStyle(bsClear);
    Page->Brush.SetColor(VrRgb(128, 128, 128));
    Page->Rectangle(0, 0, 1, 1);
    Render();
    EXPECT_EQ(Surface.Brush, bsSolid);
    EXPECT_EQ(Page->Brush.Style, bsClear); // the page keeps what was recorded
    EXPECT_EQ(Page->Brush.Color, VrRgb(128, 128, 128));
}

// Font height 44 px makes every character 11 px wide on the recording surface.
TEST_F(PageFixture, TextIsAnchoredByTheJustification) {
    struct Case {
        JustifyFlags justify;
        const char* expected;
    };
    const Case cases[] = {
        {jtTop | jtLeft, "DrawTextBox(W,88,88,99,132,L,nowrap)"},
        {jtTop | jtCenter, "DrawTextBox(W,83,88,94,132,C,nowrap)"}, // 5 px left, not 6
        {jtTop | jtRight, "DrawTextBox(W,77,88,88,132,R,nowrap)"},  // ends at the anchor
        {jtMiddle | jtLeft, "DrawTextBox(W,88,66,99,110,L,nowrap)"},
        {jtBottom | jtRight, "DrawTextBox(W,77,44,88,88,R,nowrap)"},
    };
    // The 11 mm font is 44 px high, and the anchor (10, 10) mm is 88 px. Centring moves 11 / 2 =
    // 5.5 px, truncated to 5. Middle moves up 22 px and bottom moves up 44 px.
    for (const Case& c : cases) {
        Page->Clear();
        Page->Font.SetHeight(11);
        Page->SetTextJustify(c.justify);
        Page->TextOut("W", 10, 10);
        EXPECT_EQ(Surface.WidthOf("W", 44), 11);
        EXPECT_EQ(Render().back(), c.expected) << "justify " << int(c.justify);
    }
}

// Box 5 x 4 mm is 20 x 16 px; wrapping uses its width, while the anchor comes from the point.
TEST_F(PageFixture, WrappedTextIsLimitedByTheBoxButAnchoredAtThePoint) {
    Page->Font.SetHeight(2); // 8 px font, 2 px characters
    Page->SetTextJustify(jtMiddle | jtLeft);
    Page->TextOutWrapped("aaaa bbbb cccc", 5, 4, 10, 10); // box 20 x 16 px
    // Two lines "aaaa bbbb" (18 px) and "cccc": 16 px high, centred on y 88.
    EXPECT_EQ(Render().back(), "DrawTextBox(aaaa bbbb cccc,88,80,106,96,L,wrap)");
}

// Rendering must not disturb the page's justification or font state, so a second render repeats
// the first call for call.
TEST_F(PageFixture, ThePageDrawsTheSameTwice) {
    Page->Font.SetHeight(11);
    Page->TextOut("A", 10, 10);
    Page->SetTextJustify(jtBottom | jtRight);
    Page->Font.SetRotate(90);
    Page->TextOut("B", 10, 10);
    const auto first = Render();
    EXPECT_EQ(Page->Justify, jtBottom | jtRight);
    const auto second = Render();
    EXPECT_EQ(first, second);
}

// Latin letters map to Greek, while spaces, digits and commas pass through unchanged. The font
// name check ignores case.
TEST(SymbolFont, LatinLettersBecomeGreek) {
    EXPECT_EQ(SymbolFontToUnicode("ptam"), "πταμ");
    EXPECT_EQ(SymbolFontToUnicode("P 1,5"), "Π 1,5");
    EXPECT_TRUE(IsSymbolFontName("Symbol"));
    EXPECT_TRUE(IsSymbolFontName("SYMBOL"));
    EXPECT_FALSE(IsSymbolFontName("Tahoma"));
}

} // namespace
