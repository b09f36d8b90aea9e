#include "report/ProbingCard.h"

#include "base/Numbers.h"
#include "base/Version.h"
#include "model/Depth.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "report/CardContext.h"
#include "report/CardData.h"
#include "report/CardLayout.h"
#include "report/ReportText.h"
#include "report/TextContinuation.h"
#include "report/ValueCell.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr double IdentificationHeight = 2.5; // mm, bold

// Caption lines above the card: bottom-justified, 5 mm and 1 mm above the top rule.
double Line1(const CardContext& c) {
    return c.Top - 5;
}
double Line2(const CardContext& c) {
    return c.Top - 1;
}

bool WaterBelow(double level, double depthM) {
    return HasValue(level) && level >= depthM + 0.5;
}

void ResetTextState(TVrPage& p) {
    p.Font.SetName(ReportFont);
    p.Pen.SetColor(ClBlack);
    p.Brush.SetStyle(bsClear);
}

// The notes below the card: the corrections applied to the counts with
// their coefficients, what the marks of this page mean, and the wrench
// legend.
struct CardNote {
    CardNote(std::string text, bool wrenchIcon = false, std::string continueLabel = {},
             std::string typed = {})
        : Text(std::move(text)), WrenchIcon(wrenchIcon), ContinueLabel(std::move(continueLabel)),
          Typed(std::move(typed)) {}
    std::string Text;
    bool WrenchIcon = false;
    // A note ending in the user's text: the label it continues under, and
    // the text after the note's own words.
    std::string ContinueLabel;
    std::string Typed;
};

constexpr double NoteHeight = 2.5;     // mm
constexpr double NoteLinePitch = 2.5;  // mm, three lines between the frame and the remarks block
constexpr double NoteFirstLine = 7;    // mm below the card's bottom rule, text bottom
constexpr double NoteGap = 4;          // mm between two notes on one line
constexpr double WrenchIconWidth = 3.5; // mm, picture and gap before the legend
constexpr int NoteLines = 3;

// mm, the width a text is expected to take, from the average advance of
// Tahoma's letters: 0.44 of the cell height for these notes, 0.48 in bold
// (measured on the notes and the identification line). Used only to choose
// a note's line; the drawing fits the text into its box.
double EstimatedWidth(std::string_view text, double height, double advance) {
    size_t chars = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            ++chars;
    return static_cast<double>(chars) * height * advance;
}

// "×6; ×3; ×2; ×1,5; ×1,25"
std::string Factors(const TextLanguage& lang, std::initializer_list<double> values) {
    std::string text;
    for (double v : values) {
        if (!text.empty())
            text += "; ";
        // Up to two decimals, without trailing zeros: 6, 1,5, 1,25.
        std::string n = ReportNumber(lang, v, 2);
        while (n.size() > 1 && n.back() == '0')
            n.pop_back();
        if (!n.empty() && (n.back() == ',' || n.back() == '.'))
            n.pop_back();
        text += "\u00D7" + n;
    }
    return text;
}

std::string CountName(const TProtocol& t) {
    return t.ProbeType == ProbeKind::DPSHB ? "N20" : "N10";
}

// The top half-metre correction concerns the page when the page shows the
// top half-metre, or, with the user's one coefficient for every depth, any
// page.
bool TopCorrectionOnPage(const CardContext& c) {
    const TSheetOptions& o = c.Test.Sheet;
    if (o.CorrectMode == CorrectionMode::Ibpg)
        return c.StartDepth < 0.5;
    if (o.CorrectMode == CorrectionMode::User)
        return c.StartDepth < 0.5 || o.UserCorr.UseUniform;
    return false;
}

// The ground-water correction concerns the page when the page shows depths
// from 1 m above to 3 m below the first water level.
bool WaterCorrectionOnPage(const CardContext& c) {
    const WaterCorrection& w = c.Test.Sheet.WaterCorr;
    const double level = c.Test.Profile.Water1;
    return w.Apply && HasValue(level) && c.StartDepth < level + 3 && c.End > level - 1;
}

