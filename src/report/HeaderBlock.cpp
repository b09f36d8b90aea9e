#include "report/HeaderBlock.h"

#include "base/Numbers.h"
#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "i18n/TextLanguage.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "report/ReportText.h"
#include "report/TextContinuation.h"
#include "report/ValueCell.h"

namespace {

constexpr const char* PlaceholderLocality = "_________________";
constexpr const char* PlaceholderDate = "__-__-____";

enum ShownWhen { Always, Full, LandscapeAll, LandscapeFull };

struct FieldLabel {
    const char* text;
    double dx, dy; // from (x, E)
    ShownWhen when;
};

// Field labels of the left and middle part (the wrench column follows separately).
constexpr FieldLabel Labels[] = {
    {"Wykonawca", -1, -6, Full},          {"Miejsce", -1, 12, Full},
    {"Zleceniodawca", -1, 23, Always},    {"Nr tematu", 109, 5.5, Full},
    {"Nr zamówienia", 109, 12, Full},     {"Numer sondowania", 109, 34.5, Always},
    {"Wysokość n.p.m.", 109, 23, Always}, {"Współrzędne GPS (BL) - położenie", 137, 23, Always},
};

// Labels of the wrench and vane column; X is x + 189, or x + 194 when compact.
constexpr FieldLabel WrenchLabels[] = {
    {"Zakres pomiarowy", 0, 5.5, LandscapeFull},
    {"Dokładność pomiaru", 0, 11.5, LandscapeFull},
    {"Mocowanie klucza", 0, 17.5, LandscapeAll},
    {"Współczynnik korekcyjny", 0, 23.5, LandscapeAll},
    {"Data ostatniej kalibracji", 0, 29.5, LandscapeAll},
    {"Typ końcówki", 0, 35.5, LandscapeAll},
    {"Średnica i wysokość krzyżaka", 0, 41.5, LandscapeAll},
    {"Typ badania", 0, 47.5, LandscapeAll},
};

const char* const SubtitleByProbe[] = {
    "",
    "SONDĄ DYNAMICZNĄ LEKKĄ (SD-10)",
    "SONDĄ DYNAMICZNĄ ŚREDNIĄ (SD-30)",
    "SONDĄ DYNAMICZNĄ CIĘŻKĄ (SD-50)",
    "SONDĄ DYNAMICZNĄ BARDZO CIĘŻKĄ (SD-63,5)",
    "SONDĄ DYNAMICZNĄ BARDZO CIĘŻKĄ (SD-63,5)",
};

// The super-heavy probes' longer subtitle needs the wider title box.
bool WideTitleBox(const TProtocol& t) {
    return t.ProbeType == ProbeKind::DPSHA || t.ProbeType == ProbeKind::DPSHB;
}

std::string Or(const std::string& text, const char* placeholder) {
    return text.empty() ? placeholder : text;
}

// A coordinate or elevation, or a placeholder with the same separator as
// the language's numbers: "____,__ m" beside "__,_______ °".
std::string Gps(const TextLanguage& lang, double value, int decimals, const char* unit) {
    if (HasValue(value))
        return ReportNumber(lang, value, decimals) + unit;
    return std::string(decimals == 2 ? 4 : 2, '_') + ReportDecimalMark(lang) +
           std::string(static_cast<size_t>(decimals), '_') + unit;
}

std::string TipText(const TProtocol& t, const TextLanguage& lang) {
    if (t.Sheet.VaneKind == VaneTestKind::FVT) {
        static const char* const types[] = {"", " FVT 40/80", " FVT 60/120", " FVT 80/160",
                                            " FVT 100/200"};
        std::string text = lang.Translate("Krzyżak");
        const int type = t.VaneFVT.VaneType;
        if (type >= 1 && type <= 4)
            text += types[type];
        else if (type == 5)
            text += " FVT " + lang.Translate("INNY");
        return text;
    }
    if (t.Sheet.VaneKind == VaneTestKind::SLVT)
        return lang.Translate("Stożkowo-krzyżakowa SLVT");
    return {};
}

std::string TestKindText(const TProtocol& t, const TextLanguage& lang) {
    switch (t.Sheet.VaneKind) {
    case VaneTestKind::None:
        return lang.Translate("SONDOWANIE DYNAMICZNE");
    case VaneTestKind::FVT:
        return lang.Translate("SONDOWANIE DYNAMICZNE ZE ŚCINANIEM (DP+FVT)");
    case VaneTestKind::SLVT:
        return lang.Translate("SONDOWANIE DYNAMICZNE UDAROWO-OBROTOWE");
    default:
        return TipText(t, lang);
    }
}

void DrawWrenchColumn(TVrPage& p, const TProtocol& t, const TextLanguage& lang, bool compact,
                      double x, double e) {
    const ConstVaneEquipment w = t.Equipment();
    if (!compact) {
        ValueCell(p, CellKind::Left, w.WrenchNumber, x + 189, e - 3, 86, 5);
        ValueCell(p, CellKind::Right, w.WrenchRange + " Nm", x + 275, e + 3, 50, 5);
        ValueCell(p, CellKind::Right, w.WrenchAccuracy + " Nm", x + 275, e + 9, 50, 5);
    }
    ValueCell(p, CellKind::Right, lang.Translate(w.WrenchAxis ? "w osi żerdzi" : "poza osią żerdzi"),
              x + 275, e + 15, 50, 5);
    ValueCell(p, CellKind::Right, ReportNumber(lang, w.WrenchCoef, 2), x + 275, e + 21, 25, 5);
    TFmtText alpha;
    alpha.AddName("Symbol");
    alpha.AddHeight(6.0);
    alpha.AddText("a");
    p.TextOutF(alpha, x + 255, e + 24);
    ValueCell(p, CellKind::Right, w.WrenchCalibration ? FormatReportDate(*w.WrenchCalibration) : "", x + 275,
              e + 27, 25, 5);
    ValueCell(p, CellKind::Centre, ReportNumber(lang, w.Vane.D, 0) + " mm", x + 238, e + 39, 18, 5);
    ValueCell(p, CellKind::Centre, ReportNumber(lang, w.Vane.H, 0) + " mm", x + 257, e + 39, 18, 5);
    ValueCell(p, CellKind::Right, TipText(t, lang), x + 275, e + 33, 50, 5);
    ValueCell(p, CellKind::Right, TestKindText(t, lang), x + 275, e + 45, 50, 9);
}

void DrawLabels(TVrPage& p, const TProtocol& t, const TextLanguage& lang, bool compact, double x,
                double e) {
    const bool landscape = !t.Sheet.Portrait;
    p.Brush.SetStyle(bsClear);
    SetLabelFont(p);
    for (const FieldLabel& l : Labels)
        if (l.when == Always || !compact)
            p.TextOut(lang.Translate(l.text), x + l.dx, e + l.dy);
    if (landscape) {
        // Right of the title box, which is wider for both super-heavy probes.
        if (!compact)
            p.TextOut(lang.Translate("Oznaczenie klucza dynamometrycznego"),
                      x + (WideTitleBox(t) ? 212 : 192), e - 6);
        const double lx = x + (compact ? 194 : 189);
        for (const FieldLabel& l : WrenchLabels)
            if (l.when == LandscapeAll || !compact)
                p.TextOut(lang.Translate(l.text), lx, e + l.dy);
    }

    p.SetTextJustify(jtMiddle | jtCenter);
    p.TextOut(lang.Translate("Typ sondy"), x + 19, e + 41);
    p.TextOut(lang.Translate("Oznaczenie sondy"), x + 60, e + 41);
    p.TextOut(lang.Translate("Data sondowania"), x + 94, e + 41);
    p.TextOut(lang.Translate("Dodatkowy opis dla sondowania"), x + 147.5, e + 41);
}

void DrawValues(TVrPage& p, const TProtocol& t, const TextLanguage& lang, bool compact, double x,
                double e, TextContinuation* more) {
    // A typed text in a cell of w by h mm (a left cell's text box is 1 mm
    // smaller), continued elsewhere when it cannot be read there.
    auto typed = [&](const char* label, const std::string& text, CellKind kind, double w,
                     double h) {
        if (!more)
            return text;
        const double inset = kind == CellKind::Left ? 1 : 0;
        return more->Fit(lang.Translate(label), text, w - inset, h - inset, true);
    };
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(ClBlack);
    p.SetTextJustify(jtMiddle | jtCenter);
    if (!compact) {
        ValueCell(p, CellKind::Right,
                  Or(t.Locality, PlaceholderLocality) + ", " + lang.Translate("dnia") + " " +
                      Or(t.HeaderDate, PlaceholderDate),
                  x + 187, e - 3, 78, 5);
        ValueCell(p, CellKind::Right, typed("Nr tematu", t.ProjectNumber, CellKind::Right, 53, 5),
                  x + 187, e + 3, 53, 5);
        ValueCell(p, CellKind::Left, typed("Wykonawca", t.Contractor, CellKind::Left, 108, 11), x - 1,
                  e - 3, 108, 11);
        ValueCell(p, CellKind::Left, typed("Miejsce", t.TestSite, CellKind::Left, 188, 5), x - 1,
                  e + 15, 188, 5);
    }
    ValueCell(p, CellKind::Left, typed("Zleceniodawca", t.Client, CellKind::Left, 108, 11), x - 1,
              e + 26, 108, 11);
    if (!compact)
        ValueCell(p, CellKind::Right, typed("Nr zamówienia", t.OrderNumber, CellKind::Right, 53, 5),
                  x + 187, e + 9, 53, 5);
    ValueCell(p, CellKind::Right, typed("Numer sondowania", t.TestNumber, CellKind::Right, 26, 5),
              x + 187, e + 32, 26, 5);
    ValueCell(p, CellKind::Centre, Gps(lang, t.GpsH, 2, " m"), x + 109, e + 26, 24, 5);
    ValueCell(p, CellKind::Centre, Gps(lang, t.GpsB, 7, " °"), x + 134, e + 26, 26, 5);
    ValueCell(p, CellKind::Centre, Gps(lang, t.GpsL, 7, " °"), x + 161, e + 26, 26, 5);
    ValueCell(p, CellKind::Centre, lang.Translate(t.ProbeName()), x - 1, e + 44, 40, 5);
    ValueCell(p, CellKind::Centre,
              typed("Oznaczenie sondy", t.ProbeDeviceNumber, CellKind::Centre, 40, 5), x + 40,
              e + 44, 40, 5);
    ValueCell(p, CellKind::Centre, t.TestDate > 0 ? FormatReportDate(t.TestDate) : PlaceholderDate,
              x + 81, e + 44, 26, 5);
    ValueCell(p, CellKind::Left,
              typed("Dodatkowy opis dla sondowania", t.SiteDescription, CellKind::Left, 79, 9),
              x + 108, e + 44, 79, 9);
}

} // namespace

