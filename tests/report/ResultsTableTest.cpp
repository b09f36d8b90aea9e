#include "report/ResultsTable.h"
#include "report/LayerResultsTable.h"

#include "EvaluatedFields.h"
#include "SampleDocuments.h"

#include "base/Text.h"
#include "evaluation/Verification.h"
#include "files/TestFile.h"
#include "model/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TEngine> Sample(const char* name) {
    auto engine = std::make_unique<TEngine>();
    const std::string path = SampleFilePath(name);
    const FileOperationResult loaded = LoadTest(*engine, path);
    EXPECT_TRUE(loaded.ok) << path << ": " << loaded.error;
    return engine;
}

// The table's lines without their CR LF (the last, empty piece dropped).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines = Split(text, '\n');
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    for (std::string& line : lines) {
        EXPECT_TRUE(EndsWith(line, "\r")) << line;
        line.pop_back();
    }
    return lines;
}

const char* const PolishHeader = "Nr badania;Głębokość [m];N;Nkor;I_D;I_S;Stan gruntu;"
                                 "Symbol warstwy;r_d [MPa];q_d [MPa];\u03c4_min [MPa];"
                                 "\u03c4_max [MPa];I_R;I_L";

TEST(ResultsTable, TwoSampleTestsInOneTable) {
    auto dpl = Sample("DPL-piasek-woda"); // 120 readings, topsoil to 0.3 m, IBPG correction
    auto fvt = Sample("FVT");             // 80 readings, vane tests every 0.5 m from 2.5 m
    ResultsTable table({}, TextLanguage::Polish(), ProbeEquipmentSet());
    // Their test numbers label the rows.
    table.AddTest(*dpl->Protocol, ResultsTableLabel(*dpl->Protocol, "DPL-piasek-woda"));
    table.AddTest(*fvt->Protocol, ResultsTableLabel(*fvt->Protocol, "FVT"));
    EXPECT_EQ(table.RowCount(), 200);

    const std::string text = table.Text();
    ASSERT_TRUE(StartsWith(text, "\xEF\xBB\xBF")) << "no byte-order mark";
    const std::vector<std::string> lines = Lines(text.substr(3));
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines[0], PolishHeader);
    // Topsoil: no density values (the card leaves it out), r_d and q_d all
    // the same. DPL N10 6 at 0.1 m: r_d = 10 x 9.81 x 0.5 / (0.001 x 0.1/6)
    // = 2.943 MPa; M' = 6 + 3 x 1.1 = 9.3 kg, q_d = 10/19.3 x 2.943 = 1.525.
    EXPECT_EQ(lines[1], "SD-1;0,10;6;;;;;Gleba;2,943;1,525;;;;");
    // 0.4 m: IBPG 1.5 x 6 = 9; I_D = 0.429 lg 9 + 0.071 = 0.480, I_S =
    // 0.818 / (0.958 - 0.174 I_D) = 0.935; M' = 6 + 3 x 1.4 = 10.2 kg,
    // q_d = 10/20.2 x 2.943 = 1.457. N, not the corrected 9, gives r_d.
    EXPECT_EQ(lines[4], "SD-1;0,40;6;9;0,480;0,935;śr.zagęszczony;Pd;2,943;1,457;;;;");
    // The second test follows the first: its first vane test at 2.5 m, N10 9:
    // r_d = 4.415, M' = 6 + 3 x 3.5 = 16.5 kg, q_d = 10/26.5 x 4.4145 = 1.666.
    EXPECT_EQ(lines[121], "SD/FVT-1;0,10;7;42;0,767;0,992;zagęszczony;Pd;3,433;1,779;;;;");
    EXPECT_EQ(lines[145], "SD/FVT-1;2,50;9;9;;;;Gpz;4,415;1,666;0,0106;"
                          "0,0264;2,50;0,81");
}