std::vector<CardNote> CollectNotes(const CardContext& c) {
    const TSheetOptions& o = c.Test.Sheet;
    const TextLanguage& lang = c.Lang;
    std::vector<CardNote> notes;
    const std::string topHalf = lang.Translate("0–0,5 m") + ": ";
    const bool top = TopCorrectionOnPage(c);
    if (top && o.CorrectMode == CorrectionMode::Ibpg) {
        // The instruction's factors for 0-10, 10-20, 20-30, 30-40 and 40-50 cm.
        notes.push_back({"* " + lang.Translate("zastosowano współczynnik korekcyjny wg IBPG") +
                         " (" + topHalf + Factors(lang, {6, 3, 2, 1.5, 1.25}) + ")"});
    } else if (top && o.CorrectMode == CorrectionMode::User) {
        const T050Param& u = o.UserCorr;
        notes.push_back(
            {"* " +
             lang.Translate("zastosowano dedykowany współczynnik korekcyjny (wg użytkownika)") +
             " (" +
             (u.UseUniform ? Factors(lang, {u.Uniform})
                           : topHalf + Factors(lang, {u.K0_10, u.K10_20, u.K20_30, u.K30_40,
                                                      u.K40_50})) +
             ")"});
        if (!u.Description.empty())
            notes.push_back({lang.Translate("Opis wsp.") + ": " + u.Description, false,
                             lang.Translate("Opis wsp."), u.Description});
    }
    const WaterCorrection& w = o.WaterCorr;
    if (WaterCorrectionOnPage(c)) {
        notes.push_back({"* " + lang.Translate("zastosowano współczynnik korekcyjny dla wody gruntowej") +
                         " (" + lang.Translate("ZW") + " " +
                         ReportNumber(lang, c.Test.Profile.Water1, 2) + " m: " + Factors(lang, {w.X}) +
                         " " + lang.Translate("do 1 m nad ZW") + ", " + Factors(lang, {w.Y}) + " " +
                         lang.Translate("do 2 m pod ZW") + ", " + Factors(lang, {w.Z}) + " " +
                         lang.Translate("2–3 m pod ZW") + ")"});
    }
    bool corrected = false, outside = false, error = false;
    for (const CardRow& row : c.Rows) {
        corrected = corrected || row.Corrected;
        outside = outside || (o.PrintDensityState && row.IdOutsideRange) ||
                  (o.PrintIsIndex && row.IsOutsideRange);
        error = error || ((o.PrintDensityState || o.PrintIsIndex) && row.EvaluationError);
    }
    for (int i = 0; i < c.Test.Profile.Count(); ++i) {
        const TGeoProfileItem* layer = c.Test.Profile.Layer(i);
        if (layer->Start >= c.End || layer->Start + layer->Size <= c.StartDepth)
            continue;
        auto beyond = [](double v) { return HasValue(v) && (v < 0 || v > 1); };
        outside = outside || (o.PrintDensityState && beyond(layer->IDAvg)) ||
                  (o.PrintIsIndex && beyond(layer->ISAvg));
    }
    if (corrected)
        notes.push_back({CountName(c.Test) + "*: " +
                         lang.Translate("liczba uderzeń po korekcie, obok szarą cyfrą liczba z pola")});
    if (outside)
        notes.push_back({std::string(OutsideRangeMark) + " " +
                         lang.Translate("poza zakresem korelacji (ID poza 0…1 lub IS powyżej 1") +
                         (o.Norm == EvaluationNorm::ISO
                              ? lang.Translate(", N10 poza 3…50 wg PN-EN 1997-2")
                              : std::string()) +
                         ")"});
    if (error)
        notes.push_back({MissingValueText(lang) + " " + lang.Translate("błąd obliczeń!") + " " +
                         lang.Translate("nie wyznaczono ID ani stanu zagęszczenia")});
    notes.push_back({lang.Translate("Odczyt z klucza dynamometrycznego") + " [Nm]", true});
    return notes;
}

