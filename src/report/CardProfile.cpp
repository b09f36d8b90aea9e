#include "base/Numbers.h"
#include "model/Depth.h"
#include "evaluation/SoilState.h"
#include "pages/Page.h"
#include "report/CardContext.h"
#include "report/CardData.h"
#include "report/ReportText.h"
#include "soils/SoilSymbols.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr double SoilPartWidth = 15; // of the 25 mm profile column; the rest is the water part
// The water part: Water1 in its left half, Water2 in its right half.
constexpr double WaterHalfWidth = 5;
// A value centred on its half may take the half and 0.2 mm of the rules
// on either side: a depth such as "3,40" (about 4.8 mm, up to 5.2 mm at
// a screen's small pixel sizes) keeps its size, a deeper one such as
// "12,35" (6.2 mm) is drawn smaller.
constexpr double WaterValueRoom = WaterHalfWidth + 0.4;
constexpr double WaterValueHeight = 3.0;    // mm, the depth printed at a level
constexpr double WaterValueGap = 0.5;       // mm, between two values stacked
constexpr double MarkSize = 3.5;            // mm, the triangle's base
constexpr double MarkLift = 0.8 * MarkSize; // mm, the triangle's height above its tip
constexpr double ValueLift = 0.3;           // mm, a value above a line stands this clear of it

// The layers that reach into the card, from the one at startDepth down.
template <typename F> void ForEachLayer(const CardContext& c, bool includeEnd, F&& f) {
    for (const TGeoProfileItem* layer = FindLayer(c.Test.Profile, c.StartDepth, c.End); layer;
         layer = layer->Next) {
        if (includeEnd ? layer->Start > c.End : layer->Start >= c.End)
            break;
        const double y1 = c.ClampY(c.Y(layer->Start));
        const double bottom = layer->Start + layer->Size;
        const double y2 = bottom > c.End ? c.Y(c.End) : c.Y(bottom);
        f(*layer, y1, y2);
    }
}

// A layer starting at the card's bottom depth belongs to the next page: on
// this one it would have no height, and its symbol and means would stand on
// the bottom rule as if they belonged to the layer above.
bool StartsAtCardEnd(const CardContext& c, const TGeoProfileItem& layer) {
    return DepthAtOrBelow(layer.Start, c.End);
}

// A water-level triangle with its tip on the level line, standing above it;
// hanging, it has its base on the line and its tip below.
void WaterMark(TVrPage& p, double x, double y, double size, bool filled, bool hanging) {
    const double baseY = hanging ? y : y - 0.8 * size;
    const PointMm tip{x, hanging ? y + 0.8 * size : y};
    const PointMm right{x + size / 2, baseY};
    const PointMm left{x - size / 2, baseY};
    if (filled) {
        p.Brush.SetColor(p.Pen.Color);
        p.PolyLine({tip, right, left});
        p.Brush.SetStyle(bsClear);
    }
    p.MoveTo(tip.X, tip.Y);
    p.LineTo(right.X, right.Y);
    p.LineTo(left.X, left.Y);
    p.LineTo(tip.X, tip.Y);
}

// One water level as this card draws it.
struct WaterLevel {
    double LineX = 0; // mm, left end of its 5 mm line: the water part's left or right half
    double Y = 0;     // mm, the level
    bool Filled = false;
    // Near the card's top rule a mark above the line would reach into the
    // column captions: there it hangs below the line, and its value below it.
    bool Hanging = false;
    std::string Text;    // the depth, 2 decimals
    double ValueTop = 0; // mm, top of its value
    double ValueX = 0;   // mm, centre of its value
    double ValueWidth = WaterValueRoom;
};

// Top of a level's value when it stands above the line, over its mark.
double ValueTopAbove(const WaterLevel& w) {
    return w.Y - (w.Hanging ? 0 : MarkLift) - ValueLift - WaterValueHeight;
}

// Top of a level's value below the line, under a hanging mark.
double ValueTopBelow(const WaterLevel& w) {
    return w.Y + (w.Hanging ? MarkLift + ValueLift : 0);
}

bool ValuesCollide(const WaterLevel& a, const WaterLevel& b) {
    return a.ValueTop < b.ValueTop + WaterValueHeight + WaterValueGap &&
           b.ValueTop < a.ValueTop + WaterValueHeight + WaterValueGap;
}

