// Layer statistics and parameters from the command line: the JSON of
// `verify`, `results --layers` and `report --layers`.

#include "SampleDocuments.h"
#include "ToolRunner.h"

#include "base/Text.h"
#include "files/TestFile.h"
#include "model/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

// A DPL test on ISO rules without corrections: poorly graded sand C_U 2.5
// from 0.0 to 1.0 m above the water, N10 8, 10, 12 at 0.1 ... 0.3 m; then
// a silt layer from 1.0 m without readings.
void SaveLayerTest(const std::string& path) {
    TEngine engine;
    TProtocol& p = *engine.Protocol;
    p.TestNumber = "W-1";
    p.Sheet.CorrectMode = CorrectionMode::None;
    p.Sheet.SetNorm(EvaluationNorm::ISO);
    auto sand = std::make_unique<TGeoProfileItem>(0.0, "P[s]", 0);
    sand->SoilType = SoilKind::Sand;
    sand->CU = 2.5;
    sand->GradingKnown = true;
    p.Profile.AddLayer(std::move(sand));
    p.Profile.AddLayer(std::make_unique<TGeoProfileItem>(1.0, "G[p]", 0));
    p.Profile.End = 2.0;
    p.Profile.Normalize();
    p.Profile.Water1 = 5.0;
    p.AddReading(0.1, 8, NoValue);
    p.AddReading(0.2, 10, NoValue);
    p.AddReading(0.3, 12, NoValue);
    ASSERT_TRUE(SaveTest(engine, path).ok);
}

// The text of the object that follows "key": { in json from `from` on, up
// to its closing brace (the objects tested hold no nested braces).
std::string Object(const std::string& json, const std::string& key, size_t from = 0) {
    const size_t at = json.find("\"" + key + "\": {", from);
    if (at == std::string::npos)
        return "<no " + key + ">";
    return json.substr(at, json.find('}', at) - at + 1);
}

std::string Keys(const std::string& object) {
    static const std::regex key("\"([A-Za-z0-9]+)\": ");
    std::string keys;
    for (auto it = std::sregex_iterator(object.begin(), object.end(), key);
         it != std::sregex_iterator(); ++it)
        keys += (*it)[1].str() + " ";
    return keys;
}

double NumberIn(const std::string& object, const std::string& key) {
    const size_t at = object.find("\"" + key + "\": ");
    if (at == std::string::npos)
        return std::nan("");
    const std::string rest = object.substr(at + key.size() + 4);
    return rest.rfind("null", 0) == 0 ? std::nan("") : std::stod(rest);
}

} // namespace

TEST(LayersCli, VerifyJsonGivesEachLayerItsStatisticsAndParameters) {
    TempDir dir;
    SaveLayerTest(dir.Path("w.sdn"));
    const ToolRun run = RunTool(
        {"verify", dir.Path("w.sdn"), "--json", "--unit-weight", "20", "--added-stress", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string& j = run.out;
    const size_t layers = j.find("\"layers\"");
    ASSERT_NE(layers, std::string::npos);

    const size_t stats = j.find("\"stats\": {", layers);
    ASSERT_NE(stats, std::string::npos);
    EXPECT_NE(j.find("\"n\": 3,", stats), std::string::npos);
    for (const char* quantity : {"n10", "nkor", "id", "is"})
        EXPECT_EQ(Keys(Object(j, quantity, stats)),
                  std::string(quantity) + " mean min max std cv k ")
            << quantity;
    const std::string n10 = Object(j, "n10", stats);
    EXPECT_EQ(NumberIn(n10, "mean"), 10);
    EXPECT_EQ(NumberIn(n10, "min"), 8);
    EXPECT_EQ(NumberIn(n10, "std"), 2);
    EXPECT_NEAR(NumberIn(n10, "cv"), 0.2, 1e-12);
    // 10 - 2.920 x 2 / sqrt(3) = 6.628
    EXPECT_NEAR(NumberIn(n10, "k"), 6.628, 1e-3);
    EXPECT_TRUE(std::isnan(NumberIn(Object(j, "is", stats), "k"))); // null

    // I_D = 0.15 + 0.26 lg N (G.1, above water): mean about 0.41, medium
    // dense, poorly graded: 32.5 degrees.
    EXPECT_EQ(Keys(Object(j, "phi", stats)), "phi mean k valid ");
    EXPECT_EQ(NumberIn(Object(j, "phi", stats), "mean"), 32.5);
    EXPECT_NE(Object(j, "phi", stats).find("\"valid\": true"), std::string::npos);
    // N10 10 -> w1 285 at 0.5 m: sigma'_v = 20 x 0.5 = 10 kPa;
    // 285 x 100 x sqrt(0.1) = 9.012 MPa; with 50 kPa: sqrt(0.35) -> 16.861.
    const std::string eoed = Object(j, "eoed", stats);
    EXPECT_EQ(Keys(eoed), "eoed value valid loaded ");
    EXPECT_NEAR(NumberIn(eoed, "value"), 9.0125, 1e-3);
    EXPECT_NEAR(NumberIn(eoed, "loaded"), 16.8608, 1e-3);

    // The silt layer: no readings, every statistic null, no parameters.
    const size_t silt = j.find("\"stats\": {", stats + 1);
    ASSERT_NE(silt, std::string::npos);
    EXPECT_NE(j.find("\"n\": 0,", silt), std::string::npos);
    EXPECT_TRUE(std::isnan(NumberIn(Object(j, "n10", silt), "mean")));
    EXPECT_NE(Object(j, "eoed", silt).find("\"value\": null"), std::string::npos);

    const ToolRun bad = RunTool({"verify", dir.Path("w.sdn"), "--unit-weight", "x"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--unit-weight expects a number from 5 to 30"), std::string::npos)
        << bad.err;
}

TEST(LayersCli, ResultsLayersGivesOneRowPerLayer) {
    TempDir dir;
    SaveLayerTest(dir.Path("w.sdn"));
    const ToolRun run = RunTool({"results", dir.Path("w.sdn"), "--layers", "-o", "-", "--no-bom"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = Split(run.out, '\n');
    lines.pop_back();
    ASSERT_EQ(lines.size(), 3u) << run.out; // header and two layers
    EXPECT_EQ(lines[0].rfind("Nr badania;Strop [m];Spąg [m];Symbol warstwy;n;N śr.;", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("W-1;0,00;1,00;Ps;3;10,0;8;12;2,0;20,0;6,6;", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(";32,5;"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("W-1;1,00;2,00;Gp;0;", 0), 0u) << lines[2];
}

TEST(LayersCli, ReportLayersAddsThePage) {
    TempDir dir;
    SaveLayerTest(dir.Path("w.sdn"));
    const ToolRun card = RunTool({"report", dir.Path("w.sdn"), "--png", dir.Path("card")});
    ASSERT_EQ(card.exitCode, 0) << card.err;
    const ToolRun layers =
        RunTool({"report", dir.Path("w.sdn"), "--png", dir.Path("layers"), "--layers"});
    ASSERT_EQ(layers.exitCode, 0) << layers.err;
    const auto count = [](const std::string& out) {
        return std::count(out.begin(), out.end(), '\n');
    };
    EXPECT_EQ(count(layers.out), count(card.out) + 1) << layers.out;
}