// The notes flow from left to right over three short lines
// below the card, the first of them shared with the identification line at
// the right. Nothing here is cut: a note longer than its line is drawn
// smaller within it.
void DrawNotes(CardContext& c, double notesLimit, TextContinuation* more) {
    TVrPage& p = c.Page;
    const double left = c.L.Left;
    const double right = left + c.L.PageWidth - 2;
    ResetTextState(p);
    p.Font.SetHeight(NoteHeight);
    p.Font.SetStyle(0);
    p.SetTextJustify(jtBottom | jtLeft);

    const double identification =
        EstimatedWidth(IdentificationText(c.Lang.IsEnglish()), IdentificationHeight, 0.5);
    auto lineRight = [&](int line) { return line == 0 ? right - identification - NoteGap : right; };
    const std::vector<CardNote> notes = CollectNotes(c);
    // As many of the three lines as end above the limit; at least the first,
    // which the identification line shares.
    const double limit = notesLimit >= 0 ? notesLimit : PrintableBottom(c.Test.Sheet.Portrait);
    int lines = 1;
    while (lines < NoteLines &&
           c.Bottom + NoteFirstLine + NoteLinePitch * lines <= limit + DepthTolerance)
        ++lines;
    int line = 0;
    double x = left;
    for (size_t i = 0; i < notes.size(); ++i) {
        const CardNote& n = notes[i];
        const double w =
            EstimatedWidth(n.Text, NoteHeight, 0.47) + (n.WrenchIcon ? WrenchIconWidth : 0);
        while (line < lines - 1 && (x + w > lineRight(line)) &&
               (x > left || lineRight(line + 1) > lineRight(line)))
            ++line, x = left;
        // What is left of the last line is shared by the notes still to come.
        double box = std::min(w, lineRight(line) - x);
        if (line == lines - 1)
            box = std::min(w, (lineRight(line) - x) / static_cast<double>(notes.size() - i));
        const double y = c.Bottom + NoteFirstLine + NoteLinePitch * line;
        double tx = x;
        if (n.WrenchIcon) {
            p.DrawBitmap(WrenchPicture(), x, y - NoteHeight, x + NoteHeight, y - 0.1);
            tx += WrenchIconWidth;
            p.Font.SetColor(VrRgb(80, 80, 80));
        }
        std::string text = n.Text;
        if (more && !n.ContinueLabel.empty()) {
            const std::string prefix = text.substr(0, text.size() - n.Typed.size());
            const double room = box - (tx - x) - EstimatedWidth(prefix, LegibleTextHeightMm, 0.5);
            text = prefix + more->Fit(n.ContinueLabel, n.Typed, room, NoteHeight + 0.5, false);
        }
        p.TextOutWrapped(text, box - (tx - x), NoteHeight + 0.5, tx, y);
        p.Font.SetColor(ClBlack);
        x += box + NoteGap;
    }
    ResetTextState(p);
}

// Grey frame with bands above and below and two corner triangles.
void DrawFrame(CardContext& c) {
    DrawBlockFrame(c.Page,
                   {c.L.Left - 2, c.Top - 12, c.L.Left + c.L.PageWidth, c.Bottom + 2, true});
    c.Page.Pen.SetColor(ClBlack);
}

void DrawDepthCaptions(CardContext& c) {
    TVrPage& p = c.Page;
    const CardLayout& l = c.L;
    if (c.Test.Sheet.PrintProfile) {
        p.TextOut(c.Lang.Translate("gł."), l.DepthLabels.Centre(), Line1(c));
        p.TextOut("[m]", l.DepthLabels.Centre(), Line2(c));
        p.TextOut(c.Lang.Translate("Głębokość"), l.MetreLabels.Centre(), Line1(c));
        p.TextOut(c.Lang.Translate("[m] p.p.t."), l.MetreLabels.Centre(), Line2(c));
    } else {
        const double x = (l.DepthLabels.Left + l.MetreLabels.Right) / 2;
        p.TextOut(c.Lang.Translate("Głębokość"), x, Line1(c));
        p.TextOut(c.Lang.Translate("[m] p.p.t."), x, Line2(c));
    }
}

