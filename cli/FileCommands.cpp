// dump, import-csv and export-csv: the test file and table formats, unchanged,
// seen from the command line.

#include "Cli.h"
#include "Json.h"
#include "TestJson.h"
#include "TestLoading.h"

#include "base/Cp1250.h"
#include "base/Numbers.h"
#include "files/ProfileFile.h"
#include "files/TableExchange.h"
#include "files/TestFile.h"
#include "model/Engine.h"

#include <cstdio>

int RunDump(Arguments& args) {
    bool profile = args.Flag("--profile");
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("dump", args.Error());
    if (files.size() != 1)
        return UsageError("dump", "expects exactly one file");

    JsonWriter json;
    if (profile) {
        TGeoProfile loaded;
        FileOperationResult result = LoadProfileFile(loaded, files[0]);
        if (!SayLoadOutcome(files[0], result))
            return ExitFile;
        json.BeginObject().Value("version", result.version);
        WriteProfileDump(json, loaded, "Profile");
        json.EndObject();
    } else {
        LoadedTest loaded = LoadTestFile(files[0]);
        if (!SayLoadOutcome(files[0], loaded.result))
            return ExitFile;
        WriteTestDump(json, *loaded.engine, loaded.result.version);
    }
    std::fputs(json.Text().c_str(), stdout);
    return ExitOk;
}

int RunImportCsv(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::optional<std::string> probe = args.Option("--probe");
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("import-csv", args.Error());
    if (files.size() != 1 || !out)
        return UsageError("import-csv", "expects IN.csv -o OUT.sdn");
    if (*out == "-")
        return UsageError("import-csv", "writes a test file, not to standard output: name a file");
    std::optional<int> probeType = 1;
    if (probe) {
        probeType = ParseInteger(*probe);
        // 0 is the model's "no probe chosen": a test made with it could never
        // be evaluated, so the command takes only the five probe types.
        if (!probeType || *probeType < 1 || *probeType > 5)
            return UsageError("import-csv", "--probe expects 1 to 5 (1 DPL, 2 DPM, 3 DPH, "
                                            "4 DPSH-A, 5 DPSH-B), not '" +
                                                *probe + "'");
    }

    TEngine engine;
    engine.Protocol->SetProbeType(static_cast<ProbeKind>(*probeType));
    // Refused here, before anything is written, when the test file would be
    // too large to read back.
    TableImportResult imported = ImportCsv(*engine.Protocol, files[0], ReadingsThatFit(engine));
    if (!imported.ok) {
        FileError(files[0], TableImportMessage(imported));
        return ExitFile;
    }
    FileOperationResult saved = SaveTest(engine, *out);
    if (!saved.ok) {
        FileError(*out, saved.error);
        return ExitFile;
    }
    if (saved.lossyText)
        FileError(*out, "warning: characters that Windows-1250 cannot hold were saved as '?'");
    std::printf("%s: %d readings\n", out->c_str(), engine.Protocol->Measures.Count());
    return ExitOk;
}

int RunExportCsv(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("export-csv", args.Error());
    if (files.size() != 1 || !out)
        return UsageError("export-csv", "expects FILE.sdn -o OUT.csv");

    const std::unique_ptr<TEngine> loaded = LoadTestSaying(files[0]);
    if (!loaded)
        return ExitFile;
    TEngine& engine = *loaded;
    if (*out == "-") {
        if (const int bad = FirstImpossibleDepth(*engine.Protocol)) {
            FileError(files[0], ImpossibleDepthMessage(*engine.Protocol, bad));
            return ExitFile;
        }
        const std::string bytes = Utf8ToCp1250(ReadingsTableText(*engine.Protocol, ';'));
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
        return std::fflush(stdout) == 0 ? ExitOk : ExitFile;
    }
    FileOperationResult written = ExportCsv(*engine.Protocol, *out);
    if (!written.ok) {
        FileError(*out, written.error);
        return ExitFile;
    }
    std::printf("%s: %d readings\n", out->c_str(), engine.Protocol->Measures.Count());
    return ExitOk;
}
