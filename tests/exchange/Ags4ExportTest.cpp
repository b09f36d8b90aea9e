/*
 * Tests the AGS4 export end to end: sample tests, or tests built in place, go through
 * ExportEngines or ExportAgs4. The resulting text is checked by CheckAgs4 against the standard
 * dictionary and read back group by group with Ags4Rows and Value. The cases cover the combined
 * file of all samples, that the export leaves the tests lent to it unchanged, and a kept reference
 * file. They also cover refusals and their messages, probe figures and increments, readings placed
 * on the depth grid, layer descriptions in two languages, vane strengths, and the warnings given
 * for dropped or altered data.
 */
#include "Ags4TestSupport.h"
#include "EvaluatedFields.h"

#include "base/Version.h"
#include "evaluation/ReadingCell.h"
#include "evaluation/Verification.h"
#include "exchange/Ags4Table.h"
#include "exchange/SoilDescription.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Loads each name of SampleNames in order, so index i here matches SampleNames[i] in the messages
// below.
std::vector<std::unique_ptr<TEngine>> AllSamples() {
    std::vector<std::unique_ptr<TEngine>> engines;
    for (const char* name : SampleNames)
        engines.push_back(LoadSample(name));
    return engines;
}

TEST(Ags4Export, TheFourSamplesMakeOneValidFile) {
    const auto engines = AllSamples();
    const Ags4Export out = ExportEngines(engines);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(Describe(CheckAgs4(out.Text, StandardDictionary())), "");
    // The text after << is evaluated only when the expectation fails, so front() is read only when
    // there is a warning.
    EXPECT_TRUE(out.Warnings.empty()) << out.Warnings.front();

    EXPECT_EQ(Ags4Rows(out.Text, "PROJ").size(), 1u);
    // Value takes a group, a 0-based DATA row index and a heading.
    EXPECT_EQ(Value(out.Text, "PROJ", 0, "PROJ_ID"), "GT-118/2024");
    const auto locations = Ags4Rows(out.Text, "LOCA");
    ASSERT_EQ(locations.size(), 4u);
    EXPECT_EQ(locations[0].at("LOCA_ID"), "SD-1");
    EXPECT_EQ(locations[3].at("LOCA_ID"), "SLVT-4");
    EXPECT_EQ(Ags4Rows(out.Text, "DPRG").size(), 4u);
    // Every reading of the samples holds a count: 120 + 70 + 80 + 70 increments.
    EXPECT_EQ(Ags4Rows(out.Text, "DPRB").size(), 340u);
    // The export's own count agrees with the rows it wrote.
    EXPECT_EQ(out.Increments, 340);
    EXPECT_EQ(Ags4Rows(out.Text, "GEOL").size(), 13u);
    EXPECT_EQ(out.Locations, 4);
    EXPECT_GT(out.VaneTests, 0);
    // One IVAN row for each vane test that the export counted.
    EXPECT_EQ(static_cast<int>(Ags4Rows(out.Text, "IVAN").size()), out.VaneTests);
    // The codes used and nothing else, each once.
    const auto abbr = Ags4Rows(out.Text, "ABBR");
    // A set keeps each heading=code pair once, so its equality with the expected set checks the
    // content, and the size check below shows that no ABBR row was written twice.
    std::set<std::string> codes;
    for (const auto& row : abbr)
        codes.insert(row.at("ABBR_HDNG") + "=" + row.at("ABBR_CODE"));
    EXPECT_EQ(codes, (std::set<std::string>{"LOCA_TYPE=DP", "DPRG_TYPE=DPL", "DPRG_TYPE=DPSH-B",
                                            "DPRG_TYPE=DPH", "IVAN_TYPE=FIELD", "IVAN_TYPE=SLVT"}));
    EXPECT_EQ(abbr.size(), codes.size());
}

