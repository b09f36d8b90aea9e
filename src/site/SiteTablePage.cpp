#include "site/SitePageParts.h"

#include "pages/Pages.h"
#include "site/SitePageKit.h"
#include "site/SiteTable.h"
#include "site/SiteText.h"

#include <algorithm>

namespace {

struct TableColumn {
    const char* Caption;     // Polish key; one letter (E, N) stands as it is
    const char* Unit;        // second caption line, as it stands
    double Share;            // of the table's width
    JustifyFlags Align;
};

// In the order of SiteColumn.
const TableColumn Columns[SiteColumnCount] = {
    {"Nr badania", "", 0.08, jtLeft},
    {"Data", "", 0.08, jtCenter},
    {"Sonda", "", 0.07, jtCenter},
    {"E", "[m]", 0.09, jtRight},
    {"N", "[m]", 0.09, jtRight},
    {"Rzędna", "[m n.p.m.]", 0.07, jtRight},
    {"Głębokość", "[m]", 0.07, jtRight},
    {"Woda 1", "[m]", 0.06, jtRight},
    {"Woda 2", "[m]", 0.06, jtRight},
    {"Norma", "", 0.11, jtLeft},
    {"Ocena", "", 0.08, jtCenter},
    {"Plik", "", 0.14, jtLeft},
};

constexpr double RowHeight = 5.5;    // mm
constexpr double HeaderHeight = 9.0; // mm

std::string Cell(const SiteRow& r, int column, const TextLanguage& lang) {
    switch (static_cast<SiteColumn>(column)) {
    case SiteColumn::Number: return r.Number;
    case SiteColumn::Date: return SiteDate(r.Date);
    case SiteColumn::Probe: return r.Probe;
    case SiteColumn::Easting: return r.Grid ? SiteNumber(r.Grid->Easting, 2, lang) : "-";
    case SiteColumn::Northing: return r.Grid ? SiteNumber(r.Grid->Northing, 2, lang) : "-";
    case SiteColumn::GroundLevel: return SiteNumber(r.GroundLevel, 2, lang);
    case SiteColumn::FinalDepth: return SiteNumber(r.FinalDepth, 2, lang);
    case SiteColumn::Water1: return SiteNumber(r.Water1, 2, lang);
    case SiteColumn::Water2: return SiteNumber(r.Water2, 2, lang);
    case SiteColumn::Standard: return StandardShortName(r.Norm, lang);
    case SiteColumn::Complete: return lang.Translate(r.Complete ? "pełna" : "niepełna");
    case SiteColumn::File: return r.File;
    }
    return {};
}

// X of a cell's text: its left edge, centre or right edge, 1 mm inside.
double TextX(double left, double right, JustifyFlags align) {
    return align == jtLeft ? left + 1 : align == jtRight ? right - 1 : (left + right) / 2;
}

void DrawHeader(TVrPage& p, const std::vector<double>& edges, double y, double fontMm,
                const TextLanguage& lang) {
    p.Brush.SetColor(VrRgb(225, 225, 225));
    p.FillRect(edges.front(), y, edges.back(), y + HeaderHeight);
    p.Brush.SetStyle(bsClear);
    for (int c = 0; c < SiteColumnCount; ++c) {
        const double x = (edges[size_t(c)] + edges[size_t(c) + 1]) / 2;
        SiteText(p, Columns[c].Caption[1] == 0 ? std::string(Columns[c].Caption) : lang.Translate(Columns[c].Caption), x, y + 1, fontMm, jtTop | jtCenter, fsBold);
        if (*Columns[c].Unit)
            SiteText(p, std::string(Columns[c].Unit) == "[m]" ? "[m]" : lang.Translate(Columns[c].Unit), x, y + HeaderHeight - 0.8, fontMm * 0.85,
                     jtBottom | jtCenter);
    }
}

void DrawRules(TVrPage& p, const std::vector<double>& edges, double top, double bottom, int rows) {
    p.Pen.SetColor(0);
    p.Pen.SetWidth(0.3);
    p.Rectangle(edges.front(), top, edges.back(), bottom);
    p.Line(edges.front(), top + HeaderHeight, edges.back(), top + HeaderHeight);
    p.Pen.SetWidth(0.1);
    for (size_t c = 1; c + 1 < edges.size(); ++c)
        p.Line(edges[c], top, edges[c], bottom);
    p.Pen.SetColor(VrRgb(160, 160, 160));
    for (int r = 1; r < rows; ++r) {
        const double y = top + HeaderHeight + r * RowHeight;
        p.Line(edges.front(), y, edges.back(), y);
    }
    p.Pen.SetColor(0);
}

} // namespace

