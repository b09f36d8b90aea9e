// quistra export-ags run as a user runs it: the samples of one site into
// one AGS4 file, the reviewed file of one sample, and what is refused.

#include "Ags4Checker.h"
#include "TempDir.h"
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string Sample(const char* name) {
    return std::string(QUISTRA_SAMPLES_DIR) + "/" + name;
}

const Ags4StandardDictionary& Dictionary() {
    static const Ags4StandardDictionary dict =
        Ags4StandardDictionary::Parse(
            ReadFile(std::string(QUISTRA_TEST_DATA_DIR) + "/ags/Standard_dictionary_v4_1_1.ags"))
            .value_or(Ags4StandardDictionary{});
    return dict;
}

TEST(CliExportAgs, TheSitesSamplesIntoOneValidFile) {
    TempDir dir;
    const std::string out = dir.Path("site.ags");
    ToolRun run = RunTool({"export-ags", Sample("DPL-piasek-woda.sdn"), Sample("DPSH-B.sdn"),
                           Sample("FVT.sdn"), Sample("SLVT.sdn"), "-o", out, "--lang", "EN"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, out + ": 4 locations, 340 increments, 20 vane tests\n");
    const std::string text = ReadFile(out);
    ASSERT_FALSE(Dictionary().Groups.empty());
    EXPECT_EQ(Describe(CheckAgs4(text, Dictionary())), "");
    EXPECT_EQ(Ags4Rows(text, "LOCA").size(), 4u);
    EXPECT_EQ(Ags4Rows(text, "GEOL").front().at("GEOL_DESC"), "Topsoil");
}

TEST(CliExportAgs, OneSampleGivesTheReviewedFile) {
    TempDir dir;
    const std::string out = dir.Path("sd1.ags");
    ToolRun run = RunTool({"export-ags", Sample("DPL-piasek-woda.sdn"), "-o", out, "--lang", "PL",
                           "--date", "2024-06-14"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(out),
              ReadFile(std::string(QUISTRA_TEST_DATA_DIR) + "/ags/DPL-piasek-woda.ags"));
}

TEST(CliExportAgs, TheRigsRodMassFollowsTheEquipmentOptions) {
    // DPL: the standard's 3 kg/m unless the user's rig weighs otherwise.
    TempDir dir;
    const std::string out = dir.Path("sd1.ags");
    for (const auto& [extra, rodMass] : {std::pair<std::vector<std::string>, std::string>{{}, "3.0"},
                                         {{"--rod-kg-per-m", "4,5"}, "4.5"}}) {
        std::vector<std::string> args = {"export-ags", Sample("DPL-piasek-woda.sdn"), "-o", out};
        args.insert(args.end(), extra.begin(), extra.end());
        ToolRun run = RunTool(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string text = ReadFile(out);
        ASSERT_EQ(Ags4Rows(text, "DPRG").size(), 1u);
        EXPECT_EQ(Ags4Rows(text, "DPRG").front().at("DPRG_RMSS"), rodMass);
        EXPECT_EQ(Describe(CheckAgs4(text, Dictionary())), "");
    }
}

TEST(CliExportAgs, RefusalsAndUsageErrorsWriteNothing) {
    TempDir dir;
    const std::string out = dir.Path("site.ags");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* said;
    };
    const Case cases[] = {
        {{Sample("FVT.sdn"), Sample("FVT.sdn"), "-o", out, "--lang", "EN"},
         3,
         "Two tests have the same probing number: SD/FVT-1"},
        {{Sample("FVT.sdn"), dir.Path("missing.sdn"), "-o", out}, 3, "missing.sdn: "},
        {{Sample("FVT.sdn")}, 2, "expects FILE.sdn... -o SITE.ags"},
        {{Sample("FVT.sdn"), "-o", out, "--date", "2024-02-30"}, 2, "--date expects yyyy-mm-dd"},
        {{Sample("FVT.sdn"), "-o", out, "--lang", "DE"}, 2, "--lang expects PL or EN"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"export-ags"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.said;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.said;
    }
}

} // namespace
