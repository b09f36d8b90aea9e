// The site's pages - table, plan, comparison chart, cross-section - composed
// for a small site in Polish and in English, compared element by element
// with reviewed transcripts in tests/data/golden. After an intended change
// write them anew and review their diff:
//   QUISTRA_UPDATE_GOLDEN=1 build/tests/site/site_golden_tests

#include "LineDiff.h"
#include "PageTranscript.h"
#include "SampleDocuments.h"
#include "SiteFixture.h"
#include "TempDir.h"

#include "pages/Pages.h"
#include "site/SitePages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

bool UpdatingReferences() {
    const char* update = std::getenv("QUISTRA_UPDATE_GOLDEN");
    return update != nullptr && *update != '\0';
}

// Five tests, one without a position; two sections; A4 landscape.
struct GoldenSite {
    TempDir dir;
    Site site;
    std::unique_ptr<GridProjection> projection;
    GoldenSite() {
        std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 4});
        std::filesystem::create_directories(dir.Path("far"));
        std::vector<std::string> more = WriteSiteTests(dir.Path("far"), {.Tests = 5, .Positions = false});
        paths.push_back(more.back());
        SiteOptions options;
        options.Title = "Osiedle Zielone";
        options.Sections = {{"DP-1", "DP-3", "DP-2"}, {"DP-4", "DP-2"}};
        site = LoadSite(paths, options);
        Result result;
        projection = GridProjection::Create("EPSG:2180", result);
    }
};

std::string Compose(const GoldenSite& g, const TextLanguage& language) {
    TVrPages pages;
    BuildSitePages(g.site, g.projection.get(), pages, language);
    return PageSetTranscript(pages);
}

class SiteGolden : public testing::TestWithParam<const char*> {};

TEST_P(SiteGolden, PagesMatchTheReviewedReference) {
    const std::string language = GetParam();
    const GoldenSite g;
    ASSERT_TRUE(g.projection);
    const std::string actual = Compose(g, TextLanguage::FromCode(language));
    // The temporary folder's name is in the issues list; the reference
    // keeps a fixed one.
    std::string stable = actual;
    for (size_t at; (at = stable.find(g.dir.Folder())) != std::string::npos;)
        stable.replace(at, g.dir.Folder().size(), "TMP");
    const std::string name = "site." + language + ".txt";
    const std::filesystem::path reference = std::filesystem::path(QUISTRA_TEST_DATA_DIR) / "golden" / name;
    if (UpdatingReferences()) {
        ASSERT_TRUE(WriteFile(reference, stable)) << "cannot write " << reference;
        GTEST_SKIP() << "wrote " << reference << ": review its diff before committing";
    }
    std::string expected;
    ASSERT_TRUE(ReadFile(reference, expected)) << "no reference " << reference;
    if (stable == expected)
        return;
    const std::filesystem::path written = std::filesystem::path(QUISTRA_GOLDEN_ACTUAL_DIR) / name;
    WriteFile(written, stable);
    ADD_FAILURE() << "the site's pages differ from the reference.\n  reference: " << reference
                  << "\n  this build: " << written << "\n"
                  << LineDiff(expected, stable);
}

INSTANTIATE_TEST_SUITE_P(Languages, SiteGolden, testing::Values("PL", "EN"));

// Every number on the pages with the language's decimal separator: the
// ground level 101,20 in Polish is 101.20 in English, never the other way.
TEST(SitePages, DecimalSeparatorFollowsTheLanguage) {
    const GoldenSite g;
    const std::string polish = Compose(g, TextLanguage::Polish());
    const std::string english = Compose(g, TextLanguage::English());
    EXPECT_NE(polish.find("\"101,20\""), std::string::npos);
    EXPECT_EQ(polish.find("\"101.20\""), std::string::npos);
    EXPECT_NE(english.find("\"101.20\""), std::string::npos);
    EXPECT_EQ(english.find("\"101,20\""), std::string::npos);
}

TEST(SitePages, PartsAndPaper) {
    GoldenSite g;
    TVrPages pages;
    std::vector<SiteIssue> issues = BuildSitePages(g.site, g.projection.get(), pages, TextLanguage::Polish());
    // Table, plan, one chart page (five tests), two sections.
    EXPECT_EQ(pages.Count(), 5);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(pages.Range, (TRange{0, 0, 297, 210}));

    g.site.Options.Paper = psA3;
    g.site.Options.Orientation = orVertical;
    g.site.Options.Sections.push_back({"DP-1", "X"});
    issues = BuildSitePages(g.site, nullptr, pages, TextLanguage::Polish());
    // No projection: no plan and no sections, only table and chart.
    EXPECT_EQ(pages.Count(), 2);
    EXPECT_EQ(pages.Range, (TRange{0, 0, 297, 420}));
    EXPECT_EQ(pages.PrintSettings.Size, psA3);
}

} // namespace

namespace {

// The four samples were all probed at one place: their section stands side
// by side, said to be not to scale, instead of one column over the other.
TEST(SitePages, TestsInOnePlaceStandSideBySide) {
    std::vector<std::string> paths;
    for (const char* name : {"DPL-piasek-woda", "DPSH-B", "SLVT"})
        paths.push_back(SampleFilePath(name));
    SiteOptions options;
    options.Sections = {{"SD-1", "SD-2", "SLVT-4"}};
    const Site site = LoadSite(paths, options);
    Result result;
    auto projection = GridProjection::Create("EPSG:2180", result);
    ASSERT_TRUE(projection);
    TVrPages pages;
    BuildSitePages(site, projection.get(), pages, TextLanguage::English());
    ASSERT_EQ(pages.Count(), 4);
    const std::string section = PageTranscript(*pages.Page(3));
    EXPECT_NE(section.find("Horizontal scale not to scale (tests in one place), vertical scale 1:200"),
              std::string::npos)
        << section.substr(0, 2000);
    // The three numbers over their columns, each at its own place.
    std::vector<std::string> numberLines;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);)
        for (const char* number : {"\"SD-1\"", "\"SD-2\"", "\"SLVT-4\""})
            if (line.find(number) != std::string::npos)
                numberLines.push_back(line.substr(0, line.find('"')));
    ASSERT_EQ(numberLines.size(), 3u);
    EXPECT_NE(numberLines[0], numberLines[1]);
    EXPECT_NE(numberLines[1], numberLines[2]);
}

} // namespace
