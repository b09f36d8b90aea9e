#include "report/LayerParametersPage.h"

#include "base/Numbers.h"
#include "evaluation/LayerParameters.h"
#include "pages/Page.h"
#include "pages/Pages.h"
#include "report/LayerParameterTexts.h"
#include "report/ReportText.h"
#include "soils/SoilSymbols.h"

#include <string>
#include <vector>

namespace {

// Millimetres in the page engine's coordinates (origin at the margins).
constexpr double TableWidth = 186;
constexpr double RowHeight = 4.5;
constexpr double HeaderHeight = 6;
constexpr double TextHeight = 3.0;
constexpr double TitleHeight = 5.0;
// The lowest Y a row may reach: A4 less the margins, portrait or landscape.
constexpr double PortraitBottom = 270;
constexpr double LandscapeBottom = 184;

struct Column {
    std::string title;
    double width;
};

// A table drawn row by row: a header row, then rows of cells, each cell's
// text centred in its column (the first two left-aligned).
class Table {
public:
    explicit Table(std::vector<Column> columns) : columns_(std::move(columns)) {}

    void Header(TVrPage& p, double y) const {
        p.Brush.SetColor(VrRgb(230, 230, 230));
        p.Brush.SetStyle(bsSolid);
        p.Pen.SetWidth(0.18);
        p.Pen.SetColor(ClBlack);
        p.Rectangle(0, y, TableWidth, y + HeaderHeight);
        p.Brush.SetStyle(bsClear);
        p.Font.SetStyle(fsBold);
        double x = 0;
        for (const Column& c : columns_) {
            p.Line(x, y, x, y + HeaderHeight);
            p.SetTextJustify(jtMiddle | jtCenter);
            p.TextOut(c.title, x + c.width / 2, y + HeaderHeight / 2);
            x += c.width;
        }
        p.Font.SetStyle(0);
    }

    void Row(TVrPage& p, double y, const std::vector<std::string>& cells, bool ruleAbove) const {
        p.Pen.SetColor(ruleAbove ? ClBlack : ClSilver);
        p.Line(0, y, TableWidth, y);
        p.Pen.SetColor(ClBlack);
        double x = 0;
        for (size_t i = 0; i < columns_.size(); ++i) {
            const Column& c = columns_[i];
            p.Line(x, y, x, y + RowHeight);
            if (i < cells.size() && !cells[i].empty()) {
                if (i < 2) {
                    p.SetTextJustify(jtMiddle | jtLeft);
                    p.TextOut(cells[i], x + 1, y + RowHeight / 2);
                } else {
                    p.SetTextJustify(jtMiddle | jtCenter);
                    p.TextOut(cells[i], x + c.width / 2, y + RowHeight / 2);
                }
            }
            x += c.width;
        }
        p.Line(TableWidth, y, TableWidth, y + RowHeight);
    }

    void Close(TVrPage& p, double y) const {
        p.Pen.SetColor(ClBlack);
        p.Line(0, y, TableWidth, y);
    }

private:
    std::vector<Column> columns_;
};

std::string Cell(const TextLanguage& lang, double value, int decimals) {
    return HasValue(value) ? ReportNumber(lang, value, decimals) : "-";
}

// A value that lies outside the annex's range carries "*".
std::string MarkedCell(const TextLanguage& lang, double value, int decimals, bool valid) {
    if (!HasValue(value))
        return "-";
    return ReportNumber(lang, value, decimals) + (valid ? "" : "*");
}

std::string DepthRange(const TextLanguage& lang, const TGeoProfileItem& layer) {
    return ReportNumber(lang, layer.Start, 2) + " - " +
           ReportNumber(lang, layer.Start + layer.Size, 2);
}

// Where the drawing stands: the page and the next free Y on it.
struct Cursor {
    TVrPage* page;
    double y;
};

class PageWriter {
public:
    PageWriter(TVrPage& first, const std::function<TVrPage&()>& newPage, double bottom)
        : cursor_{&first, 0}, newPage_(newPage), bottom_(bottom) {}

    TVrPage& Page() { return *cursor_.page; }
    double& Y() { return cursor_.y; }

    // Room for height more millimetres, on a new page when this one is full;
    // true when a new page was begun.
    bool Need(double height) {
        if (cursor_.y + height <= bottom_)
            return false;
        cursor_.page = &newPage_();
        cursor_.y = 5;
        PrepareFont(*cursor_.page);
        return true;
    }

