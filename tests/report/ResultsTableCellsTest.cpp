// Text cells of the results table that a spreadsheet would run as formulas.

#include "report/LayerResultsTable.h"
#include "report/ResultsTable.h"

#include "TestDocument.h"
#include "base/Text.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The first row after the header, split at ';' (no cell here is quoted).
std::vector<std::string> FirstRow(const std::string& text) {
    const std::vector<std::string> lines = Split(text, '\n');
    EXPECT_GE(lines.size(), 2u);
    std::string row = lines.size() > 1 ? lines[1] : std::string();
    if (EndsWith(row, "\r"))
        row.pop_back();
    return Split(row, ';');
}

} // namespace

TEST(ResultsTableCells, TextThatASpreadsheetWouldRunIsNeutralisedNumbersAreNot) {
    const struct {
        std::string label;
        std::string cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"@SUM(A1:A2)", "'@SUM(A1:A2)"},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"=cmd", "'=cmd"},
        {"\tx", "'\tx"},
        {"SD-1", "SD-1"},
        {"-12", "-12"}, // a plain number runs nothing
        {"+1,5", "+1,5"},
        {"S\0D"s, "SD"}, // NUL bytes are dropped
    };
    for (const auto& c : cases) {
        TestDocument doc;
        doc.ProfileEnd(2.0).Layer({.start = 0, .name = "=1+1"}).Reading(0.1, 5);
        ResultsTable table({}, TextLanguage::Polish(), ProbeEquipmentSet());
        table.AddTest(*doc, c.label);
        const std::vector<std::string> row = FirstRow(table.Text());
        ASSERT_GE(row.size(), 9u) << c.label;
        EXPECT_EQ(row[0], c.cell) << c.label;
        EXPECT_EQ(row[1], "0,10");  // numbers as they are
        EXPECT_EQ(row[7], "'=1+1"); // the layer symbol is text too
    }
}

// The table of layers takes the same label and layer symbol: the same rule.
TEST(ResultsTableCells, TheTableOfLayersNeutralisesItsTextCellsToo) {
    TestDocument doc;
    doc.ProfileEnd(2.0).Layer({.start = 0, .name = "@1+1"}).Reading(0.1, 5);
    LayerResultsTable table({}, TextLanguage::Polish(), LayerParameterOptions());
    table.AddTest(*doc, "=cmd");
    const std::vector<std::string> row = FirstRow(table.Text());
    ASSERT_GE(row.size(), 4u);
    EXPECT_EQ(row[0], "'=cmd");
    EXPECT_EQ(row[1], "0,00"); // numbers as they are
    EXPECT_EQ(row[3], "'@1+1");
}