// True when the profile caption spans the whole column (both water levels
// lie deep enough to leave the water part's top free for "poziom wody").
bool DrawProfileCaption(CardContext& c) {
    TVrPage& p = c.Page;
    const CardColumn& col = c.L.Profile;
    const TGeoProfile& g = c.Test.Profile;
    if (WaterBelow(g.Water1, c.StartDepth) && WaterBelow(g.Water2, c.StartDepth)) {
        p.TextOut(c.Lang.Translate(">1Profil"), col.Centre(), Line1(c));
        p.TextOut(c.Lang.Translate(">1litologiczny"), col.Centre(), Line2(c));
        return true;
    }
    const double soil = col.Left + 7.5;
    const double water = col.Left + 20;
    p.TextOut(c.Lang.Translate(">2Profil"), soil, Line1(c));
    p.TextOut(c.Lang.Translate(">2litolog."), soil, Line2(c));
    p.TextOut(c.Lang.Translate(">3Poz."), water, Line1(c));
    p.TextOut(c.Lang.Translate(">3wody"), water, Line2(c));
    return false;
}

void DrawVaneCaptions(CardContext& c) {
    TVrPage& p = c.Page;
    const CardLayout& l = c.L;
    if (l.Shear.Present) {
        p.TextOut(c.Lang.Translate("Ścinanie"), l.Shear.Centre(), Line1(c));
        p.TextOutF(GreekIndexedText("t", "min"), l.TauMin.Centre(), Line1(c));
        p.TextOut(c.Lang.Translate("[MPa]"), l.TauMin.Centre(), Line2(c));
        p.TextOutF(GreekIndexedText("t", "max"), l.TauMax.Centre(), Line1(c));
        p.TextOut(c.Lang.Translate("[MPa]"), l.TauMax.Centre(), Line2(c));
    }
    if (l.IR.Present) {
        p.TextOut(c.Lang.Translate("Wr.str."), l.IR.Centre(), Line1(c));
        p.TextOutF(IndexedText("I", "R"), l.IR.Centre(), Line2(c));
    }
    if (l.ILMean.Present && l.ILMin.Present && l.ILMax.Present) {
        p.TextOut(c.Lang.Translate("Stopień plastycz."), (l.ILMean.Left + l.ILMax.Right) / 2,
                  Line1(c));
    } else {
        for (const CardColumn* col : {&l.ILMean, &l.ILMin, &l.ILMax})
            if (col->Present)
                p.TextOut(c.Lang.Translate("St.pl."), col->Centre(), Line1(c));
    }
    if (l.ILMean.Present)
        p.TextOutF(IndexedText("I", c.Lang.Translate("L śr")), l.ILMean.Centre(), Line2(c));
    if (l.ILMin.Present)
        p.TextOutF(IndexedText("I", "L min"), l.ILMin.Centre(), Line2(c));
    if (l.ILMax.Present)
        p.TextOutF(IndexedText("I", "L max"), l.ILMax.Centre(), Line2(c));
}