std::string StandardLine(EvaluationNorm norm, const TextLanguage& lang) {
    switch (norm) {
    case EvaluationNorm::PN:
        return lang.Translate("Wykonano zgodnie z normą PN-B-04452");
    case EvaluationNorm::IBPG:
        return lang.Translate("Wykonano zgodnie z Instrukcją Badań Podłoża Grunt. BDiM");
    case EvaluationNorm::ISO:
        return lang.Translate("Wykonano zgodnie z normami", ": PN-EN ISO 22476-2/PN-EN 1997-2");
    case EvaluationNorm::User:
        return lang.Translate("Wykonano zgodnie z normami", ": ");
    default:
        return {};
    }
}

TFmtText UserFormulaLine(const TProtocol& t, const TextLanguage& lang) {
    // The user's correlation I_D = A log10 N + B with the coefficients the
    // test was evaluated with; one not entered shows as a blank to fill in.
    auto coefficient = [&](double v) {
        return HasValue(v) ? ReportNumber(lang, v, 3) : std::string("___");
    };
    auto trimmed = [](std::string n) {
        if (n.find_first_of(",.") != std::string::npos) {
            while (n.back() == '0')
                n.pop_back();
            if (n.back() == ',' || n.back() == '.')
                n.pop_back();
        }
        return n;
    };
    TFmtText f;
    f.AddText(lang.Translate("Wzór użytkownika") + ": I");
    f.AddIndex(fiLower);
    f.AddText("D");
    f.AddIndex(fiNormal);
    f.AddText(" = A \u00B7 log");
    f.AddIndex(fiLower);
    f.AddText("10");
    f.AddIndex(fiNormal);
    f.AddText(" N + B,  A = " + trimmed(coefficient(t.Sheet.ParA)) + ",  B = " +
              trimmed(coefficient(t.Sheet.ParB)));
    return f;
}

