// The cross-section's distances, levels and joined layers on a small site
// whose answer is known by hand: an equidistant cylindrical grid on a
// sphere of the Earth's equatorial radius (x = R * longitude, y = R *
// latitude), so that a metre east is 180 / (pi * 6378137) degrees of
// longitude and a metre north the same of latitude. The tests stand 1 km
// north-east of 0 N 0 E, a position that means "none".

#include "SiteFixture.h"
#include "TempDir.h"
#include "TestDocument.h"

#include "files/TestFile.h"
#include "site/SiteSection.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr const char* PlateCarree = "+proj=eqc +R=6378137 +units=m +no_defs +type=crs";

double Degrees(double metres) {
    return metres * 180 / (std::numbers::pi * 6378137);
}

struct HandTest {
    const char* number;
    double eastM, northM, groundM;
    std::vector<std::pair<double, const char*>> layers; // top, soil
    double endM;
};

// A at (0, 0), B 3 m north and 4 m east of it (5 m), C 12 m east of B:
// chainages 0, 5 and 17 m.
const HandTest HandSite[] = {
    {"A", 0, 0, 100.0, {{0, "Ps"}, {2.0, "G"}}, 5.0},
    {"B", 4, 3, 101.5, {{0, "ps"}, {3.0, "G"}}, 6.0},
    {"C", 16, 3, 99.0, {{0, "G"}}, 4.0},
};

class SectionFixture : public testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> paths;
        for (const HandTest& h : HandSite) {
            TEngine engine;
            TestDocument doc(*engine.Protocol);
            doc.Site({.number = h.number,
                      .gpsB = Degrees(1000 + h.northM),
                      .gpsL = Degrees(1000 + h.eastM),
                      .gpsH = h.groundM});
            doc.ProfileEnd(h.endM);
            for (const auto& [top, soil] : h.layers)
                doc.Layer({.start = top, .name = soil});
            doc.Reading(0.1, 5);
            const std::string path = dir.Path(std::string(h.number) + ".sdn");
            ASSERT_TRUE(SaveTest(engine, path).ok);
            paths.push_back(path);
        }
        site = LoadSite(paths);
        Result result;
        projection = GridProjection::Create(PlateCarree, result);
        ASSERT_TRUE(projection) << result.error;
    }
    TempDir dir;
    Site site;
    std::unique_ptr<GridProjection> projection;
};

TEST_F(SectionFixture, DistancesAndLevelsAsComputedByHand) {
    const SiteSection s = BuildSection(site, *projection, {"A", "B", "C"});
    ASSERT_EQ(s.Columns.size(), 3u);
    EXPECT_TRUE(s.ByElevation);
    EXPECT_EQ(s.Name, "A - B - C");
    const double chainage[] = {0, 5, 17};
    const double ground[] = {100.0, 101.5, 99.0};
    const double bottom[] = {5.0, 6.0, 4.0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.Columns[i].ChainageM, chainage[i], 1e-6) << HandSite[i].number;
        EXPECT_DOUBLE_EQ(s.Columns[i].GroundLevelM, ground[i]);
        EXPECT_DOUBLE_EQ(s.Columns[i].BottomDepthM, bottom[i]);
    }
    EXPECT_NEAR(s.LengthM(), 17, 1e-6);
    // The top of the gravel: 100 - 2 = 98.0 at A, 101.5 - 3 = 98.5 at B,
    // 99.0 at C (from the ground down).
    EXPECT_DOUBLE_EQ(s.Level(s.Columns[0], 2.0), 98.0);
    EXPECT_DOUBLE_EQ(s.Level(s.Columns[1], 3.0), 98.5);
    EXPECT_DOUBLE_EQ(s.Level(s.Columns[2], 0.0), 99.0);
}

