// results: the table of every reading of one or more tests with what the
// program derives from it, for a spreadsheet.

#include "Batch.h"
#include "Cli.h"
#include "EquipmentOptions.h"
#include "LayerOptions.h"

#include "base/FileIo.h"
#include "base/Text.h"
#include "files/TableExchange.h"
#include "model/Engine.h"
#include "report/LayerResultsTable.h"
#include "report/ResultsTable.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// "tab" (or "\t") for a tab; otherwise one character that cannot be part of
// a quoted field or a line end.
std::optional<char> Separator(const std::string& text) {
    if (text == "tab" || text == "\\t" || text == "\t")
        return '\t';
    if (text.size() != 1)
        return std::nullopt;
    // A digit or a letter would split numbers and words; a byte above 127 is
    // half a character in UTF-8; a control character is no separator a
    // spreadsheet offers.
    const auto c = static_cast<unsigned char>(text[0]);
    if (c <= ' ' || c >= 0x7F || c == '"' || std::isalnum(c))
        return std::nullopt;
    return text[0];
}

// A test of the table and the file it came from.
struct TableTest {
    std::string file;
    std::unique_ptr<TEngine> engine;
};

} // namespace

int RunResults(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::optional<std::string> sep = args.Option("--sep");
    std::optional<std::string> lang = args.Option("--lang");
    const bool point = args.Flag("--point");
    const bool comma = args.Flag("--comma");
    const bool noBom = args.Flag("--no-bom");
    const EquipmentOptions equipmentOptions = TakeEquipmentOptions(args);
    const bool layers = args.Flag("--layers");
    const LayerOptionArguments layerArguments = TakeLayerOptions(args);
    const BatchOptions batch = TakeBatchOptions(args);
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("results", args.Error());
    if (files.empty() || !out)
        return UsageError("results", "expects FILE.sdn... -o OUT.csv");
    ResultsTableFormat format;
    if (sep) {
        std::optional<char> c = Separator(*sep);
        if (!c)
            return UsageError("results", "--sep expects one character (or 'tab'): ASCII, no "
                                         "digit, letter, blank, quote or line end, not '" +
                                             *sep + "'");
        format.Separator = *c;
    }
    if (point && comma)
        return UsageError("results", "--point and --comma exclude each other");
    if (lang && *lang != "PL" && *lang != "EN")
        return UsageError("results", "--lang expects PL or EN, not '" + *lang + "'");
    // English numbers take the decimal point, Polish ones the comma.
    const TextLanguage language = OutputLanguage(lang);
    format.DecimalMark = point || (language.IsEnglish() && !comma) ? '.' : ',';
    format.ByteOrderMark = !noBom;
    ProbeEquipmentSet equipment;
    if (int code = ResolveEquipment("results", equipmentOptions, equipment); code != ExitOk)
        return code;
    LayerParameterOptions layerOptions;
    if (int code = ResolveLayerOptions("results", layerArguments, layerOptions); code != ExitOk)
        return code;

    // Every file is loaded before anything is written: a table that lacks a
    // test looks complete to whoever opens it, so one bad file means no
    // table at all (and an existing OUT stays as it was).
    // Loading (with the verification) is the work: one worker per core.
    std::vector<TableTest> tests;
    bool failed = false;
    LoadBatch(files, batch, [&](size_t i, LoadedFile& loaded) {
        if (!loaded.Say(files[i])) {
            failed = true;
            return;
        }
        // The rule of the import: a depth that is no number or lies outside
        // 0-200 m is no reading to put in a table.
        if (const int bad = FirstImpossibleDepth(*loaded.engine->Protocol)) {
            loaded.progress->Error(files[i],
                                   ImpossibleDepthMessage(*loaded.engine->Protocol, bad));
            failed = true;
            return;
        }
        tests.push_back({files[i], std::move(loaded.engine)});
    });
    if (failed) {
        std::fprintf(stderr,
                     "quistra results: no table written: %zu of %zu files could not be "
                     "read\n",
                     files.size() - tests.size(), files.size());
        return ExitFile;
    }

    // --layers: one row per layer instead of one per reading.
    ResultsTable table(format, language, equipment);
    LayerResultsTable layerTable(format, language, layerOptions);
    for (TableTest& t : tests) {
        TProtocol& test = *t.engine->Protocol;
        const std::string label =
            ResultsTableLabel(test, std::filesystem::path(t.file).stem().string());
        if (label.size() < Trim(test.TestNumber).size())
            FileError(t.file, "warning: the test number is cut to " + std::to_string(label.size()) +
                                  " bytes in the table: " + label);
        if (layers)
            layerTable.AddTest(test, label);
        else
            table.AddTest(test, label);
    }
    const std::string text = layers ? layerTable.Text() : table.Text();
    if (*out == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return ExitOk;
    }
    const Result written = WriteFileAtomically(*out, text);
    if (!written.ok) {
        FileError(*out, written.error);
        return ExitFile;
    }
    if (layers)
        std::printf("%s: %d layers of %zu tests\n", out->c_str(), layerTable.RowCount(),
                    tests.size());
    else
        std::printf("%s: %d readings of %zu tests\n", out->c_str(), table.RowCount(), tests.size());
    return ExitOk;
}
