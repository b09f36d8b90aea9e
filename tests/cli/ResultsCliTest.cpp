// The dynamic point resistance and the results table from the command line.

#include "SampleDocuments.h"
#include "ToolRunner.h"

#include "base/Text.h"
#include "files/TestFile.h"
#include "model/Engine.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string Sample(const char* name) {
    return SampleFilePath(name);
}

// The lines of a table without their CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    lines.pop_back();
    for (std::string& line : lines)
        if (EndsWith(line, "\r"))
            line.pop_back();
    return lines;
}

// The JSON object of the reading at a depth, as the tool prints it.
std::string ReadingAt(const std::string& json, const std::string& depth) {
    const size_t at = json.find("\"depth\": " + depth + ",");
    if (at == std::string::npos)
        return "<no reading at " + depth + ">";
    return json.substr(at, json.find('}', at) - at);
}

double NumberOf(const std::string& object, const std::string& key) {
    const size_t at = object.find("\"" + key + "\": ");
    if (at == std::string::npos)
        return -1;
    return std::stod(object.substr(at + key.size() + 4));
}

// A DPL test without corrections: N10 10 at 2.0 m, where the standard's
// rig drives M' = 6 + 3 x (2.0 + 1.0) = 15 kg, so r_d = 10 x 9.81 x 0.5 /
// (0.001 x 0.01) = 4.905 MPa and q_d = 10/25 x 4.905 = 1.962 MPa; a torque
// without a count at 1.5 m.
void SaveCheckTest(const std::string& path) {
    TEngine engine;
    TProtocol& p = *engine.Protocol;
    p.TestNumber = "K-1";
    p.Sheet.CorrectMode = CorrectionMode::None;
    p.AddReading(2.0, 10, NoValue);
    p.AddReading(1.5, -1, 20.0);
    ASSERT_TRUE(SaveTest(engine, path).ok);
}

} // namespace