TEST_F(SectionFixture, JoinsTheSameSoilOfNeighbours) {
    const SiteSection s = BuildSection(site, *projection, {"A", "B", "C"});
    // A-B: sand top 0-0, sand bottom = gravel top 2-3 (once), gravel bottom
    // 5-6; B-C: gravel top 3-0, bottom 6-4. "Ps" and "ps" are one soil.
    struct Expected {
        int left;
        double l, r;
        bool top;
    } expected[] = {{0, 0, 0, true}, {0, 2, 3, false}, {0, 5, 6, false}, {1, 3, 0, true}, {1, 6, 4, false}};
    ASSERT_EQ(s.Links.size(), std::size(expected));
    for (size_t i = 0; i < s.Links.size(); ++i) {
        EXPECT_EQ(s.Links[i].LeftColumn, expected[i].left) << i;
        EXPECT_DOUBLE_EQ(s.Links[i].LeftDepthM, expected[i].l) << i;
        EXPECT_DOUBLE_EQ(s.Links[i].RightDepthM, expected[i].r) << i;
        EXPECT_EQ(s.Links[i].Top, expected[i].top) << i;
    }
}

TEST_F(SectionFixture, OrderIsTheUsers) {
    // C first: C-A is 16 m east and 3 m south, sqrt(256 + 9).
    const SiteSection s = BuildSection(site, *projection, {"C", "A"});
    ASSERT_EQ(s.Columns.size(), 2u);
    EXPECT_NEAR(s.Columns[1].ChainageM, std::sqrt(265.0), 1e-6);
}

TEST_F(SectionFixture, UnknownTestsAreLeftOutAndTooFewRefused) {
    SiteSection s = BuildSection(site, *projection, {"A", "X-9", "B"});
    EXPECT_EQ(s.Columns.size(), 2u);
    ASSERT_FALSE(s.Issues.empty());
    EXPECT_EQ(s.Issues[0].Kind, SiteIssueKind::UnknownTest);
    EXPECT_EQ(DescribeIssue(s.Issues[0], TextLanguage::English()), "X-9: no such test on the site");

    s = BuildSection(site, *projection, {"A"});
    EXPECT_TRUE(s.Columns.empty());
    ASSERT_EQ(s.Issues.size(), 1u);
    EXPECT_EQ(s.Issues[0].Kind, SiteIssueKind::SectionTooShort);
    EXPECT_TRUE(s.Issues[0].IsError());
}

TEST(SiteSection, WithoutGroundLevelsByDepth) {
    TempDir dir;
    SiteFixtureOptions options;
    options.Tests = 2;
    options.GroundLevels = false;
    const Site site = LoadSite(WriteSiteTests(dir.Folder(), options));
    Result result;
    auto projection = GridProjection::Create("EPSG:2180", result);
    ASSERT_TRUE(projection);
    const SiteSection s = BuildSection(site, *projection, {"DP-1", "DP-2"});
    ASSERT_EQ(s.Columns.size(), 2u);
    EXPECT_FALSE(s.ByElevation);
    EXPECT_DOUBLE_EQ(s.Level(s.Columns[0], 2.5), -2.5);
    ASSERT_EQ(s.Issues.size(), 1u);
    EXPECT_EQ(s.Issues[0].Kind, SiteIssueKind::NoGroundLevel);
    // DP-2 is 0.00018 deg of latitude and 0.00011 deg of longitude from
    // DP-1: about 20.0 m north and 7.5 m east.
    EXPECT_NEAR(s.Columns[1].ChainageM, 21.4, 0.2);
}

TEST(SiteSection, MatchedLayersNeverCross) {
    TProtocol left, right;
    TestDocument l(left), r(right);
    l.ProfileEnd(6).Layer({.start = 0, .name = "Ps"}).Layer({.start = 2, .name = "G"}).Layer({.start = 4, .name = "Pg"});
    r.ProfileEnd(6).Layer({.start = 0, .name = "G"}).Layer({.start = 3, .name = "Ps"}).Layer({.start = 5, .name = "Pg"});
    const auto pairs = MatchLayers(left.Profile, right.Profile);
    // The longest run in order is G, Pg (or Ps, Pg): two pairs, both
    // indices rising.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_LT(pairs[0].first, pairs[1].first);
    EXPECT_LT(pairs[0].second, pairs[1].second);
    EXPECT_EQ(pairs[1], std::make_pair(2, 2));
}

} // namespace
