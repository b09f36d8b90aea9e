// The site table: one row per loaded test with its grid coordinates, sorted
// by any column with absent values last.

#include "SiteFixture.h"
#include "TempDir.h"

#include "site/SiteTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SiteTable, NaturalOrderOfNumbers) {
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {{"DP-2", "DP-10", true}, {"DP-10", "DP-2", false}, {"DP-02", "DP-2", false},
                 {"DP-2", "DP-2a", true}, {"A", "B", true},          {"DP-9", "DPSH-1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(SiteTable, RowsWithGridCoordinatesSortedByColumn) {
    TempDir dir;
    const Site site = LoadSite(WriteSiteTests(dir.Folder(), {.Tests = 4}));
    Result result;
    auto projection = GridProjection::Create("EPSG:2180", result);
    ASSERT_TRUE(projection);
    std::vector<SiteRow> rows = BuildSiteTable(site, projection.get());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Number, "DP-1");
    EXPECT_EQ(rows[0].Probe, "DPL");
    EXPECT_EQ(rows[0].File, "DP-1.sdn");
    EXPECT_DOUBLE_EQ(rows[0].FinalDepth, 6.0);
    EXPECT_DOUBLE_EQ(rows[0].Water1, 2.0);
    ASSERT_TRUE(rows[0].Grid.has_value());
    // 21.01 E, 52.23 N lies about 137 km east of PL-1992's central meridian.
    EXPECT_NEAR(rows[0].Grid->Easting, 637000, 1500);

    // Ground levels 101.20, 100.85, 100.50, 100.15: descending keeps the order.
    SortSiteRows(rows, SiteColumn::GroundLevel, true);
    EXPECT_EQ(rows[0].Number, "DP-4");
    EXPECT_EQ(rows[3].Number, "DP-1");
    rows[1].GroundLevel = NoValue;
    SortSiteRows(rows, SiteColumn::GroundLevel, false);
    EXPECT_EQ(rows[0].Number, "DP-1");
    EXPECT_EQ(rows[3].Number, "DP-3") << "a row without a ground level goes last";
    SortSiteRows(rows, SiteColumn::Number, true);
    EXPECT_EQ(rows[0].Number, "DP-1");
    EXPECT_EQ(rows[3].Number, "DP-4");
}

} // namespace