// Both tables evaluate a copy of the test they are given: the test comes back
// as it was, stored fields and derived values alike, and the rows hold what a
// verification derives from its data now.
TEST(ResultsTable, BothTablesLeaveTheTestTheyAreLentAsItWas) {
    auto dpl = Sample("DPL-piasek-woda");
    TProtocol& test = *dpl->Protocol;
    // A count changed after the last verification, which derived the rest.
    ASSERT_NE(test.FindReading(0.4), nullptr);
    test.FindReading(0.4)->N = 20;
    test.Errors = "stale";
    const std::string bytes = EncodeTest(*dpl);
    const std::string evaluated = EvaluatedFieldsText(test);

    ResultsTable readings({}, TextLanguage::Polish(), ProbeEquipmentSet());
    readings.AddTest(test, "SD-1");
    LayerResultsTable layers({}, TextLanguage::Polish(), LayerParameterOptions());
    layers.AddTest(test, "SD-1");
    EXPECT_EQ(EncodeTest(*dpl), bytes);
    EXPECT_EQ(EvaluatedFieldsText(test), evaluated);

    Verify(test);
    ASSERT_NE(EvaluatedFieldsText(test), evaluated) << "the fixture was not stale";
    ResultsTable verifiedReadings({}, TextLanguage::Polish(), ProbeEquipmentSet());
    verifiedReadings.AddTest(test, "SD-1");
    LayerResultsTable verifiedLayers({}, TextLanguage::Polish(), LayerParameterOptions());
    verifiedLayers.AddTest(test, "SD-1");
    EXPECT_EQ(readings.Text(), verifiedReadings.Text());
    EXPECT_EQ(layers.Text(), verifiedLayers.Text());
    // IBPG at 0.4 m: 1.5 x 20 = 30 blows, not the 9 of the stale count.
    EXPECT_TRUE(StartsWith(Lines(readings.Text().substr(3))[4], "SD-1;0,40;20;30;"))
        << Lines(readings.Text().substr(3))[4];
}

TEST(ResultsTable, TheOtherConventionAndQuoting) {
    auto fvt = Sample("FVT");
    struct Case {
        ResultsTableFormat format;
        const char* header; // its start
        const char* row;    // of the reading at 2.5 m
    };
    const Case cases[] = {
        {{',', '.', false},
         "Nr badania,Głębokość [m],N,",
         "SD/FVT-1,2.50,9,9,,,,Gpz,4.415,1.666,0.0106,0.0264,2.50,0.81"},
        // A comma between fields with the decimal comma: the numbers are quoted.
        {{',', ',', false},
         "Nr badania,Głębokość [m],",
         "SD/FVT-1,\"2,50\",9,9,,,,Gpz,\"4,415\",\"1,666\","
         "\"0,0106\",\"0,0264\",\"2,50\",\"0,81\""},
        {{'\t', ',', false},
         "Nr badania\tGłębokość [m]\t",
         "SD/FVT-1\t2,50\t9\t9\t\t\t\tGpz\t4,415\t1,666\t0,0106\t"
         "0,0264\t2,50\t0,81"},
    };
    for (const Case& c : cases) {
        ResultsTable table(c.format, TextLanguage::Polish(), ProbeEquipmentSet());
        table.AddTest(*fvt->Protocol, "SD/FVT-1");
        const std::vector<std::string> lines = Lines(table.Text());
        EXPECT_TRUE(StartsWith(lines[0], c.header)) << lines[0];
        EXPECT_EQ(lines[25], c.row);
    }
    EXPECT_EQ(ResultsTable::Line({"Badanie \"A\"; nr 1", "x;y", "a\r\nb", "plain"}, ';'),
              "\"Badanie \"\"A\"\"; nr 1\";\"x;y\";\"a\r\nb\";plain");
}

TEST(ResultsTable, EnglishReadingsWithoutCountsAndTheRigsFigures) {
    TEngine engine;
    TProtocol& test = *engine.Protocol;
    test.TestNumber = "  ";
    test.Sheet.CorrectMode = CorrectionMode::None;
    test.AddReading(2.0, 10, NoValue);
    test.AddReading(1.5, -1, 12.5); // a torque without a count
    test.AddReading(1.0, 0, NoValue);
    ProbeEquipmentSet rig;
    // M' = 15 kg at any depth: a 15 kg anvil, no rods. N10 10 at 2.0 m:
    // r_d = 4.905, q_d = 10/25 x 4.905 = 1.962 (the check of the formulas).
    ASSERT_TRUE(rig.SetFigures(ProbeKind::DPL, {15.0, 0.0, 1.0}));
    ResultsTable table({}, TextLanguage::English(), rig);
    table.AddTest(test, ResultsTableLabel(test, "file-name"));
    const std::vector<std::string> lines = Lines(table.Text().substr(3));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(StartsWith(lines[0], "Test no.;Depth [m];N;Nkor;I_D;I_S;Density state;Layer "
                                     "symbol;r_d [MPa]"))
        << lines[0];
    // In depth order; no layer, so no symbol; the PN correlation gives I_D
    // 0.429 lg 10 + 0.071 = 0.500 without a layer in the simplified mode.
    EXPECT_EQ(lines[1], "file-name;1,00;0;;;;;;;;;;;");
    EXPECT_EQ(lines[2], "file-name;1,50;;;;;;;;;;;;");
    EXPECT_EQ(lines[3], "file-name;2,00;10;10;0,500;0,939;medium dense;;4,905;1,962;;;;");
}

} // namespace
