#include "site/SitePageParts.h"

#include "pages/Pages.h"
#include "site/SitePageKit.h"
#include "site/SiteText.h"
#include "soils/SoilSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double AxisWidthMm = 14;
constexpr double SoilWidthMm = 10;  // the column's profile, centred on its place along the line
constexpr double BarsWidthMm = 8;   // its corrected blow counts, right of the profile
constexpr double BlowScaleMax = 60; // blows across the bars

struct SectionScale {
    double TopLevel = 0, BottomLevel = -1; // m, up is larger
    double Top = 0, Bottom = 0;            // mm
    double Start = 0;                      // mm, X of chainage 0
    double MmPerMetreH = 1, MmPerMetreV = 1;
    // Tests in one place (a section shorter than a metre) stand side by side,
    // evenly and not to scale.
    bool Schematic = false;
    std::vector<double> Xs; // mm, of each column's place
    double X(double chainageM) const { return Start + chainageM * MmPerMetreH; }
    double Y(double level) const { return Top + (TopLevel - level) * MmPerMetreV; }
};

std::string ScaleText(double mmPerMetre) {
    char text[32];
    std::snprintf(text, sizeof text, "1:%.0f", 1000 / mmPerMetre);
    return text;
}

SectionScale ScaleFor(const SiteSection& section, const SiteArea& area) {
    SectionScale s;
    s.TopLevel = -1e9;
    s.BottomLevel = 1e9;
    for (const SectionColumn& c : section.Columns) {
        s.TopLevel = std::max(s.TopLevel, section.Level(c, 0));
        s.BottomLevel = std::min(s.BottomLevel, section.Level(c, std::max(c.BottomDepthM, 1.0)));
    }
    s.TopLevel = std::ceil(s.TopLevel + 0.5);
    s.BottomLevel = std::floor(s.BottomLevel);
    s.Top = area.Top + 22;
    s.Bottom = area.Bottom - 16;
    // Scales of the 1-2-2.5-5 series, the largest that fits: 1:n with n
    // the next nice number above what fills the room.
    s.MmPerMetreV = 1000 / NiceStep(1000 * (s.TopLevel - s.BottomLevel) / (s.Bottom - s.Top));
    s.Bottom = s.Y(s.BottomLevel);
    s.Start = area.Left + AxisWidthMm + 12;
    const double end = area.Right - BarsWidthMm - 4;
    s.MmPerMetreH = 1000 / NiceStep(1000 * std::max(section.LengthM(), 1.0) / (end - s.Start));
    s.Schematic = section.LengthM() < 1.0;
    for (size_t i = 0; i < section.Columns.size(); ++i)
        s.Xs.push_back(s.Schematic ? s.Start + (end - s.Start) * double(i) / double(section.Columns.size() - 1)
                                   : s.X(section.Columns[i].ChainageM));
    return s;
}

void DrawAxis(TVrPage& p, const SectionScale& s, const SiteArea& area, bool byElevation,
              const TextLanguage& lang) {
    const double step = NiceStep((s.TopLevel - s.BottomLevel) / std::max(1.0, (s.Bottom - s.Top) / 9));
    SiteText(p, byElevation ? lang.Translate("[m n.p.m.]") : lang.Translate("[m p.p.t.]"), area.Left,
             s.Top - 1, 2.4, jtBottom | jtLeft, fsBold);
    for (double level = std::ceil(s.BottomLevel / step) * step; level <= s.TopLevel + 1e-9; level += step) {
        const double y = s.Y(level);
        SiteText(p, SiteNumber(byElevation ? level : -level, StepDecimals(step), lang),
                 area.Left + AxisWidthMm - 2, y, 2.4, jtMiddle | jtRight);
        p.Pen.SetColor(VrRgb(205, 205, 205));
        p.Pen.SetStyle(psDot);
        p.Line(area.Left + AxisWidthMm, y, area.Right, y);
        p.Pen.SetStyle(psSolid);
        p.Pen.SetColor(0);
    }
    p.Pen.SetWidth(0.2);
    p.Line(area.Left + AxisWidthMm, s.Top, area.Left + AxisWidthMm, s.Bottom);
}

