/*
 * Builds the text of an AGS4 file from its tables. An Ags4RowWriter appends one blank DATA row to
 * a group when it is made. Each of its setters then finds the column by heading name, formats the
 * value the way that column's type asks and stores it. Ags4FileText later writes each group that
 * has rows as quoted GROUP, HEADING, UNIT, TYPE and DATA rows. The formatters return an empty
 * string for an absent or unprintable value, so such a cell is written as "" instead of being
 * refused.
 */
#include "exchange/Ags4Table.h"

#include "base/Values.h"
#include "exchange/AsciiText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

// A linear search; if two headings share a name, the first one wins.
int Ags4Group::Column(std::string_view heading) const {
    for (size_t i = 0; i < Headings.size(); ++i)
        if (Headings[i].Name == heading)
            return static_cast<int>(i);
    return -1;
}

int Ags4DecimalPlaces(std::string_view type) {
    // Only a single digit followed by "DP" counts, so "10DP", "DP" and "2dp" all give -1.
    if (type.size() == 3 && type[0] >= '0' && type[0] <= '9' && type.substr(1) == "DP")
        return type[0] - '0';
    return -1;
}

std::string FormatAgs4Decimal(double value, int places) {
    // Places outside 0 to 9 give an empty cell, not a malformed number.
    if (!HasValue(value) || !std::isfinite(value) || places < 0 || places > 9)
        return {};
    const double scaled = value * std::pow(10.0, places);
    // Depths are built as r x 0.1 and land a few ulps beside the decimal they
    // stand for; the nudge makes 0.145 (0.14499999999999999 in doubles) a
    // half, so it rounds like the decimal the user typed.
    const double nudged = scaled + std::copysign(1e-9 * std::max(1.0, std::abs(scaled)), scaled);
    const double rounded = std::round(nudged);
    // Larger scaled values are refused, which also keeps the cast to long long below in range.
    if (std::abs(rounded) > 1e15)
        return {};
    // The digits come from the magnitude and the sign is added last, so a value that rounds to
    // zero prints without a minus: -0.004 at 2 places scales to -0.4, rounds to -0, whole is 0,
    // and the result is "0.00".
    const long long whole = static_cast<long long>(std::abs(rounded));
    std::string digits = std::to_string(whole);
    // Pads to places+1 digits so that one digit always stands before the point: 0.05 at 2 places
    // gives whole 5, padded to "005", then "0.05".
    if (digits.size() <= static_cast<size_t>(places))
        digits.insert(0, places + 1 - digits.size(), '0');
    // For example, 1.5 at 2 places scales to 150, digits "150", and the point goes two from the
    // end, giving "1.50"; with 0 places no point is written.
    if (places > 0)
        digits.insert(digits.size() - places, ".");
    if (rounded < 0 && whole != 0)
        digits.insert(0, "-");
    return digits;
}

std::string FormatAgs4Date(DateTime value) {
    // The negated comparison also rejects NaN, since NaN > 0 is false.
    if (!(value > 0) || !std::isfinite(value))
        return {};
    const CalendarDateTime parts = DecodeDateTime(value);
    // Keeps the year to four digits, so the text always has the yyyy-mm-dd shape.
    if (parts.year < 1900 || parts.year > 9999)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.year, parts.month, parts.day);
    return text;
}

std::string FormatAgs4Dms(double degrees) {
    if (!HasValue(degrees) || !std::isfinite(degrees) || std::abs(degrees) > 360)
        return {};
    // Whole milliseconds of arc first, so that 59.9996" carries into the
    // next minute instead of printing as 60.000.
    const long long totalMs = std::llround(std::abs(degrees) * 3600.0 * 1000.0);
    // For example, -0.5 degrees gives totalMs 1800000, so d is 0, m is 30 and ms is 0, printed
    // "-0:30:00.000". The sign comes from degrees, not from d, so a value under one degree keeps
    // it.
    const long long d = totalMs / 3600000;
    const long long m = totalMs / 60000 % 60;
    const long long ms = totalMs % 60000;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld.%03lld",
                  degrees < 0 && totalMs != 0 ? "-" : "", d, m, ms / 1000, ms % 1000);
    return text;
}

Ags4RowWriter::Ags4RowWriter(Ags4Group& group, bool* lossy)
    : group_(group), row_(group.Rows.size()), lossy_(lossy) {
    group_.Rows.emplace_back(group_.Headings.size());
}

std::string& Ags4RowWriter::Cell(std::string_view heading) {
    const int column = group_.Column(heading);
    if (column < 0)
        throw std::invalid_argument("AGS4 group " + group_.Name + " has no heading " +
                                    std::string(heading));
    return group_.Rows[row_][column];
}

Ags4RowWriter& Ags4RowWriter::Text(std::string_view heading, std::string_view utf8) {
    AsciiText ascii = ToAsciiLine(utf8);
    // lossy_ may be null, in which case a loss goes unreported; the flag is only ever set here, so
    // it collects losses across many cells.
    if (ascii.lossy && lossy_)
        *lossy_ = true;
    Cell(heading) = std::move(ascii.text);
    return *this;
}

Ags4RowWriter& Ags4RowWriter::Number(std::string_view heading, double value) {
    std::string& cell = Cell(heading);
    // The decimals come from the heading's TYPE; an "XN" heading has none and needs the overload
    // with explicit places.
    const int places = Ags4DecimalPlaces(group_.Headings[group_.Column(heading)].Type);
    if (places < 0)
        throw std::invalid_argument(std::string(heading) + " is not of a decimal type");
    cell = FormatAgs4Decimal(value, places);
    return *this;
}

Ags4RowWriter& Ags4RowWriter::Number(std::string_view heading, double value, int places) {
    Cell(heading) = FormatAgs4Decimal(value, places);
    return *this;
}

Ags4RowWriter& Ags4RowWriter::Date(std::string_view heading, DateTime value) {
    Cell(heading) = FormatAgs4Date(value);
    return *this;
}

Ags4RowWriter& Ags4RowWriter::Dms(std::string_view heading, double degrees) {
    Cell(heading) = FormatAgs4Dms(degrees);
    return *this;
}

namespace {

void AppendRow(std::string& out, std::string_view descriptor,
               const std::vector<std::string_view>& fields) {
    out += '"';
    out += descriptor;
    out += '"';
    for (std::string_view field : fields) {
        out += ",\"";
        for (char c : field) {
            // For example, the field 5" m is written as "5"" m".
            if (c == '"')
                out += '"'; // AGS4 rule 5: a quote inside a field is doubled
            out += c;
        }
        out += '"';
    }
    // Each row ends in CR LF whatever the platform.
    out += "\r\n";
}

} // namespace

std::string Ags4FileText(const std::vector<Ags4Group>& groups) {
    std::string out;
    for (const Ags4Group& group : groups) {
        // A group with no rows produces no text at all, not even its heading rows.
        if (group.Rows.empty())
            continue;
        AppendRow(out, "GROUP", {group.Name});
        std::vector<std::string_view> names, units, types;
        for (const Ags4Heading& h : group.Headings) {
            names.push_back(h.Name);
            units.push_back(h.Unit);
            types.push_back(h.Type);
        }
        AppendRow(out, "HEADING", names);
        AppendRow(out, "UNIT", units);
        AppendRow(out, "TYPE", types);
        for (const std::vector<std::string>& row : group.Rows)
            AppendRow(out, "DATA", std::vector<std::string_view>(row.begin(), row.end()));
        // A blank line follows each group's DATA rows.
        out += "\r\n";
    }
    return out;
}
