#include "site/SitePages.h"

#include "pages/Pages.h"
#include "site/SitePageKit.h"
#include "site/SitePageParts.h"
#include "site/SiteSection.h"

std::vector<SiteIssue> BuildSitePages(const Site& site, const GridProjection* projection,
                                      TVrPages& pages, const TextLanguage& language) {
    std::vector<SiteIssue> issues;
    pages.Clear();
    double width = 0, height = 0;
    PaperSizeMm(site.Options.Paper, width, height);
    pages.Range = TRange{0, 0, width, height};
    pages.PrintSettings.Size = site.Options.Paper;
    pages.PrintSettings.Orientation = site.Options.Orientation;
    pages.Margins = TRange{SiteMarginMm, SiteMarginMm, SiteMarginMm, SiteMarginMm};
    pages.SetBuffering(true);
    pages.SetOrientation(site.Options.Orientation);

    std::vector<std::string> titles = DrawSiteTablePages(pages, site, projection, language);
    auto append = [&](std::vector<std::string> more) {
        titles.insert(titles.end(), more.begin(), more.end());
    };
    if (projection)
        append(DrawSitePlanPage(pages, site, *projection, language));
    append(DrawSiteChartPages(pages, site, language, issues));
    if (projection) {
        for (size_t k = 0; k < site.Options.Sections.size(); ++k) {
            const SiteSection section = BuildSection(site, *projection, site.Options.Sections[k]);
            issues.insert(issues.end(), section.Issues.begin(), section.Issues.end());
            append(DrawSiteSectionPage(pages, section, int(k), language));
        }
    }
    for (int i = 0; i < pages.Count(); ++i) {
        // Formatted text (soil symbols, I_D) measured as the report measures it.
        pages.Page(i)->MeasureByBox = false;
        DrawSiteTitleBlock(*pages.Page(i), site, language, titles[size_t(i)], i + 1, pages.Count(),
                           pages);
    }
    pages.SetBuffering(false);
    return issues;
}

std::string SiteJobTitle(const Site& site, const TextLanguage& language) {
    std::string title = "QuistTeren_" + SiteTitle(site, language);
    // As MakeFileNameSafe: characters a file name cannot hold.
    for (char& ch : title) {
        switch (ch) {
        case '*': case '<': case '>': case '?': ch = '@'; break;
        case '/': case '\\': case '|': ch = '_'; break;
        case ':': ch = ';'; break;
        case '"': ch = '\''; break;
        default: break;
        }
    }
    return title;
}
