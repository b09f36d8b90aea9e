#pragma once

#include "i18n/TextLanguage.h"
#include "site/GridProjection.h"
#include "site/Site.h"

#include <string>
#include <vector>

class TVrPages;

// Clears the page set and composes the site's pages into it, in the
// language given, on the paper and in the orientation of the site's
// options: the table of the tests (as many pages as it takes), the plan of
// their positions in the projection's grid (when a test has a position and a
// projection is given), the comparison chart of the chosen tests (six a
// page) and one page per cross-section. Every page carries the title block
// with the site's order data and its number. What kept a part from being
// drawn is returned (a section of fewer than two tests with positions ...).
std::vector<SiteIssue> BuildSitePages(const Site& site, const GridProjection* projection,
                                      TVrPages& pages, const TextLanguage& language);

// The site's title: the options' title, else the first test's site or
// locality, else "Teren" translated.
std::string SiteTitle(const Site& site, const TextLanguage& language);

// The print job title and default PDF name of the site's pages:
// "QuistTeren_" and the site's title made safe for a file name.
std::string SiteJobTitle(const Site& site, const TextLanguage& language);
