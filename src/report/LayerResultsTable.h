#pragma once

#include "evaluation/LayerParameters.h"
#include "i18n/TextLanguage.h"
#include "report/ResultsTable.h"

#include <string>
#include <string_view>

// The layers' results table: one row per layer of one or more tests with its
// statistics and its parameters by EN 1997-2, Annex G, in the text
// conventions of the readings' results table (ResultsTableFormat). Columns:
// test number, top and bottom [m], layer symbol, n; for the field count N
// (N10, N20 for DPSH-B) and the corrected count Nkor: mean, min, max,
// standard deviation, coefficient of variation [%], characteristic value;
// I_D: mean, min, max, characteristic value; I_S: mean, min, max; phi' from
// the mean and the characteristic I_D [deg] and whether it is inside the
// annex's ranges; sigma'_v at mid-depth [kPa], E_oed without and with the
// added stress [MPa] and whether it is inside; the remarks.
class LayerResultsTable {
public:
    LayerResultsTable(const ResultsTableFormat& format, const TextLanguage& language,
                      const LayerParameterOptions& options);

    // Appends a row for each of the test's layers, with what a verification
    // derives from its data now (run on a copy: the test is not changed).
    void AddTest(const TProtocol& test, std::string_view label);

    int RowCount() const { return rows_; }
    std::string Text() const;

private:
    std::string Decimal(double value, int decimals) const;

    ResultsTableFormat format_;
    TextLanguage language_;
    LayerParameterOptions options_;
    std::string header_;
    std::string body_;
    int rows_ = 0;
};
