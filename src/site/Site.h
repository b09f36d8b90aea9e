#pragma once

#include "i18n/TextLanguage.h"
#include "model/Engine.h"
#include "pages/PrintSettings.h"

#include <memory>
#include <string>
#include <vector>

// A site: the tests of one investigation shown together - their table, the
// plan of their positions, a comparison chart and cross-sections between
// them. The site holds its tests as loaded from their files; it never
// writes them.

// One test of the site as its file was loaded.
struct SiteTest {
    std::string Path;                // the file as named (absolute or relative to the caller)
    std::unique_ptr<TEngine> Engine; // null when the file could not be read
    bool Complete = false;           // the verification gave every evaluated reading an I_D

    bool Loaded() const { return Engine != nullptr; }
    const TProtocol& Test() const { return *Engine->Protocol; }
    // The test's number, or the file's name without ".sdn" when it has none:
    // the name a section and the chart refer to it by.
    std::string Number() const;
    bool HasPosition() const;
};

// What the user chose for the site; kept in the site file.
struct SiteOptions {
    std::string Title;           // empty: the site's locality or the first test's site
    std::string Crs;             // empty: PL-1992; "PL-2000"; any CRS PROJ knows ("EPSG:2178")
    bool ChartByElevation = false; // comparison chart against elevation instead of depth
    std::vector<std::string> ChartTests; // numbers; empty: every loaded test
    std::vector<std::vector<std::string>> Sections; // each an ordered list of test numbers
    TPaperSize Paper = psA4;     // A4 or A3
    TOrientation Orientation = orHorizontal;
};

// Something the user should know about the site, named by kind so that the
// window and the command-line tool can word it in their language.
enum class SiteIssueKind {
    NotRead,        // a file could not be read (Subject: file, Detail: why)
    Truncated,      // a file ends early and may be damaged (Subject: file)
    ListedTwice,    // the same file named again; the second listing is left out
    NumberTwice,    // two files hold the same test number (Subject: number, Detail: file)
    MixedProbes,    // the tests were made with different probes (Detail: their names)
    NoTests,        // no test could be read
    OneTest,        // a single test: no cross-section
    NoPositions,    // no test has a GPS position: no plan
    NoPosition,     // one test has no position (Subject: number)
    UnknownTest,    // a section or the chart names a test the site does not hold
    SectionTooShort, // a section of fewer than two tests
    SectionNoPosition, // a test of a section has no position: left out of it
    NoGroundLevel,  // a section or the chart by elevation lacks a ground level: by depth instead
};

struct SiteIssue {
    SiteIssueKind Kind;
    std::string Subject;
    std::string Detail;
    // An error keeps something from being shown; a warning does not.
    bool IsError() const;
};

// The issue in words, in the language given: "DP-4.sdn: cannot read: ...".
std::string DescribeIssue(const SiteIssue& issue, const TextLanguage& language);

class Site {
public:
    std::vector<SiteTest> Tests; // in the order given, files listed twice left out
    SiteOptions Options;
    std::vector<SiteIssue> Issues; // found while loading

    // The loaded test of a number, or null.
    const SiteTest* Find(const std::string& number) const;
    // The loaded tests, in order.
    std::vector<const SiteTest*> LoadedTests() const;
    int LoadedCount() const;
    // The tests the comparison chart shows: those the options name that the
    // site holds, or every loaded test.
    std::vector<const SiteTest*> ChartTests() const;
};

// Loads the tests of the files (each through the test file reader, which
// verifies it) and checks them as a site: files that cannot be read, files
// named twice, numbers held twice, different probes, tests without
// positions. A file that cannot be read is named and the others are kept.
Site LoadSite(const std::vector<std::string>& paths, SiteOptions options = {});