void DrawLinks(TVrPage& p, const SiteSection& section, const SectionScale& s) {
    p.Pen.SetColor(VrRgb(110, 110, 110));
    p.Pen.SetStyle(psDash);
    p.Pen.SetWidth(0);
    for (const SectionLink& link : section.Links) {
        const SectionColumn& a = section.Columns[size_t(link.LeftColumn)];
        const SectionColumn& b = section.Columns[size_t(link.LeftColumn) + 1];
        const double x1 = s.Xs[size_t(link.LeftColumn)] + SoilWidthMm / 2 + BarsWidthMm;
        const double x2 = s.Xs[size_t(link.LeftColumn) + 1] - SoilWidthMm / 2;
        if (x2 <= x1)
            continue;
        const double y1 = s.Y(section.Level(a, link.LeftDepthM));
        const double y2 = s.Y(section.Level(b, link.RightDepthM));
        p.Line(x1, y1, x2, y2);
    }
    p.Pen.SetStyle(psSolid);
    p.Pen.SetColor(0);
    // The soil of each joined pair, between its boundaries, where there is room.
    for (const SectionJoin& join : section.Joins) {
        const SectionColumn& a = section.Columns[size_t(join.LeftColumn)];
        const SectionColumn& b = section.Columns[size_t(join.LeftColumn) + 1];
        const double xa = s.Xs[size_t(join.LeftColumn)], xb = s.Xs[size_t(join.LeftColumn) + 1];
        if (xb - xa < 30)
            continue;
        const double x = (xa + xb) / 2 + BarsWidthMm / 2;
        const double y = (s.Y(section.Level(a, join.LeftTopM)) + s.Y(section.Level(b, join.RightTopM)) +
                          s.Y(section.Level(a, join.LeftBottomM)) +
                          s.Y(section.Level(b, join.RightBottomM))) / 4;
        SiteText(p, SoilSymbolPlainText(join.Soil), x, y, 2.4, jtMiddle | jtCenter, fsItalic,
                 VrRgb(90, 90, 90));
    }
}

void DrawColumn(TVrPage& p, const SiteSection& section, size_t index, const SectionScale& s,
                const TextLanguage& lang) {
    const SectionColumn& c = section.Columns[index];
    const TProtocol& t = c.Test->Test();
    const double x = s.Xs[index];
    const double left = x - SoilWidthMm / 2, right = x + SoilWidthMm / 2;
    const double top = s.Y(section.Level(c, 0));
    const double bottom = s.Y(section.Level(c, c.BottomDepthM));

    // Layers in their colours, outlined, with their symbols.
    p.Pen.SetWidth(0.15);
    for (int i = 0; i < t.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *t.Profile.Layer(i);
        const double y1 = s.Y(section.Level(c, layer.Start));
        const double y2 = s.Y(section.Level(c, std::min(layer.Start + layer.Size, c.BottomDepthM)));
        if (y2 <= y1)
            continue;
        p.Brush.SetColor(ColorRef(layer.Color) & 0xFFFFFF);
        p.Rectangle(left, y1, right, y2);
        p.Brush.SetStyle(bsClear);
        if (y2 - y1 >= 3) {
            SiteFont(p, 3.0, jtMiddle | jtCenter);
            DrawLayerSymbol(layer, p, y2 - y1, (y1 + y2) / 2, x, SoilWidthMm - 1);
        }
    }
    p.Pen.SetWidth(0.3);
    p.Rectangle(left, top, right, bottom);

    // Corrected blow counts as bars.
    const double step = t.ProbeType == ProbeKind::DPSHB ? 0.2 : 0.1;
    p.Pen.SetWidth(0.1);
    p.Rectangle(right, top, right + BarsWidthMm, bottom);
    p.Brush.SetColor(VrRgb(60, 60, 60));
    for (int i = 0; i < t.Measures.Count(); ++i) {
        const TMeasure& m = *t.Measures.Get(i);
        if (m.N > 0 && m.Included && m.NKor > 0)
            p.FillRect(right, s.Y(section.Level(c, m.Depth - step)),
                       right + std::min(double(m.NKor), BlowScaleMax) * BarsWidthMm / BlowScaleMax,
                       s.Y(section.Level(c, m.Depth)));
    }
    p.Brush.SetStyle(bsClear);

    // Water levels left of the column, their depths beside them.
    const double waters[2] = {t.Profile.Water1, t.Profile.Water2};
    for (int k = 0; k < 2; ++k) {
        if (waters[k] == NoValue)
            continue;
        const double y = s.Y(section.Level(c, waters[k]));
        WaterTriangle(p, left - 2.2, y, 2.5, k == 0, VrRgb(0, 0, 255));
        p.Pen.SetColor(VrRgb(0, 0, 255));
        p.Line(left - 4, y, left, y);
        p.Pen.SetColor(0);
        SiteText(p, SiteNumber(waters[k], 2, lang), left - 4.5, y, 2.2, jtMiddle | jtRight, 0,
                 VrRgb(0, 0, 255));
    }

    // Number and ground level above, chainage below.
    SiteText(p, c.Test->Number(), x + BarsWidthMm / 2, top - 5.5, 3.0, jtBottom | jtCenter, fsBold);
    SiteText(p, SiteNumber(c.GroundLevelM, 2, lang), x + BarsWidthMm / 2, top - 1.5, 2.4,
             jtBottom | jtCenter, 0, VrRgb(70, 70, 70));
    SiteText(p, SiteNumber(c.ChainageM, 1, lang), x, s.Bottom + 1.5, 2.4, jtTop | jtCenter);
}

} // namespace