// The export evaluates copies: the tests lent to it come back as they were,
// stored fields and derived values alike, and the file holds what a
// verification derives from their data now.
TEST(Ags4Export, LeavesTheTestsItIsLentAsTheyWere) {
    const auto engines = AllSamples();
    // As a window holds a test between an edit and the next verification: a
    // count changed and the derived values still those of the old one.
    TProtocol& fvt = *engines[2]->Protocol;
    // ASSERT first, because FindReading returns null when no reading sits at 2.5 m and the next
    // line dereferences the result.
    ASSERT_NE(fvt.FindReading(2.5), nullptr);
    fvt.FindReading(2.5)->N = 30;
    fvt.Errors = "stale";
    // Each lent test is snapshotted twice, as encoded bytes and as its evaluated fields, and both
    // are compared after the export.
    std::vector<std::string> bytes, evaluated;
    for (const auto& engine : engines) {
        bytes.push_back(EncodeTest(*engine));
        evaluated.push_back(EvaluatedFieldsText(*engine->Protocol));
    }

    const Ags4Export out = ExportEngines(engines);
    ASSERT_TRUE(out.ok) << out.error;
    for (size_t i = 0; i < engines.size(); ++i) {
        EXPECT_EQ(EncodeTest(*engines[i]), bytes[i]) << SampleNames[i];
        EXPECT_EQ(EvaluatedFieldsText(*engines[i]->Protocol), evaluated[i]) << SampleNames[i];
    }

    // Verifying the originals now must change engine 2's derived values; if it did not, the
    // planted count had no effect and the comparisons above proved nothing.
    for (const auto& engine : engines)
        Verify(*engine->Protocol);
    EXPECT_NE(EvaluatedFieldsText(fvt), evaluated[2]) << "the fixture was not stale";
    // The export after verification gives the same text as before it, so the file was derived from
    // the data and not from the stale fields.
    EXPECT_EQ(ExportEngines(engines).Text, out.Text);
}

// The file of one sample, reviewed and kept. Written anew with
// QUISTRA_UPDATE_GOLDEN=1 (then review its diff before committing).
TEST(Ags4Export, OneSampleMatchesTheReviewedFile) {
    std::vector<std::unique_ptr<TEngine>> engines;
    engines.push_back(LoadSample("DPL-piasek-woda.sdn"));
    const Ags4Export out = ExportEngines(engines);
    ASSERT_TRUE(out.ok) << out.error;
    const std::string reference = std::string(QUISTRA_TEST_DATA_DIR) + "/ags/DPL-piasek-woda.ags";
    const char* update = std::getenv("QUISTRA_UPDATE_GOLDEN");
    // A non-empty QUISTRA_UPDATE_GOLDEN rewrites the reference file and skips, so nothing is
    // compared in that run.
    if (update && *update) {
        ASSERT_TRUE(WriteFileAtomically(reference, out.Text).ok);
        GTEST_SKIP() << "wrote " << reference << ": review its diff before committing";
    }
    std::string expected;
    ASSERT_TRUE(ReadWholeFile(reference, expected).ok)
        << "no " << reference << "; write it with QUISTRA_UPDATE_GOLDEN=1";
    // On a mismatch this build's text is written beside the build for diffing, and ADD_FAILURE
    // lets the test go on so that the checker still runs on the reference.
    if (out.Text != expected) {
        const std::string written =
            std::string(QUISTRA_GOLDEN_ACTUAL_DIR) + "/DPL-piasek-woda.actual.ags";
        WriteFileAtomically(written, out.Text);
        ADD_FAILURE() << "the export differs from " << reference << "\n  this build: " << written;
    }
    // The reference file itself must pass the checker, whether or not this build matches it.
    EXPECT_EQ(Describe(CheckAgs4(expected, StandardDictionary())), "");
}

