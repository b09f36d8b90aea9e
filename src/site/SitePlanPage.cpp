#include "site/SitePageParts.h"

#include "pages/Pages.h"
#include "site/SitePageKit.h"
#include "site/SiteText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct PlanPoint {
    const SiteTest* Test;
    GridPoint Grid;
};

// Map scales offered, 1:n: the largest that fits is chosen.
const double Scales[] = {100,   200,   250,   500,    1000,   2000,   2500,  5000,
                         10000, 20000, 25000, 50000, 100000, 200000, 250000, 500000, 1000000,
                         2000000, 5000000, 10000000};

constexpr double LegendWidthMm = 62;

// The drawing: grid metres to page millimetres at 1:Scale around a centre.
struct PlanMap {
    double Scale = 500;
    double CentreE = 0, CentreN = 0; // m
    double CentreX = 0, CentreY = 0; // mm
    double X(double e) const { return CentreX + (e - CentreE) * 1000 / Scale; }
    double Y(double n) const { return CentreY - (n - CentreN) * 1000 / Scale; }
};

std::string ScaleText(double scale) {
    char text[32];
    std::snprintf(text, sizeof text, "1:%.0f", scale);
    return text;
}

std::string Metres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

void DrawGrid(TVrPage& p, const PlanMap& map, const SiteArea& frame, const TextLanguage& lang) {
    // About five lines across the shorter side.
    const double spanM = std::min(frame.Width(), frame.Height()) * map.Scale / 1000;
    const double step = NiceStep(spanM / 5);
    const double e0 = map.CentreE - (map.CentreX - frame.Left) * map.Scale / 1000;
    const double e1 = map.CentreE + (frame.Right - map.CentreX) * map.Scale / 1000;
    const double n0 = map.CentreN - (frame.Bottom - map.CentreY) * map.Scale / 1000;
    const double n1 = map.CentreN + (map.CentreY - frame.Top) * map.Scale / 1000;
    p.Pen.SetColor(VrRgb(170, 170, 170));
    p.Pen.SetStyle(psDot);
    p.Pen.SetWidth(0);
    for (double e = std::ceil(e0 / step) * step; e <= e1; e += step) {
        const double x = map.X(e);
        p.Line(x, frame.Top, x, frame.Bottom);
        SiteText(p, "E " + Metres(e), x, frame.Bottom + 1, 2.4, jtTop | jtCenter, 0, VrRgb(90, 90, 90));
    }
    for (double n = std::ceil(n0 / step) * step; n <= n1; n += step) {
        const double y = map.Y(n);
        p.Line(frame.Left, y, frame.Right, y);
        SiteText(p, "N " + Metres(n), frame.Left + 1, y - 0.3, 2.4, jtBottom | jtLeft, 0,
                 VrRgb(90, 90, 90));
    }
    p.Pen.SetStyle(psSolid);
    p.Pen.SetColor(0);
    (void)lang;
}

void DrawScaleBar(TVrPage& p, const PlanMap& map, double x, double y, const TextLanguage& lang) {
    // A bar of 20 to 40 mm in round metres, in four alternate cells.
    const double metres = NiceStep(20 * map.Scale / 1000);
    const double length = metres * 1000 / map.Scale;
    p.Pen.SetWidth(0.2);
    for (int k = 0; k < 4; ++k) {
        const double x1 = x + length * k / 4, x2 = x + length * (k + 1) / 4;
        if (k % 2 == 0) {
            p.Brush.SetColor(0);
            p.FillRect(x1, y, x2, y + 2);
            p.Brush.SetStyle(bsClear);
        }
        p.Rectangle(x1, y, x2, y + 2);
    }
    SiteText(p, "0", x, y - 0.5, 2.6, jtBottom | jtCenter);
    SiteText(p, SiteNumber(metres, 0, lang) + " m", x + length, y - 0.5, 2.6, jtBottom | jtCenter);
    SiteText(p, lang.Translate("Skala") + " " + ScaleText(map.Scale), x, y + 3, 3.0, jtTop | jtLeft, fsBold);
}

void DrawNorthArrow(TVrPage& p, double x, double y) {
    // Grid north: up the page.
    p.Pen.SetColor(0);
    p.Pen.SetWidth(0.2);
    p.Brush.SetColor(0);
    p.PolyLine({{x, y}, {x + 3, y + 10}, {x, y + 8}});
    p.Brush.SetStyle(bsClear);
    p.MoveTo(x, y);
    p.LineTo(x - 3, y + 10);
    p.LineTo(x, y + 8);
    SiteText(p, "N", x, y - 0.5, 4.0, jtBottom | jtCenter, fsBold);
}

} // namespace