// The level on this card, or nothing when it lies outside its depths. Every
// level is drawn once, with its mark: a level on the boundary between two
// pages belongs to the upper one, where its mark stands inside the card
// above the bottom rule; the page below leaves it out.
std::optional<WaterLevel> PlaceLevel(const CardContext& c, double depth, double lineX,
                                     bool filled) {
    if (!(DepthAtOrBelow(depth, c.StartDepth) && DepthAtOrAbove(depth, c.End)))
        return std::nullopt;
    if (c.StartDepth > 0 && DepthAtOrAbove(depth, c.StartDepth))
        return std::nullopt;
    WaterLevel w;
    w.LineX = lineX;
    w.Y = c.Y(depth);
    w.Filled = filled;
    w.Hanging = w.Y - MarkLift < c.Top;
    w.Text = ReportNumber(c.Lang, depth, 2);
    w.ValueX = lineX + WaterHalfWidth / 2;
    // The value stands below its line, or above its mark where the card
    // ends too soon below.
    w.ValueTop = ValueTopBelow(w) + WaterValueHeight <= c.Bottom ? ValueTopBelow(w)
                                                                 : ValueTopAbove(w);
    return w;
}

// Two levels whose values would meet (the same depth, or a few centimetres
// apart, where one value would touch the other or the other level's line):
// the same value is printed once across the water part, below both marks;
// different values are stacked below both lines in depth order, the upper
// level's first, each in its own half under its own mark. Where the card
// ends too soon below, the stack stands above both marks instead.
void SeparateValues(const CardContext& c, WaterLevel& a, WaterLevel& b, bool& merged) {
    merged = false;
    if (!ValuesCollide(a, b))
        return;
    if (a.Text == b.Text) {
        merged = true;
        a.ValueTop = std::min(a.ValueTop, b.ValueTop);
        a.ValueX = a.LineX + WaterHalfWidth;
        a.ValueWidth = WaterHalfWidth + WaterValueRoom;
        return;
    }
    WaterLevel& upper = a.Y <= b.Y ? a : b;
    WaterLevel& lower = a.Y <= b.Y ? b : a;
    upper.ValueTop = std::max(ValueTopBelow(lower), ValueTopBelow(upper));
    lower.ValueTop = upper.ValueTop + WaterValueHeight + WaterValueGap;
    if (lower.ValueTop + WaterValueHeight <= c.Bottom)
        return;
    lower.ValueTop = std::min(ValueTopAbove(lower), ValueTopAbove(upper));
    upper.ValueTop = lower.ValueTop - WaterValueHeight - WaterValueGap;
}

void DrawWaterLevels(CardContext& c) {
    TVrPage& p = c.Page;
    const TGeoProfile& g = c.Test.Profile;
    const double w = c.L.Profile.Left + SoilPartWidth;
    std::optional<WaterLevel> levels[2] = {PlaceLevel(c, g.Water1, w, true),
                                           PlaceLevel(c, g.Water2, w + WaterHalfWidth, false)};
    bool merged = false;
    if (levels[0] && levels[1])
        SeparateValues(c, *levels[0], *levels[1], merged);

    p.SetTextJustify(jtTop | jtCenter);
    p.Font.SetHeight(WaterValueHeight);
    p.Font.SetStyle(0);
    p.Pen.SetColor(ClBlue);
    p.Pen.SetWidth(0.5);
    p.Font.SetColor(ClBlue);
    for (int i = 0; i < 2; ++i) {
        if (!levels[i])
            continue;
        const WaterLevel& l = *levels[i];
        p.Line(l.LineX, l.Y, l.LineX + WaterHalfWidth, l.Y);
        p.Pen.SetWidth(0.3);
        // Each value is kept inside its half of the water part (the whole
        // part when printed once for both levels): a deep level's wider
        // value is drawn smaller rather than over the rules beside it.
        if (i == 0 || !merged)
            p.TextOutWrapped(l.Text, l.ValueWidth, WaterValueHeight, l.ValueX, l.ValueTop);
        WaterMark(p, l.LineX + WaterHalfWidth / 2, l.Y, MarkSize, l.Filled, l.Hanging);
    }
    p.Pen.SetWidth(0.3);
    // The rise from the level where water was met to the level it settled
    // at, on every page it passes. A lone level has no rise: a line from
    // the card's top down to it would read as water standing from the
    // surface.
    if (HasValue(g.Water1) && HasValue(g.Water2)) {
        const double y1 = c.ClampY(c.Y(g.Water1));
        const double y2 = c.ClampY(c.Y(g.Water2));
        if (y1 != y2)
            p.Line(w + 5, y1, w + 5, y2);
    }
}

