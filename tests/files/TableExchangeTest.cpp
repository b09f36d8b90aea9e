/*
 * Tests turning tables of depth and blow count into a test's readings and back. ImportClipboard
 * takes pasted text, ImportCsv a file and ImportTable a list of lines. On success the table
 * replaces the readings. A refused line, a limit, an empty table or a cancel leaves them as they
 * were and reports why in a TableImportResult, which TableImportMessage turns into text. ExportCsv
 * and ReadingsTableText write the readings out, and ExpectRows compares depth, count and corrected
 * count.
 */
#include "files/TableExchange.h"

#include "TempDir.h"
#include "base/FileIo.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedRow {
    double depth;
    int n;
    int nKor;
};

std::vector<ExpectedRow> Rows(const TProtocol& test) {
    std::vector<ExpectedRow> rows;
    for (const TMeasure& m : test.Measures)
        rows.push_back({m.Depth, m.N, m.NKor});
    return rows;
}

void ExpectRows(const TProtocol& test, const std::vector<ExpectedRow>& expected) {
    std::vector<ExpectedRow> rows = Rows(test);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i].depth, expected[i].depth) << i;
        EXPECT_EQ(rows[i].n, expected[i].n) << i;
        // An expected corrected count of -99 is not checked, so a row only states the corrected
        // values the case cares about.
        if (expected[i].nKor != -99) {
            EXPECT_EQ(rows[i].nKor, expected[i].nKor) << i;
        }
    }
}

} // namespace

TEST(TableExchange, PastedSpreadsheetRowsBecomeReadingsWithCorrectedCounts) {
    TProtocol test; // IBPG correction: x6 for 0-10 cm, x3 for 10-20 cm
    // Tab splits the cells and the comma is the decimal sign. 0,1 m with 5 blows gives 5*6 = 30,
    // and 0,2 m with 7 gives 7*3 = 21.
    auto result = ImportClipboard(test, "0,1\t5\r\n0,2\t7\r\n");
    ASSERT_TRUE(result.ok);
    ExpectRows(test, {{0.1, 5, 30}, {0.2, 7, 21}});
}

TEST(TableExchange, LinesAreTakenAsTheyStand) {
    struct {
        const char* text;
        std::vector<ExpectedRow> rows;
    } cases[] = {
        {"0,1\n0,2", {{0.1, 0, -99}, {0.2, 0, -99}}},                 // a single column
        {"0,30;abc", {{0.3, 0, -99}}},                                // unparsable count
        {"0,30", {{0.3, 0, -99}}},                                    // missing count
        {"0,2;4\r\n\r\n  \r\n0,1;3", {{0.2, 4, -99}, {0.1, 3, -99}}}, // blank lines, not sorted
        {"0,15;2;x;y\r0,15;3", {{0.15, 2, -99}, {0.15, 3, -99}}},     // off-grid, duplicate, CR
        {" 1,5 ; 8 \x0C", {{1.5, 8, -99}}},                           // padding around pieces
    };
    // Tab or semicolon splits the cells. A missing or unreadable count becomes 0, cells after the
    // second are ignored, and blank lines are skipped. Rows keep their order and their duplicates.
    for (const auto& c : cases) {
        TProtocol test;
        ASSERT_TRUE(ImportClipboard(test, c.text).ok) << c.text;
        ExpectRows(test, c.rows);
    }
}

TEST(TableExchange, ADepthThatDoesNotParseChangesNothingAndNamesTheLine) {
    struct {
        const char* text;
        int badLine;
    } cases[] = {{"0,1\t5\r\n0.2.5\t7", 2},
                 {"0,1\t5\r\n0.1,5\t7", 2},
                 {"0,1;5\r\n\r\n0,3;1\r\nabc;4\r\n0,5;1", 4},
                 {";5", 1}};
    for (const auto& c : cases) {
        TProtocol test;
        test.AddReading(2.0, 11, NoValue);
        TableImportResult result = ImportClipboard(test, c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.badLine, c.badLine) << c.text;
        ExpectRows(test, {{2.0, 11, -99}});
    }
}

