#include "site/SitePageParts.h"

#include "evaluation/Verification.h"
#include "pages/FmtText.h"
#include "pages/Pages.h"
#include "site/SitePageKit.h"
#include "report/ReportText.h"
#include "site/SiteText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TestsPerPage = 6;
constexpr double BlowScaleMax = 60; // blows across a blow-count diagram, as on the probing card
constexpr double AxisWidthMm = 14;

// The one vertical scale of every chart page: depth below ground growing
// down, or elevation growing up.
struct ChartScale {
    bool ByElevation = false;
    double TopLevel = 0;    // m: depth 0, or the highest elevation
    double BottomLevel = 1; // m: the deepest depth, or the lowest elevation
    double Top = 0, Bottom = 0; // mm
    // Y of a depth below the ground of a test.
    double Y(const TProtocol& t, double depthM) const {
        const double level = ByElevation ? t.GpsH - depthM : depthM;
        const double fraction = ByElevation ? (TopLevel - level) / (TopLevel - BottomLevel)
                                            : (level - TopLevel) / (BottomLevel - TopLevel);
        return Top + fraction * (Bottom - Top);
    }
};

double ReadingStep(const TProtocol& t) {
    return t.ProbeType == ProbeKind::DPSHB ? 0.2 : 0.1;
}

double TestBottom(const TProtocol& t) {
    return std::max({t.MaxDepth, t.Profile.End, 1.0});
}

ChartScale ScaleFor(const std::vector<const SiteTest*>& tests, bool byElevation) {
    ChartScale s;
    s.ByElevation = byElevation;
    if (byElevation) {
        s.TopLevel = -1e9;
        s.BottomLevel = 1e9;
        for (const SiteTest* t : tests) {
            s.TopLevel = std::max(s.TopLevel, t->Test().GpsH);
            s.BottomLevel = std::min(s.BottomLevel, t->Test().GpsH - TestBottom(t->Test()));
        }
        s.TopLevel = std::ceil(s.TopLevel);
        s.BottomLevel = std::floor(s.BottomLevel);
    } else {
        for (const SiteTest* t : tests)
            s.BottomLevel = std::max(s.BottomLevel, std::ceil(TestBottom(t->Test())));
    }
    return s;
}

// The level axis at the left: a label and a tick every step.
void DrawAxis(TVrPage& p, const ChartScale& s, double x, double right, const TextLanguage& lang) {
    const double span = std::fabs(s.BottomLevel - s.TopLevel);
    const double step = NiceStep(span / std::max(1.0, (s.Bottom - s.Top) / 9));
    SiteText(p, s.ByElevation ? lang.Translate("[m n.p.m.]") : lang.Translate("[m p.p.t.]"), x,
             s.Top - 4, 2.4, jtBottom | jtLeft, fsBold);
    for (double level = std::ceil(std::min(s.TopLevel, s.BottomLevel) / step) * step;
         level <= std::max(s.TopLevel, s.BottomLevel) + 1e-9; level += step) {
        const double fraction = s.ByElevation ? (s.TopLevel - level) / (s.TopLevel - s.BottomLevel)
                                              : (level - s.TopLevel) / (s.BottomLevel - s.TopLevel);
        const double y = s.Top + fraction * (s.Bottom - s.Top);
        SiteText(p, SiteNumber(level, StepDecimals(step), lang), x + AxisWidthMm - 2, y, 2.4,
                 jtMiddle | jtRight);
        p.Pen.SetColor(VrRgb(200, 200, 200));
        p.Pen.SetStyle(psDot);
        p.Line(x + AxisWidthMm, y, right, y);
        p.Pen.SetStyle(psSolid);
        p.Pen.SetColor(0);
    }
}

void DrawWater(TVrPage& p, const ChartScale& s, const TProtocol& t, double x, ColorRef color) {
    if (t.Profile.Water1 != NoValue)
        WaterTriangle(p, x, s.Y(t, t.Profile.Water1), 2.5, true, color);
    if (t.Profile.Water2 != NoValue)
        WaterTriangle(p, x + 3, s.Y(t, t.Profile.Water2), 2.5, false, color);
}