// Column captions and scales.
void DrawCaptions(CardContext& c) {
    TVrPage& p = c.Page;
    const CardLayout& l = c.L;
    const TSheetOptions& o = c.Test.Sheet;
    p.Font.SetStyle(fsBold);
    p.Font.SetHeight(4.0);
    p.Font.SetColor(ClBlack);
    p.SetTextJustify(jtBottom | jtCenter);

    DrawDepthCaptions(c);
    const bool wholeProfileCaption = o.PrintProfile && DrawProfileCaption(c);

    std::string blows = c.Lang.Translate("Ilość uderzeń");
    // The mark of the correction notes, on the pages that carry them.
    const bool corrections = TopCorrectionOnPage(c) || WaterCorrectionOnPage(c);
    if (corrections)
        blows += "*";
    // The counts are per reading interval: 20 cm for DPSH-B, 10 cm otherwise.
    if (l.D > 60)
        blows += " " + c.Lang.Translate(c.Test.ProbeType == ProbeKind::DPSHB ? "co 20cm poł. sondy"
                                                                             : "co 10cm poł. sondy");
    p.TextOut(blows, l.Diagram.Centre(), Line1(c));
    p.TextOut(c.Lang.Translate("Tab.odczytów"), l.Readings.Centre(), Line1(c));

    if (o.PrintIdChart) {
        p.TextOut(c.Lang.Translate(">4Wykres stopnia"), l.IdChart.Centre(), Line1(c));
        p.TextOutF(IndexedText(c.Lang.Translate(">4zagęszczenia I"), "D"), l.IdChart.Centre(),
                   Line2(c));
    }
    if (o.PrintIsIndex) {
        if (l.IsValues.Width() > 15) {
            p.TextOut(c.Lang.Translate("6>Wskaźnik"), l.IsValues.Centre(), Line1(c));
            p.TextOutF(IndexedText(c.Lang.Translate("6>zagęszczenia I"), "S"), l.IsValues.Centre(),
                       Line2(c));
        } else {
            p.TextOut(c.Lang.Translate("W.z."), l.IsValues.Centre(), Line1(c));
            p.TextOutF(IndexedText("I", "S"), l.IsValues.Centre(), Line2(c));
        }
    }
    if (l.Vane)
        DrawVaneCaptions(c);
    if (o.PrintDensityState) {
        p.TextOut(c.Lang.Translate("St.z."), l.IdValues.Centre(), Line1(c));
        p.TextOutF(IndexedText("I", "D"), l.IdValues.Centre(), Line2(c));
        p.TextOutF(IndexedText("I", c.Lang.Translate("D śr.")), l.Means.Left + 5, Line1(c));
    }
    if (o.PrintIsIndex)
        p.TextOutF(IndexedText("I", c.Lang.Translate("S śr.")), l.Means.Left + 14, Line1(c));
    if (o.PrintDensityState || o.PrintIsIndex)
        p.TextOut(c.Lang.Translate("dla warstw"), l.Means.Centre(), c.Top);

    if (wholeProfileCaption) {
        const double water = l.Profile.Left + 20;
        p.Font.SetColor(ClBlue);
        p.Font.SetHeight(3.3);
        p.Font.SetStyle(0);
        p.TextOut(c.Lang.Translate("5>poziom"), water, c.Top + 5);
        p.TextOut(c.Lang.Translate("5>wody"), water, c.Top + 8);
    }

    p.SetTextJustify(jtBottom | jtCenter);
    p.Font.SetColor(ClBlack);
    p.Font.SetHeight(3.3);
    p.Font.SetStyle(fsBold);
    // The counts of the column are the corrected ones where a correction
    // applies: the caption says so with the mark of the note that explains it.
    p.TextOut(CountName(c.Test) + (corrections ? "*" : ""), l.Readings.Left + 7, Line2(c));
    p.TextOut(c.Lang.Translate("gł.") + "[m]", l.Readings.Left + 17.5, Line2(c));

    p.Font.SetStyle(0);
    for (int k = 1; k <= 5; ++k)
        p.TextOut(std::to_string(10 * k), l.Diagram.Left + k * l.D / 6, Line2(c));

    if (l.Shear.Present) {
        // 0 to the test's scale over 20 mm. Usual strengths of a few
        // hundredths of a MPa need two decimals, which leave room for a label
        // at every other fifth only; the unit stands left of them.
        p.Font.SetHeight(2.8);
        const int decimals = c.ShearScale < 0.5 - 1e-9 ? 2 : 1;
        for (int k = 2; k <= 4; k += 2)
            p.TextOut(ReportNumber(c.Lang, c.ShearScale * k / 5, decimals),
                      l.Shear.Left + l.Shear.Width() * k / 5, Line2(c));
        p.SetTextJustify(jtBottom | jtLeft);
        p.TextOut("MPa", l.Shear.Left + 0.3, Line2(c));
        p.SetTextJustify(jtBottom | jtCenter);
        p.Font.SetHeight(3.3);
    }
}

// The depth of every row, beside the depth staff and in the readings table.
void DrawDepthLabels(CardContext& c) {
    TVrPage& p = c.Page;
    p.SetTextJustify(jtBottom | jtRight);
    for (const CardRow& row : c.Rows) {
        const std::string text = ReportNumber(c.Lang, row.Z, 1);
        p.TextOut(text, c.L.DepthLabels.Right - 1, row.LineY);
        p.TextOut(text, c.L.Readings.Left + 20, row.LineY);
    }
}

