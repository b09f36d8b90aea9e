#pragma once

#include "i18n/TextLanguage.h"
#include "model/ProbeEquipment.h"
#include "model/Protocol.h"

#include <string>
#include <string_view>
#include <vector>

// The results table: one row per reading of one or more tests with every
// value the program derives from it, for a spreadsheet or a client. Columns:
// test number, depth, N, NKor, I_D, I_S, density state, the layer's symbol,
// r_d, q_d, tau_min, tau_max, I_R, I_L (the mean of the two liquidity
// indices, as the grid's "ILśr").
//
// A derived value is given where the verification derives it: for readings
// with blows (on the 20 cm grid of DPSH-B). The density values (NKor, I_D,
// I_S, state) are left empty in topsoil, which the card leaves out too, and
// I_D, I_S and the state in cohesive layers, where the card shows none; r_d
// and q_d are physical and given there as well. The layer symbol is the one
// of the layer that holds the top of the reading's increment.

// The text conventions of the table. The default is the one a Polish
// spreadsheet opens directly: ";" between fields, the decimal comma, UTF-8
// with a byte-order mark (without it a spreadsheet reads UTF-8 as its ANSI
// code page and garbles the Polish letters), CR LF. A field holding the
// separator, a quote or a line break is quoted, its quotes doubled
// (RFC 4180).
struct ResultsTableFormat {
    char Separator = ';';
    char DecimalMark = ',';
    bool ByteOrderMark = true;
};

// A text cell as a spreadsheet will show it and never run it: text that
// begins like a formula (=, +, -, @, tab, CR) and is not a plain number gets
// a leading apostrophe; NUL bytes are dropped. Numbers are left as they are.
std::string SpreadsheetText(std::string_view text);

class ResultsTable {
public:
    ResultsTable(const ResultsTableFormat& format, const TextLanguage& language,
                 const ProbeEquipmentSet& equipment);

    // Appends a row for each of the test's readings in depth order, with
    // what a verification derives from its data now (run on a copy: the test
    // itself is not changed). label is the first column of its rows.
    void AddTest(const TProtocol& test, std::string_view label);

    int RowCount() const { return rows_; }
    // The header line and the rows, each ended by CR LF, after the
    // byte-order mark when the format asks for one.
    std::string Text() const;

    // The fields joined by the separator, quoted where needed (no line end).
    static std::string Line(const std::vector<std::string>& fields, char separator);

private:
    std::string Decimal(double value, int decimals) const;

    ResultsTableFormat format_;
    TextLanguage language_;
    ProbeEquipmentSet equipment_;
    std::string header_;
    std::string body_;
    int rows_ = 0;
};

// The label of a test in the table: its test number, or the fallback (the
// name of its file) when it has none. It stands in every row of the test, so
// a longer one is cut at MaxResultsLabelBytes (at a character boundary): a
// test number of half a megabyte must not become a gigabyte of table.
inline constexpr size_t MaxResultsLabelBytes = 100;
std::string ResultsTableLabel(const TProtocol& test, std::string_view fallback);
