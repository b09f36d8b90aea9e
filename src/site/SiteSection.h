#pragma once

#include "site/GridProjection.h"
#include "site/Site.h"

#include <string>
#include <vector>

// The geometry of a cross-section along an ordered list of tests: where each
// column stands along the line and at what level, and which layer
// boundaries of neighbouring columns are joined. Drawing it is the pages'
// business; the numbers are here so they can be checked by hand.

struct SectionColumn {
    const SiteTest* Test = nullptr;
    GridPoint Point;         // in the site's grid
    double ChainageM = 0;    // m along the section line from its first test
    double GroundLevelM = NoValue; // m above sea level; NoValue when unknown
    double BottomDepthM = 0; // m below ground: the deeper of the profile's end and the probing
};

// The top of one layer joined to the top of a layer of the same soil in the
// next column (or the bottom to the bottom): an interpretation, drawn as such.
struct SectionLink {
    int LeftColumn = 0;     // the right one is LeftColumn + 1
    double LeftDepthM = 0;  // m below ground at the left column
    double RightDepthM = 0; // m below ground at the right column
    std::string Soil;       // the layer's name both columns share
    bool Top = true;        // the boundary joined is the layers' top (else their bottom)
};

// A layer of one column and the layer of the same soil it is joined to in
// the next column: the band between the two pairs of boundaries.
struct SectionJoin {
    int LeftColumn = 0;
    double LeftTopM = 0, LeftBottomM = 0;   // m below ground at the left column
    double RightTopM = 0, RightBottomM = 0; // m below ground at the right column
    std::string Soil;
};

struct SiteSection {
    std::string Name;                 // "DP-1 - DP-3 - DP-2"
    std::vector<SectionColumn> Columns;
    std::vector<SectionLink> Links; // each boundary once
    std::vector<SectionJoin> Joins; // each joined pair of layers
    bool ByElevation = false;         // every column has a ground level
    std::vector<SiteIssue> Issues;    // tests left out, and why
    double LengthM() const { return Columns.empty() ? 0 : Columns.back().ChainageM; }
    // The level of a depth of a column: its elevation when the section is
    // drawn by elevation, else minus the depth (up is always larger).
    double Level(const SectionColumn& column, double depthM) const;
};

// The section along the tests named, in their order. Tests the site does not
// hold or that have no position are left out with an issue; fewer than two
// columns left is an error issue and no columns. Distances are straight
// lines between consecutive tests in the grid, summed.
SiteSection BuildSection(const Site& site, const GridProjection& projection,
                         const std::vector<std::string>& numbers);

// The layers of two neighbouring profiles joined by soil: the longest run of
// layers in the same order whose names agree (case and blanks aside), so that
// no two joining lines cross. Pairs of layer indices, top to bottom.
std::vector<std::pair<int, int>> MatchLayers(const TGeoProfile& left, const TGeoProfile& right);