    static void PrepareFont(TVrPage& p) {
        p.Font.SetName(ReportFont);
        p.Font.SetHeight(TextHeight);
        p.Font.SetStyle(0);
        p.Font.SetColor(ClBlack);
        p.Font.SetRotate(0);
        p.Pen.SetStyle(psSolid);
        p.Pen.SetWidth(0.18);
    }

private:
    Cursor cursor_;
    const std::function<TVrPage&()>& newPage_;
    double bottom_;
};

void DrawTitle(TVrPage& p, const TProtocol& test, const TextLanguage& lang) {
    p.Font.SetHeight(TitleHeight);
    p.Font.SetStyle(fsBold);
    p.SetTextJustify(jtTop | jtLeft);
    p.TextOut(lang.Translate("Parametry warstw"), 0, 0);
    p.Font.SetHeight(TextHeight);
    p.Font.SetStyle(0);
    std::string id = lang.Translate("Numer sondowania") + ": " + test.TestNumber + "     " +
                     lang.Translate(test.ProbeName());
    if (!test.TestSite.empty())
        id += "     " + test.TestSite;
    p.TextOut(id, 0, 7);
}

void DrawSectionTitle(TVrPage& p, const std::string& text, double y) {
    p.Font.SetStyle(fsBold);
    p.SetTextJustify(jtBottom | jtLeft);
    p.TextOut(text, 0, y);
    p.Font.SetStyle(0);
}

void DrawStatistics(PageWriter& w, const TProtocol& test, const TextLanguage& lang,
                    const std::vector<LayerParameters>& params) {
    const Table table({{lang.Translate("Warstwa"), 30},
                       {lang.Translate("Głębokość") + " [m]", 24},
                       {"n", 10},
                       {lang.Translate("Wielkość"), 20},
                       {lang.Translate("śr."), 18},
                       {"min", 16},
                       {"max", 16},
                       {"s", 18},
                       {"v [%]", 16},
                       {"X_k", 18}});
    w.Need(8 + HeaderHeight + 4 * RowHeight);
    w.Y() += 6;
    DrawSectionTitle(w.Page(), lang.Translate("Statystyka warstw"), w.Y());
    w.Y() += 1;
    table.Header(w.Page(), w.Y());
    w.Y() += HeaderHeight;
    const std::string blows = BlowCountName(test);
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *test.Profile.Layer(i);
        const LayerStatistics& s = params[i].Stats;
        if (w.Need(4 * RowHeight)) {
            table.Header(w.Page(), w.Y());
            w.Y() += HeaderHeight;
        }
        // Counts are whole: their minimum and maximum without decimals.
        struct Quantity {
            std::string name;
            const SampleStatistics* stats;
            int decimals;
            int rangeDecimals;
        };
        const Quantity quantities[] = {{blows, &s.Blows, 1, 0},
                                       {"Nkor", &s.Corrected, 1, 0},
                                       {"I_D", &s.DensityIdx, 2, 2},
                                       {"I_S", &s.Compaction, 2, 2}};
        bool first = true;
        for (const Quantity& q : quantities) {
            const SampleStatistics& v = *q.stats;
            table.Row(w.Page(), w.Y(),
                      {first ? SoilSymbolPlainText(layer.Name) : std::string(),
                       first ? DepthRange(lang, layer) : std::string(),
                       first ? std::to_string(s.Count) : std::string(), q.name,
                       Cell(lang, v.Mean, q.decimals), Cell(lang, v.Min, q.rangeDecimals),
                       Cell(lang, v.Max, q.rangeDecimals), Cell(lang, v.StdDev, q.decimals + 1),
                       Cell(lang, HasValue(v.Cv) ? 100 * v.Cv : NoValue, 1),
                       Cell(lang, v.Characteristic, q.decimals)},
                      first);
            w.Y() += RowHeight;
            first = false;
        }
    }
    table.Close(w.Page(), w.Y());
}

