/*
 * Tests the AGS4 checker on its own terms: it must read the standard dictionary into groups,
 * headings, codes, types and units; it must pass an exported file with no findings; and it must
 * report the expected rule for each fault planted, one at a time, into that file. Each fault is a
 * function from the good text to a broken one, built with ReplaceOnce and LineStartingWith, which
 * fail the test when the text they look for is absent. A case therefore cannot pass because
 * nothing was changed. GoodFile builds the good text once, and every case starts from that same
 * text.
 */
#include "Ags4TestSupport.h"

#include <functional>

namespace {

// The first occurrence of `from` replaced; the test fails when there is none,
// so a case never passes on a fault that was not planted.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    // EXPECT rather than ASSERT, since a helper returning a value cannot use ASSERT: a missing
    // match is recorded, the text comes back unchanged, and the caller's ASSERT_NE on the broken
    // text stops the case as well.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "nothing to plant the fault in: " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The whole line that starts with `prefix`, with its CR LF.
std::string LineStartingWith(const std::string& text, const std::string& prefix) {
    // Looking for CR LF before the prefix matches only a prefix at the start of a line that
    // follows another line, so the file's first line can never be found; the result starts two
    // characters after the match.
    const size_t at = text.find("\r\n" + prefix);
    EXPECT_NE(at, std::string::npos) << prefix;
    if (at == std::string::npos)
        return {};
    const size_t end = text.find("\r\n", at + 2);
    // The length is end + 2 minus the start, so the line keeps its own CR LF: with at 10 and end
    // 30 the line is characters 12 to 31, 20 in all, and replacing it with "" removes the line
    // whole.
    return text.substr(at + 2, end + 2 - (at + 2));
}

// One planted fault: a label for messages, the function that breaks the good text, and the rule id
// that must appear among CheckAgs4's findings on the broken text.
struct FaultCase {
    const char* fault;
    std::function<std::string(const std::string&)> plant;
    const char* rule;
};

const std::string& GoodFile() {
    // A function-local static initialised by a lambda: the sample is loaded and exported on the
    // first call only, and every later call returns the same text.
    static const std::string text = [] {
        std::vector<std::unique_ptr<TEngine>> engines;
        engines.push_back(LoadSample("FVT.sdn"));
        return ExportEngines(engines).Text;
    }();
    return text;
}

TEST(Ags4Checker, ReadsTheStandardDictionary) {
    const Ags4StandardDictionary& dict = StandardDictionary();
    // These figures pin the dictionary text that StandardDictionary supplies, read by the
    // checker's own parser rather than taken from the exporter's tables.
    EXPECT_EQ(dict.Groups.size(), 148u);
    ASSERT_TRUE(dict.Groups.count("DPRB"));
    EXPECT_EQ(dict.Groups.at("DPRB").Parent, "DPRG");
    EXPECT_EQ(dict.Groups.at("DPRG").Parent, "LOCA");
    // Headings keep the dictionary's order, so index 2 is the third heading of DPRB.
    EXPECT_EQ(dict.Groups.at("DPRB").Headings[2].Name, "DPRB_DPTH");
    EXPECT_EQ(dict.Groups.at("DPRB").Headings[2].Status, "KEY");
    EXPECT_EQ(dict.Groups.at("DPRB").Headings[2].Type, "2DP");
    EXPECT_EQ(dict.Groups.at("DPRB").Headings[2].Unit, "m");
    EXPECT_EQ(dict.Groups.at("TRAN").Headings[2].Status, "REQUIRED");
    EXPECT_TRUE(dict.Abbreviations.count({"DPRG_TYPE", "DPSH-B"}));
    EXPECT_TRUE(dict.Types.count("DMS"));
    EXPECT_TRUE(dict.Units.count("kg/m"));
    // A lone GROUP line is not a dictionary this reader understands, so Parse yields no value
    // rather than an empty dictionary.
    EXPECT_FALSE(Ags4StandardDictionary::Parse("\"GROUP\",\"PROJ\"\n").has_value());
}

TEST(Ags4Checker, PassesTheGoodFileAndCatchesEachPlantedFault) {
    const std::string& good = GoodFile();
    ASSERT_FALSE(good.empty());
    // Comparing Describe's text with an empty string puts every finding into the failure message
    // when the good file is not clean.
    ASSERT_EQ(Describe(CheckAgs4(good, StandardDictionary())), "");

    const FaultCase cases[] = {
        {"LF line ends",
         [](std::string t) {
             // Dropping every CR turns each CR LF into a bare LF, which must be reported under
             // rule 2a.
             std::string out;
             for (char c : t)
                 if (c != '\r')
                     out += c;
             return out;
         },
         "2a"},
        {"a Polish letter", [](const std::string& t) { return ReplaceOnce(t, "Gmina", "Gmiña"); },
         "1"},
        {"an unquoted field",
         [](const std::string& t) {
             return ReplaceOnce(t, "\"DATA\",\"SD/FVT-1\"", "DATA,\"SD/FVT-1\"");
         },
         "5"},
        {"a lone quote inside a field",
         [](const std::string& t) { return ReplaceOnce(t, "Gmina", "Gmi\"na"); }, "5"},
        {"no data descriptor",
         [](const std::string& t) {
             return ReplaceOnce(t, "\"DATA\",\"SD/FVT-1\"", "\"ROW\",\"SD/FVT-1\"");
         },
         "3"},
        {"headings out of order",
         [](const std::string& t) {
             // Swapping two adjacent headings keeps the same set of names, so a check on names
             // alone would pass it; only the order check of rule 7 sees it.
             return ReplaceOnce(t, "\"DPRB_BLOW\",\"DPRB_CBLW\"", "\"DPRB_CBLW\",\"DPRB_BLOW\"");
         },
         "7"},
        {"a heading not in the dictionary",
         [](const std::string& t) { return ReplaceOnce(t, "\"DPRB_CBLW\"", "\"DPRB_CBLX\""); },
         "9"},
        {"a group not in the dictionary",
         [](const std::string& t) {
             return ReplaceOnce(t, "\"GROUP\",\"WSTG\"", "\"GROUP\",\"WSTX\"");
         },
         "9"},
        {"a unit unlike the dictionary's",
         [](const std::string& t) {
             // The whole UNIT line is swapped, CR LF included, so the replacement must end in CR
             // LF itself or the next line would join it.
             return ReplaceOnce(t, LineStartingWith(t, "\"UNIT\",\"\",\"\",\"m\",\"\",\"\",\"Nm\""),
                                "\"UNIT\",\"\",\"\",\"cm\",\"\",\"\",\"Nm\",\"mm\"\r\n");
         },
         "dict-unit"},
        {"a type unlike the dictionary's",
         [](const std::string& t) {
             return ReplaceOnce(t, "\"TYPE\",\"ID\",\"X\",\"2DP\",\"0DP\"",
                                "\"TYPE\",\"ID\",\"X\",\"1DP\",\"0DP\"");
         },
         "dict-type"},
        {"a value not as its type says",
         [](const std::string& t) {
             // 0.10 written as 0.1 loses a decimal place that the heading's type demands, which
             // rule 8 reports.
             return ReplaceOnce(t, "\"SD/FVT-1\",\"1\",\"0.10\"", "\"SD/FVT-1\",\"1\",\"0.1\"");
         },
         "8"},
        {"a date not a date",
         [](const std::string& t) { return ReplaceOnce(t, "\"2024-06-14\"", "\"2024-02-30\""); },
         "8"},
        {"a row repeated",
         [](const std::string& t) {
             const std::string row = LineStartingWith(t, "\"DATA\",\"SD/FVT-1\",\"1\",\"0.10\"");
             // The row is doubled in place, so two DATA rows share every key value (rule 10a).
             return ReplaceOnce(t, row, row + row);
         },
         "10a"},
        {"a key heading missing",
         [](const std::string& t) {
             // Renaming the GEOL_TOP heading leaves GEOL without one of its key headings.
             std::string out = ReplaceOnce(t, "\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\"",
                                           "\"HEADING\",\"LOCA_ID\",\"GEOL_REM\"");
             return out;
         },
         "10a"},
        {"a required field empty",
         [](const std::string& t) { return ReplaceOnce(t, "\"Final\"", "\"\""); }, "10b"},
        {"a row without its parent",
         [](const std::string& t) {
             // No parent row carries SD/FVT-9, so this increment has no parent to match (rule
             // 10c).
             return ReplaceOnce(t, "\"DATA\",\"SD/FVT-1\",\"1\",\"0.10\"",
                                "\"DATA\",\"SD/FVT-9\",\"1\",\"0.10\"");
         },
         "10c"},
        {"a group without DATA rows",
         [](const std::string& t) {
             // Removing the only DATA row of its group leaves a group with headings but no data
             // (rule 2).
             return ReplaceOnce(t, LineStartingWith(t, "\"DATA\",\"SD/FVT-1\",\"1.90\""), "");
         },
         "2"},
        {"no UNIT row",
         [](const std::string& t) {
             return ReplaceOnce(t, LineStartingWith(t, "\"UNIT\",\"\",\"m\",\"\"\r\n"), "");
         },
         "2b"},
        {"a second PROJ row",
         [](const std::string& t) {
             const std::string row = LineStartingWith(t, "\"DATA\",\"GT-118/2024\"");
             // Doubling the single PROJ data row gives the file two project rows, against rule 13.
             return ReplaceOnce(t, row, row + row);
         },
         "13"},
        {"no record link delimiter",
         [](const std::string& t) { return ReplaceOnce(t, "\"|\"", "\"\""); }, "11a"},
        {"a unit not listed",
         [](const std::string& t) {
             // Dropping the listing row for kPa leaves a unit that the file still uses without a
             // listing (rule 15).
             return ReplaceOnce(t, LineStartingWith(t, "\"DATA\",\"kPa\""), "");
         },
         "15"},
        {"a code not listed",
         [](const std::string& t) {
             return ReplaceOnce(t, LineStartingWith(t, "\"DATA\",\"DPRG_TYPE\",\"DPL\""), "");
         },
         "16"},
        {"a code claimed as the AGS's that is not",
         [](const std::string& t) {
             // The listed pair now names a code that the dictionary's abbreviations lack for
             // IVAN_TYPE, so rule 16 applies even though a listing row is present.
             return ReplaceOnce(t, "\"IVAN_TYPE\",\"FIELD\"", "\"IVAN_TYPE\",\"FIELDX\"");
         },
         "16"},
        {"a type not listed",
         [](const std::string& t) {
             return ReplaceOnce(t, LineStartingWith(t, "\"DATA\",\"DMS\""), "");
         },
         "17"},
        {"a field too many",
         [](const std::string& t) {
             // One more field than the group's HEADING line has (rule 4b).
             return ReplaceOnce(t, "\"DATA\",\"SD/FVT-1\",\"1\",\"0.10\"",
                                "\"DATA\",\"SD/FVT-1\",\"1\",\"0.10\",\"x\"");
         },
         "4b"},
    };
    for (const FaultCase& c : cases) {
        const std::string broken = c.plant(good);
        // An unchanged text would pass or fail for reasons unrelated to the fault, so a plant that
        // changed nothing stops the test here.
        ASSERT_NE(broken, good) << c.fault;
        const std::vector<Ags4Finding> findings = CheckAgs4(broken, StandardDictionary());
        // One finding of the expected rule is enough; other findings that the same fault causes
        // are allowed.
        bool found = false;
        for (const Ags4Finding& f : findings)
            found = found || f.Rule == c.rule;
        EXPECT_TRUE(found) << c.fault << ": expected rule " << c.rule << ", got\n"
                           << Describe(findings);
    }
}

} // namespace