TEST(Ags4Export, ATestWithoutReadingsIsStillAValidFile) {
    TEngine engine;
    TProtocol& t = *engine.Protocol;
    t.TestNumber = "SD-7";
    t.ProjectNumber = "T-1";
    const Ags4Source source = StandardAgs4Source(t, "nowe.sdn");
    // {&source, 1} passes a pointer and a count: one source.
    const Ags4Export out = ExportAgs4({&source, 1}, FixedOptions());
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(Describe(CheckAgs4(out.Text, StandardDictionary())), "");
    for (const char* present : {"PROJ", "TRAN", "LOCA", "DPRG"})
        EXPECT_EQ(Ags4Rows(out.Text, present).size(), 1u) << present;
    // The location's type and the probe's are the codes used.
    EXPECT_EQ(Ags4Rows(out.Text, "ABBR").size(), 2u);
    // Groups without rows are left out whole, GROUP line included, because a group without DATA
    // rows breaks rule 2.
    for (const char* absent : {"DPRB", "GEOL", "IVAN", "WSTG"}) {
        EXPECT_TRUE(Ags4Rows(out.Text, absent).empty()) << absent;
        EXPECT_EQ(out.Text.find(std::string("\"GROUP\",\"") + absent), std::string::npos);
    }
    // With no readings there is no final depth, so LOCA_FDEP stays empty.
    EXPECT_EQ(Value(out.Text, "LOCA", 0, "LOCA_FDEP"), "");
    // What the test does not say stays empty; the required fields say so.
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_RECV"), "b/d");
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_PROD"), std::string("Ardelven Quistra ") + ProgramVersion);
    // TRAN_DATE follows the production date of the options, so the text does not vary between
    // runs.
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_DATE"), "2024-06-14");
}

// One set of tests the export must refuse, with the message it must give; the field comment gives
// the order of each pair.
struct RefusalCase {
    const char* why;
    std::vector<std::pair<const char*, const char*>> tests; // test number, project number
    const char* message;
};

TEST(Ags4Export, RefusesWhatWouldMakeAnInvalidFile) {
    // The cases show the matching rules: a number made only of blanks counts as none; numbers
    // clash after ASCII conversion and regardless of case, so SD-Ł1 meets sd-l1; an empty project
    // is passed over while two named projects differ; and blank project numbers everywhere are
    // refused.
    const RefusalCase cases[] = {
        {"no test number",
         {{"SD-1", "P"}, {"  ", "P"}},
         "Brak numeru sondowania (identyfikatora miejsca badania w pliku AGS4): t2.sdn"},
        {"same number",
         {{"SD-1", "P"}, {"SD-2", "P"}, {"SD-1", "P"}},
         "Dwa badania mają ten sam numer sondowania: SD-1 (t1.sdn, t3.sdn)"},
        {"same once made ASCII, other case",
         {{"SD-Ł1", "P"}, {"sd-l1", "P"}},
         "Dwa badania mają ten sam numer sondowania: sd-l1 (t1.sdn, t2.sdn)"},
        {"two projects",
         {{"SD-1", "A"}, {"SD-2", ""}, {"SD-3", "B"}},
         "Badania należą do różnych tematów; plik AGS4 obejmuje jeden temat: A (t1.sdn), B "
         "(t3.sdn)"},
        {"no project",
         {{"SD-1", ""}, {"SD-2", " "}},
         "Brak numeru tematu (identyfikatora projektu w pliku AGS4)"},
    };
    for (const RefusalCase& c : cases) {
        std::vector<std::unique_ptr<TEngine>> engines;
        std::vector<Ags4Source> sources;
        for (const auto& [number, project] : c.tests) {
            engines.push_back(std::make_unique<TEngine>());
            engines.back()->Protocol->TestNumber = number;
            engines.back()->Protocol->ProjectNumber = project;
            // File names count from 1 by position, so the second test is t2.sdn, as the messages
            // expect.
            sources.push_back(StandardAgs4Source(*engines.back()->Protocol,
                                                 "t" + std::to_string(engines.size()) + ".sdn"));
        }
        const Ags4Export out = ExportAgs4(sources, FixedOptions());
        EXPECT_FALSE(out.ok) << c.why;
        EXPECT_EQ(out.error, c.message) << c.why;
        // A refusal writes no text at all.
        EXPECT_TRUE(out.Text.empty()) << c.why;
    }
    // An empty source list is refused too; English options switch the message language.
    const Ags4Export none = ExportAgs4({}, FixedOptions(TextLanguage::English()));
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, "No test chosen for the export.");
}