// The corrected blow counts as a step line across a diagram.
void DrawStepLine(TVrPage& p, const ChartScale& s, const TProtocol& t, double left, double width,
                  ColorRef color, bool corrected) {
    const double step = ReadingStep(t);
    p.Pen.SetColor(color);
    p.Pen.SetWidth(0.25);
    bool drawing = false;
    double lastDepth = 0;
    for (int i = 0; i < t.Measures.Count(); ++i) {
        const TMeasure& m = *t.Measures.Get(i);
        if (m.N < 0 || !m.Included)
            continue;
        const double n = std::min(double(corrected ? m.NKor : m.N), BlowScaleMax);
        const double x = left + n * width / BlowScaleMax;
        const double y1 = s.Y(t, m.Depth - step), y2 = s.Y(t, m.Depth);
        if (drawing && std::fabs(m.Depth - step - lastDepth) < 1e-6)
            p.LineTo(x, y1);
        else
            p.MoveTo(x, y1);
        p.LineTo(x, y2);
        drawing = true;
        lastDepth = m.Depth;
    }
    p.Pen.SetWidth(0);
    p.Pen.SetColor(0);
}

// The density index as a line joining the middles of the evaluated readings.
void DrawIdLine(TVrPage& p, const ChartScale& s, const TProtocol& t, double left, double width,
                ColorRef color) {
    const double step = ReadingStep(t);
    p.Pen.SetColor(color);
    p.Pen.SetWidth(0.25);
    bool first = true;
    for (int i = 0; i < t.Measures.Count(); ++i) {
        const TMeasure& m = *t.Measures.Get(i);
        if (!m.Included || !IsEvaluated(t, m) || m.ID == NoValue)
            continue;
        const double x = left + std::clamp(m.ID, 0.0, 1.0) * width;
        const double y = s.Y(t, m.Depth - step / 2);
        if (first)
            p.MoveTo(x, y);
        else
            p.LineTo(x, y);
        first = false;
    }
    p.Pen.SetWidth(0);
    p.Pen.SetColor(0);
}

void DrawDiagramFrame(TVrPage& p, const ChartScale& s, double left, double right,
                      const std::string& caption, const std::vector<std::string>& labels) {
    p.Pen.SetColor(0);
    p.Pen.SetWidth(0.2);
    p.Brush.SetStyle(bsClear);
    p.Rectangle(left, s.Top, right, s.Bottom);
    if (caption == "I_D") {
        // The density index with its lower index, as on the probing card.
        SiteFont(p, 2.6, jtBottom | jtCenter, fsBold);
        p.TextOutF(IndexedText("I", "D"), (left + right) / 2, s.Top - 4.5);
    } else if (!caption.empty()) {
        SiteText(p, caption, (left + right) / 2, s.Top - 4.5, 2.6, jtBottom | jtCenter, fsBold);
    }
    const int parts = int(labels.size()) - 1;
    for (int k = 0; k <= parts; ++k) {
        const double x = left + (right - left) * k / parts;
        SiteText(p, labels[size_t(k)], x, s.Top - 0.8, 2.2, jtBottom | jtCenter);
        if (k > 0 && k < parts) {
            p.Pen.SetStyle(psDot);
            p.Pen.SetColor(VrRgb(200, 200, 200));
            p.Line(x, s.Top, x, s.Bottom);
            p.Pen.SetStyle(psSolid);
            p.Pen.SetColor(0);
        }
    }
}

