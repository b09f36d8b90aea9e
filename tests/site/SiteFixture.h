#pragma once

// Test files of a small site written into a folder, for the site's tests and
// its benchmark: DPL probings on a loose grid near Warsaw, each with three
// layers (fine sand, medium sand, sandy clay), water levels and a ground
// level, numbered DP-1, DP-2 ...

#include <string>
#include <vector>

struct SiteFixtureOptions {
    int Tests = 4;
    double DepthM = 6.0;      // of every probing; 30 m gives 300 readings
    bool Positions = true;    // GPS positions written
    bool GroundLevels = true; // heights above sea level written
};

// Writes the tests as DP-<n>.sdn into the folder; returns their paths in order.
std::vector<std::string> WriteSiteTests(const std::string& folder,
                                        const SiteFixtureOptions& options = {});
