#pragma once

#include "base/Result.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A point of a projected grid, metres: easting grows to the east, northing to
// the north, whatever axis order the grid's definition declares (PROJ's
// visualisation order: for EPSG:2180, defined northing first, easting is still
// the first value here).
struct GridPoint {
    double Easting = 0;  // m
    double Northing = 0; // m
};

// The grid a site is drawn in, as the user names it.
inline constexpr const char* DefaultSiteCrs = "EPSG:2180"; // PL-1992
// "PL-2000": the zone of PL-2000 (EPSG:2176-2179) chosen from the longitude.
inline constexpr const char* Pl2000Crs = "PL-2000";

// The EPSG code of the PL-2000 zone a longitude lies in: zones 5-8 with the
// central meridians 15, 18, 21 and 24 degrees east, each 3 degrees wide
// (boundaries at 16.5, 19.5 and 22.5 degrees; west of the first and east of
// the last the nearest zone).
int Pl2000ZoneCode(double longitudeDeg);

// The grid to use for a CRS text and the longitudes of the site: "PL-2000"
// becomes the zone of the longitudes' mean, an empty text the default grid,
// anything else stays as given ("EPSG:2178", "EPSG:32634").
std::string ResolveSiteCrs(const std::string& crs, const std::vector<double>& longitudesDeg);

// WGS84 latitude and longitude (degrees) to a projected grid, by PROJ
// (proj_create_crs_to_crs from EPSG:4326, normalised for visualisation so
// that longitude and easting come first). Each object has its own PROJ
// context, so objects may be used on different threads, one thread each.
class GridProjection {
public:
    // The projection to the named CRS ("EPSG:2180" ...), or why there is none:
    // PROJ does not know the name, or it is not a projected grid in metres.
    static std::unique_ptr<GridProjection> Create(const std::string& crs, Result& result);
    ~GridProjection();
    GridProjection(const GridProjection&) = delete;
    GridProjection& operator=(const GridProjection&) = delete;

    // The grid's name as given and as PROJ knows it ("ETRF2000-PL / CS92").
    const std::string& Crs() const { return crs_; }
    const std::string& Name() const { return name_; }

    // The grid point of a position; nothing for a latitude or longitude out
    // of range or a position PROJ cannot project.
    std::optional<GridPoint> Project(double latitudeDeg, double longitudeDeg) const;

private:
    struct Handles;
    explicit GridProjection(std::unique_ptr<Handles> handles, std::string crs, std::string name);
    std::unique_ptr<Handles> handles_;
    std::string crs_;
    std::string name_;
};
