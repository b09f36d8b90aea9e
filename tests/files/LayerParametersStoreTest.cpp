#include "files/LayerParametersStore.h"

#include "TempDir.h"
#include "base/FileIo.h"
#include "files/SettingsFile.h"

#include <gtest/gtest.h>

TEST(LayerParametersStore, RoundTripBesideTheSettingsFile) {
    TempDir dir;
    TEngine engine;
    engine.SettingsDir = dir.Dir();
    const std::string path = LayerParametersStorePath(engine);
    EXPECT_EQ(path, dir.Dir() + "UstawieniaWarstw.ini");

    const LayerParameterOptions chosen{true, 19.5, 150};
    ASSERT_TRUE(SaveLayerParametersStore(path, chosen).ok);
    LayerParameterOptions loaded;
    const LayerParametersStoreResult result = LoadLayerParametersStore(path, loaded);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.found);
    EXPECT_EQ(loaded, chosen);
    // The settings file is neither written nor needed, and saving the
    // settings does not carry the options: its bytes stay those of 2.42.
    EXPECT_FALSE(FileExists(SettingsPath(engine)));
    TEngine other;
    other.Settings.LayerParameters = chosen;
    EXPECT_EQ(EncodeSettings(other), EncodeSettings(engine));
}

TEST(LayerParametersStore, MissingStoreKeepsTheDefaults) {
    TempDir dir;
    LayerParameterOptions options;
    const LayerParametersStoreResult result =
        LoadLayerParametersStore(dir.Path("none.ini"), options);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(options, LayerParameterOptions{});
    EXPECT_FALSE(options.PrintLayerParameters); // the page is off by default
}

// A store edited by hand: comments, a comma, options left out keep theirs.
TEST(LayerParametersStore, ReadsWhatAUserWrites) {
    LayerParameterOptions options;
    const auto result = DecodeLayerParametersStore(
        "ArdelvenQuistra.LayerParameters 1\n# mine\n\nUnitWeightKNm3 = 20,5\r\n", options);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(options.UnitWeightKNm3, 20.5);
    EXPECT_EQ(options.AddedStressKPa, LayerParameterOptions{}.AddedStressKPa);
}

// One bad line and nothing is taken; the error names the line.
TEST(LayerParametersStore, RefusesABadLineWhole) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"Something else\n", "line 1: 'Something else' is not the header"},
        {"ArdelvenQuistra.LayerParameters 1\nPrintLayerParameters = 1\nUnitWeightKNm3 = x\n",
         "line 3: 'UnitWeightKNm3 = x' holds no number"},
        {"ArdelvenQuistra.LayerParameters 1\nPrintLayerParameters = 1\nUnitWeightKNm3 = 45\n",
         "line 3: 'UnitWeightKNm3 = 45' is out of range (5-30)"},
        {"ArdelvenQuistra.LayerParameters 1\nPrintLayerParameters = yes\n",
         "line 2: 'PrintLayerParameters = yes' expects 0 or 1"},
        {"ArdelvenQuistra.LayerParameters 1\nGamma = 18\n", "line 2: 'Gamma = 18' names no option"},
        {"", "not a layer parameters store"},
    };
    for (const Case& c : cases) {
        LayerParameterOptions options;
        const auto result = DecodeLayerParametersStore(c.text, options);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(options, LayerParameterOptions{}) << c.text;
    }
}
