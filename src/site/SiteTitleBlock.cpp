#include "site/SitePageKit.h"

#include "pages/Pages.h"
#include "pages/FmtText.h"
#include "report/ReportText.h"

#include <cmath>
#include <cstdio>

SiteArea SiteContentArea(const TVrPages& pages) {
    SiteArea a;
    a.Right = pages.Range.X2 - pages.Range.X1 - 2 * SiteMarginMm;
    a.Bottom = pages.Range.Y2 - pages.Range.Y1 - 2 * SiteMarginMm - TitleBlockHeightMm - 3;
    return a;
}

void SiteFont(TVrPage& page, double heightMm, JustifyFlags justify, FontStyleFlags style,
              ColorRef color) {
    if (page.Font.Name != SiteFontName)
        page.Font.SetName(SiteFontName);
    if (page.Font.Height != heightMm)
        page.Font.SetHeight(heightMm);
    if (page.Font.Style != style)
        page.Font.SetStyle(style);
    if (page.Font.Color != color)
        page.Font.SetColor(color);
    // The page keeps the justification in force only while it is drawn
    // (drawing starts from the default); the recording keeps it here so
    // that an unchanged one is not recorded again.
    if (page.Justify != justify) {
        page.SetTextJustify(justify);
        page.Justify = justify;
    }
}

void SiteText(TVrPage& page, const std::string& text, double x, double y, double heightMm,
              JustifyFlags justify, FontStyleFlags style, ColorRef color) {
    SiteFont(page, heightMm, justify, style, color);
    page.TextOut(text, x, y);
}

void SiteFittedText(TVrPage& page, const std::string& text, double x, double y, double boxWidth,
                    double boxHeight, double heightMm, JustifyFlags horizontal, FontStyleFlags style,
                    ColorRef color) {
    SiteFont(page, heightMm, JustifyFlags(jtMiddle | horizontal), style, color);
    page.TextOutFFitted({PlainFmtText(text)}, heightMm, boxWidth, boxHeight, x, y);
}

std::string SiteTitle(const Site& site, const TextLanguage& language) {
    if (!site.Options.Title.empty())
        return site.Options.Title;
    for (const SiteTest* t : site.LoadedTests()) {
        if (!t->Test().TestSite.empty())
            return t->Test().TestSite;
        if (!t->Test().Locality.empty())
            return t->Test().Locality;
    }
    return language.Translate("Teren");
}

double NiceStep(double x) {
    if (!(x > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * power >= x * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

int StepDecimals(double step) {
    for (int decimals = 0; decimals < 3; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6)
            return decimals;
    }
    return 3;
}

ColorRef SeriesColor(int index) {
    static const ColorRef colors[] = {
        VrRgb(0, 0, 200),   VrRgb(200, 0, 0),   VrRgb(0, 140, 0),
        VrRgb(200, 120, 0), VrRgb(140, 0, 160), VrRgb(0, 150, 160),
    };
    return colors[index % 6];
}

void WaterTriangle(TVrPage& page, double x, double y, double size, bool filled, ColorRef color) {
    page.Pen.SetColor(color);
    page.Pen.SetStyle(psSolid);
    if (filled) {
        page.Brush.SetColor(color);
        page.PolyLine({{x, y}, {x + size / 2, y - 0.8 * size}, {x - size / 2, y - 0.8 * size}});
        page.Brush.SetStyle(bsClear);
    }
    page.MoveTo(x, y);
    page.LineTo(x + size / 2, y - 0.8 * size);
    page.LineTo(x - size / 2, y - 0.8 * size);
    page.LineTo(x, y);
    page.Pen.SetColor(0);
}

namespace {

// The first non-empty value of a field among the site's tests: a site is one
// order, and a test typed in a hurry may lack what its neighbours hold.
std::string OrderField(const Site& site, std::string TProtocol::*field) {
    for (const SiteTest* t : site.LoadedTests())
        if (!(t->Test().*field).empty())
            return t->Test().*field;
    return {};
}

} // namespace

void DrawSiteTitleBlock(TVrPage& p, const Site& site, const TextLanguage& lang,
                        const std::string& pageTitle, int pageNumber, int pageCount,
                        const TVrPages& pages) {
    const double width = pages.Range.X2 - pages.Range.X1 - 2 * SiteMarginMm;
    const double top = pages.Range.Y2 - pages.Range.Y1 - 2 * SiteMarginMm - TitleBlockHeightMm;
    const double bottom = top + TitleBlockHeightMm;
    const double split1 = width * 0.45, split2 = width * 0.78;
    p.Pen.SetColor(0);
    p.Pen.SetStyle(psSolid);
    p.Pen.SetWidth(0.35);
    p.Brush.SetStyle(bsClear);
    p.Rectangle(0, top, width, bottom);
    p.Pen.SetWidth(0.18);
    p.Line(split1, top, split1, bottom);
    p.Line(split2, top, split2, bottom);

    SiteFittedText(p, SiteTitle(site, lang), 2, top + 3.8, split1 - 4, 5.5, 4.2, jtLeft, fsBold);
    auto field = [&](const char* key, std::string TProtocol::*member, double x, double y, double w,
                     double h) {
        const std::string value = OrderField(site, member);
        SiteFittedText(p, lang.Translate(key) + ": " + (value.empty() ? "-" : value), x, y, w, h, 2.8,
                       jtLeft, 0, VrRgb(70, 70, 70));
    };
    field("Zleceniodawca", &TProtocol::Client, 2, top + 8.8, split1 - 4, 3.8);
    field("Nr zamówienia", &TProtocol::OrderNumber, 2, top + 13.3, split1 * 0.55 - 4, 3.8);
    field("Nr tematu", &TProtocol::ProjectNumber, split1 * 0.55, top + 13.3, split1 * 0.45 - 2, 3.8);

    SiteFittedText(p, pageTitle, (split1 + split2) / 2, top + TitleBlockHeightMm / 2,
                   split2 - split1 - 4, 10, 4.0, jtCenter, fsBold);

    field("Wykonawca", &TProtocol::Contractor, split2 + 2, top + 5, width - split2 - 4, 8);
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d / %d", pageNumber, pageCount);
    SiteText(p, lang.Translate("Strona", " ") + numbers, width - 2, bottom - 1.5, 3.2,
             jtBottom | jtRight, fsBold);
}
