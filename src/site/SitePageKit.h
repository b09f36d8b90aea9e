#pragma once

// What the site's pages share: the drawing area above the title block, text
// in the report font, nice scale steps.

#include "i18n/TextLanguage.h"
#include "pages/Page.h"
#include "site/Site.h"
#include "site/SitePages.h"

#include <string>

class TVrPages;

// The part of a page the content may use, page millimetres from the
// margin origin.
struct SiteArea {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
};

inline constexpr double SiteMarginMm = 10;
inline constexpr double TitleBlockHeightMm = 17;
inline constexpr const char* SiteFontName = "Tahoma";

// The content area of the pages: the page inside its margins, above the
// title block (and a gap of 3 mm).
SiteArea SiteContentArea(const TVrPages& pages);

// Sets the font, height, style, colour and justification (recording only
// what changes).
void SiteFont(TVrPage& page, double heightMm, JustifyFlags justify, FontStyleFlags style = 0,
              ColorRef color = 0);
// The same, then writes.
void SiteText(TVrPage& page, const std::string& text, double x, double y, double heightMm,
              JustifyFlags justify, FontStyleFlags style = 0, ColorRef color = 0);

// Text kept inside a box: wrapped at its blanks, drawn smaller or cut with
// an ellipsis when drawn, as the page engine's fitted text does. The box is
// boxWidth wide placed at x as the justification places the text, and
// boxHeight high centred on y.
void SiteFittedText(TVrPage& page, const std::string& text, double x, double y, double boxWidth,
                    double boxHeight, double heightMm, JustifyFlags horizontal,
                    FontStyleFlags style = 0, ColorRef color = 0);

// The title block across the foot of a page: the site's title and order
// data, the page's title and "Strona n / m".
void DrawSiteTitleBlock(TVrPage& page, const Site& site, const TextLanguage& language,
                        const std::string& pageTitle, int pageNumber, int pageCount,
                        const TVrPages& pages);

// The smallest step of the 1-2-5 series (times a power of ten) not below x.
double NiceStep(double x);

// The decimals a label needs to show multiples of the step exactly
// (0 for 1, 2, 5 ...; 1 for 0,2 and 0,5; 2 for 0,25).
int StepDecimals(double step);

// A colour of the comparison chart's n-th test: distinct, printable hues.
ColorRef SeriesColor(int index);

// A water-level triangle with its tip on the level, filled for the first level.
void WaterTriangle(TVrPage& page, double x, double y, double sizeMm, bool filled, ColorRef color);
