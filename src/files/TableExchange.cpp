#include "files/TableExchange.h"

#include "base/Cp1250.h"
#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Values.h"
#include "evaluation/BlowCounts.h"
#include "files/TextLines.h"
#include "model/Depth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
// table from an English spreadsheet is reported rather than misread, except
// where the caller knows the cells apart (pointDepths: tab-split cells).
std::optional<double> ParseDepth(const std::string& text, bool pointDepths) {
    const size_t points = static_cast<size_t>(std::count(text.begin(), text.end(), '.'));
    // One point and no comma is a decimal point: a depth of 0…200 m has no
    // thousands to group. Anything else with a point is refused.
    if (points > 0 && (!pointDepths || points > 1 || text.find(',') != std::string::npos))
        return std::nullopt;
    return ParseNumber(text);
}

// Digits with at most one sign in front, blanks around.
bool LooksLikeWholeNumber(std::string_view text) {
    const std::string t = Trim(text);
    size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9')
            return false;
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, an odd last byte is
// dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    std::string out;
    auto unit = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

// UTF-16 without a byte-order mark: a table is ASCII, so one byte of every
// pair is zero. Which one tells the byte order; nullopt when it is not so.
std::optional<bool> Utf16WithoutMark(std::string_view bytes) {
    const size_t n = std::min<size_t>(bytes.size() & ~size_t(1), 64);
    if (n < 2)
        return std::nullopt;
    int zeroEven = 0;
    int zeroOdd = 0;
    for (size_t i = 0; i < n; ++i) {
        if (bytes[i] == '\0')
            ++(i % 2 ? zeroOdd : zeroEven);
    }
    const int pairs = int(n / 2);
    if (zeroOdd == pairs && zeroEven == 0)
        return true;
    if (zeroEven == pairs && zeroOdd == 0)
        return false;
    return std::nullopt;
}

} // namespace

std::string TableFileText(std::string_view bytes) {
    constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view Utf16LeMark = "\xFF\xFE";
    constexpr std::string_view Utf16BeMark = "\xFE\xFF";
    if (StartsWith(bytes, Utf8Mark))
        return std::string(bytes.substr(Utf8Mark.size()));
    if (StartsWith(bytes, Utf16LeMark))
        return Utf16ToUtf8(bytes.substr(2), true);
    if (StartsWith(bytes, Utf16BeMark))
        return Utf16ToUtf8(bytes.substr(2), false);
    if (const std::optional<bool> little = Utf16WithoutMark(bytes))
        return Utf16ToUtf8(bytes, *little);
    return Cp1250ToUtf8(bytes);
}

TableImportResult ImportTable(TProtocol& test, const std::vector<std::string>& lines,
                              int64_t readingLimit, bool pointDepths,
                              const ProgressFn& progress) {
    TableImportResult result;
    std::vector<TableRow> rows;
    const auto total = static_cast<int64_t>(lines.size());
    // Often enough for a gauge that moves and a prompt cancel, seldom
    // enough to cost nothing: a million lines take about a second.
    constexpr size_t ProgressEvery = 4096;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i % ProgressEvery == 0 && !ReportProgress(progress, static_cast<int64_t>(i), total)) {
            result.cancelled = true;
            return result;
        }
        std::string_view line = TrimPadding(lines[i]);
        if (line.empty())
            continue;
        std::string depthText = GetToken(line, ';', 0);
        std::string countText = GetToken(line, ';', 1);
        std::optional<double> depth = ParseDepth(depthText, pointDepths);
        const std::optional<int> parsed = ParseInteger(countText);
        const int n = parsed.value_or(0);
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
        if (n < -1)
            return refuse(TableRowProblem::NegativeBlows, Trim(countText));
        // A whole number beyond the range of int is no "unparsable" text.
        if (!parsed && LooksLikeWholeNumber(countText))
            return refuse(Trim(countText)[0] == '-' ? TableRowProblem::NegativeBlows
                                                    : TableRowProblem::TooManyBlows,
                          Trim(countText));
        rows.push_back({*depth, n});
    }
    // A table without a single reading (blank lines only, an empty file)
    // would only delete the test's readings: refuse it.
    if (rows.empty())
        return result;
    if (static_cast<int64_t>(rows.size()) > readingLimit) {
        result.readingsOverLimit = static_cast<int64_t>(rows.size());
        result.readingLimit = readingLimit;
        return result;
    }
    // The last word before the readings change: after it there is no way back.
    if (!ReportProgress(progress, total, total)) {
        result.cancelled = true;
        return result;
    }
    test.Measures.Clear();
    for (const TableRow& row : rows)
        test.AddReading(row.depth, row.n, NoValue);
    result.ok = true;
    return result;
}

std::string TableImportMessage(const TableImportResult& result) {
    if (result.badLine > 0) {
        const std::string line = "line " + std::to_string(result.badLine) + ": ";
        const std::string bad = MessageText(result.badText, 40);
        switch (result.problem) {
        case TableRowProblem::DepthNotANumber:
            return line + "depth '" + bad + "' is not a number";
        case TableRowProblem::DepthOutOfRange:
            return line + "depth '" + bad + "' is outside 0-200 m";
        case TableRowProblem::TooManyBlows:
            return line + "blow count '" + bad + "' is above 1000";
        case TableRowProblem::NegativeBlows:
            return line + "blow count '" + bad + "' is below 0";
        }
    }
    if (result.readingsOverLimit > 0)
        return std::to_string(result.readingsOverLimit) +
               " readings: a test file holds at most " + std::to_string(result.readingLimit) +
               " (" + std::to_string(MaxFileBytes / (1024 * 1024)) + " MiB)";
    if (result.cancelled)
        return "cancelled: the readings are unchanged";
    if (!result.error.empty())
        return "cannot read: " + MessageText(result.error);
    return "no readings";
}

TableImportResult ImportCsv(TProtocol& test, const std::string& path, int64_t readingLimit,
                            const ProgressFn& progress) {
    std::string bytes;
    TableImportResult result;
    const Result read = ReadWholeFile(path, bytes);
    if (!read.ok) {
        result.error = read.error;
        return result;
    }
    result = ImportTable(test, SplitLines(TableFileText(bytes)), readingLimit, false, progress);
    if (result.ok)
        CorrectAllBlows(test);
    return result;
}

TableImportResult ImportClipboard(TProtocol& test, const std::string& text,
                                  int64_t readingLimit, const ProgressFn& progress) {
    if (text.empty())
        return {};
    TableImportResult result =
        ImportTable(test, SplitLines(ReplaceChar(text, '\t', ';')), readingLimit,
                    /*pointDepths=*/true, progress);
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

int FirstImpossibleDepth(const TProtocol& test) {
    int place = 0;
    for (const TMeasure& reading : test.Measures) {
        ++place;
        if (!DepthInRange(reading.Depth))
            return place;
    }
    return 0;
}

std::string ImpossibleDepthMessage(const TProtocol& test, int reading) {
    const TMeasure* m = test.Measures.Get(reading - 1);
    if (!m)
        return {};
    char depth[32];
    std::snprintf(depth, sizeof depth, "%g", m->Depth);
    return "reading " + std::to_string(reading) + ": depth " + depth +
           (std::isnan(m->Depth) ? " m is not a number" : " m is outside 0-200 m");
}

FileOperationResult ExportCsv(const TProtocol& test, const std::string& path) {
    if (const int bad = FirstImpossibleDepth(test)) {
        FileOperationResult refused;
        refused.error = ImpossibleDepthMessage(test, bad);
        return refused;
    }
    return WriteTextFile(path, ReadingsTableText(test, ';'));
}
