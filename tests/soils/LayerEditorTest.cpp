#include "soils/LayerEditor.h"

#include "base/Values.h"
#include "i18n/Localization.h"
#include "model/GeoProfile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayerEditorTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage("PL"); }

    // Layers with these tops and the given end, normalized.
    void MakeProfile(std::vector<double> tops, double end) {
        Profile.End = end;
        for (double top : tops)
            Profile.AddLayer(std::make_unique<TGeoProfileItem>(top, "G", 0x00FFFFFF));
    }
    std::vector<double> Tops() const {
        std::vector<double> tops;
        for (int i = 0; i < Profile.Count(); ++i)
            tops.push_back(Profile.Layer(i)->Start);
        return tops;
    }

    TGeoProfile Profile;
};

TEST_F(LayerEditorTest, FirstLayerStartsAtZeroAndAPickedSandSpansToTheEnd) {
    Profile.End = 4.0;
    LayerEditor editor(Profile);
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(editor.Shown().StartText, "0,0");
    EXPECT_EQ(editor.Shown().SizeText, "");
    EXPECT_EQ(Profile.Count(), 0); // not part of the profile before Accept

    LayerEditorFields fields = editor.Shown();
    ApplySoilCatalogueEntry(fields, "P[d] - piasek drobny (PN)", 2);
    TGeoProfileItem& layer = editor.Accept(fields, false);

    ASSERT_EQ(Profile.Count(), 1);
    EXPECT_EQ(Profile.Layer(0), &layer);
    EXPECT_EQ(layer.Start, 0.0);
    EXPECT_EQ(layer.Name, "P[d]");
    EXPECT_EQ(layer.SoilType, SoilKind::Sand);
    EXPECT_EQ(layer.Category, SoilCategory::NonCohesive);
    EXPECT_EQ(layer.Color, 0x0096FFFF); // 255, 255, 150
    EXPECT_DOUBLE_EQ(layer.Size, 4.0);
    EXPECT_EQ(layer.WspKor, 1.0);
}

TEST_F(LayerEditorTest, NewLayerStartsAtTheBottomOfTheDeepestLayer) {
    MakeProfile({0.0, 1.0}, 3.0); // the last layer runs from 1.0 m, 2.0 m thick
    LayerEditor editor(Profile);
    EXPECT_EQ(editor.Shown().StartText, "3,0");
    // Accepted as shown, it starts exactly there.
    EXPECT_EQ(editor.Accept(editor.Shown(), false).Start, 3.0);
}

TEST_F(LayerEditorTest, ThicknessTypedForAMiddleLayerMovesEveryDeeperLayerAndTheEnd) {
    MakeProfile({0.0, 1.0, 2.0, 4.0}, 6.0);
    LayerEditor editor(Profile, *Profile.Layer(1));
    EXPECT_EQ(editor.Shown().SizeText, "1,0");
    LayerEditorFields fields = editor.Shown();
    fields.SizeText = "1,5";
    editor.Accept(fields, true);
    EXPECT_EQ(Tops(), (std::vector<double>{0.0, 1.0, 2.5, 4.5}));
    EXPECT_DOUBLE_EQ(Profile.End, 6.5);
    EXPECT_DOUBLE_EQ(Profile.Layer(1)->Size, 1.5);
}

TEST_F(LayerEditorTest, ThicknessThatIsNotPositiveOrNotTypedMovesNothing) {
    struct {
        const char* size;
        bool typed;
    } const cases[] = {{"0", true}, {"-1,5", true}, {"", true}, {"abc", true}, {"3,0", false}};
    for (const auto& c : cases) {
        TGeoProfile profile;
        profile.End = 6.0;
        for (double top : {0.0, 1.0, 2.0})
            profile.AddLayer(std::make_unique<TGeoProfileItem>(top, "G", 0));
        LayerEditor editor(profile, *profile.Layer(1));
        LayerEditorFields fields = editor.Shown();
        fields.SizeText = c.size;
        editor.Accept(fields, c.typed);
        EXPECT_EQ(profile.Layer(2)->Start, 2.0) << c.size;
        EXPECT_EQ(profile.End, 6.0) << c.size;
    }
}

TEST_F(LayerEditorTest, ThicknessOfTheLastLayerSetsTheEndEvenWhenTheEndLayAboveIt) {
    MakeProfile({0.0, 3.0}, 1.0); // the end above the last top: that layer has Size 0
    LayerEditor editor(Profile, *Profile.Layer(1));
    LayerEditorFields fields = editor.Shown();
    fields.SizeText = "2";
    editor.Accept(fields, true);
    EXPECT_DOUBLE_EQ(Profile.End, 5.0);
    EXPECT_DOUBLE_EQ(Profile.Layer(1)->Size, 2.0);
}

TEST_F(LayerEditorTest, NewLayerWithoutTopDepthDoesNotShiftTheOthers) {
    MakeProfile({0.0, 1.0}, 3.0);
    LayerEditor editor(Profile);
    LayerEditorFields fields = editor.Shown();
    fields.StartText = "";
    fields.SizeText = "2,0";
    TGeoProfileItem& layer = editor.Accept(fields, true);
    EXPECT_EQ(layer.Start, NoValue);
    EXPECT_EQ(Profile.Count(), 3);
    EXPECT_EQ(Profile.Layer(1)->Start, 0.0);
    EXPECT_EQ(Profile.Layer(2)->Start, 1.0);
    EXPECT_EQ(Profile.End, 3.0);
}

