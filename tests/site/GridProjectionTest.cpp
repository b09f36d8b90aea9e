// The grid projection against coordinates published for the Polish grids,
// and the choice of the PL-2000 zone.

#include "site/GridProjection.h"

#include <gtest/gtest.h>

namespace {

struct PublishedPoint {
    const char* crs;
    double latitude, longitude; // degrees WGS84
    double easting, northing;   // m, as published (two decimals)
    const char* source;
};

// epsg.io publishes, for each grid, the projection of the centre of its area
// of use on land (WGS84 bounds 14.14-24.15 E, 49.0-54.89 N, centre 19.145 E,
// 51.945 N) as "Center coordinates", easting first:
//   https://epsg.io/2180-to-9656  ETRF2000-PL / CS92:     509963.53 453203.74
//   https://epsg.io/2178-to-9651  ETRF2000-PL / CS2000/21: 7372461.36 5758406.51
const PublishedPoint Published[] = {
    {"EPSG:2180", 51.945, 19.145, 509963.53, 453203.74, "epsg.io/2180-to-9656"},
    {"EPSG:2178", 51.945, 19.145, 7372461.36, 5758406.51, "epsg.io/2178-to-9651"},
};

TEST(GridProjection, MatchesPublishedCoordinates) {
    for (const PublishedPoint& p : Published) {
        Result result;
        auto projection = GridProjection::Create(p.crs, result);
        ASSERT_TRUE(projection) << p.crs << ": " << result.error;
        const auto grid = projection->Project(p.latitude, p.longitude);
        ASSERT_TRUE(grid.has_value()) << p.crs;
        // Published to the centimetre; half a centimetre more for its rounding.
        EXPECT_NEAR(grid->Easting, p.easting, 0.006) << p.crs << " (" << p.source << ")";
        EXPECT_NEAR(grid->Northing, p.northing, 0.006) << p.crs << " (" << p.source << ")";
    }
}

// On its central meridian a transverse Mercator grid has exactly its false
// easting: 500 000 m for PL-1992 (19 E), 7 500 000 m for zone 7 of PL-2000
// (21 E), whatever the latitude.
TEST(GridProjection, CentralMeridianGivesTheFalseEasting) {
    const struct {
        const char* crs;
        double meridian, falseEasting;
    } cases[] = {{"EPSG:2180", 19, 500000}, {"EPSG:2178", 21, 7500000}, {"EPSG:2176", 15, 5500000}};
    for (const auto& c : cases) {
        Result result;
        auto projection = GridProjection::Create(c.crs, result);
        ASSERT_TRUE(projection) << result.error;
        for (double latitude : {49.5, 52.0, 54.5})
            EXPECT_NEAR(projection->Project(latitude, c.meridian)->Easting, c.falseEasting, 1e-6)
                << c.crs << " at " << latitude;
    }
}

TEST(GridProjection, NorthingGrowsNorthAndEastingEast) {
    Result result;
    auto projection = GridProjection::Create("EPSG:2180", result);
    ASSERT_TRUE(projection);
    const GridPoint origin = *projection->Project(52.0, 21.0);
    const GridPoint north = *projection->Project(52.001, 21.0);
    const GridPoint east = *projection->Project(52.0, 21.001);
    // 0.001 deg of latitude is about 111 m, of longitude at 52 N about 69 m.
    EXPECT_NEAR(north.Northing - origin.Northing, 111.3, 0.5);
    EXPECT_NEAR(east.Easting - origin.Easting, 68.7, 0.5);
}

TEST(GridProjection, RefusesWhatIsNoGridInMetres) {
    const struct {
        const char* crs;
        const char* error;
    } cases[] = {
        {"EPSG:999999", "unknown coordinate system 'EPSG:999999'"},
        {"nonsense", "unknown coordinate system 'nonsense'"},
        {"EPSG:4326", "'EPSG:4326' is not a projected grid in metres"},
        {"EPSG:2263", "'EPSG:2263' is not a projected grid in metres"}, // US survey feet
    };
    for (const auto& c : cases) {
        Result result;
        EXPECT_EQ(GridProjection::Create(c.crs, result), nullptr) << c.crs;
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(GridProjection, PositionOutOfRangeHasNoGridPoint) {
    Result result;
    auto projection = GridProjection::Create("EPSG:2180", result);
    ASSERT_TRUE(projection);
    EXPECT_FALSE(projection->Project(91, 19).has_value());
    EXPECT_FALSE(projection->Project(52, 181).has_value());
    EXPECT_FALSE(projection->Project(-1e12, -1e12).has_value()); // NoValue
}

TEST(GridProjection, Pl2000ZoneFromTheLongitude) {
    const struct {
        double longitude;
        int code;
    } cases[] = {{14.2, 2176}, {16.49, 2176}, {16.5, 2177}, {18.0, 2177}, {19.49, 2177},
                 {19.5, 2178}, {21.0, 2178}, {22.5, 2179}, {24.1, 2179}};
    for (const auto& c : cases)
        EXPECT_EQ(Pl2000ZoneCode(c.longitude), c.code) << c.longitude;
}

TEST(GridProjection, ResolvesTheSiteCrs) {
    EXPECT_EQ(ResolveSiteCrs("", {21.0}), "EPSG:2180");
    EXPECT_EQ(ResolveSiteCrs("EPSG:32634", {21.0}), "EPSG:32634");
    // The mean of 19.4 and 19.8 is 19.6: zone 7.
    EXPECT_EQ(ResolveSiteCrs("PL-2000", {19.4, 19.8}), "EPSG:2178");
    EXPECT_EQ(ResolveSiteCrs("PL-2000", {15.2}), "EPSG:2176");
}

} // namespace