TEST(Ags4Export, ProbingFiguresIncrementsAndPosition) {
    std::vector<std::unique_ptr<TEngine>> engines;
    engines.push_back(LoadSample("DPL-piasek-woda.sdn"));
    engines.push_back(LoadSample("DPSH-B.sdn"));
    const Ags4Export out = ExportEngines(engines);
    ASSERT_TRUE(out.ok) << out.error;
    const std::string& f = out.Text;
    // DPL: 10 kg, 0.5 m, 10 cm2 (d = sqrt(4 x 1000 mm2 / pi) = 35.68 mm), rods 3 kg/m.
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_TYPE"), "DPL");
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_MASS"), "10.0");
    // DPRG_DROP is in millimetres: 0.5 m gives 500.
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_DROP"), "500");
    // 35.68 mm rounds to one decimal as 35.7, and 50.46 as 50.5 below.
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_CONE"), "35.7");
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_RMSS"), "3.0");
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_ANG"), "90");
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_GW"), "3.40");
    EXPECT_EQ(Value(f, "DPRG", 0, "DPRG_DATE"), "2024-06-12");
    // DPSH-B: 63.5 kg, 0.75 m, 20 cm2 (50.46 mm), rods 8 kg/m; N20.
    EXPECT_EQ(Value(f, "DPRG", 1, "DPRG_TYPE"), "DPSH-B");
    EXPECT_EQ(Value(f, "DPRG", 1, "DPRG_MASS"), "63.5");
    EXPECT_EQ(Value(f, "DPRG", 1, "DPRG_DROP"), "750");
    EXPECT_EQ(Value(f, "DPRG", 1, "DPRG_CONE"), "50.5");
    EXPECT_EQ(Value(f, "DPRG", 1, "DPRG_RMSS"), "8.0");

    // The first DPL increment, 0.0-0.1 m, took 6 blows; the first DPSH-B
    // one, 0.0-0.2 m, also 6, the second (0.2-0.4 m) 7.
    const auto increments = Ags4Rows(f, "DPRB");
    // 120 DPL increments of 0.1 m plus 70 DPSH-B increments of 0.2 m give 190 rows.
    ASSERT_EQ(increments.size(), 190u);
    EXPECT_EQ(increments[0].at("DPRB_DPTH"), "0.00");
    EXPECT_EQ(increments[0].at("DPRB_BLOW"), "6");
    // DPRB_INC is the increment's length in millimetres: 0.1 m gives 100, and 0.2 m gives 200
    // below.
    EXPECT_EQ(increments[0].at("DPRB_INC"), "100");
    EXPECT_EQ(increments[2].at("DPRB_DPTH"), "0.20");
    // DPRB_CBLW is the running sum of blows down to and including the row; for DPSH-B below, 6 + 7
    // = 13.
    EXPECT_EQ(increments[2].at("DPRB_CBLW"), "18");
    // Each row's depth is the top of its increment, so the last DPL row starts at 11.90 and ends
    // at 12.00, the LOCA_FDEP of that location.
    EXPECT_EQ(increments[119].at("DPRB_DPTH"), "11.90");
    EXPECT_EQ(increments[119].at("DPRB_BLOW"), "31");
    // Rows of the second location follow, and their depths and sums start again from zero.
    EXPECT_EQ(increments[120].at("LOCA_ID"), "SD-2");
    EXPECT_EQ(increments[120].at("DPRB_DPTH"), "0.00");
    EXPECT_EQ(increments[121].at("DPRB_DPTH"), "0.20");
    EXPECT_EQ(increments[121].at("DPRB_BLOW"), "7");
    EXPECT_EQ(increments[121].at("DPRB_CBLW"), "13");
    EXPECT_EQ(increments[121].at("DPRB_INC"), "200");

    // Latitude and longitude are written as degrees:minutes:seconds with three decimals of a
    // second.
    EXPECT_EQ(Value(f, "LOCA", 0, "LOCA_LAT"), "49:59:13.644");
    EXPECT_EQ(Value(f, "LOCA", 0, "LOCA_LON"), "20:03:55.556");
    EXPECT_EQ(Value(f, "LOCA", 0, "LOCA_GL"), "231.45");
    EXPECT_EQ(Value(f, "LOCA", 0, "LOCA_FDEP"), "12.00");
    EXPECT_EQ(Value(f, "LOCA", 1, "LOCA_FDEP"), "14.00");
    EXPECT_EQ(Value(f, "LOCA", 0, "LOCA_LLZ"), "WGS84");
    // Both water levels of the DPL test, the one of the DPSH-B test.
    const auto water = Ags4Rows(f, "WSTG");
    // Three rows in all: two water levels from the DPL test and one from the DPSH-B test.
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[1].at("WSTG_DPTH"), "3.10");
    EXPECT_EQ(water[1].at("WSTG_REM"), "Poziom wod 2");
}

