// export-ags: several tests as one AGS4 data file.

#include "Batch.h"
#include "Cli.h"
#include "EquipmentOptions.h"

#include "base/DateTime.h"
#include "base/FileIo.h"
#include "base/Numbers.h"
#include "exchange/Ags4Export.h"
#include "model/Engine.h"


#include <cstdio>
#include <memory>
#include <regex>

namespace {

// "yyyy-mm-dd" as a date-time; nothing for another text, no such day, or a
// day before 1900 (an AGS4 date has four digits from 1900 on, and the day
// numbers of the program's dates start at the end of 1899).
std::optional<DateTime> ParseIsoDate(const std::string& text) {
    static const std::regex iso("([0-9]{4})-([0-9]{2})-([0-9]{2})");
    std::smatch m;
    if (!std::regex_match(text, m, iso))
        return std::nullopt;
    const int year = std::stoi(m[1]);
    if (year < 1900)
        return std::nullopt;
    return EncodeDateTime({year, std::stoi(m[2]), std::stoi(m[3]), 0, 0, 0, 0});
}

} // namespace

int RunExportAgs(Arguments& args) {
    std::optional<std::string> out = args.Option("-o");
    std::optional<std::string> lang = args.Option("--lang");
    std::optional<std::string> status = args.Option("--status");
    std::optional<std::string> date = args.Option("--date");
    const EquipmentOptions equipmentOptions = TakeEquipmentOptions(args);
    const BatchOptions batch = TakeBatchOptions(args);
    std::vector<std::string> files = args.Positional();
    if (!args.Error().empty())
        return UsageError("export-ags", args.Error());
    if (files.empty() || !out)
        return UsageError("export-ags", "expects FILE.sdn... -o SITE.ags");
    if (lang && *lang != "PL" && *lang != "EN")
        return UsageError("export-ags", "--lang expects PL or EN, not '" + *lang + "'");
    if (status && status->empty())
        return UsageError("export-ags", "--status expects a text");
    Ags4Options options;
    options.Produced = NowDateTime();
    if (date) {
        std::optional<DateTime> produced = ParseIsoDate(*date);
        if (!produced)
            return UsageError("export-ags",
                              "--date expects yyyy-mm-dd from 1900-01-01, not '" + *date + "'");
        options.Produced = *produced;
    }
    if (status)
        options.Status = *status;
    options.Language = OutputLanguage(lang);

    ProbeEquipmentSet equipment;
    if (int code = ResolveEquipment("export-ags", equipmentOptions, equipment); code != ExitOk)
        return code;

    // Every test or none: a file of the site without one of its tests would
    // pass for the whole site.
    std::vector<std::unique_ptr<TEngine>> engines;
    std::vector<Ags4Source> sources;
    bool failed = false;
    LoadBatch(files, batch, [&](size_t i, LoadedFile& loaded) {
        if (failed)
            return; // only the first bad file is named, as nothing is written anyway
        if (!loaded.Say(files[i])) {
            failed = true;
            return;
        }
        engines.push_back(std::move(loaded.engine));
        TProtocol& test = *engines.back()->Protocol;
        sources.push_back(Ags4Source{&test, files[i], equipment.For(test.ProbeType)});
    });
    if (failed)
        return ExitFile;

    const Ags4Export exported = ExportAgs4(sources, options);
    if (!exported.ok) {
        FileError(*out, "not written: " + exported.error);
        return ExitFile;
    }
    for (const std::string& warning : exported.Warnings)
        FileError(*out, "warning: " + warning);
    // "-" is standard output, as for every command that writes text.
    if (*out == "-") {
        std::fwrite(exported.Text.data(), 1, exported.Text.size(), stdout);
        return std::fflush(stdout) == 0 ? ExitOk : ExitFile;
    }
    const Result written = WriteFileAtomically(*out, exported.Text);
    if (!written.ok) {
        FileError(*out, written.error);
        return ExitFile;
    }
    std::printf("%s: %d locations, %d increments, %d vane tests\n", out->c_str(),
                exported.Locations, exported.Increments, exported.VaneTests);
    return ExitOk;
}