TEST_F(LayerEditorTest, SandShowsAndStoresNonCohesiveWhateverItsCategoryWas) {
    MakeProfile({0.0}, 2.0);
    TGeoProfileItem& sand = *Profile.Layer(0);
    sand.SoilType = SoilKind::Sand;
    sand.Category = SoilCategory::Organic;
    LayerEditor editor(Profile, sand);
    EXPECT_EQ(editor.Shown().Category, SoilCategory::NonCohesive);
    editor.Accept(editor.Shown(), false);
    EXPECT_EQ(sand.Category, SoilCategory::NonCohesive);
}

TEST_F(LayerEditorTest, CorrectionCoefficientReadsCommaOrPointAndDefaultsToOne) {
    struct {
        const char* text;
        double stored;
    } const cases[] = {{"0.8", 0.8}, {"0,8", 0.8}, {"", 1.0}, {"x", 1.0}, {" 1,25 ", 1.25}};
    for (const auto& c : cases) {
        TGeoProfile profile;
        profile.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "G", 0));
        LayerEditor editor(profile, *profile.Layer(0));
        EXPECT_EQ(editor.Shown().WspKorText, "1,00");
        LayerEditorFields fields = editor.Shown();
        fields.WspKorText = c.text;
        editor.Accept(fields, false);
        EXPECT_DOUBLE_EQ(profile.Layer(0)->WspKor, c.stored) << c.text;
    }
}

TEST_F(LayerEditorTest, UntouchedNumberBoxesKeepTheExactValuesBehindTheirRoundedText) {
    MakeProfile({0.0, 1.24}, 3.0);
    TGeoProfileItem& layer = *Profile.Layer(1);
    layer.U = 3.123456;
    layer.CU = 1.2345;
    layer.WspKor = 0.875;
    LayerEditor editor(Profile, layer);
    EXPECT_EQ(editor.Shown().StartText, "1,2");
    EXPECT_EQ(editor.Shown().UText, "3,1235");
    EXPECT_EQ(editor.Shown().CUText, "1,23");
    LayerEditorFields fields = editor.Shown();
    fields.Colour = 0x000000FF; // only the colour changes
    editor.Accept(fields, false);
    EXPECT_EQ(layer.Start, 1.24);
    EXPECT_EQ(layer.U, 3.123456);
    EXPECT_EQ(layer.CU, 1.2345);
    EXPECT_EQ(layer.WspKor, 0.875);
    EXPECT_EQ(layer.Color, 0x000000FF);
}

TEST_F(LayerEditorTest, TypedNumbersAreReadAndEmptyOrJunkClearsTheOptionalOnes) {
    MakeProfile({0.0, 1.0}, 3.0);
    TGeoProfileItem& layer = *Profile.Layer(1);
    layer.U = 2.0;
    layer.CU = 1.0;
    LayerEditor editor(Profile, layer);
    LayerEditorFields fields = editor.Shown();
    fields.StartText = "0.5";
    fields.UText = "";
    fields.CUText = "n/a";
    editor.Accept(fields, false);
    EXPECT_EQ(layer.Start, 0.5);
    EXPECT_EQ(layer.U, NoValue);
    EXPECT_EQ(layer.CU, NoValue);
}

TEST_F(LayerEditorTest, DescriptionLinesBecomeTheNameAndTheChoicesTheFields) {
    MakeProfile({0.0}, 2.0);
    TGeoProfileItem& layer = *Profile.Layer(0);
    layer.Name = "P[d]#G";
    LayerEditor editor(Profile, layer);
    EXPECT_EQ(editor.Shown().DescriptionLines, (std::vector<std::string>{"P[d]", "G"}));
    LayerEditorFields fields = editor.Shown();
    fields.DescriptionLines = {"P[d]", "", "G[p]"};
    fields.Topsoil = true;
    fields.GradingKnown = true;
    fields.WellGraded = false;
    fields.SoilType = SoilKind::Other;
    fields.ForDP = false;
    fields.ForVane = true;
    fields.Category = SoilCategory::Cohesive;
    editor.Accept(fields, false);
    EXPECT_EQ(layer.Name, "P[d]##G[p]");
    EXPECT_TRUE(layer.Gleba);
    EXPECT_TRUE(layer.GradingKnown);
    EXPECT_FALSE(layer.WellGraded);
    EXPECT_EQ(layer.SoilType, SoilKind::Other);
    EXPECT_FALSE(layer.ForDP);
    EXPECT_TRUE(layer.ForVane);
    EXPECT_EQ(layer.Category, SoilCategory::Cohesive);
}

TEST_F(LayerEditorTest, EmptyNameIsAnEmptyMemoSoAPickGivesOneLine) {
    LayerEditor editor(Profile);
    EXPECT_TRUE(editor.Shown().DescriptionLines.empty());
    LayerEditorFields fields = editor.Shown();
    ApplySoilCatalogueEntry(fields, "nN - nasyp niebudowlany (PN)", 0);
    EXPECT_EQ(editor.Accept(fields, false).Name, "nN");
}

TEST(TypedThicknessTest, EmptyJunkAndNegativeAreZero) {
    struct {
        const char* text;
        double thickness;
    } const cases[] = {{"", 0}, {"  ", 0}, {"x", 0}, {"-2", 0}, {"1,5", 1.5}, {"2.25", 2.25}};
    for (const auto& c : cases)
        EXPECT_EQ(TypedThickness(c.text), c.thickness) << c.text;
}

} // namespace
