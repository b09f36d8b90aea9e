#pragma once

#include "base/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

// The AGS4 data file as tables, and its text (AGS4 rules 1 to 6: ASCII,
// every field in double quotes with inner quotes doubled, CR LF line ends,
// GROUP, HEADING, UNIT, TYPE and DATA rows in this order).

// One column of a group: its heading and what its UNIT and TYPE rows say.
struct Ags4Heading {
    std::string Name;
    std::string Unit; // "" when the value has no unit
    std::string Type; // "ID", "X", "PA", "2DP", "DT", "DMS", ...
};

// One group: its headings, in the dictionary's order, and its DATA rows,
// one ASCII cell per heading ("" where the value is absent).
struct Ags4Group {
    std::string Name;
    std::vector<Ags4Heading> Headings;
    std::vector<std::vector<std::string>> Rows;

    // The index of the heading, or -1 when the group has none of that name.
    int Column(std::string_view heading) const;
};

// The decimals an "nDP" type asks for ("0DP" 0, "2DP" 2); -1 for any other type.
int Ags4DecimalPlaces(std::string_view type);

// A number with exactly `places` decimals and a point, halves rounded away
// from zero (36.5 Nm is "37", not printf's "36"); "" for NoValue, NaN and
// infinities, and for numbers too large to be a measurement.
std::string FormatAgs4Decimal(double value, int places);

// "yyyy-mm-dd"; "" for a date-time that is not above 0 (no date).
std::string FormatAgs4Date(DateTime value);

// Degrees as "d:mm:ss.sss" (the DMS type), negative to the south and west;
// "" for NoValue and non-finite values.
std::string FormatAgs4Dms(double degrees);

// Fills one new DATA row of a group, cell by heading name, each value in the
// form its heading's type asks for. Texts are made ASCII on one line; a
// character that had no ASCII stand-in sets *lossy. Naming a heading the
// group does not have is a programming error (std::invalid_argument).
class Ags4RowWriter {
public:
    Ags4RowWriter(Ags4Group& group, bool* lossy);

    Ags4RowWriter& Text(std::string_view heading, std::string_view utf8);
    // The decimals of the heading's "nDP" type.
    Ags4RowWriter& Number(std::string_view heading, double value);
    // For text/numeric ("XN") headings: the decimals given.
    Ags4RowWriter& Number(std::string_view heading, double value, int places);
    Ags4RowWriter& Date(std::string_view heading, DateTime value);
    Ags4RowWriter& Dms(std::string_view heading, double degrees);

private:
    std::string& Cell(std::string_view heading);

    Ags4Group& group_;
    size_t row_;
    bool* lossy_;
};

// The data file: every group that has DATA rows, in the order given (AGS4
// rule 2: a group without DATA rows is not written), each followed by a
// blank line.
std::string Ags4FileText(const std::vector<Ags4Group>& groups);
