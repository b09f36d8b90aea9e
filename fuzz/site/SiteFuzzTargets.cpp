#include "SiteFuzzTargets.h"

#include "site/SiteFile.h"

#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// An absolute folder, so that neither the reader nor the writer looks at the
// working directory: what the fuzzer does never depends on where it runs.
constexpr const char* SiteFolder = "/site";

bool SameContents(const SiteFileContents& a, const SiteFileContents& b) {
    const SiteOptions& x = a.Options;
    const SiteOptions& y = b.Options;
    return a.TestPaths == b.TestPaths && x.Title == y.Title && x.Crs == y.Crs &&
           x.ChartByElevation == y.ChartByElevation && x.ChartTests == y.ChartTests &&
           x.Sections == y.Sections && x.Paper == y.Paper && x.Orientation == y.Orientation;
}

} // namespace

bool FuzzSiteFile(std::string_view bytes) {
    const SiteFileResult read = ParseSiteFile(std::string(bytes), SiteFolder);
    if (!read.ok) {
        // Refused whole, with a reason: nothing half read passes for the site.
        Require(!read.error.empty());
        Require(SameContents(read.Contents, SiteFileContents{}));
        return false;
    }
    const SiteFileContents& site = read.Contents;
    for (const std::string& path : site.TestPaths)
        Require(!path.empty() && path[0] == '/');
    const std::string saved = FormatSiteFile(site.TestPaths, site.Options, SiteFolder);
    const SiteFileResult again = ParseSiteFile(saved, SiteFolder);
    Require(again.ok);
    Require(SameContents(again.Contents, site));
    Require(FormatSiteFile(again.Contents.TestPaths, again.Contents.Options, SiteFolder) == saved);
    return true;
}
