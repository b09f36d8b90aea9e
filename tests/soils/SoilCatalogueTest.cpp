#include "soils/SoilCatalogue.h"

#include "i18n/Localization.h"
#include "i18n/Translate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SoilCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { SetLanguage("PL"); }
    void TearDown() override { SetLanguage("PL"); }
};

// The catalogue in menu order, as runs of one class.
struct ClassRun {
    int Section;
    int SoilClass;
    std::vector<const char*> Captions;
};

const std::vector<ClassRun> ExpectedRuns = {
    {1,
     0,
     {"nN - nasyp niebudowlany (PN)", "nB - nasyp budowlany (PN)", "Żl - żużel (PN)",
      "żl - żużel (ISO)", "C - cegła (PN)", "c - cegła (ISO)"}},
    {2,
     6,
     {"H - grunt próchniczy (PN)", "H - grunt próchniczy, humus (ISO)", "Nm - namuł (PN)",
      "T - torf (PN)", "T - torf (ISO)"}},
    {3,
     0,
     {"Kr - kreda (PN)", "kr - kreda (ISO)", "kp - kreda pisząca (ISO)", "Gy - gytia (PN)",
      "gy - gytia (ISO)", "L[bi] - łupek bitumiczny (PN)", "cd - węgiel brunatny (ISO)",
      "ck - węgiel kamienny (ISO)"}},
    {4, 0, {"Gleba"}},
    {5,
     5,
     {"I[pi] - ił pylasty (PN)", "siCl - ił pylasty (ISO)", "I - ił (PN)", "Cl - ił (ISO)",
      "I[p] - ił piaszczysty (PN)", "saCl - ił piaszczysty (ISO)"}},
    {5,
     4,
     {"sasiCl - glina ilasta (ISO)", "G[piz] - glina pylasta zwięzła (PN)",
      "G[z] - glina zwięzła (PN)", "G[pz] - glina piaszczysta zwięzła (PN)",
      "G[pi] - glina pylasta (PN)", "saclSi - glina pylasta (ISO)", "G - glina (PN)",
      "G[p] - glina piaszczysta (PN)"}},
    {5,
     3,
     {"PI - pył (PN)", "Si - pył (ISO)", "PI[p] - pył piaszczysty (PN)",
      "saSi - pył piaszczysty (ISO)", "clSi - pył ilasty (ISO)"}},
    {5, 4, {"P[g] - piasek gliniasty (PN)"}},
    {5,
     2,
     {"P[pi] - piasek pylasty (PN)", "ciSa - piasek pylasty (ISO)", "clSa - piasek ilasty (ISO)"}},
    {6,
     2,
     {"P[d] - piasek drobny (PN)", "FSa - piasek drobny (ISO)", "P[s] - piasek średni (PN)",
      "MSa - piasek średni (ISO)", "P[r] - piasek gruby (PN)", "CSa - piasek gruby (ISO)",
      "Sa - piasek (ISO)"}},
    {6, 1, {"grSa - pospółka (ISO)", "P[og] - pospółka gliniasta (PN)", "P[o] - pospółka (PN)"}},
    {6,
     7,
     {"Ż[g] - żwir gliniasty (PN)", "saGr - żwir piaszczysty (ISO)", "siGr - żwir pylasty (ISO)",
      "clGr - żwir ilasty (ISO)", "Ż - żwir (PN)", "Gr - żwir (ISO)"}},
    {6,
     8,
     {"KO - otoczaki (PN)", "KR[g] - rumosz gliniasty (PN)", "KR - rumosz (PN)",
      "Kw[g] - zwietrzelina gliniasta (PN)", "KW - zwietrzelina (PN)", "Co - kamienie (ISO)",
      "Bo - głazy (ISO)", "Lbo - duże głazy (ISO)"}},
};