void DrawChartPage(TVrPage& p, const SiteArea& area, ChartScale s,
                   const std::vector<const SiteTest*>& tests, const TextLanguage& lang) {
    SiteText(p, lang.Translate("Porównanie sondowań") + " - " +
                    (s.ByElevation ? lang.Translate("według rzędnej") : lang.Translate("według głębokości")),
             area.Left, area.Top, 4.0, jtTop | jtLeft, fsBold);
    s.Top = area.Top + 18;
    s.Bottom = area.Bottom - 10;
    const double left = area.Left + AxisWidthMm;
    const double sideRight = left + (area.Width() - AxisWidthMm) * 0.56;
    DrawAxis(p, s, area.Left, area.Right, lang);

    // Side by side: each test its blow counts (field grey, corrected as a
    // line) and its I_D.
    const double columnWidth = (sideRight - left) / double(tests.size());
    // Few labels: the columns may be narrow.
    const std::vector<std::string> blowLabels{"0", "30", "60"};
    const std::vector<std::string> idLabels{"0", SiteNumber(0.5, 1, lang), "1"};
    const std::vector<std::string> idEnds{"0", "1"};
    for (size_t i = 0; i < tests.size(); ++i) {
        const TProtocol& t = tests[i]->Test();
        const double x0 = left + columnWidth * double(i) + 1.5;
        const double blowRight = x0 + (columnWidth - 3) * 0.62;
        const double idLeft = blowRight + 2.5;
        const double x1 = x0 + columnWidth - 3;
        SiteText(p, tests[i]->Number(), (x0 + x1) / 2, s.Top - 9, 3.0, jtBottom | jtCenter, fsBold,
                 SeriesColor(int(i)));
        SiteText(p, ProbeCode(t.ProbeType), (x0 + x1) / 2, s.Top - 5.5, 2.4, jtBottom | jtCenter);
        DrawDiagramFrame(p, s, x0, blowRight, "", blowLabels);
        p.Brush.SetColor(VrRgb(190, 190, 190));
        const double step = ReadingStep(t);
        for (int k = 0; k < t.Measures.Count(); ++k) {
            const TMeasure& m = *t.Measures.Get(k);
            if (m.N > 0 && m.Included)
                p.FillRect(x0, s.Y(t, m.Depth - step), x0 + std::min(double(m.N), BlowScaleMax) *
                                                              (blowRight - x0) / BlowScaleMax,
                           s.Y(t, m.Depth));
        }
        p.Brush.SetStyle(bsClear);
        DrawStepLine(p, s, t, x0, blowRight - x0, SeriesColor(int(i)), true);
        DrawDiagramFrame(p, s, idLeft, x1, "", idEnds);
        DrawIdLine(p, s, t, idLeft, x1 - idLeft, SeriesColor(int(i)));
        DrawWater(p, s, t, x0 + 2, VrRgb(0, 0, 255));
    }

    // Overlaid: every test's corrected blow counts on one diagram, every
    // I_D on another.
    const double gap = 6;
    const double overlayLeft = sideRight + gap;
    const double nRight = overlayLeft + (area.Right - overlayLeft - gap) * 0.6;
    const double idLeft = nRight + gap;
    DrawDiagramFrame(p, s, overlayLeft, nRight, lang.Translate("Liczba uderzeń N (skorygowana)"),
                     {"0", "10", "20", "30", "40", "50", "60"});
    DrawDiagramFrame(p, s, idLeft, area.Right, "I_D", idLabels);
    for (size_t i = 0; i < tests.size(); ++i) {
        const TProtocol& t = tests[i]->Test();
        DrawStepLine(p, s, t, overlayLeft, nRight - overlayLeft, SeriesColor(int(i)), true);
        DrawIdLine(p, s, t, idLeft, area.Right - idLeft, SeriesColor(int(i)));
        DrawWater(p, s, t, overlayLeft + 2 + 4 * double(i), SeriesColor(int(i)));
    }

    // Legend under the diagrams.
    double x = area.Left;
    const double y = s.Bottom + 4;
    p.Brush.SetColor(VrRgb(190, 190, 190));
    p.FillRect(x, y - 1, x + 5, y + 1);
    p.Brush.SetStyle(bsClear);
    SiteText(p, lang.Translate("N polowe"), x + 6, y, 2.4, jtMiddle | jtLeft);
    x += 28;
    p.Line(x, y, x + 5, y);
    SiteText(p, lang.Translate("N skorygowane"), x + 6, y, 2.4, jtMiddle | jtLeft);
    x += 32;
    WaterTriangle(p, x + 2, y + 1, 2.5, true, VrRgb(0, 0, 255));
    WaterTriangle(p, x + 6, y + 1, 2.5, false, VrRgb(0, 0, 255));
    SiteText(p, lang.Translate("zwierciadło wody nawiercone i ustalone"), x + 9, y, 2.4, jtMiddle | jtLeft);
}

} // namespace

std::vector<std::string> DrawSiteChartPages(TVrPages& pages, const Site& site,
                                            const TextLanguage& lang,
                                            std::vector<SiteIssue>& issues) {
    const std::vector<const SiteTest*> tests = site.ChartTests();
    if (tests.empty())
        return {};
    bool byElevation = site.Options.ChartByElevation;
    if (byElevation)
        for (const SiteTest* t : tests)
            if (t->Test().GpsH == NoValue) {
                issues.push_back({SiteIssueKind::NoGroundLevel, t->Number(), {}});
                byElevation = false;
            }
    const ChartScale scale = ScaleFor(tests, byElevation);
    const SiteArea area = SiteContentArea(pages);
    std::vector<std::string> titles;
    for (size_t first = 0; first < tests.size(); first += TestsPerPage) {
        const std::vector<const SiteTest*> group(
            tests.begin() + long(first), tests.begin() + long(std::min(tests.size(), first + TestsPerPage)));
        DrawChartPage(*pages.NewPage(), area, scale, group, lang);
        titles.push_back(lang.Translate("PORÓWNANIE SONDOWAŃ"));
    }
    return titles;
}