TEST(Ags4Export, LayersInWordsFromTheCatalogueInTheChosenLanguage) {
    std::vector<std::unique_ptr<TEngine>> engines;
    engines.push_back(LoadSample("DPL-piasek-woda.sdn"));
    const Ags4Export pl = ExportEngines(engines);
    const Ags4Export en = ExportEngines(engines, FixedOptions(TextLanguage::English()));
    ASSERT_TRUE(pl.ok && en.ok);
    const auto layers = Ags4Rows(pl.Text, "GEOL");
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].at("GEOL_DESC"), "Gleba");
    EXPECT_EQ(layers[0].at("GEOL_TOP"), "0.00");
    EXPECT_EQ(layers[0].at("GEOL_BASE"), "0.30");
    EXPECT_EQ(layers[1].at("GEOL_DESC"), "P[d] - piasek drobny (PN)");
    // "P[r]#+Ż": coarse sand with gravel; the last layer reaches the profile's end.
    EXPECT_EQ(layers[3].at("GEOL_DESC"), "P[r] - piasek gruby (PN); + Z - zwir (PN)");
    EXPECT_EQ(layers[3].at("GEOL_TOP"), "8.20");
    EXPECT_EQ(layers[3].at("GEOL_BASE"), "12.00");
    EXPECT_EQ(Value(en.Text, "GEOL", 0, "GEOL_DESC"), "Topsoil");
    EXPECT_EQ(Value(en.Text, "GEOL", 3, "GEOL_DESC"), "P[r] - coarse sand (PN); + Z - gravel (PN)");
    EXPECT_EQ(Describe(CheckAgs4(en.Text, StandardDictionary())), "");

    // A line the catalogue does not know stays as typed.
    TGeoProfileItem own(0, "P[d]#glina z kamieniami", 0);
    // The known code before # is put into words, the rest is kept as typed, and the two are joined
    // with "; ".
    EXPECT_EQ(DescribeLayer(own, TextLanguage::Polish()),
              "P[d] - piasek drobny (PN); glina z kamieniami");
}

