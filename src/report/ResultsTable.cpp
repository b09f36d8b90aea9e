#include "report/ResultsTable.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "evaluation/DynamicResistance.h"
#include "evaluation/SoilState.h"
#include "evaluation/Verification.h"
#include "soils/SoilSymbols.h"

#include <algorithm>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

// The decimals of each value: enough to show the check values of the
// formulas as they stand (r_d 4.905 MPa) and a vane's tau (0.0426 MPa).
constexpr int DepthDecimals = 2;
constexpr int IndexDecimals = 3;      // I_D, I_S
constexpr int ResistanceDecimals = 3; // r_d, q_d, MPa
constexpr int ShearDecimals = 4;      // tau, MPa
constexpr int VaneIndexDecimals = 2;  // I_R, I_L, as the grid and the card

std::vector<std::string> HeaderFields(const TextLanguage& language) {
    return {
        language.Translate("Nr badania"),
        language.Translate("Głębokość") + " [m]",
        "N",
        "Nkor",
        "I_D",
        "I_S",
        language.Translate("Stan gruntu"),
        language.Translate("Symbol warstwy"),
        "r_d [MPa]",
        "q_d [MPa]",
        "\u03c4_min [MPa]",
        "\u03c4_max [MPa]",
        "I_R",
        "I_L",
    };
}

std::string Count(int value) {
    return value >= 0 ? std::to_string(value) : std::string();
}

} // namespace

// A text cell that a spreadsheet would run as a formula when the table is
// opened ("=HYPERLINK(...)", "@SUM(...)", "+cmd", a tab or CR in front that
// some import anyway) starts with an apostrophe, so it is shown as the text it
// is: the common defence against formula injection (OWASP "CSV Injection").
// A cell that is a plain number ("-12" as a test number) runs nothing and is
// left alone; NUL bytes, which no cell should hold, are dropped.
std::string SpreadsheetText(std::string_view text) {
    std::string cell;
    for (char c : text)
        if (c != '\0')
            cell += c;
    if (cell.empty() || std::string_view("=+-@\t\r").find(cell[0]) == std::string_view::npos)
        return cell;
    size_t i = (cell[0] == '+' || cell[0] == '-') ? 1 : 0;
    bool digits = false;
    bool mark = false;
    for (; i < cell.size(); ++i) {
        if (cell[i] >= '0' && cell[i] <= '9') {
            digits = true;
        } else if ((cell[i] == ',' || cell[i] == '.') && digits && !mark) {
            mark = true;
        } else {
            digits = false;
            break;
        }
    }
    const bool plainNumber = digits && (cell.back() >= '0' && cell.back() <= '9');
    return plainNumber ? cell : "'" + cell;
}

ResultsTable::ResultsTable(const ResultsTableFormat& format, const TextLanguage& language,
                           const ProbeEquipmentSet& equipment)
    : format_(format), language_(language), equipment_(equipment),
      header_(Line(HeaderFields(language), format.Separator)) {}

std::string ResultsTable::Line(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        const std::string& f = fields[i];
        if (f.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
            line += f;
            continue;
        }
        line += '"';
        for (char c : f) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

std::string ResultsTable::Decimal(double value, int decimals) const {
    if (!HasValue(value))
        return {};
    // FormatNumber gives the comma, FormatFixedPoint the point.
    return format_.DecimalMark == ',' ? FormatNumber(value, decimals)
                                      : FormatFixedPoint(value, 0, decimals);
}

void ResultsTable::AddTest(const TProtocol& lent, std::string_view label) {
    // The rows hold what the verification derives now, from a copy: the
    // caller's test stays as it was.
    TProtocol test = lent;
    Verify(test);
    std::vector<const TMeasure*> readings;
    for (const TMeasure& m : test.Measures)
        readings.push_back(&m);
    std::stable_sort(readings.begin(), readings.end(),
                     [](const TMeasure* a, const TMeasure* b) { return a->Depth < b->Depth; });

    for (const TMeasure* m : readings) {
        const bool evaluated = IsEvaluated(test, *m);
        const TGeoProfileItem* layer = ReadingLayer(test, *m);
        // The card's rule: topsoil is evaluated but not presented, and blow
        // counts give a cohesive layer no density values.
        const bool cohesive = layer && layer->Category == SoilCategory::Cohesive;
        const bool density = evaluated && m->Included && !cohesive;
        const DynamicResistance r = ReadingResistance(test, *m, equipment_);
        auto derived = [&](double value, int decimals) {
            return evaluated ? Decimal(value, decimals) : std::string();
        };
        const std::vector<std::string> fields = {
            SpreadsheetText(label),
            Decimal(m->Depth, DepthDecimals),
            Count(m->N),
            evaluated && m->Included ? Count(m->NKor) : std::string(),
            density ? Decimal(m->ID, IndexDecimals) : std::string(),
            density ? Decimal(m->IS, IndexDecimals) : std::string(),
            density && !m->State.empty() ? SpreadsheetText(language_.Translate(m->State))
                                         : std::string(),
            layer ? SpreadsheetText(SoilSymbolPlainText(layer->Name)) : std::string(),
            Decimal(r.RdMPa, ResistanceDecimals),
            Decimal(r.QdMPa, ResistanceDecimals),
            derived(m->TauRes, ShearDecimals),
            derived(m->TauPeak, ShearDecimals),
            derived(m->IR, VaneIndexDecimals),
            derived(m->ILAvg, VaneIndexDecimals),
        };
        body_ += Line(fields, format_.Separator);
        body_ += LineEnd;
        ++rows_;
    }
}

std::string ResultsTable::Text() const {
    std::string text;
    if (format_.ByteOrderMark)
        text += Utf8Bom;
    text += header_;
    text += LineEnd;
    text += body_;
    return text;
}

std::string ResultsTableLabel(const TProtocol& test, std::string_view fallback) {
    std::string label = Trim(test.TestNumber);
    if (label.empty())
        label = std::string(fallback);
    if (label.size() > MaxResultsLabelBytes) {
        size_t cut = MaxResultsLabelBytes;
        while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80)
            --cut;
        label.resize(cut);
    }
    return label;
}
