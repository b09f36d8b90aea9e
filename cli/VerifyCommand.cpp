#include "Cli.h"
#include "EquipmentOptions.h"
#include "Json.h"
#include "LayerOptions.h"
#include "TestJson.h"
#include "TestLoading.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "evaluation/DynamicResistance.h"
#include "evaluation/Verification.h"
#include "i18n/Localization.h"
#include "i18n/Translate.h"
#include "model/Engine.h"
#include "report/ReportText.h"

#include <cstdio>

namespace {

// Numbers with the decimal mark of the output's language (a comma in
// Polish, a point in English), as the report and the results table write them.
std::string Cell(const TextLanguage& lang, double value, int decimals) {
    return HasValue(value) ? ReportNumber(lang, value, decimals) : "-";
}

void PrintReadings(const TProtocol& p, const ProbeEquipmentSet& equipment,
                   const TextLanguage& lang) {
    std::printf("%8s %5s %5s %6s %6s %7s %7s  %s\n", "depth", "N", "Nkor", "ID", "IS", "rd", "qd",
                "state");
    for (const TMeasure& m : p.Measures) {
        bool evaluated = m.N >= 1 && m.Included;
        const DynamicResistance r = ReadingResistance(p, m, equipment);
        std::printf("%8s %5s %5s %6s %6s %7s %7s  %s\n", ReportNumber(lang, m.Depth, 2).c_str(),
                    m.N >= 0 ? std::to_string(m.N).c_str() : "-",
                    evaluated ? std::to_string(m.NKor).c_str() : "-",
                    evaluated ? Cell(lang, m.ID, 3).c_str() : "-",
                    evaluated ? Cell(lang, m.IS, 3).c_str() : "-", Cell(lang, r.RdMPa, 3).c_str(),
                    Cell(lang, r.QdMPa, 3).c_str(), evaluated ? Translate(m.State).c_str() : "");
    }
}

} // namespace

int RunVerify(Arguments& args) {
    bool json = args.Flag("--json");
    bool strict = args.Flag("--strict");
    bool simplified = args.Flag("--simplified");
    std::optional<std::string> norm = args.Option("--norm");
    std::optional<std::string> lang = args.Option("--lang");
    const EquipmentOptions equipmentOptions = TakeEquipmentOptions(args);
    const LayerOptionArguments layerArguments = TakeLayerOptions(args);
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("verify", args.Error());
    if (files.size() != 1)
        return UsageError("verify", "expects exactly one test file");
    if (strict && simplified)
        return UsageError("verify", "--strict and --simplified exclude each other");
    if (lang && *lang != "PL" && *lang != "EN")
        return UsageError("verify", "--lang expects PL or EN, not '" + *lang + "'");
    // The verification words its messages and the density states in the
    // program's language: the same one the other commands write in.
    SetLanguage(OutputLanguageCode(lang));
    std::optional<int> normValue;
    if (norm) {
        normValue = ParseInteger(*norm);
        if (!normValue || *normValue < 0 || *normValue > 3)
            return UsageError("verify", "--norm expects 0, 1, 2 or 3, not '" + *norm + "'");
    }

    ProbeEquipmentSet equipment;
    if (int code = ResolveEquipment("verify", equipmentOptions, equipment); code != ExitOk)
        return code;
    LayerParameterOptions layerOptions;
    if (int code = ResolveLayerOptions("verify", layerArguments, layerOptions); code != ExitOk)
        return code;

    const std::unique_ptr<TEngine> engine = LoadTestSaying(files[0]);
    if (!engine)
        return ExitFile;
    TProtocol& test = *engine->Protocol;
    if (strict || simplified)
        test.Sheet.Strict = strict;
    if (normValue)
        test.Sheet.SetNorm(static_cast<EvaluationNorm>(*normValue));
    bool complete = Verify(test);

    if (json) {
        JsonWriter writer;
        WriteVerification(writer, test, complete, equipment, layerOptions);
        std::fputs(writer.Text().c_str(), stdout);
    } else {
        std::string errors = test.Errors;
        std::erase(errors, '\r');
        errors = Trim(errors);
        std::printf("%s\n", errors.empty() ? "-" : errors.c_str());
        std::printf("\n");
        PrintReadings(test, equipment, OutputLanguage(lang));
        std::printf("\nevaluation %s\n", complete ? "complete" : "incomplete");
    }
    return complete ? ExitOk : ExitIncomplete;
}