std::vector<std::string> DrawSitePlanPage(TVrPages& pages, const Site& site,
                                          const GridProjection& projection,
                                          const TextLanguage& lang) {
    std::vector<PlanPoint> points;
    std::vector<const SiteTest*> unplaced;
    for (const SiteTest* t : site.LoadedTests()) {
        const auto grid = t->HasPosition() ? projection.Project(t->Test().GpsB, t->Test().GpsL)
                                           : std::nullopt;
        if (grid)
            points.push_back({t, *grid});
        else
            unplaced.push_back(t);
    }
    if (points.empty())
        return {};

    TVrPage& p = *pages.NewPage();
    const SiteArea area = SiteContentArea(pages);
    SiteArea frame{area.Left + 6, area.Top + 6, area.Right - LegendWidthMm, area.Bottom - 6};
    SiteText(p, lang.Translate("Plan sytuacyjny badań"), area.Left, area.Top, 4.0, jtTop | jtLeft, fsBold);

    double e0 = points[0].Grid.Easting, e1 = e0, n0 = points[0].Grid.Northing, n1 = n0;
    for (const PlanPoint& pt : points) {
        e0 = std::min(e0, pt.Grid.Easting);
        e1 = std::max(e1, pt.Grid.Easting);
        n0 = std::min(n0, pt.Grid.Northing);
        n1 = std::max(n1, pt.Grid.Northing);
    }
    PlanMap map;
    map.CentreE = (e0 + e1) / 2;
    map.CentreN = (n0 + n1) / 2;
    map.CentreX = (frame.Left + frame.Right) / 2;
    map.CentreY = (frame.Top + frame.Bottom) / 2;
    // 15 mm clear of the frame on every side for the labels.
    const double roomX = frame.Width() - 30, roomY = frame.Height() - 30;
    map.Scale = Scales[std::size(Scales) - 1];
    for (double s : Scales)
        if ((e1 - e0) * 1000 / s <= roomX && (n1 - n0) * 1000 / s <= roomY) {
            map.Scale = s;
            break;
        }

    DrawGrid(p, map, frame, lang);
    p.Pen.SetColor(0);
    p.Pen.SetWidth(0.3);
    p.Brush.SetStyle(bsClear);
    p.Rectangle(frame.Left, frame.Top, frame.Right, frame.Bottom);

    // The lines of the cross-sections through their tests, in their order,
    // each named at its start: P1, P2 ...
    p.Pen.SetColor(VrRgb(170, 0, 0));
    p.Pen.SetStyle(psDashDot);
    p.Pen.SetWidth(0);
    for (size_t k = 0; k < site.Options.Sections.size(); ++k) {
        std::vector<PointMm> trace;
        for (const std::string& number : site.Options.Sections[k])
            for (const PlanPoint& pt : points)
                if (pt.Test->Number() == number)
                    trace.push_back({map.X(pt.Grid.Easting), map.Y(pt.Grid.Northing)});
        if (trace.size() < 2)
            continue;
        p.MoveTo(trace[0].X, trace[0].Y);
        for (const PointMm& point : trace)
            p.LineTo(point.X, point.Y);
        SiteText(p, "P" + std::to_string(k + 1), trace[0].X - 2, trace[0].Y + 2, 2.8,
                 jtTop | jtRight, fsBold, VrRgb(170, 0, 0));
    }
    p.Pen.SetStyle(psSolid);
    p.Pen.SetColor(0);

    for (const PlanPoint& pt : points) {
        const double x = map.X(pt.Grid.Easting), y = map.Y(pt.Grid.Northing);
        p.Pen.SetWidth(0.25);
        p.Brush.SetColor(VrRgb(255, 255, 255));
        p.RoundRect(x - 1.5, y - 1.5, x + 1.5, y + 1.5, 3, 3);
        p.Brush.SetColor(0);
        p.RoundRect(x - 0.6, y - 0.6, x + 0.6, y + 0.6, 1.2, 1.2);
        p.Brush.SetStyle(bsClear);
        SiteText(p, pt.Test->Number(), x + 2, y - 1.5, 3.0, jtBottom | jtLeft, fsBold);
        SiteText(p, SiteNumber(pt.Test->Test().GpsH, 2, lang), x + 2, y + 1.2, 2.4, jtTop | jtLeft, 0,
                 VrRgb(90, 90, 90));
    }

    // The legend column: north arrow, scale bar, grid, tests without position.
    const double lx = frame.Right + 6;
    DrawNorthArrow(p, lx + 8, frame.Top + 5);
    DrawScaleBar(p, map, lx, frame.Top + 26, lang);
    double y = frame.Top + 38;
    SiteText(p, lang.Translate("Układ współrzędnych") + ":", lx, y, 2.8, jtTop | jtLeft, fsBold);
    SiteText(p, projection.Crs(), lx, y + 4, 2.8, jtTop | jtLeft);
    SiteText(p, projection.Name(), lx, y + 8, 2.4, jtTop | jtLeft, 0, VrRgb(70, 70, 70));
    SiteText(p, lang.Translate("Rzędna terenu pod numerem [m n.p.m.]"), lx, y + 13, 2.4, jtTop | jtLeft,
             0, VrRgb(70, 70, 70));
    y += 22;
    if (!unplaced.empty()) {
        SiteText(p, lang.Translate("Badania bez położenia") + ":", lx, y, 2.8, jtTop | jtLeft, fsBold);
        y += 4.5;
        for (const SiteTest* t : unplaced) {
            if (y > frame.Bottom - 4) {
                SiteText(p, "...", lx, y, 2.8, jtTop | jtLeft);
                break;
            }
            SiteText(p, t->Number(), lx + 2, y, 2.8, jtTop | jtLeft);
            y += 4;
        }
    }
    return {lang.Translate("PLAN SYTUACYJNY")};
}