TEST(TableExchange, APastedDepthTakesADecimalPointWhereItCannotBeAnythingElse) {
    TProtocol test;
    // With a tab between cells, a point is read as the decimal sign, giving 0.1 and 12.25 m.
    ASSERT_TRUE(ImportClipboard(test, "0.1\t5\r\n12.25\t7\r\n").ok);
    ExpectRows(test, {{0.1, 5, 30}, {12.25, 7, -99}});
    // A CSV file keeps to the comma: its cells may be split by commas.
    TProtocol csv;
    csv.AddReading(2.0, 11, NoValue);
    const TableImportResult result = ImportTable(csv, {"0.1;5"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.badLine, 1);
    ExpectRows(csv, {{2.0, 11, -99}});
}

TEST(TableExchange, EmptyClipboardChangesNothing) {
    TProtocol test;
    test.AddReading(2.0, 11, NoValue);
    TableImportResult result = ImportClipboard(test, "");
    // Empty input is refused with badLine 0, which points at no line.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.badLine, 0);
    EXPECT_EQ(test.Measures.Count(), 1);
}

TEST(TableExchange, ATableWithoutReadingsChangesNothing) {
    // A pasted blank cell or an empty CSV file would otherwise delete every
    // reading and bring none.
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.Path("empty.csv"), "").ok);
    TProtocol test;
    test.AddReading(2.0, 11, NoValue);
    // Text made only of line breaks or spaces holds no reading. It is refused the same way rather
    // than clearing the test.
    for (const char* text : {"\r\n", "  \r\n \r\n"}) {
        TableImportResult result = ImportClipboard(test, text);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.badLine, 0);
        EXPECT_EQ(TableImportMessage(result), "no readings");
    }
    EXPECT_FALSE(ImportCsv(test, dir.Path("empty.csv")).ok);
    ExpectRows(test, {{2.0, 11, -99}});
}

TEST(TableExchange, CsvFilesImportAndUnreadableOnesChangeNothing) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.Path("t.csv"), "0,10;4\r\n\r\n0,20;-1\r\n").ok);
    TProtocol test;
    test.AddReading(2.0, 11, NoValue);
    // The file's rows replace the one reading already present. 0,10 m with 4 gives 24, and a count
    // of -1 is kept as -1 in both columns.
    ASSERT_TRUE(ImportCsv(test, dir.Path("t.csv")).ok);
    ExpectRows(test, {{0.1, 4, 24}, {0.2, -1, -1}});

    TableImportResult missing = ImportCsv(test, dir.Path("missing.csv"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(test.Measures.Count(), 2);

    // The second depth has a letter O where a zero belongs, so the whole file is refused and the
    // two readings stay.
    ASSERT_TRUE(WriteFileAtomically(dir.Path("bad.csv"), "0,10;4\r\n0,2O;5\r\n").ok);
    TableImportResult bad = ImportCsv(test, dir.Path("bad.csv"));
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.badLine, 2);
    EXPECT_EQ(TableImportMessage(bad), "line 2: depth '0,2O' is not a number");
    EXPECT_EQ(test.Measures.Count(), 2);
}

// A table larger than a test file can keep is refused whole, before the
// readings change, with the limit in the message; at the limit it imports.
TEST(TableExchange, MoreReadingsThanTheLimitChangeNothing) {
    const std::vector<std::string> lines = {"0,10;4", "0,20;5", "", "0,30;6"};
    struct Case {
        int64_t limit;
        bool ok;
    } cases[] = {{3, true}, {4, true}, {2, false}, {0, false}};
    for (const Case& c : cases) {
        TProtocol test;
        test.AddReading(2.0, 11, NoValue);
        // The four lines hold three readings, since the blank one does not count. Limits of 3 and
        // 4 take them all; limits of 2 and 0 refuse all three.
        const TableImportResult result = ImportTable(test, lines, c.limit);
        EXPECT_EQ(result.ok, c.ok) << c.limit;
        EXPECT_EQ(test.Measures.Count(), c.ok ? 3 : 1) << c.limit;
        if (!c.ok) {
            EXPECT_EQ(result.readingsOverLimit, 3);
            EXPECT_EQ(TableImportMessage(result), "3 readings: a test file holds at most " +
                                                      std::to_string(c.limit) + " (64 MiB)");
        }
    }
    TProtocol pasted;
    // The clipboard import takes a limit too. Refused at 1, it adds nothing to the empty test.
    EXPECT_FALSE(ImportClipboard(pasted, "0,10\t4\n0,20\t5\n", 1).ok);
    EXPECT_EQ(pasted.Measures.Count(), 0);
    EXPECT_TRUE(ImportClipboard(pasted, "0,10\t4\n0,20\t5\n").ok);
    // The limit is how many readings fit in a test file of MaxFileBytes.
    EXPECT_EQ(TableReadingLimit, MaxFileBytes / TestFileReadingBytes);
}

