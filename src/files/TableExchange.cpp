#include "files/TableExchange.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Values.h"
#include "evaluation/BlowCounts.h"
#include "files/TextLines.h"
#include "model/Depth.h"

#include <algorithm>
#include <optional>

namespace {

struct TableRow {
    double depth;
    int n;
};

// Blanks and every control character count as padding, as spreadsheets
// sometimes leave form feeds or NULs at the end of a row.
std::string_view TrimPadding(std::string_view text) {
    auto padding = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && padding(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && padding(text.back()))
        text.remove_suffix(1);
    return text;
}

// Depths are written with the decimal comma; a point is refused so that a
// table from an English spreadsheet is reported rather than misread.
std::optional<double> ParseDepth(const std::string& text) {
    if (text.find('.') != std::string::npos)
        return std::nullopt;
    return ParseNumber(text);
}

} // namespace

TableImportResult ImportTable(TProtocol& test, const std::vector<std::string>& lines) {
    TableImportResult result;
    std::vector<TableRow> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = TrimPadding(lines[i]);
        if (line.empty())
            continue;
        std::string depthText = GetToken(line, ';', 0);
        std::string countText = GetToken(line, ';', 1);
        std::optional<double> depth = ParseDepth(depthText);
        const int n = ParseInteger(countText).value_or(0);
        auto refuse = [&](TableRowProblem problem, std::string text) {
            result.badLine = static_cast<int>(i + 1);
            result.problem = problem;
            result.badText = std::move(text);
            return result;
        };
        if (!depth)
            return refuse(TableRowProblem::DepthNotANumber, std::move(depthText));
        if (!DepthInRange(*depth))
            return refuse(TableRowProblem::DepthOutOfRange, std::move(depthText));
        if (n > MaxBlowsPerIncrement)
            return refuse(TableRowProblem::TooManyBlows, Trim(countText));
        rows.push_back({*depth, n});
    }
    // A table without a single reading (blank lines only, an empty file)
    // would only delete the test's readings: refuse it.
    if (rows.empty())
        return result;
    test.Measures.Clear();
    for (const TableRow& row : rows)
        test.AddReading(row.depth, row.n, NoValue);
    result.ok = true;
    return result;
}

std::string TableImportMessage(const TableImportResult& result) {
    if (result.badLine > 0) {
        const std::string line = "line " + std::to_string(result.badLine) + ": ";
        switch (result.problem) {
        case TableRowProblem::DepthNotANumber:
            return line + "depth '" + result.badText + "' is not a number";
        case TableRowProblem::DepthOutOfRange:
            return line + "depth '" + result.badText + "' is outside 0-200 m";
        case TableRowProblem::TooManyBlows:
            return line + "blow count '" + result.badText + "' is above 1000";
        }
    }
    if (!result.error.empty())
        return "cannot read: " + result.error;
    return "no readings";
}

TableImportResult ImportCsv(TProtocol& test, const std::string& path) {
    std::vector<std::string> lines;
    TableImportResult result;
    if (!ReadTextLines(path, lines, &result.error))
        return result;
    result = ImportTable(test, lines);
    if (result.ok)
        CorrectAllBlows(test);
    return result;
}

TableImportResult ImportClipboard(TProtocol& test, const std::string& text) {
    if (text.empty())
        return {};
    TableImportResult result = ImportTable(test, SplitLines(ReplaceChar(text, '\t', ';')));
    if (result.ok)
        CorrectAllBlows(test);
    return result;
}

std::string ReadingsTableText(const TProtocol& test, char separator) {
    std::vector<const TMeasure*> sorted;
    for (const TMeasure& reading : test.Measures)
        sorted.push_back(&reading);
    std::stable_sort(sorted.begin(), sorted.end(), [](const TMeasure* a, const TMeasure* b) {
        return DepthLess(a->Depth, b->Depth);
    });
    std::vector<std::string> lines;
    for (const TMeasure* reading : sorted)
        lines.push_back(FormatNumber(reading->Depth, 2) + separator + std::to_string(reading->N));
    return JoinLines(lines);
}

FileOperationResult ExportCsv(const TProtocol& test, const std::string& path) {
    return WriteTextFile(path, ReadingsTableText(test, ';'));
}