std::vector<std::string> DrawSiteTablePages(TVrPages& pages, const Site& site,
                                            const GridProjection* projection,
                                            const TextLanguage& lang) {
    const SiteArea area = SiteContentArea(pages);
    const std::vector<SiteRow> rows = BuildSiteTable(site, projection);
    std::vector<double> edges{area.Left};
    for (const TableColumn& c : Columns)
        edges.push_back(edges.back() + c.Share * area.Width());
    const double fontMm = area.Width() > 250 ? 3.0 : 2.5;
    // Room below the table of the last page: the grid and the issues.
    const double notesMm = 8 + 4.0 * double(std::min<size_t>(site.Issues.size(), 12));
    const int perPage = std::max(1, int((area.Height() - 8 - HeaderHeight) / RowHeight));

    std::vector<std::string> titles;
    size_t next = 0;
    do {
        TVrPage& p = *pages.NewPage();
        titles.push_back(lang.Translate("ZESTAWIENIE BADAŃ"));
        const size_t count = std::min(rows.size() - next, size_t(perPage));
        const double top = area.Top + 6;
        SiteText(p, lang.Translate("Badania terenu") + " (" + std::to_string(rows.size()) + ")",
                 area.Left, area.Top, 4.0, jtTop | jtLeft, fsBold);
        DrawHeader(p, edges, top, fontMm, lang);
        for (size_t i = 0; i < count; ++i) {
            const SiteRow& r = rows[next + i];
            const double y = top + HeaderHeight + (double(i) + 0.5) * RowHeight;
            for (int c = 0; c < SiteColumnCount; ++c) {
                const ColorRef color = c == int(SiteColumn::Complete) && !r.Complete ? VrRgb(200, 0, 0) : 0;
                // Kept inside its cell: a long file name or number is drawn smaller or cut.
                SiteFittedText(p, Cell(r, c, lang),
                               TextX(edges[size_t(c)], edges[size_t(c) + 1], Columns[c].Align), y,
                               edges[size_t(c) + 1] - edges[size_t(c)] - 2, RowHeight - 0.5, fontMm,
                               Columns[c].Align, 0, color);
            }
        }
        const double bottom = top + HeaderHeight + double(std::max<size_t>(count, 1)) * RowHeight;
        DrawRules(p, edges, top, bottom, int(std::max<size_t>(count, 1)));
        next += count;

        if (next >= rows.size()) {
            double y = bottom + 4;
            if (y + notesMm > area.Bottom) {
                // The notes go onto a page of their own rather than over the title block.
                TVrPage& more = *pages.NewPage();
                titles.push_back(lang.Translate("ZESTAWIENIE BADAŃ"));
                y = area.Top;
                (void)more;
            }
            TVrPage& notes = *pages.Page(pages.Count() - 1);
            const std::string grid =
                projection ? projection->Crs() + " (" + projection->Name() + ")" : "-";
            SiteText(notes, lang.Translate("Układ współrzędnych") + ": " + grid, area.Left, y, fontMm,
                     jtTop | jtLeft);
            y += 5;
            int shown = 0;
            for (const SiteIssue& issue : site.Issues) {
                if (++shown > 12)
                    break;
                SiteText(notes, "\xE2\x80\xA2 " + DescribeIssue(issue, lang), area.Left, y, fontMm,
                         jtTop | jtLeft, 0, issue.IsError() ? VrRgb(200, 0, 0) : VrRgb(70, 70, 70));
                y += 4;
            }
        }
    } while (next < rows.size());
    return titles;
}