TEST_F(SoilCatalogueTest, EveryEntryWithItsSectionAndClassInMenuOrder) {
    std::vector<std::tuple<int, std::string, int>> expected, actual;
    for (const ClassRun& run : ExpectedRuns)
        for (const char* caption : run.Captions)
            expected.emplace_back(run.Section, caption, run.SoilClass);
    int section = 0;
    for (const SoilCatalogueSection& s : SoilCatalogueSections()) {
        ++section;
        for (const TSoilCatalogueEntry& entry : s.Entries)
            actual.emplace_back(section, entry.Caption, entry.SoilClass);
    }
    EXPECT_EQ(actual.size(), 67u);
    EXPECT_EQ(actual, expected);
}

TEST_F(SoilCatalogueTest, SectionsCountsAndColumns) {
    struct SectionCase {
        const char* Caption;
        const char* HeaderText;
        size_t Entries;
        bool NewColumn;
    };
    const SectionCase expected[] = {
        {"Grunty nasypowe", "GRUNTY NASYPOWE", 6, false},
        {"Grunty organiczne", "GRUNTY ORGANICZNE", 5, false},
        {"Grunty nietypowe", "GRUNTY NIETYPOWE", 8, false},
        {"Gleby", "GLEBY", 1, false},
        {"Grunty mineralne  cz.I", "GRUNTY MINERALNE", 23, true},
        {"Grunty mineralne  cz.II", "GRUNTY MINERALNE", 24, true},
    };
    auto sections = SoilCatalogueSections();
    ASSERT_EQ(sections.size(), std::size(expected));
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(expected[i].Caption);
        EXPECT_STREQ(sections[i].Caption, expected[i].Caption);
        EXPECT_STREQ(sections[i].HeaderText, expected[i].HeaderText);
        EXPECT_EQ(sections[i].Entries.size(), expected[i].Entries);
        EXPECT_EQ(sections[i].NewColumn, expected[i].NewColumn);
    }
}

TEST(SoilClassPresets, TypeCategoryAndColourPerClass) {
    struct PresetCase {
        int SoilClass;
        SoilKind SoilType;
        SoilCategory Category;
        bool SetsColour;
        int Red, Green, Blue;
    };
    const PresetCase cases[] = {
        {0, SoilKind::Other, SoilCategory::Unknown, false, 0, 0, 0},
        {1, SoilKind::SandGravel, SoilCategory::NonCohesive, true, 255, 240, 120},
        {2, SoilKind::Sand, SoilCategory::NonCohesive, true, 255, 255, 150},
        {3, SoilKind::Other, SoilCategory::Cohesive, true, 255, 205, 150},
        {4, SoilKind::Other, SoilCategory::Cohesive, true, 210, 150, 100},
        {5, SoilKind::Other, SoilCategory::Cohesive, true, 255, 130, 140},
        {6, SoilKind::Other, SoilCategory::Organic, true, 255, 0, 255},
        {7, SoilKind::Other, SoilCategory::NonCohesive, true, 255, 128, 100},
        {8, SoilKind::Other, SoilCategory::NonCohesive, true, 180, 180, 180},
        {9, SoilKind::Other, SoilCategory::Unknown, false, 0, 0, 0},
        {-1, SoilKind::Other, SoilCategory::Unknown, false, 0, 0, 0},
    };
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.SoilClass);
        SoilClassDefaults preset = SoilClassPreset(c.SoilClass);
        EXPECT_EQ(preset.SoilType, c.SoilType);
        EXPECT_EQ(preset.Category, c.Category);
        EXPECT_EQ(preset.SetsColour, c.SetsColour);
        if (c.SetsColour) {
            // 0x00BBGGRR: red in the low byte.
            EXPECT_EQ(preset.Colour & 0xFF, c.Red);
            EXPECT_EQ((preset.Colour >> 8) & 0xFF, c.Green);
            EXPECT_EQ((preset.Colour >> 16) & 0xFF, c.Blue);
        }
    }
}

