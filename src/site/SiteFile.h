#pragma once

#include "base/Result.h"
#include "site/Site.h"

#include <cstddef>
#include <string>
#include <vector>

// The site file (*.aqs): a small UTF-8 text that keeps a site for next time -
// the tests' files relative to the site file's folder, the chosen section
// lines and the options. One entry a line, "key=value", after the first line
// "Ardelven Quistra site 1"; empty lines and lines starting with "#" are
// comments:
//
//   Ardelven Quistra site 1
//   title=Osiedle Zielone, etap II
//   crs=EPSG:2180               (or PL-2000, or any EPSG code)
//   chart=depth                 (or elevation)
//   chart-tests=DP-1,DP-2       (none: every test)
//   paper=A4                    (or A3)
//   orientation=landscape       (or portrait)
//   test=DP-1.sdn               (one line per test, in order)
//   section=DP-1,DP-3,DP-2      (one line per cross-section)
//
// The test files themselves are never touched.
inline constexpr const char* SiteFileHeader = "Ardelven Quistra site 1";
// A site file names a few dozen tests in a few kilobytes; a larger file is
// refused before it is split, since every short item costs tens of bytes of
// memory ("section=a,a,a,..." of 64 MiB would take gigabytes).
inline constexpr size_t MaxSiteFileBytes = 1024 * 1024;

struct SiteFileContents {
    std::vector<std::string> TestPaths; // resolved against the site file's folder
    SiteOptions Options;
};

struct SiteFileResult : Result {
    SiteFileContents Contents;
};

// Reads a site file. A file that is not a site file, or one with a line the
// program does not understand, is refused whole with the line named
// ("line 4: unknown entry 'scale'"): a site half read would pass for the
// whole one.
SiteFileResult ReadSiteFile(const std::string& path);
SiteFileResult ParseSiteFile(const std::string& text, const std::string& folder);

// The text of a site file for tests at the paths given, written relative to
// the folder the site file goes to (a path on another root stays absolute).
std::string FormatSiteFile(const std::vector<std::string>& testPaths, const SiteOptions& options,
                           const std::string& folder);
// Writes the site file atomically: a failed save leaves the previous one.
Result WriteSiteFile(const std::string& path, const std::vector<std::string>& testPaths,
                     const SiteOptions& options);