// Rules, the depth staff, metre and reading lines, scale
// lines and column rules.
void DrawGrid(CardContext& c) {
    TVrPage& p = c.Page;
    const CardLayout& l = c.L;
    const TSheetOptions& o = c.Test.Sheet;
    const double right = l.LastRight();

    p.Pen.SetColor(ClBlack);
    p.Pen.SetStyle(psSolid);
    p.Pen.SetWidth(0.5);
    p.Line(l.Left, c.Top, right, c.Top);
    p.Pen.SetWidth(0.3);
    if (o.PrintIdChart)
        p.Line(l.IdChart.Left, c.Bottom, l.IdChart.Right, c.Bottom);
    p.Line(l.IdChart.Right, c.Bottom, right, c.Bottom);

    for (int i = 0; i < c.Metres; ++i) {
        const double y0 = c.Top + CardLayout::MmPerMetre * i;
        p.Brush.SetColor(ClBlack);
        const double decimetre = CardLayout::MmPerMetre / 10;
        for (int k = 1; k <= 9; k += 2) // every other decimetre black
            p.Rectangle(l.Staff.Left, y0 + decimetre * k, l.Staff.Right, y0 + decimetre * (k + 1));
        p.Brush.SetStyle(bsClear);
        p.Rectangle(l.Staff.Left, y0, l.Staff.Right, y0 + CardLayout::MmPerMetre);
    }

    p.Pen.SetWidth(0.3);
    for (int i = 0; i < c.Metres; ++i) {
        const double y = c.Top + CardLayout::MmPerMetre * (i + 1);
        p.Line(l.DepthLabels.Left, y, l.DepthLabels.Right, y);
        p.Line(l.MetreLabels.Left, y, l.IdValues.Right, y);
        if (l.Vane)
            p.Line(l.Shear.Left, y, right, y);
    }
    p.Pen.SetWidth(0.3);
    p.Line(l.Left, c.Bottom, l.Diagram.Right, c.Bottom);

    p.Pen.SetStyle(psDot);
    p.Pen.SetColor(ClGrey);
    p.Pen.SetWidth(0);
    for (int i = 0; i < c.Metres; ++i) {
        for (int j = 1; j < l.RowsPerMetre; ++j) {
            const double y = c.Top + CardLayout::MmPerMetre * i + l.RowPitch * j;
            p.Line(l.DepthLabels.Left, y, l.DepthLabels.Right, y);
            p.Line(l.MetreLabels.Left, y, l.MetreLabels.Right, y);
            p.Line(l.Diagram.Left, y, l.Readings.Right, y);
            if (o.PrintIsIndex)
                p.Line(l.IsValues.Left, y, l.IsValues.Right, y);
            if (l.Vane)
                p.Line(l.Shear.Left, y, right, y);
        }
    }
    for (int k = 1; k <= 5; ++k) {
        const double x = l.Diagram.Left + k * l.D / 6;
        p.Line(x, c.Top, x, c.Bottom);
    }
    if (l.Shear.Present)
        for (int k = 1; k <= 5; ++k) {
            const double x = l.Shear.Left + k * (l.Shear.Width() / 5);
            p.Line(x, c.Top, x, c.Bottom);
        }

    p.Pen.SetStyle(psSolid);
    p.Pen.SetColor(ClBlack);
    auto vertical = [&](double x) { p.Line(x, c.Top, x, c.Bottom); };
    vertical(l.Left);
    vertical(l.DepthLabels.Right);
    if (o.PrintProfile) {
        vertical(l.Profile.Left + 15);
        vertical(l.Profile.Right);
    }
    vertical(l.Diagram.Right);
    vertical(l.Readings.Left + 13);
    vertical(l.Readings.Left + 22);
    if (o.PrintDensityState)
        vertical(l.IdValues.Right);
    for (int i = 0; i <= c.Metres; ++i) {
        const double y = c.Top + CardLayout::MmPerMetre * i;
        p.Line(l.Diagram.Left, y, l.Diagram.Right, y);
        if (o.PrintIsIndex)
            p.Line(l.IsValues.Left, y, l.IsValues.Right, y);
    }
    p.Line(l.Readings.Left + 13, c.Bottom, l.Readings.Left + 54, c.Bottom);
    if (o.PrintIdChart)
        vertical(l.IdChart.Right);
    if (o.PrintIsIndex)
        vertical(l.IsValues.Right);
    vertical(l.Means.Right);
    vertical(l.Means.Left + 10);
    // These rules look at the options only: without vane tests the absent
    // columns collapse onto the layer means' right edge.
    if (o.PrintShearChart) {
        vertical(l.Shear.Right);
        vertical(l.TauMin.Right);
        vertical(l.TauMax.Right);
    }
    if (o.PrintIR)
        vertical(l.IR.Right);
    if (o.PrintILMean)
        vertical(l.ILMean.Right);
    if (o.PrintILMin)
        vertical(l.ILMin.Right);
    if (o.PrintILMax)
        vertical(l.ILMax.Right);
}

