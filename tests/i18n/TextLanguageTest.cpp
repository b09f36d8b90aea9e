#include "i18n/TextLanguage.h"
#include "i18n/Localization.h"
#include "i18n/Translate.h"

#include <gtest/gtest.h>

namespace {

class TextLanguageTest : public ::testing::Test {
protected:
    void TearDown() override { DetectLanguage("quistra", 1045); }
};

struct LookupCase {
    const char* Key;
    const char* Suffix;
    const char* Polish;
    const char* English;
    const char* Untranslated;
};

// A value translates by the rules of its own table whatever the interface
// language is; untranslated shows the key without its suffix.
const LookupCase LookupCases[] = {
    {">1Profil", "", "Profil", "Lithological", ">1Profil"},
    {"Zapisać?", "", "Zapisać?", "Save changes?", "Zapisać?"},
    {">2U", "", "U", "", ">2U"},
    {"Strona", " ", "Strona ", "Page ", "Strona"},
    {"Nie ma takiego klucza", "!", "Nie ma takiego klucza!", "?Nie ma takiego klucza",
     "Nie ma takiego klucza"},
};

TEST_F(TextLanguageTest, EachValueUsesItsOwnTable) {
    for (const char* interfaceCode : {"PL", "EN"}) {
        SetLanguage(interfaceCode);
        for (const LookupCase& c : LookupCases) {
            SCOPED_TRACE(std::string(c.Key) + " with the interface in " + interfaceCode);
            EXPECT_EQ(TextLanguage::Polish().Translate(c.Key, c.Suffix), c.Polish);
            EXPECT_EQ(TextLanguage::English().Translate(c.Key, c.Suffix), c.English);
            EXPECT_EQ(TextLanguage::Untranslated().Translate(c.Key, c.Suffix), c.Untranslated);
        }
    }
}

TEST_F(TextLanguageTest, FromCode) {
    struct CodeCase {
        const char* Code;
        const TranslationTable* Table;
        bool English;
    };
    const CodeCase cases[] = {
        {"PL", &PolishTable(), false}, {"EN", &EnglishTable(), true}, {"DE", nullptr, false},
        {"FR", nullptr, false},        {"", nullptr, false},          {"en", nullptr, false},
    };
    for (const CodeCase& c : cases) {
        const TextLanguage language = TextLanguage::FromCode(c.Code);
        EXPECT_EQ(language.Table(), c.Table) << c.Code;
        EXPECT_EQ(language.IsEnglish(), c.English) << c.Code;
    }
}

// Current is the interface language at the moment it is asked; a value
// taken earlier keeps its language when the interface switches.
TEST_F(TextLanguageTest, CurrentFollowsSetLanguageAndValuesStay) {
    SetLanguage("EN");
    const TextLanguage english = TextLanguage::Current();
    EXPECT_TRUE(english.IsEnglish());
    EXPECT_EQ(english.Table(), &EnglishTable());
    SetLanguage("PL");
    EXPECT_EQ(english.Translate("Strona", " "), "Page ");
    EXPECT_EQ(TextLanguage::Current().Translate("Strona", " "), "Strona ");
    EXPECT_EQ(Translate("Strona", " "), "Strona ");

    // A German system: no table is active and the interface stays Polish
    // keys; Translate and the current value agree.
    DetectLanguage("quistra", 1031);
    EXPECT_EQ(TextLanguage::Current().Table(), nullptr);
    EXPECT_FALSE(TextLanguage::Current().IsEnglish());
    EXPECT_EQ(TextLanguage::Current().Translate(">1Profil"), Translate(">1Profil"));
    EXPECT_EQ(Translate("Strona", " "), "Strona");
}

// ChooseLanguage gives the code DetectLanguage would make current, and
// leaves the current language alone.
TEST_F(TextLanguageTest, ChooseLanguageChangesNothing) {
    struct ChoiceCase {
        const char* FileName;
        int SystemId;
        const char* Code;
    };
    const ChoiceCase cases[] = {
        {"quistra", 1045, "PL"}, {"quistra", 1031, "DE"},        {"quistra", 1033, "EN"},
        {"SONDA", 1033, "PL"},   {"SONDA [EN].exe", 1045, "EN"},
    };
    SetLanguage("PL");
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.FileName, c.SystemId), c.Code) << c.FileName << c.SystemId;
        EXPECT_EQ(CurrentLanguage(), "PL");
        DetectLanguage(c.FileName, c.SystemId);
        EXPECT_EQ(CurrentLanguage(), c.Code) << c.FileName << c.SystemId;
        SetLanguage("PL");
    }
}

} // namespace