TEST(TableExchange, ExportSortsByDepthWithTheCommaAndCrLfAndKeepsTheTestOrder) {
    TempDir dir;
    TProtocol test;
    test.AddReading(0.2, 4, NoValue);
    test.AddReading(0.1, -1, NoValue);
    test.AddReading(0.3, 9, NoValue);
    // The readings were added out of order. The file lists them by depth, with two decimals, a
    // comma, a semicolon and CR LF.
    ASSERT_TRUE(ExportCsv(test, dir.Path("out.csv")).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir.Path("out.csv"), bytes).ok);
    EXPECT_EQ(bytes, "0,10;-1\r\n0,20;4\r\n0,30;9\r\n");
    // Sorting happens only in the output: the test's first reading is still the one at 0.2 m.
    EXPECT_DOUBLE_EQ(test.Measures.Get(0)->Depth, 0.2);
    EXPECT_EQ(ReadingsTableText(test, '\t'), "0,10\t-1\r\n0,20\t4\r\n0,30\t9\r\n");

    TProtocol back;
    ASSERT_TRUE(ImportCsv(back, dir.Path("out.csv")).ok);
    // Reading the file back gives the corrected counts by depth: 4 at 0.2 m becomes 12, 9 at 0.3 m
    // becomes 18, and -1 stays -1.
    ExpectRows(back, {{0.1, -1, -1}, {0.2, 4, 12}, {0.3, 9, 18}});
    EXPECT_FALSE(ExportCsv(test, dir.Path("no/such/out.csv")).ok);
}

TEST(TableExchange, ImpossibleDepthsAndCountsAreRefusedWithTheLine) {
    struct {
        const char* text;
        int badLine;
        const char* message;
    } cases[] = {
        {"0,1;5\r\n1e308;5", 2, "line 2: depth '1e308' is outside 0-200 m"},
        {"-5,0;3", 1, "line 1: depth '-5,0' is outside 0-200 m"},
        {"0,1;5\r\n200,01;1", 2, "line 2: depth '200,01' is outside 0-200 m"},
        {"+-1,5;2", 1, "line 1: depth '+-1,5' is not a number"},
        {"0,1;1001", 1, "line 1: blow count '1001' is above 1000"},
        {"0,1;1\r\n0,2;2147483647", 2, "line 2: blow count '2147483647' is above 1000"},
        {"0,10;-7", 1, "line 1: blow count '-7' is below 0"},
        {"0,10;-2147483648", 1, "line 1: blow count '-2147483648' is below 0"},
        {"0,10;-99999999999", 1, "line 1: blow count '-99999999999' is below 0"},
        {"0,10;99999999999", 1, "line 1: blow count '99999999999' is above 1000"},
        // What a refused line holds reaches the message quoted and cut.
        {"0,1\x01\x1B[2J;5", 1, "line 1: depth '0,1\\x01\\x1B[2J' is not a number"},
        {"0,\xFF\xFE;5", 1, "line 1: depth '0,\\xFF\\xFE' is not a number"},
    };
    for (const auto& c : cases) {
        TProtocol test;
        test.AddReading(2.0, 11, NoValue);
        TableImportResult result = ImportClipboard(test, c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.badLine, c.badLine) << c.text;
        EXPECT_EQ(TableImportMessage(result), c.message) << c.text;
        ExpectRows(test, {{2.0, 11, -99}});
    }
    TProtocol limits;
    // Both ends of the ranges are accepted: depths of 0 and 200 m, and counts of 1000 and 0. A
    // count of -1 is also taken, while -7 is refused.
    ASSERT_TRUE(ImportClipboard(limits, "0\t1000\r\n200\t0\r\n0,3\t-1").ok);
    ExpectRows(limits, {{0.0, 1000, -99}, {200.0, 0, -99}, {0.3, -1, -1}});

    // A line of 100 KB is named, not copied into the message.
    TProtocol test;
    // A refused value of 100 000 characters must not make the message long.
    const TableImportResult huge = ImportClipboard(test, std::string(100000, 'x') + ";5");
    ASSERT_FALSE(huge.ok);
    EXPECT_LT(TableImportMessage(huge).size(), 100u);
}