TEST(Ags4Export, VaneTestsInKilopascals) {
    std::vector<std::unique_ptr<TEngine>> engines;
    engines.push_back(LoadSample("FVT.sdn"));
    engines.push_back(LoadSample("SLVT.sdn"));
    const Ags4Export out = ExportEngines(engines);
    ASSERT_TRUE(out.ok) << out.error;
    const auto vanes = Ags4Rows(out.Text, "IVAN");
    ASSERT_FALSE(vanes.empty());
    // Each row against the reading it came from: tau in MPa x 1000, one decimal.
    for (const auto& row : vanes) {
        // Rows of SLVT-4 belong to the second engine, all others to the first.
        const TProtocol& t = *engines[row.at("LOCA_ID") == "SLVT-4" ? 1 : 0]->Protocol;
        // The depth is parsed back from the row to find the reading the row came from.
        const TMeasure* m = t.FindReading(std::stod(row.at("IVAN_DPTH")));
        ASSERT_NE(m, nullptr) << row.at("IVAN_DPTH");
        EXPECT_EQ(row.at("IVAN_IVAN"), FormatAgs4Decimal(m->TauPeak * 1000, 1));
        EXPECT_EQ(row.at("IVAN_IVAR"), FormatAgs4Decimal(m->TauRes * 1000, 1));
    }
    EXPECT_EQ(vanes.front().at("IVAN_TYPE"), "FIELD");
    EXPECT_EQ(vanes.front().at("IVAN_REM"), "D = 60 mm, H = 120 mm");
    EXPECT_EQ(vanes.front().at("IVAN_TESN"), "1");
    EXPECT_EQ(vanes.back().at("IVAN_TYPE"), "SLVT");
    EXPECT_EQ(vanes.back().at("IVAN_DPTH"), "7.00");
    // SLVT-4 at 7.0 m: M_max 54.4733 Nm on the 50 x 100 mm vane, k 0.98, mu 1:
    // 0.98 x 54.4733 / ((1 + 50 / 300) x pi / 2 x 50^2 x 100 x 0.001) = 0.11652 MPa.
    EXPECT_EQ(vanes.back().at("IVAN_IVAN"), "116.5");
}

TEST(Ags4Export, TheRigsOwnFiguresTorqueOnlyRowsThinLayersAndLostCharacters) {
    TEngine engine;
    TProtocol& t = *engine.Protocol;
    t.TestNumber = "SD-9";
    t.ProjectNumber = "T-9";
    // ō has no ASCII form, so it is written as ? and causes the third warning below.
    t.TestSite = "Kyōto";
    t.GpsB = 123.0; // no latitude
    SetReadingCell(t, 1, ColumnBlows, "4");
    // A decimal comma: 12.5 has no decimals in DPRB_TORQ and is written as 13.
    SetReadingCell(t, 2, ColumnTorque, "12,5"); // a torque without a count
    // A count of 0 is kept as 0, not left empty, and the running sum stays 4.
    SetReadingCell(t, 3, ColumnBlows, "0");
    t.Profile.End = 0.3;
    t.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "P[d]", 0));
    t.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.102, "P[s]", 0));
    t.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.104, "G", 0));

    Ags4Source source = StandardAgs4Source(t, "own.sdn");
    // The rig's own rod mass replaces the standard one: DPRG_RMSS becomes 4.5.
    source.Equipment->RodMassKgPerM = 4.5;
    const Ags4Export out = ExportAgs4({&source, 1}, FixedOptions());
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(Describe(CheckAgs4(out.Text, StandardDictionary())), "");
    EXPECT_EQ(Value(out.Text, "DPRG", 0, "DPRG_RMSS"), "4.5");

    const auto increments = Ags4Rows(out.Text, "DPRB");
    ASSERT_EQ(increments.size(), 3u);
    // The torque-only reading still gets a row, with both counts empty.
    EXPECT_EQ(increments[1].at("DPRB_BLOW"), "");
    EXPECT_EQ(increments[1].at("DPRB_CBLW"), "");
    EXPECT_EQ(increments[1].at("DPRB_TORQ"), "13");
    EXPECT_EQ(increments[2].at("DPRB_BLOW"), "0");
    EXPECT_EQ(increments[2].at("DPRB_CBLW"), "4");
    EXPECT_EQ(Value(out.Text, "LOCA", 0, "LOCA_FDEP"), "0.30");
    // GpsB 123 is out of range, so the latitude and the datum stay empty and the first warning
    // reports it.
    EXPECT_EQ(Value(out.Text, "LOCA", 0, "LOCA_LAT"), "");
    EXPECT_EQ(Value(out.Text, "LOCA", 0, "LOCA_LLZ"), "");
    EXPECT_EQ(Value(out.Text, "PROJ", 0, "PROJ_LOC"), "Ky?to");

    // 0.102 to 0.104 m is 0.10 to 0.10 in the file: left out, said.
    const auto layers = Ags4Rows(out.Text, "GEOL");
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].at("GEOL_BASE"), "0.10");
    EXPECT_EQ(layers[1].at("GEOL_TOP"), "0.10");
    EXPECT_EQ(layers[1].at("GEOL_BASE"), "0.30");
    const std::vector<std::string> expected{
        "Współrzędne GPS poza zakresem pominięto: own.sdn",
        "Pominięto warstwę cieńszą niż 1 cm: own.sdn, 0.10 m",
        "Znaki bez odpowiednika ASCII w danych projektu zapisano jako \"?\"",
    };
    // The warnings are compared in full and in order.
    EXPECT_EQ(out.Warnings, expected);
}

} // namespace

