#include "i18n/TranslationTable.h"

#include "base/Cp1250.h"

#include <gtest/gtest.h>

namespace {

// A small table in the embedded format: Windows-1250, CR LF, "key:text".
TranslationTable MakeTable(MissingKey missing) {
    TranslationTable table(missing);
    table.Load(Utf8ToCp1250("Zapisać?:Save changes?\r\n"
                            ">2U:~\r\n"
                            "Pusty:\r\n"
                            "\r\n"
                            "  Strona  :  Page  \r\n"
                            "Kontakt:Contact, support:\r\n"
                            "Zapisać?:Second row loses\r\n"
                            ":no key\r\n"
                            "Łączenie:Joining\n"));
    return table;
}

struct LookupCase {
    const char* Key;
    const char* Suffix;
    const char* English; // the table marks missing keys
    const char* Polish;  // the table shows missing keys
};

const LookupCase LookupCases[] = {
    {"Zapisać?", "", "Save changes?", "Save changes?"},               // first row wins
    {"Zapisać?", "!", "Save changes?!", "Save changes?!"},            // suffix appended
    {">2U", "", "", ""},                                            // "~": blank text
    {">2U", " [m]", " [m]", " [m]"},                                // "~": the suffix alone
    {"Pusty", ":", "!!!Pusty:", "!!!Pusty:"},                       // empty text is flagged
    {"Strona", " ", "Page ", "Page "},                              // both fields trimmed
    {" Strona", " ", "? Strona", " Strona "},                       // the key is not trimmed
    {"Kontakt", ":", "Contact, support:", "Contact, support:"},     // third field dropped
    {"Kontakt:Contact", "", "?Kontakt:Contact", "Kontakt:Contact"}, // colon: never found
    {"Łączenie", "", "Joining", "Joining"},                         // LF alone ends a line too
    {"Brak", " x", "?Brak", "Brak x"},                              // missing key
    {"", "x", "?", "x"},                                            // the empty key is never found
    {"zapisać?", "", "?zapisać?", "zapisać?"},                      // case-sensitive
};

TEST(TranslationTable, LookupRules) {
    TranslationTable english = MakeTable(MissingKey::MarkMissing);
    TranslationTable polish = MakeTable(MissingKey::ShowKey);
    for (const LookupCase& c : LookupCases) {
        SCOPED_TRACE(std::string("key '") + c.Key + "' suffix '" + c.Suffix + "'");
        EXPECT_EQ(english.Translate(c.Key, c.Suffix), c.English);
        EXPECT_EQ(polish.Translate(c.Key, c.Suffix), c.Polish);
    }
}

TEST(TranslationTable, LoadKeepsKeyedRowsInOrderAndDecodesWindows1250) {
    TranslationTable table = MakeTable(MissingKey::ShowKey);
    ASSERT_EQ(table.Rows().size(), 7u);
    EXPECT_EQ(table.Rows()[0].Key, "Zapisać?");
    EXPECT_EQ(table.Rows()[2].Key, "Pusty");
    EXPECT_EQ(table.Rows()[2].Text, "");
    EXPECT_EQ(table.Rows()[3].Key, "Strona");
    EXPECT_EQ(table.Rows()[5].Text, "Second row loses");
    EXPECT_EQ(table.Rows()[6].Key, "Łączenie");
}

TEST(TranslationTable, ReloadReplacesRowsAndEmptyTextHasNoRows) {
    TranslationTable table = MakeTable(MissingKey::ShowKey);
    table.Load("A:B\r\n");
    EXPECT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.Translate("Zapisać?", ""), "Zapisać?");
    table.Load("");
    EXPECT_EQ(table.Rows().size(), 0u);
    EXPECT_EQ(table.Find("A"), nullptr);
}

} // namespace