TEST(TableExchange, CsvFilesInUtf8WithAMarkAndInUtf16AreRead) {
    TempDir dir;
    const std::string table = "0,10;4\r\n0,20;7\r\n";
    // Each byte is paired with a zero byte, low byte first for little endian. This yields UTF-16
    // only because the table is ASCII.
    auto utf16 = [&](bool little) {
        std::string out;
        for (char c : table)
            out += little ? std::string{c, '\0'} : std::string{'\0', c};
        return out;
    };
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"bom.csv", "\xEF\xBB\xBF" + table},
        {"le-bom.csv", "\xFF\xFE" + utf16(true)},
        {"be-bom.csv", "\xFE\xFF" + utf16(false)},
        {"le.csv", utf16(true)},
        {"be.csv", utf16(false)},
    };
    for (const auto& f : files) {
        ASSERT_TRUE(WriteFileAtomically(dir.Path(f.name), f.bytes).ok);
        TProtocol test;
        const TableImportResult result = ImportCsv(test, dir.Path(f.name));
        EXPECT_TRUE(result.ok) << f.name << ": " << TableImportMessage(result);
        // All five encodings give the same two readings, and 0,10 m with 4 gives 24.
        ExpectRows(test, {{0.1, 4, 24}, {0.2, 7, -99}});
    }
    // UTF-16 that does not parse is named without raw NUL bytes.
    ASSERT_TRUE(WriteFileAtomically(dir.Path("bad16.csv"), "\xFF\xFE" + std::string("a\0;\0"
                                                                                    "5\0",
                                                                                    6))
                    .ok);
    TProtocol test;
    const TableImportResult bad = ImportCsv(test, dir.Path("bad16.csv"));
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(TableImportMessage(bad), "line 1: depth 'a' is not a number");
    // Windows-1250 stays what a file without a mark is read as.
    EXPECT_EQ(TableFileText("0,1;\xB9"), "0,1;\xC4\x85");
}

// A large file reports its lines as it reads them, up to all of them; asked
// to stop at any point, even after the last line, it leaves the readings as
// they were and says so.
TEST(TableExchange, LargeImportReportsProgressAndACancelKeepsTheOldReadings) {
    TempDir dir;
    std::string csv;
    const int lines = 20000;
    // Depth is i/100 and i%100 joined by a comma, without padding. i = 105 gives 1,5 and i = 150
    // gives 1,50, both 1.5 m, so depths repeat.
    for (int i = 1; i <= lines; ++i)
        csv += std::to_string(i / 100) + "," + std::to_string(i % 100) + ";" +
               std::to_string(i % 50) + "\r\n";
    ASSERT_TRUE(WriteFileAtomically(dir.Path("big.csv"), csv).ok);

    TProtocol test;
    test.AddReading(0.1, 3, NoValue);
    std::vector<std::pair<int64_t, int64_t>> heard;
    auto record = [&](int64_t done, int64_t total) {
        heard.emplace_back(done, total);
        return true;
    };
    // The callback receives the lines done and the lines in all, and returns true to go on.
    ASSERT_TRUE(ImportCsv(test, dir.Path("big.csv"), TableReadingLimit, record).ok);
    EXPECT_EQ(test.Measures.Count(), lines);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front().first, 0);
    // The file ends with a line break: the empty last piece is a line too.
    EXPECT_EQ(heard.back().first, heard.back().second);
    EXPECT_GE(heard.back().second, lines);
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i].first, heard[i - 1].first);

    // Stopped on the first report, in the middle, and on the very last one.
    for (size_t stopAt : {size_t(0), heard.size() / 2, heard.size() - 1}) {
        TProtocol kept;
        kept.AddReading(0.1, 3, NoValue);
        kept.AddReading(0.2, 4, NoValue);
        size_t calls = 0;
        const TableImportResult result =
            ImportCsv(kept, dir.Path("big.csv"), TableReadingLimit,
                      [&](int64_t, int64_t) { return calls++ < stopAt; });
        EXPECT_FALSE(result.ok) << stopAt;
        EXPECT_TRUE(result.cancelled) << stopAt;
        EXPECT_EQ(calls, stopAt + 1);
        EXPECT_EQ(TableImportMessage(result), "cancelled: the readings are unchanged");
        ExpectRows(kept, {{0.1, 3, -99}, {0.2, 4, -99}});
    }
}