namespace {

TEST(Ags4Export, ReadingsAsTheGridShowsThem) {
    TEngine engine;
    TProtocol& t = *engine.Protocol;
    t.TestNumber = "SD-B";
    t.ProjectNumber = "T";
    t.ProbeType = ProbeKind::DPSHB;
    t.AddReading(0.4, 9, NoValue);                 // row 2, listed first
    t.AddReading(0.30000000000000004, 5, NoValue); // between rows: not on the 20 cm grid
    t.AddReading(0.2, 3, NoValue);                 // row 1
    t.AddReading(0.4 + 1e-7, 1, NoValue);          // row 2 again: the first one counts
    const Ags4Source source = StandardAgs4Source(t, "b.sdn");
    const Ags4Export out = ExportAgs4({&source, 1}, FixedOptions());
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(Describe(CheckAgs4(out.Text, StandardDictionary())), "");
    const auto increments = Ags4Rows(out.Text, "DPRB");
    // Two rows: 0.3 lies off the 20 cm grid and is dropped, and 0.4 + 1e-7 falls on the row
    // already taken by the 9.
    ASSERT_EQ(increments.size(), 2u);
    EXPECT_EQ(increments[0].at("DPRB_DPTH"), "0.00");
    EXPECT_EQ(increments[0].at("DPRB_BLOW"), "3");
    EXPECT_EQ(increments[1].at("DPRB_DPTH"), "0.20");
    EXPECT_EQ(increments[1].at("DPRB_BLOW"), "9");
    // 3 + 9 = 12 blows by the bottom of the second row, whose reading at 0.40 m also gives
    // LOCA_FDEP.
    EXPECT_EQ(increments[1].at("DPRB_CBLW"), "12");
    EXPECT_EQ(Value(out.Text, "LOCA", 0, "LOCA_FDEP"), "0.40");
}

} // namespace

TEST(Ags4Export, RequiredFieldsAreCheckedAfterTheAsciiConversion) {
    // Texts that ASCII loses whole: the defaults stand in for them.
    std::vector<std::unique_ptr<TEngine>> engines;
    engines.push_back(LoadSample("DPL-piasek-woda.sdn"));
    // A control character and two no-break spaces leave nothing after ASCII conversion, so each
    // field falls back to its default.
    engines.back()->Protocol->Contractor = "\x01";
    engines.back()->Protocol->Client = "\u00A0\u00A0";
    Ags4Options options = FixedOptions();
    // The status option is emptied the same way, and TRAN_STAT falls back to Final.
    options.Status = "\x01";
    const Ags4Export out = ExportEngines(engines, options);
    ASSERT_TRUE(out.ok) << out.error;
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_STAT"), "Final");
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_PROD").rfind("Ardelven Quistra", 0), 0u);
    EXPECT_EQ(Value(out.Text, "TRAN", 0, "TRAN_RECV"), "b/d");

    // A production date the file cannot hold is refused, not left empty.
    options.Produced = 1.0; // 1899-12-31
    const Ags4Export undated = ExportEngines(engines, options);
    EXPECT_FALSE(undated.ok);
    EXPECT_EQ(undated.error, "Wymagane pole pliku AGS4 jest puste: TRAN_DATE");
    // A refusal here, as elsewhere, writes no text at all.
    EXPECT_TRUE(undated.Text.empty());
}
