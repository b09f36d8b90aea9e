// The command-line tool given what a hostile or damaged input holds: huge
// identifiers, texts a spreadsheet would run, characters ASCII cannot hold,
// impossible depths, and options at their edges.

#include "Ags4Checker.h"
#include "TempDir.h"
#include "TestDocument.h"
#include "ToolRunner.h"

#include "files/TestFile.h"
#include "model/Engine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

const Ags4StandardDictionary& Dictionary() {
    static const Ags4StandardDictionary dict =
        Ags4StandardDictionary::Parse(
            ReadFile(std::string(QUISTRA_TEST_DATA_DIR) + "/ags/Standard_dictionary_v4_1_1.ags"))
            .value_or(Ags4StandardDictionary{});
    return dict;
}

struct TestFields {
    std::string project = "PRJ-1";
    std::string number = "S-1";
    std::string contractor = {};
    std::string client = {};
    int readings = 3;
    double firstDepth = 0.1;
};

void SaveTestFile(const std::string& path, const TestFields& f) {
    TEngine engine;
    TProtocol& p = *engine.Protocol;
    p.ProjectNumber = f.project;
    p.TestNumber = f.number;
    p.Contractor = f.contractor;
    p.Client = f.client;
    TestDocument doc(p);
    doc.ProfileEnd(f.readings * 0.1 + 0.5)
        .Layer({.start = 0.0, .name = "P[d]", .soil = SoilKind::Sand});
    doc.Reading(f.firstDepth, 4);
    for (int i = 2; i <= f.readings; ++i)
        doc.Reading(i * 0.1, 5);
    ASSERT_TRUE(SaveTest(engine, path).ok);
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace

TEST(CliHostileInput, RequiredAgsFieldsNeverTurnEmptyInAscii) {
    TempDir dir;
    SaveTestFile(dir.Path("t.sdn"), {.contractor = "\x01", .client = "\u00A0"});
    const std::string out = dir.Path("t.ags");
    const ToolRun run =
        RunTool({"export-ags", dir.Path("t.sdn"), "-o", out, "--lang", "EN", "--status", "\x01"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = ReadFile(out);
    EXPECT_EQ(Describe(CheckAgs4(text, Dictionary())), "");
    const auto tran = Ags4Rows(text, "TRAN");
    ASSERT_EQ(tran.size(), 1u);
    EXPECT_EQ(tran[0].at("TRAN_STAT"), "Final");
    EXPECT_EQ(tran[0].at("TRAN_PROD").rfind("Ardelven Quistra", 0), 0u);
    EXPECT_FALSE(tran[0].at("TRAN_RECV").empty());
}

TEST(CliHostileInput, AgsDatesBefore1900AreRefused) {
    TempDir dir;
    SaveTestFile(dir.Path("t.sdn"), {});
    for (const char* date : {"1899-12-31", "0000-01-01"}) {
        const ToolRun run =
            RunTool({"export-ags", dir.Path("t.sdn"), "-o", dir.Path("t.ags"), "--date", date});
        EXPECT_EQ(run.exitCode, 2) << date << ": " << run.err;
        EXPECT_FALSE(fs::exists(dir.Path("t.ags")));
    }
    const ToolRun first =
        RunTool({"export-ags", dir.Path("t.sdn"), "-o", dir.Path("t.ags"), "--date", "1900-01-01"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(Ags4Rows(ReadFile(dir.Path("t.ags")), "TRAN").at(0).at("TRAN_DATE"), "1900-01-01");
}

TEST(CliHostileInput, AHugeTestNumberIsCutNotRepeatedPerRow) {
    // 512 KiB of test number and 2,000 readings: 1 GB of file before.
    TempDir dir;
    SaveTestFile(dir.Path("big.sdn"), {.number = std::string(512 * 1024, 'N'), .readings = 2000});
    ASSERT_LT(fs::file_size(dir.Path("big.sdn")), 1024u * 1024);
    const ToolRun ags = RunTool({"export-ags", dir.Path("big.sdn"), "-o", dir.Path("big.ags")});
    ASSERT_EQ(ags.exitCode, 0) << ags.err.substr(0, 300);
    EXPECT_LT(fs::file_size(dir.Path("big.ags")), 2u * 1024 * 1024);
    EXPECT_NE(ags.err.find("warning"), std::string::npos);
    EXPECT_LT(ags.err.size(), 2000u);
    EXPECT_EQ(Ags4Rows(ReadFile(dir.Path("big.ags")), "LOCA").at(0).at("LOCA_ID"),
              std::string(100, 'N'));

    const ToolRun results = RunTool({"results", dir.Path("big.sdn"), "-o", dir.Path("big.csv")});
    ASSERT_EQ(results.exitCode, 0) << results.err.substr(0, 300);
    EXPECT_LT(fs::file_size(dir.Path("big.csv")), 2u * 1024 * 1024);
    EXPECT_NE(results.err.find("warning: the test number is cut"), std::string::npos);
}

TEST(CliHostileInput, UnderAMemoryLimitAHugeTestEndsWithAnExitCodeNotAnAbort) {
    // The tool as a user with a memory limit runs it: before, both commands
    // ended on an uncaught std::bad_alloc (abort, exit code 134).
    if (UnderAddressSanitizer())
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit allows";
    TempDir dir;
    SaveTestFile(dir.Path("big.sdn"),
                 {.number = std::string(4 * 1024 * 1024, 'N'), .readings = 2000});
    for (const char* command : {"results", "export-ags"}) {
        const std::string shell = "ulimit -v 1500000; exec '" + std::string(QUISTRA_CLI) + "' " +
                                  command + " '" + dir.Path("big.sdn") + "' -o '" +
                                  dir.Path("out") + "' >/dev/null 2>&1";
        const int status = std::system(("sh -c \"" + shell + "\"").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        const int code = WEXITSTATUS(status);
        EXPECT_TRUE(code == 0 || code == 3) << command << ": exit code " << code;
    }
}

TEST(CliHostileInput, ResultsCellsASpreadsheetWouldRunAreNeutralised) {
    TempDir dir;
    SaveTestFile(dir.Path("=cmd.sdn"), {.number = ""});
    SaveTestFile(dir.Path("b.sdn"), {.number = "@SUM(A1:A9)"});
    const ToolRun run =
        RunTool({"results", dir.Path("=cmd.sdn"), dir.Path("b.sdn"), "-o", "-", "--no-bom"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\r\n'=cmd;0,10;4;"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\r\n'@SUM(A1:A9);0,10;4;"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\r\n=cmd"), std::string::npos);
}

TEST(CliHostileInput, SeparatorsThatBreakTheTableAreRefused) {
    TempDir dir;
    SaveTestFile(dir.Path("t.sdn"), {});
    for (const char* sep : {"5", "\xC3", "a", "\x01", " ", "\""}) {
        const ToolRun run = RunTool({"results", dir.Path("t.sdn"), "-o", "-", "--sep", sep});
        EXPECT_EQ(run.exitCode, 2) << sep;
        // The refused byte is quoted, not copied to the terminal.
        EXPECT_EQ(run.err.find('\x01'), std::string::npos);
    }
    for (const char* sep : {",", "|", "tab", ":"})
        EXPECT_EQ(RunTool({"results", dir.Path("t.sdn"), "-o", "-", "--sep", sep}).exitCode, 0)
            << sep;
}

TEST(CliHostileInput, ImpossibleDepthsAreRefusedByEveryTable) {
    TempDir dir;
    const struct {
        const char* name;
        double depth;
    } cases[] = {{"huge.sdn", 1e308},
                 {"nan.sdn", std::numeric_limits<double>::quiet_NaN()},
                 {"negative.sdn", -5}};
    for (const auto& c : cases) {
        SaveTestFile(dir.Path(c.name), {.firstDepth = c.depth});
        const ToolRun results = RunTool({"results", dir.Path(c.name), "-o", dir.Path("r.csv")});
        EXPECT_EQ(results.exitCode, 3) << c.name << results.out;
        EXPECT_NE(results.err.find("reading 1: depth"), std::string::npos) << results.err;
        EXPECT_FALSE(fs::exists(dir.Path("r.csv")));
        const ToolRun csv = RunTool({"export-csv", dir.Path(c.name), "-o", dir.Path("e.csv")});
        EXPECT_EQ(csv.exitCode, 3) << c.name;
        EXPECT_FALSE(fs::exists(dir.Path("e.csv")));
    }
}

TEST(CliHostileInput, DashIsStandardOutputForEveryTextOutput) {
    TempDir dir;
    SaveTestFile(dir.Path("t.sdn"), {});
    const fs::path before = fs::current_path();
    fs::current_path(dir.Dir());
    const ToolRun ags = RunTool({"export-ags", "t.sdn", "-o", "-"});
    const ToolRun csv = RunTool({"export-csv", "t.sdn", "-o", "-"});
    const ToolRun imported = RunTool({"import-csv", "t.csv", "-o", "-"});
    const bool dashFile = fs::exists("-");
    fs::current_path(before);
    EXPECT_EQ(ags.exitCode, 0) << ags.err;
    EXPECT_EQ(ags.out.rfind("\"GROUP\",\"PROJ\"", 0), 0u) << ags.out.substr(0, 100);
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out, "0,10;4\r\n0,20;5\r\n0,30;5\r\n");
    EXPECT_EQ(imported.exitCode, 2);
    EXPECT_FALSE(dashFile);
}

TEST(CliHostileInput, ATestWithoutAProjectNumberIsNamedWhenItJoinsTheOthers) {
    TempDir dir;
    SaveTestFile(dir.Path("a.sdn"), {.project = "PRJ-1", .number = "S-1"});
    SaveTestFile(dir.Path("b.sdn"), {.project = "", .number = "S-2"});
    const ToolRun run = RunTool({"export-ags", dir.Path("a.sdn"), dir.Path("b.sdn"), "-o",
                                 dir.Path("t.ags"), "--lang", "EN"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("without a project number"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("b.sdn"), std::string::npos) << run.err;
}

TEST(CliHostileInput, MessagesQuoteControlBytesAndCutLongLines) {
    TempDir dir;
    WriteFile(dir.Path("bad.csv"), "0,1\x1B[2J" + std::string(100000, 'x') + ";5\r\n");
    const ToolRun run = RunTool({"import-csv", dir.Path("bad.csv"), "-o", dir.Path("t.sdn")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err.substr(0, 200);
    EXPECT_NE(run.err.find("\\x1B[2J"), std::string::npos) << run.err.substr(0, 200);
    EXPECT_LT(run.err.size(), 1000u);
    const ToolRun name = RunTool({"dump", dir.Path("no\x07such\xFF.sdn")});
    EXPECT_EQ(name.exitCode, 3);
    EXPECT_EQ(name.err.find('\x07'), std::string::npos);
    EXPECT_NE(name.err.find("\\x07such\\xFF"), std::string::npos) << name.err;
}
