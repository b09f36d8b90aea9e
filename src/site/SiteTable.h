#pragma once

#include "site/GridProjection.h"
#include "site/Site.h"

#include <optional>
#include <string>
#include <vector>

// One row of the site table: what the engineer checks of each test.
struct SiteRow {
    const SiteTest* Source = nullptr;
    std::string Number;
    double Date = 0;           // date-time, 0 for none
    std::string Probe;         // the probe's code ("DPL" ...)
    double Latitude = NoValue; // degrees WGS84
    double Longitude = NoValue;
    std::optional<GridPoint> Grid; // in the site's grid
    double GroundLevel = NoValue;  // m above sea level
    double FinalDepth = 0;         // m, deepest reading with a blow
    double Water1 = NoValue;       // m below ground
    double Water2 = NoValue;
    EvaluationNorm Norm = EvaluationNorm::PN;
    bool Complete = false;
    std::string File;
};

// The columns the table can be sorted by, in the order they are shown.
enum class SiteColumn {
    Number,
    Date,
    Probe,
    Easting,
    Northing,
    GroundLevel,
    FinalDepth,
    Water1,
    Water2,
    Standard,
    Complete,
    File,
};
inline constexpr int SiteColumnCount = 12;

// The rows of the loaded tests in the site's order, positions projected by
// the projection given (none: no grid coordinates).
std::vector<SiteRow> BuildSiteTable(const Site& site, const GridProjection* projection);
// Sorts stably by a column; absent values go last in either direction.
// Numbers compare by their digits as numbers ("DP-2" before "DP-10").
void SortSiteRows(std::vector<SiteRow>& rows, SiteColumn column, bool ascending);
// "DP-2" < "DP-10": runs of digits compare by value.
bool NaturalLess(const std::string& a, const std::string& b);