// "7 m" ... at the bottom of each metre.
void DrawMetreLabels(CardContext& c) {
    TVrPage& p = c.Page;
    p.Font.SetHeight(5.5);
    p.Font.SetStyle(fsBold);
    p.SetTextJustify(jtBottom | jtRight);
    for (int i = 0; i < c.Metres; ++i)
        p.TextOut(FormatNumber(c.StartDepth + i + 1, 0) + " m", c.L.MetreLabels.Right - 1,
                  c.Top + CardLayout::MmPerMetre * (i + 1) - 0.5);
}

// Page number and identification line.
void DrawFooter(CardContext& c, int pageNumber, int pageCount) {
    TVrPage& p = c.Page;
    ResetTextState(p);
    p.Font.SetHeight(PageNumberHeight);
    p.Font.SetStyle(fsBold);
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d / %d", pageNumber, pageCount);
    const PageNumberAnchor at = PageNumberPoint(c.Test.Sheet.Portrait);
    p.SetTextJustify(at.Justify);
    p.TextOut(c.Lang.Translate("Strona", " ") + numbers, at.X, at.Y);

    ResetTextState(p);
    p.Font.SetHeight(IdentificationHeight);
    p.SetTextJustify(jtBottom | jtRight);
    p.TextOut(IdentificationText(c.Lang.IsEnglish()), c.L.Left + c.L.PageWidth - 2, c.Bottom + 7);
    p.SetTextJustify(jtBottom | jtCenter);
}

} // namespace

double PrintableBottom(bool portrait) {
    const double paperHeight = portrait ? 297 : 210;
    return paperHeight - 12 - 5;
}

PageNumberAnchor PageNumberPoint(bool portrait) {
    // Portrait: (186, 278) from the 12 mm margin origin is 12 mm left of and
    // 7 mm above the bottom-right corner of A4. On a landscape page that
    // point would lie below the 210 mm high paper, and the bottom of the page
    // is full: the card with the compact header ends 8 mm above the paper's
    // edge, and its notes (correction note, coefficient description, wrench
    // legend, identification line) fill the band below it. The number stands
    // at the top right instead, above the block that starts every page (the
    // header's or the card's frame, 5 mm below the origin) and right of the
    // title box, right-aligned with the frame's right edge: 14.5 mm from the
    // paper's top edge, where no page kind draws anything else.
    if (portrait)
        return {186, 278, JustifyFlags(jtBottom | jtRight)};
    return {CardLayout::LandscapeWidth, 3, JustifyFlags(jtBottom | jtRight)};
}

std::string IdentificationText(bool english) {
    return std::string("Ardelven Quistra") + " " + "v. " + ProgramVersion +
           (english ? " - report generated by the program" : " - raport wygenerowany programem");
}

void DrawProbingCard(TVrPage& page, const TProtocol& test, const TextLanguage& language,
                     int pageNumber, double left, double top, int pageCount, double startDepth,
                     int metres, double notesLimit, TextContinuation* more) {
    CardContext c(page, test, language, left, top, startDepth, metres);
    DrawNotes(c, notesLimit, more);
    DrawFrame(c);
    DrawCaptions(c);
    DrawDepthLabels(c);
    DrawCardDataUnderGrid(c);
    DrawGrid(c);
    DrawMetreLabels(c);
    DrawCardDataOverGrid(c);
    DrawFooter(c, pageNumber, pageCount);
}
