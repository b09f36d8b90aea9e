#include "report/LayerResultsTable.h"

#include "report/ResultsTable.h"

#include "base/Numbers.h"
#include "evaluation/Verification.h"
#include "report/LayerParameterTexts.h"
#include "soils/SoilSymbols.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

constexpr int DepthDecimals = 2;
constexpr int CountDecimals = 1; // means and scatter of blow counts
constexpr int IndexDecimals = 3; // I_D, I_S
constexpr int PercentDecimals = 1;
constexpr int AngleDecimals = 1;
constexpr int StressDecimals = 1;
constexpr int ModulusDecimals = 1;

std::vector<std::string> HeaderFields(const TextLanguage& language,
                                      const LayerParameterOptions& options) {
    const std::string mean = language.Translate("śr.");
    std::vector<std::string> fields = {
        language.Translate("Nr badania"), language.Translate("Strop") + " [m]",
        language.Translate("Spąg") + " [m]", language.Translate("Symbol warstwy"), "n"};
    for (const char* name : {"N", "Nkor"})
        for (const std::string& what : {mean, std::string("min"), std::string("max"),
                                        std::string("s"), std::string("v [%]"), std::string("k")})
            fields.push_back(std::string(name) + " " + what);
    for (const std::string& what : {mean, std::string("min"), std::string("max"), std::string("k")})
        fields.push_back("I_D " + what);
    for (const std::string& what : {mean, std::string("min"), std::string("max")})
        fields.push_back("I_S " + what);
    const std::string inside = language.Translate("w zakresie");
    fields.push_back("\u03c6' [\u00b0]");
    fields.push_back("\u03c6'_k [\u00b0]");
    fields.push_back("\u03c6' " + inside);
    fields.push_back("\u03c3'_v [kPa]");
    fields.push_back("E_oed [MPa]");
    fields.push_back("E_oed (\u0394\u03c3' = " + FormatNumber(options.AddedStressKPa, 0) +
                     " kPa) [MPa]");
    fields.push_back("E_oed " + inside);
    fields.push_back(language.Translate("Uwagi"));
    return fields;
}

} // namespace

LayerResultsTable::LayerResultsTable(const ResultsTableFormat& format, const TextLanguage& language,
                                     const LayerParameterOptions& options)
    : format_(format), language_(language), options_(options),
      header_(ResultsTable::Line(HeaderFields(language, options), format.Separator)) {}

std::string LayerResultsTable::Decimal(double value, int decimals) const {
    if (!HasValue(value))
        return {};
    return format_.DecimalMark == ',' ? FormatNumber(value, decimals)
                                      : FormatFixedPoint(value, 0, decimals);
}

void LayerResultsTable::AddTest(const TProtocol& lent, std::string_view label) {
    // The rows hold what the verification derives now, from a copy: the
    // caller's test stays as it was.
    TProtocol test = lent;
    Verify(test);
    const std::vector<LayerParameters> parameters = EvaluateLayerParameters(test, options_);
    const std::string yes = language_.Translate("tak");
    const std::string no = language_.Translate("nie");
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *test.Profile.Layer(i);
        const LayerParameters& p = parameters[i];
        std::vector<std::string> fields = {
            SpreadsheetText(label),
            Decimal(layer.Start, DepthDecimals),
            Decimal(layer.Start + layer.Size, DepthDecimals),
            SpreadsheetText(SoilSymbolPlainText(layer.Name)),
            std::to_string(p.Stats.Count),
        };
        for (const SampleStatistics* s : {&p.Stats.Blows, &p.Stats.Corrected}) {
            fields.push_back(Decimal(s->Mean, CountDecimals));
            fields.push_back(Decimal(s->Min, 0));
            fields.push_back(Decimal(s->Max, 0));
            fields.push_back(Decimal(s->StdDev, CountDecimals));
            fields.push_back(Decimal(HasValue(s->Cv) ? 100 * s->Cv : NoValue, PercentDecimals));
            fields.push_back(Decimal(s->Characteristic, CountDecimals));
        }
        const SampleStatistics& id = p.Stats.DensityIdx;
        for (double v : {id.Mean, id.Min, id.Max, id.Characteristic})
            fields.push_back(Decimal(v, IndexDecimals));
        const SampleStatistics& is = p.Stats.Compaction;
        for (double v : {is.Mean, is.Min, is.Max})
            fields.push_back(Decimal(v, IndexDecimals));
        const bool phi = HasValue(p.Phi.Mean);
        fields.push_back(Decimal(p.Phi.Mean, AngleDecimals));
        fields.push_back(Decimal(p.Phi.Characteristic, AngleDecimals));
        fields.push_back(phi ? (p.Phi.Valid ? yes : no) : std::string());
        const OedometerModulus& e = p.Oedometer;
        const bool eoed = HasValue(e.ValueMPa);
        fields.push_back(Decimal(eoed ? e.EffectiveStressKPa : NoValue, StressDecimals));
        fields.push_back(Decimal(e.ValueMPa, ModulusDecimals));
        fields.push_back(Decimal(e.LoadedMPa, ModulusDecimals));
        fields.push_back(eoed ? (e.Valid ? yes : no) : std::string());
        fields.push_back(ParameterRemarksText(p.Phi.Remarks | e.Remarks, language_));
        body_ += ResultsTable::Line(fields, format_.Separator);
        body_ += LineEnd;
        ++rows_;
    }
}

std::string LayerResultsTable::Text() const {
    std::string text;
    if (format_.ByteOrderMark)
        text += Utf8Bom;
    text += header_;
    text += LineEnd;
    text += body_;
    return text;
}