std::vector<SoilMenuItem> Headers(const std::vector<SoilMenuItem>& menu) {
    std::vector<SoilMenuItem> headers;
    std::copy_if(menu.begin(), menu.end(), std::back_inserter(headers),
                 [](const SoilMenuItem& item) { return item.IsHeader; });
    return headers;
}

TEST_F(SoilCatalogueTest, PolishMenuHeadersAreDisabledPaddedUpperCaseWithTwoColumnBreaks) {
    std::vector<SoilMenuItem> menu = BuildSoilCatalogueMenu();
    ASSERT_EQ(menu.size(), 73u);
    std::vector<SoilMenuItem> headers = Headers(menu);
    ASSERT_EQ(headers.size(), 6u);
    const char* captions[] = {"GRUNTY NASYPOWE          ",  "GRUNTY ORGANICZNE          ",
                              "GRUNTY NIETYPOWE          ", "GLEBY             ",
                              "GRUNTY MINERALNE  CZ.I ",    "GRUNTY MINERALNE  CZ.II "};
    for (size_t i = 0; i < headers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(headers[i].Caption, captions[i]);
        EXPECT_FALSE(headers[i].Enabled);
        EXPECT_EQ(headers[i].BreakBefore, i >= 4);
    }
    EXPECT_EQ(headers[4].HeaderText, "GRUNTY MINERALNE");
    // Entries follow their header, enabled, tagged with their class.
    EXPECT_EQ(menu[1].Caption, "nN - nasyp niebudowlany (PN)");
    EXPECT_TRUE(menu[1].Enabled);
    EXPECT_FALSE(menu[1].BreakBefore);
    EXPECT_EQ(menu[1].Tag, 0);
    EXPECT_EQ(menu.back().Caption, "Lbo - duże głazy (ISO)");
    EXPECT_EQ(menu.back().Tag, 8);
}

TEST_F(SoilCatalogueTest, EnglishMenuIsFullyTranslated) {
    SetLanguage("EN");
    std::vector<SoilMenuItem> menu = BuildSoilCatalogueMenu();
    std::vector<SoilMenuItem> headers = Headers(menu);
    ASSERT_EQ(headers.size(), 6u);
    EXPECT_EQ(headers[0].Caption, "MADE GROUND          ");
    EXPECT_EQ(headers[0].HeaderText, "MADE GROUND");
    EXPECT_EQ(headers[3].Caption, "TOPSOIL             ");
    EXPECT_EQ(headers[5].Caption, "MINERAL SOILS  PART II ");
    auto fineSand = std::find_if(menu.begin(), menu.end(), [](const SoilMenuItem& item) {
        return item.Caption == "P[d] - fine sand (PN)";
    });
    ASSERT_NE(fineSand, menu.end());
    EXPECT_EQ(fineSand->Tag, 2);
    for (const SoilMenuItem& item : menu) {
        EXPECT_NE(item.Caption.front(), '?') << item.Caption;
        EXPECT_NE(item.HeaderText.rfind("?", 0), 0u) << item.HeaderText;
    }
}

SoilEditorState Pick(const std::vector<std::pair<std::string, int>>& picks,
                      SoilEditorState editor = {}) {
    for (const auto& [caption, soilClass] : picks)
        ApplySoilCatalogueEntry(editor, caption, soilClass);
    return editor;
}

TEST_F(SoilCatalogueTest, FineSandPresetsSandNonCohesiveAndItsColour) {
    SoilEditorState editor = Pick({{"P[d] - piasek drobny (PN)", 2}});
    EXPECT_EQ(editor.DescriptionLines, std::vector<std::string>{"P[d]"});
    EXPECT_EQ(editor.SoilType, SoilKind::Sand);
    EXPECT_EQ(editor.Category, SoilCategory::NonCohesive);
    EXPECT_EQ(editor.Colour, 0x0096FFFF); // RGB(255, 255, 150)
    EXPECT_FALSE(editor.Topsoil);
    EXPECT_EQ(editor.Focus, SoilEditorFocus::Start);
}

