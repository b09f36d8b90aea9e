// A site's tests as loaded: what cannot be read is named and the rest kept;
// a file named twice, a number held twice, different probes, missing
// positions and a site of one test are said clearly.

#include "SiteFixture.h"
#include "TempDir.h"
#include "TestDocument.h"

#include "base/FileIo.h"
#include "files/TestFile.h"
#include "site/Site.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> Messages(const Site& site, const TextLanguage& language) {
    std::vector<std::string> texts;
    for (const SiteIssue& issue : site.Issues)
        texts.push_back(DescribeIssue(issue, language));
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts)
        all += t + "\n";
    return all;
}

TEST(SiteLoad, AGoodSiteHasNothingToSay) {
    TempDir dir;
    const Site site = LoadSite(WriteSiteTests(dir.Folder()));
    EXPECT_EQ(site.LoadedCount(), 4);
    EXPECT_TRUE(site.Issues.empty()) << Joined(Messages(site, TextLanguage::English()));
    EXPECT_EQ(site.Tests[2].Number(), "DP-3");
    EXPECT_TRUE(site.Tests[2].HasPosition());
    EXPECT_TRUE(site.Tests[2].Complete);
}

TEST(SiteLoad, ADamagedTestIsNamedAndTheRestKept) {
    TempDir dir;
    std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 3});
    ASSERT_TRUE(WriteFileAtomically(dir.Path("broken.sdn"), "not a test at all").ok);
    paths.insert(paths.begin() + 1, dir.Path("broken.sdn"));
    paths.push_back(dir.Path("missing.sdn"));
    const Site site = LoadSite(paths);
    EXPECT_EQ(site.LoadedCount(), 3);
    ASSERT_EQ(site.Tests.size(), 5u);
    EXPECT_FALSE(site.Tests[1].Loaded());
    const auto texts = Messages(site, TextLanguage::English());
    ASSERT_EQ(site.Issues.size(), 2u) << Joined(texts);
    EXPECT_EQ(site.Issues[0].Kind, SiteIssueKind::NotRead);
    EXPECT_EQ(texts[0].rfind(dir.Path("broken.sdn") + ": cannot read the test (", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind(dir.Path("missing.sdn") + ": cannot read the test (", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find("No such file"), std::string::npos) << texts[1];
}

TEST(SiteLoad, AFileListedTwiceIsLoadedOnce) {
    TempDir dir;
    std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 2});
    paths.push_back(dir.Folder() + "/./DP-1.sdn");
    const Site site = LoadSite(paths);
    EXPECT_EQ(site.Tests.size(), 2u);
    const auto texts = Messages(site, TextLanguage::English());
    EXPECT_TRUE(Has(texts, dir.Folder() + "/./DP-1.sdn: file listed twice, left out the second time"))
        << Joined(texts);
}

TEST(SiteLoad, TheSameNumberInTwoFiles) {
    TempDir dir;
    std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 2});
    std::filesystem::copy_file(paths[0], dir.Path("copy.sdn"));
    paths.push_back(dir.Path("copy.sdn"));
    const Site site = LoadSite(paths);
    EXPECT_EQ(site.LoadedCount(), 3);
    EXPECT_TRUE(Has(Messages(site, TextLanguage::English()),
                    "DP-1: the same test number in two files (" + dir.Path("copy.sdn") + ")"));
}

TEST(SiteLoad, DifferentProbesAreSaid) {
    TempDir dir;
    std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 2});
    TEngine engine;
    TestDocument(*engine.Protocol).Probe(ProbeKind::DPSHB).Site({.number = "DPSH-1", .gpsB = 52.23, .gpsL = 21.01}).Reading(0.2, 4);
    ASSERT_TRUE(SaveTest(engine, dir.Path("DPSH-1.sdn")).ok);
    paths.push_back(dir.Path("DPSH-1.sdn"));
    const Site site = LoadSite(paths);
    const auto english = Messages(site, TextLanguage::English());
    EXPECT_TRUE(Has(english, "tests made with different probes, their blow counts are not comparable: DPL, DPSH-B"))
        << Joined(english);
    const auto polish = Messages(site, TextLanguage::Polish());
    EXPECT_TRUE(Has(polish, "badania różnymi sondami, liczby uderzeń nie są porównywalne: DPL, DPSH-B"))
        << Joined(polish);
}

TEST(SiteLoad, NoPositionsAndOneTest) {
    TempDir dir;
    const Site none = LoadSite(WriteSiteTests(dir.Folder(), {.Tests = 2, .Positions = false}));
    const auto texts = Messages(none, TextLanguage::English());
    ASSERT_EQ(texts.size(), 1u) << Joined(texts);
    EXPECT_EQ(texts[0], "no test has a GPS position, no plan");

    TempDir other;
    const Site one = LoadSite(WriteSiteTests(other.Folder(), {.Tests = 1}));
    const auto single = Messages(one, TextLanguage::English());
    ASSERT_EQ(single.size(), 1u) << Joined(single);
    EXPECT_EQ(single[0], "a site of one test, no cross-section");
}

TEST(SiteLoad, NothingReadable) {
    TempDir dir;
    const Site site = LoadSite({dir.Path("a.sdn")});
    EXPECT_EQ(site.LoadedCount(), 0);
    const auto texts = Messages(site, TextLanguage::English());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "no test could be read");
    EXPECT_TRUE(site.Issues[1].IsError());
}

} // namespace