void DrawLayerMeans(CardContext& c) {
    TVrPage& p = c.Page;
    const TSheetOptions& o = c.Test.Sheet;
    // The means stand on the layer colour, or on white without the profile:
    // never on a box of whatever brush the bars or bands left behind.
    p.Brush.SetStyle(bsClear);
    p.SetTextJustify(jtBottom | jtCenter);
    p.Font.SetHeight(3.3);
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(VrRgb(0, 80, 0));
    ForEachLayer(c, true, [&](const TGeoProfileItem& layer, double y1, double y2) {
        if (layer.Gleba || StartsAtCardEnd(c, layer))
            return;
        const TGeoProfileItem* at = FindLayer(c.Test.Profile, layer.Start, c.End);
        if (at && at->Category == SoilCategory::Cohesive)
            return;
        const double y = (y1 + y2) / 2 + 1.5;
        // A mean above 1 is no density or compaction index a soil can have:
        // marked like the readings it comes from.
        auto mean = [&](double value, double x) {
            const bool outside = value < 0 || value > 1;
            p.Font.SetColor(outside ? ClOutsideRange : VrRgb(0, 80, 0));
            p.TextOut(ReportNumber(c.Lang, value, 2) + (outside ? OutsideRangeMark : ""), x, y);
        };
        if (o.PrintDensityState && HasValue(layer.IDAvg))
            mean(layer.IDAvg, c.L.Means.Left + 5);
        if (o.PrintIsIndex && HasValue(layer.ISAvg))
            mean(layer.ISAvg, c.L.Means.Left + 15);
    });
    p.Font.SetColor(ClBlack);
}

} // namespace

void DrawProfileColumn(CardContext& c) {
    TVrPage& p = c.Page;
    const CardLayout& l = c.L;
    if (c.Test.Sheet.PrintProfile) {
        const double soil = l.Profile.Left;
        p.Brush.SetStyle(bsSolid);
        p.SetTextJustify(jtMiddle | jtCenter);
        p.Font.SetStyle(0);
        // The layer colour also backs the layer means column.
        ForEachLayer(c, false, [&](const TGeoProfileItem& layer, double y1, double y2) {
            p.Brush.SetColor(static_cast<ColorRef>(layer.Color));
            p.FillRect(soil, y1, soil + SoilPartWidth, y2);
            p.FillRect(l.Means.Left, y1, l.Means.Right, y2);
        });
        p.Brush.SetStyle(bsClear);
        ForEachLayer(c, true, [&](const TGeoProfileItem& layer, double y1, double y2) {
            p.Pen.SetColor(ClBlack);
            p.Line(soil, y2, soil + SoilPartWidth, y2);
            p.Line(l.Means.Left, y2, l.Means.Right, y2);
            if (!layer.Next)
                p.Line(soil, y2, soil + 25, y2);
            p.Pen.SetColor(ClSilver);
            p.Line(soil + SoilPartWidth, y1, soil + SoilPartWidth, y2);
        });
        DrawWaterLevels(c);
        p.Pen.SetWidth(0.18);
        p.SetTextJustify(jtMiddle | jtCenter);
        p.Font.SetColor(ClBlack);
        p.Font.SetHeight(3.3);
        ForEachLayer(c, true, [&](const TGeoProfileItem& layer, double y1, double y2) {
            if (!StartsAtCardEnd(c, layer))
                DrawLayerSymbol(layer, p, y2 - y1, (y1 + y2) / 2 + 0.2, soil + SoilPartWidth / 2,
                                SoilSymbolWidthMm);
        });
    }
    DrawLayerMeans(c);
}