TEST_F(SoilCatalogueTest, ClayeySandIsCohesiveOther) {
    SoilEditorState editor = Pick({{"P[g] - piasek gliniasty (PN)", 4}});
    EXPECT_EQ(editor.DescriptionLines, std::vector<std::string>{"P[g]"});
    EXPECT_EQ(editor.SoilType, SoilKind::Other);
    EXPECT_EQ(editor.Category, SoilCategory::Cohesive);
    EXPECT_EQ(editor.Colour, 0x006496D2); // RGB(210, 150, 100)
}

TEST_F(SoilCatalogueTest, TopsoilClearsTypeAndGradingAndKeepsColour) {
    SoilEditorState before;
    before.SoilType = SoilKind::Sand;
    before.GradingKnown = true;
    before.WellGraded = true;
    before.Category = SoilCategory::Organic;
    before.Colour = 0x00123456;
    before.StartText = "1,0";
    SoilEditorState editor = Pick({{"Gleba", 0}}, before);
    EXPECT_EQ(editor.DescriptionLines, std::vector<std::string>{"Gleba"});
    EXPECT_TRUE(editor.Topsoil);
    EXPECT_EQ(editor.SoilType, SoilKind::None);
    EXPECT_FALSE(editor.GradingKnown);
    EXPECT_FALSE(editor.WellGraded);
    EXPECT_EQ(editor.Category, SoilCategory::Unknown);
    EXPECT_EQ(editor.Colour, 0x00123456);
    EXPECT_EQ(editor.Focus, SoilEditorFocus::Size);
}

TEST_F(SoilCatalogueTest, MadeGroundAfterSandResetsTypeKeepsColourAddsLine) {
    SoilEditorState topsoil = Pick({{"Gleba", 0}});
    SoilEditorState editor =
        Pick({{"P[s] - piasek średni (PN)", 2}, {"nN - nasyp niebudowlany (PN)", 0}}, topsoil);
    EXPECT_EQ(editor.DescriptionLines, (std::vector<std::string>{"Gleba", "P[s]", "nN"}));
    EXPECT_FALSE(editor.Topsoil); // a defined soil layer again
    EXPECT_EQ(editor.SoilType, SoilKind::Other);
    EXPECT_EQ(editor.Category, SoilCategory::Unknown);
    EXPECT_EQ(editor.Colour, 0x0096FFFF); // the sand's colour stays
}

TEST_F(SoilCatalogueTest, EnglishCaptionsStillGiveTheSymbolAndTopsoil) {
    SetLanguage("EN");
    std::vector<SoilMenuItem> menu = BuildSoilCatalogueMenu();
    auto find = [&](const std::string& caption) {
        auto it = std::find_if(menu.begin(), menu.end(),
                               [&](const SoilMenuItem& item) { return item.Caption == caption; });
        EXPECT_NE(it, menu.end()) << caption;
        return it == menu.end() ? SoilMenuItem{} : *it;
    };
    SoilEditorState editor;
    ApplySoilCatalogueEntry(editor, find("P[d] - fine sand (PN)"));
    EXPECT_EQ(editor.DescriptionLines, std::vector<std::string>{"P[d]"});
    EXPECT_EQ(editor.SoilType, SoilKind::Sand);
    ApplySoilCatalogueEntry(editor, find(Translate("Gleba")));
    EXPECT_EQ(editor.DescriptionLines, (std::vector<std::string>{"P[d]", "Topsoil"}));
    EXPECT_TRUE(editor.Topsoil);
    EXPECT_EQ(editor.SoilType, SoilKind::None);
    // The Polish word is no topsoil marker in English.
    ApplySoilCatalogueEntry(editor, "Gleba", 0);
    EXPECT_FALSE(editor.Topsoil);
}

} // namespace