void DrawParameters(PageWriter& w, const TProtocol& test, const TextLanguage& lang,
                    const std::vector<LayerParameters>& params) {
    const Table table({{lang.Translate("Warstwa"), 30},
                       {lang.Translate("Głębokość") + " [m]", 24},
                       {lang.Translate("Uziarnienie"), 24},
                       {"\u03c6' [\u00b0]", 20},
                       {"\u03c6'_k [\u00b0]", 20},
                       {"\u03c3'_v [kPa]", 20},
                       {"E_oed [MPa]", 22},
                       {"E_oed+\u0394\u03c3' [MPa]", 26}});
    w.Need(8 + HeaderHeight + RowHeight);
    w.Y() += 8;
    DrawSectionTitle(w.Page(), lang.Translate("Parametry wg PN-EN 1997-2, załącznik G"), w.Y());
    w.Y() += 1;
    table.Header(w.Page(), w.Y());
    w.Y() += HeaderHeight;
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *test.Profile.Layer(i);
        const LayerParameters& p = params[i];
        if (w.Need(RowHeight)) {
            table.Header(w.Page(), w.Y());
            w.Y() += HeaderHeight;
        }
        const bool coarse = p.Phi.Grade != Grading::Unknown || HasValue(p.Phi.Mean);
        const OedometerModulus& e = p.Oedometer;
        table.Row(w.Page(), w.Y(),
                  {SoilSymbolPlainText(layer.Name), DepthRange(lang, layer),
                   coarse ? GradingText(p.Phi.Grade, lang) : "-",
                   MarkedCell(lang, p.Phi.Mean, 1, p.Phi.Valid),
                   MarkedCell(lang, p.Phi.Characteristic, 1, p.Phi.Valid),
                   HasValue(e.ValueMPa) ? Cell(lang, e.EffectiveStressKPa, 1) : "-",
                   MarkedCell(lang, e.ValueMPa, 1, e.Valid),
                   MarkedCell(lang, e.LoadedMPa, 1, e.Valid)},
                  true);
        w.Y() += RowHeight;
    }
    table.Close(w.Page(), w.Y());

    // The reasons of the marks, layer by layer.
    w.Y() += 2;
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const unsigned remarks = params[i].Phi.Remarks | params[i].Oedometer.Remarks;
        if (remarks == RemarkNone)
            continue;
        w.Need(RowHeight);
        TVrPage& p = w.Page();
        p.SetTextJustify(jtTop | jtLeft);
        p.TextOut("* " + SoilSymbolPlainText(test.Profile.Layer(i)->Name) + ": " +
                      ParameterRemarksText(remarks, lang),
                  0, w.Y());
        w.Y() += 4;
    }
}

void DrawNotes(PageWriter& w, const TextLanguage& lang, const LayerParameterOptions& options) {
    const std::vector<std::string> notes = {
        lang.Translate("X_k - wartość charakterystyczna, ostrożne oszacowanie średniej") +
            ": X_k = " + lang.Translate("śr.") + " - t(" + ReportNumber(lang, 0.95, 2) +
            "; n-1) \u00b7 s / \u221an (n \u2265 3)",
        "\u03c6' - " + lang.Translate("PN-EN 1997-2, zał. G.2, tabl. G.1, z ID śr. i ID,k") + " (" +
            lang.Translate("grunty niespoiste") + ")",
        "E_oed = w1 \u00b7 p_a \u00b7 ((\u03c3'_v + " + ReportNumber(lang, 0.5, 1) +
            " \u0394\u03c3'_v) / p_a)^w2, p_a = 100 kPa "
            "- " +
            lang.Translate("PN-EN 1997-2, zał. G.3, tabl. G.2") +
            "; \u03b3 = " + ReportNumber(lang, options.UnitWeightKNm3, 1) +
            " kN/m\u00b3, \u0394\u03c3'_v = " + ReportNumber(lang, options.AddedStressKPa, 0) +
            " kPa",
        "* " + lang.Translate("wartość spoza zakresu stosowania korelacji"),
    };
    w.Need(4 + notes.size() * 4);
    w.Y() += 4;
    for (const std::string& note : notes) {
        TVrPage& p = w.Page();
        p.SetTextJustify(jtTop | jtLeft);
        p.TextOut(note, 0, w.Y());
        w.Y() += 4;
    }
}

} // namespace

void DrawLayerParametersPages(TVrPage& page, const std::function<TVrPage&()>& newPage,
                              const TProtocol& test, const TextLanguage& language,
                              const LayerParameterOptions& options) {
    const std::vector<LayerParameters> params = EvaluateLayerParameters(test, options);
    PageWriter w(page, newPage, test.Sheet.Portrait ? PortraitBottom : LandscapeBottom);
    PageWriter::PrepareFont(page);
    DrawTitle(page, test, language);
    w.Y() = 12;
    DrawStatistics(w, test, language, params);
    DrawParameters(w, test, language, params);
    DrawNotes(w, language, options);
}

void AppendLayerParametersPages(TVrPages& pages, const TProtocol& test,
                                const TextLanguage& language,
                                const LayerParameterOptions& options) {
    pages.SetBuffering(true);
    const std::function<TVrPage&()> newPage = [&pages]() -> TVrPage& {
        TVrPage* page = pages.NewPage();
        page->MeasureByBox = false;
        page->Clear();
        return *page;
    };
    DrawLayerParametersPages(newPage(), newPage, test, language, options);
    pages.SetBuffering(false);
}