TEST(ResultsCli, VerifyJsonGivesRdAndQdWhereAReadingHasThem) {
    TempDir dir;
    SaveCheckTest(dir.Path("k.sdn"));
    ToolRun run = RunTool({"verify", dir.Path("k.sdn"), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string counted = ReadingAt(run.out, "2.0");
    EXPECT_NEAR(NumberOf(counted, "rd"), 4.905, 1e-12) << counted;
    EXPECT_NEAR(NumberOf(counted, "qd"), 1.962, 1e-12) << counted;
    const std::string torqueOnly = ReadingAt(run.out, "1.5");
    EXPECT_EQ(torqueOnly.find("\"rd\""), std::string::npos) << torqueOnly;
    EXPECT_EQ(torqueOnly.find("\"qd\""), std::string::npos) << torqueOnly;

    // A 9 kg anvil: M' = 18 kg, q_d = 10/28 x 4.905; r_d stays.
    ToolRun rig = RunTool({"verify", dir.Path("k.sdn"), "--json", "--anvil-kg", "9"});
    ASSERT_EQ(rig.exitCode, 0) << rig.err;
    EXPECT_NEAR(NumberOf(ReadingAt(rig.out, "2.0"), "rd"), 4.905, 1e-12);
    EXPECT_NEAR(NumberOf(ReadingAt(rig.out, "2.0"), "qd"), 10.0 / 28.0 * 4.905, 1e-12);

    // The same from a store as the window keeps it, comma and all.
    WriteFile(dir.Path("rig.ini"), "ArdelvenQuistra.ProbeEquipment 1\n[DPL]\nAnvilMassKg = 9,0\n");
    ToolRun store =
        RunTool({"verify", dir.Path("k.sdn"), "--json", "--equipment", dir.Path("rig.ini")});
    ASSERT_EQ(store.exitCode, 0) << store.err;
    EXPECT_NEAR(NumberOf(ReadingAt(store.out, "2.0"), "qd"), 10.0 / 28.0 * 4.905, 1e-12);

    // The text output carries them too.
    ToolRun text = RunTool({"verify", dir.Path("k.sdn")});
    EXPECT_NE(text.out.find("4,905   1,962"), std::string::npos) << text.out;
}

TEST(ResultsCli, TwoFilesMakeOneTable) {
    TempDir dir;
    const std::string out = dir.Path("wyniki.csv");
    ToolRun run = RunTool({"results", Sample("DPL-piasek-woda"), Sample("FVT"), "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, out + ": 200 readings of 2 tests\n");
    const std::string table = ReadFile(out);
    ASSERT_TRUE(StartsWith(table, "\xEF\xBB\xBF"));
    const std::vector<std::string> lines = Lines(table.substr(3));
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_TRUE(StartsWith(lines[0], "Nr badania;Głębokość [m];N;Nkor;I_D;I_S;")) << lines[0];
    EXPECT_EQ(lines[4], "SD-1;0,40;6;9;0,480;0,935;śr.zagęszczony;Pd;2,943;1,457;;;;");
    EXPECT_EQ(lines[145], "SD/FVT-1;2,50;9;9;;;;Gpz;4,415;1,666;0,0106;"
                          "0,0264;2,50;0,81");
}

TEST(ResultsCli, TheOtherConvention) {
    struct Case {
        std::vector<std::string> options;
        const char* start; // of the file
        const char* row;   // the reading at 2.5 m
    };
    const Case cases[] = {
        {{"--sep", ",", "--point"},
         "\xEF\xBB\xBFNr badania,",
         "SD/FVT-1,2.50,9,9,,,,Gpz,4.415,1.666,0.0106,0.0264,2.50,0.81"},
        {{"--sep", ",", "--point", "--no-bom", "--lang", "EN"},
         "Test no.,Depth [m],",
         "SD/FVT-1,2.50,9,9,,,,Gpz,4.415,1.666,0.0106,0.0264,2.50,0.81"},
        // English takes the decimal point unless told otherwise.
        {{"--no-bom", "--lang", "EN"},
         "Test no.;Depth [m];",
         "SD/FVT-1;2.50;9;9;;;;Gpz;4.415;1.666;0.0106;0.0264;2.50;0.81"},
        {{"--no-bom", "--lang", "EN", "--comma"},
         "Test no.;Depth [m];",
         "SD/FVT-1;2,50;9;9;;;;Gpz;4,415;1,666;0,0106;0,0264;2,50;0,81"},
        {{"--sep", "tab", "--no-bom"},
         "Nr badania\tGłębokość",
         "SD/FVT-1\t2,50\t9\t9\t\t\t\tGpz\t4,415\t1,666\t0,0106\t0,0264\t"
         "2,50\t0,81"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"results", Sample("FVT"), "-o", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ToolRun run = RunTool(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(StartsWith(run.out, c.start)) << run.out.substr(0, 40);
        EXPECT_EQ(Lines(run.out)[25], c.row);
    }
}

TEST(ResultsCli, AFileThatCannotBeReadMeansNoTable) {
    TempDir dir;
    WriteFile(dir.Path("junk.sdn"), "garbage");
    const std::string out = dir.Path("wyniki.csv");
    WriteFile(out, "the table of yesterday");
    ToolRun run = RunTool({"results", Sample("DPL-piasek-woda"), dir.Path("junk.sdn"),
                           dir.Path("missing.sdn"), "-o", out});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find(dir.Path("junk.sdn") + ": not an Ardelven Quistra test file"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(dir.Path("missing.sdn") + ": cannot read: No such file or directory"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("no table written: 2 of 3 files could not be read"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(out), "the table of yesterday");
}

TEST(ResultsCli, UsageAndStoreErrors) {
    TempDir dir;
    WriteFile(dir.Path("bad.ini"), "ArdelvenQuistra.ProbeEquipment 1\n[DPL]\nAnvil = 5\n");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::string f = Sample("FVT");
    const Case cases[] = {
        {{"results", f}, 2, "expects FILE.sdn... -o OUT.csv"},
        {{"results", f, "-o", "-", "--sep", "\""}, 2, "--sep expects one character"},
        {{"results", f, "-o", "-", "--sep", ";;"}, 2, "--sep expects one character"},
        {{"results", f, "-o", "-", "--point", "--comma"}, 2, "exclude each other"},
        {{"results", f, "-o", "-", "--lang", "DE"}, 2, "--lang expects PL or EN"},
        {{"results", f, "-o", "-", "--anvil-kg", "300"}, 2, "--anvil-kg expects 0 to 200 kg"},
        {{"verify", f, "--rod-kg-per-m", "x"}, 2, "--rod-kg-per-m expects 0 to 50 kg/m"},
        {{"verify", f, "--rod-above-m", "-1"}, 2, "--rod-above-m expects 0 to 20 m"},
        {{"results", f, "-o", "-", "--equipment", dir.Path("bad.ini")},
         3,
         dir.Path("bad.ini") + ": line 3: 'Anvil = 5' is not a figure"},
        {{"verify", f, "--equipment", dir.Path("none.ini")},
         3,
         dir.Path("none.ini") + ": cannot read: No such file or directory"},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.args.back();
    }
    ToolRun help = RunTool({"results", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: quistra results"), std::string::npos);
    EXPECT_NE(help.out.find("--rod-above-m"), std::string::npos);
}
