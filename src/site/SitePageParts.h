#pragma once

// The parts of the site's pages, each drawing onto pages it adds to the set.
// They return the titles of the pages they added, in order.

#include "i18n/TextLanguage.h"
#include "site/GridProjection.h"
#include "site/Site.h"
#include "site/SiteSection.h"

#include <string>
#include <vector>

class TVrPages;

std::vector<std::string> DrawSiteTablePages(TVrPages& pages, const Site& site,
                                            const GridProjection* projection,
                                            const TextLanguage& language);
std::vector<std::string> DrawSitePlanPage(TVrPages& pages, const Site& site,
                                          const GridProjection& projection,
                                          const TextLanguage& language);
// The chart's tests six to a page; by elevation only when every one of them
// has a ground level (else by depth, with an issue).
std::vector<std::string> DrawSiteChartPages(TVrPages& pages, const Site& site,
                                            const TextLanguage& language,
                                            std::vector<SiteIssue>& issues);
// The index names it as the plan does: P1 for the first section.
std::vector<std::string> DrawSiteSectionPage(TVrPages& pages, const SiteSection& section, int index,
                                             const TextLanguage& language);