std::string HeaderSubtitle(const TProtocol& t, const TextLanguage& lang) {
    if (t.Sheet.VaneKind == VaneTestKind::SLVT)
        return lang.Translate("SONDĄ STOŻKOWO-KRZYŻAKOWĄ (SLVT)");
    if (t.ProbeType >= ProbeKind::DPL && t.ProbeType <= ProbeKind::DPSHB)
        return lang.Translate(SubtitleByProbe[static_cast<int>(t.ProbeType)]);
    return {};
}

void DrawHeaderBlock(TVrPage& p, const TProtocol& t, const TextLanguage& lang, bool compact,
                     double x, double y, TextContinuation* more) {
    const double b = y + 12;
    const double hw = t.Sheet.Portrait ? 186 : 274;
    const double hh = compact ? 33 : 55;
    const double xm = x + hw / 2;
    const double e = compact ? b - 22 : b;

    p.Font.SetName(ReportFont);
    p.Pen.SetColor(ClBlack);
    p.Brush.SetStyle(bsClear);
    DrawBlockFrame(p, {x - 2, b - 12, x + hw + 2, b + hh, true});

    // The title box is wider for the super-heavy probes' longer subtitle.
    p.SetTextJustify(jtMiddle | jtCenter);
    p.Font.SetStyle(fsBold);
    p.Font.SetHeight(6.0);
    p.Brush.SetColor(ClWhite);
    p.Pen.SetWidth(0.5);
    const double w = WideTitleBox(t) ? 73 : 53;
    p.RoundRect(xm - w, b - 18, xm + w, b - 4, 4, 4);
    p.TextOut(lang.Translate("KARTA SONDOWANIA"), xm, b - 14.5);
    const std::string subtitle = HeaderSubtitle(t, lang);
    if (!subtitle.empty()) {
        p.Font.SetHeight(t.Sheet.VaneKind == VaneTestKind::SLVT || lang.IsEnglish() ? 5.5 : 6.0);
        p.TextOut(subtitle, xm, b - 8);
    }

    DrawLabels(p, t, lang, compact, x, e);
    p.Font.SetStyle(fsBold);
    p.Font.SetColor(ClBlack);
    p.SetTextJustify(jtMiddle | jtLeft);
    if (t.Sheet.Norm == EvaluationNorm::User)
        p.TextOutF(UserFormulaLine(t, lang), x - 1, e + 52);
    else
        p.TextOut(StandardLine(t.Sheet.Norm, lang), x - 1, e + 52);
    DrawValues(p, t, lang, compact, x, e, more);
    if (!t.Sheet.Portrait)
        DrawWrenchColumn(p, t, lang, compact, x, e);
}
