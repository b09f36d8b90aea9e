// quistra site run as a user runs it: the table as JSON with grid
// coordinates, the pages as PDF and PNG, a damaged test among good ones,
// the site file, and the mistakes it refuses before writing anything.

#include "SiteFixture.h"
#include "TempDir.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Three tests with positions and one without.
std::vector<std::string> FourTests(const TempDir& dir) {
    std::vector<std::string> paths = WriteSiteTests(dir.Folder(), {.Tests = 3});
    fs::create_directories(dir.Path("nogps"));
    paths.push_back(WriteSiteTests(dir.Path("nogps"), {.Tests = 4, .Positions = false}).back());
    return paths;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliSite, TableAsJsonWithGridCoordinates) {
    TempDir dir;
    const ToolRun run = RunTool(With({"site"}, With(FourTests(dir), {"--table", "--json"})));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // DP-1 at 52.23 N, 21.01 E: in PL-1992 about 637 km east and 487 km north.
    EXPECT_NE(run.out.find("\"number\": \"DP-1\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"crs\": \"EPSG:2180\""), std::string::npos);
    EXPECT_NE(run.out.find("\"easting\": 637231.09"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"northing\": 486786.39"), std::string::npos) << run.out;
    // DP-4 has no position: nulls, and a warning.
    const size_t dp4 = run.out.find("\"number\": \"DP-4\"");
    ASSERT_NE(dp4, std::string::npos);
    EXPECT_NE(run.out.find("\"lat\": null", dp4), std::string::npos);
    EXPECT_NE(run.out.find("\"easting\": null", dp4), std::string::npos);
    EXPECT_NE(run.err.find("quistra site: warning: DP-4: no GPS position"), std::string::npos) << run.err;
}

TEST(CliSite, Pl2000ChoosesTheZoneFromTheLongitude) {
    TempDir dir;
    const ToolRun run = RunTool(With({"site"}, With(FourTests(dir), {"--table", "--json", "--crs", "PL-2000"})));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 21.01 E lies in zone 7 (19.5-22.5 E): EPSG:2178, eastings from 7 500 000.
    EXPECT_NE(run.out.find("\"crs\": \"EPSG:2178\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"easting\": 750"), std::string::npos) << run.out;
}

TEST(CliSite, PagesAsPdfAndPng) {
    TempDir dir;
    const std::vector<std::string> tests = FourTests(dir);
    const std::string pdf = dir.Path("site.pdf");
    ToolRun run = RunTool(With({"site"}, With(tests, {"-o", pdf, "--section", "DP-1,DP-3,DP-2", "--lang", "EN"})));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Table, plan, comparison chart, one section.
    EXPECT_EQ(run.out, pdf + ": 4 pages\n");
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");

    run = RunTool(With({"site"}, With(tests, {"--png", dir.Path("png"), "--paper", "A3", "--portrait"})));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir.Path("png/site-1.png")));
    EXPECT_TRUE(fs::exists(dir.Path("png/site-3.png")));
    EXPECT_FALSE(fs::exists(dir.Path("png/site-4.png")));
}

TEST(CliSite, ADamagedTestIsNamedAndTheOthersShown) {
    TempDir dir;
    std::vector<std::string> tests = FourTests(dir);
    WriteFile(dir.Path("broken.sdn"), "garbage");
    tests.push_back(dir.Path("broken.sdn"));
    const std::string pdf = dir.Path("site.pdf");
    const ToolRun run = RunTool(With({"site"}, With(tests, {"-o", pdf})));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("quistra site: " + dir.Path("broken.sdn") + ": cannot read the test ("),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, pdf + ": 3 pages\n");
}

TEST(CliSite, TheSiteFileKeepsTheSite) {
    TempDir dir;
    const std::string aqs = dir.Path("teren.aqs");
    ToolRun run = RunTool(With({"site"}, With(FourTests(dir), {"--save", aqs, "--section", "DP-1,DP-2", "--title", "Zielone"})));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = ReadFile(aqs);
    EXPECT_NE(text.find("title=Zielone\n"), std::string::npos) << text;
    EXPECT_NE(text.find("test=nogps/DP-4.sdn\n"), std::string::npos) << text;
    EXPECT_NE(text.find("section=DP-1,DP-2\n"), std::string::npos) << text;

    const std::string pdf = dir.Path("again.pdf");
    run = RunTool({"site", aqs, "-o", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, pdf + ": 4 pages\n"); // the section came from the file
}

TEST(CliSite, MistakesAreRefusedBeforeWriting) {
    TempDir dir;
    const std::vector<std::string> tests = FourTests(dir);
    const std::string pdf = dir.Path("site.pdf");
    const struct {
        std::vector<std::string> args;
        int code;
        const char* error;
    } cases[] = {
        {{"-o", pdf, "--section", "DP-1,DP-9"}, 2, "--section: DP-9: no such test on the site"},
        {{"-o", pdf, "--section", "DP-1,DP-4"}, 2, "--section: DP-1 - DP-4: a cross-section needs at least two tests with a position"},
        {{"-o", pdf, "--crs", "EPSG:4326"}, 2, "--crs: 'EPSG:4326' is not a projected grid in metres"},
        {{"-o", pdf, "--paper", "A2"}, 2, "--paper expects A4 or A3, not 'A2'"},
        {{"--json"}, 2, "--json goes with --table"},
        {{"--table", "-o", pdf}, 2, "--table writes no pages: leave out -o, --png and --save"},
        {{}, 2, "expects --table, or -o SITE.pdf, --png DIR or --save SITE.aqs"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(With({"site"}, With(tests, c.args)));
        EXPECT_EQ(run.exitCode, c.code) << c.error << "\n" << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(pdf)) << c.error;
    }
    const ToolRun none = RunTool({"site", "--table"});
    EXPECT_EQ(none.exitCode, 2);
}

} // namespace