std::vector<std::string> DrawSiteSectionPage(TVrPages& pages, const SiteSection& section,
                                             int index, const TextLanguage& lang) {
    if (section.Columns.size() < 2)
        return {};
    TVrPage& p = *pages.NewPage();
    const SiteArea area = SiteContentArea(pages);
    const SectionScale s = ScaleFor(section, area);
    SiteText(p, lang.Translate("Przekrój") + " P" + std::to_string(index + 1) + ": " + section.Name, area.Left, area.Top, 4.0,
             jtTop | jtLeft, fsBold);
    DrawAxis(p, s, area, section.ByElevation, lang);

    if (section.ByElevation) {
        p.Pen.SetColor(VrRgb(120, 80, 30));
        p.Pen.SetWidth(0.4);
        // The ground surface between the columns, as the layer boundaries.
        for (size_t i = 0; i + 1 < section.Columns.size(); ++i) {
            const SectionColumn& a = section.Columns[i];
            const SectionColumn& b = section.Columns[i + 1];
            p.Line(s.Xs[i] + SoilWidthMm / 2 + BarsWidthMm, s.Y(a.GroundLevelM),
                   s.Xs[i + 1] - SoilWidthMm / 2, s.Y(b.GroundLevelM));
        }
        p.Pen.SetColor(0);
    }
    DrawLinks(p, section, s);
    for (size_t i = 0; i < section.Columns.size(); ++i)
        DrawColumn(p, section, i, s, lang);

    // Distances between neighbours, the scales and what the lines mean.
    p.Pen.SetWidth(0.15);
    p.Line(s.Xs.front(), s.Bottom + 5.5, s.Xs.back(), s.Bottom + 5.5);
    for (size_t i = 0; i + 1 < section.Columns.size(); ++i) {
        const double a = section.Columns[i].ChainageM, b = section.Columns[i + 1].ChainageM;
        p.Line(s.Xs[i], s.Bottom + 4.5, s.Xs[i], s.Bottom + 6.5);
        SiteText(p, SiteNumber(b - a, 1, lang) + " m", (s.Xs[i] + s.Xs[i + 1]) / 2, s.Bottom + 6, 2.4,
                 jtTop | jtCenter, 0, VrRgb(70, 70, 70));
    }
    p.Line(s.Xs.back(), s.Bottom + 4.5, s.Xs.back(), s.Bottom + 6.5);
    SiteText(p, lang.Translate("Skala pozioma") + " " +
                    (s.Schematic ? lang.Translate("bez skali (badania w jednym miejscu)")
                                 : ScaleText(s.MmPerMetreH)) +
                    ", " +
                    lang.Translate("skala pionowa") + " " + ScaleText(s.MmPerMetreV),
             area.Left, area.Bottom, 2.6, jtBottom | jtLeft, fsBold);
    SiteText(p, lang.Translate("Linie przerywane - granice warstw tego samego gruntu połączone (interpretacja)"),
             area.Right, area.Bottom, 2.6, jtBottom | jtRight, fsItalic, VrRgb(90, 90, 90));
    return {lang.Translate("PRZEKRÓJ GEOTECHNICZNY")};
}
