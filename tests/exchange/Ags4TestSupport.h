#pragma once

#include "Ags4Checker.h"

#include "base/FileIo.h"
#include "exchange/Ags4Export.h"
#include "files/TestFile.h"
#include "model/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The published AGS4 standard dictionary, edition 4.1.1, read once.
inline const Ags4StandardDictionary& StandardDictionary() {
    static const Ags4StandardDictionary dict = [] {
        std::string text;
        const Result read = ReadWholeFile(
            std::string(QUISTRA_TEST_DATA_DIR) + "/ags/Standard_dictionary_v4_1_1.ags", text);
        EXPECT_TRUE(read.ok) << read.error;
        std::optional<Ags4StandardDictionary> parsed = Ags4StandardDictionary::Parse(text);
        EXPECT_TRUE(parsed.has_value()) << "the dictionary does not parse";
        return parsed.value_or(Ags4StandardDictionary{});
    }();
    return dict;
}

// The four sample tests, loaded (and so verified) as the program loads them.
inline const char* const SampleNames[] = {"DPL-piasek-woda.sdn", "DPSH-B.sdn", "FVT.sdn",
                                          "SLVT.sdn"};

inline std::unique_ptr<TEngine> LoadSample(const std::string& name) {
    auto engine = std::make_unique<TEngine>();
    const FileOperationResult loaded =
        LoadTest(*engine, std::string(QUISTRA_SAMPLES_DIR) + "/" + name);
    EXPECT_TRUE(loaded.ok) << name << ": " << loaded.error;
    return engine;
}

// A fixed production date, so that files compare byte for byte: 2024-06-14.
inline constexpr DateTime FixedProductionDate = 45457.0;

inline Ags4Options FixedOptions(TextLanguage language = TextLanguage::Polish()) {
    Ags4Options options;
    options.Produced = FixedProductionDate;
    options.Language = language;
    return options;
}

inline Ags4Export ExportEngines(const std::vector<std::unique_ptr<TEngine>>& engines,
                                const Ags4Options& options = FixedOptions()) {
    std::vector<Ags4Source> sources;
    for (const auto& engine : engines)
        sources.push_back(StandardAgs4Source(*engine->Protocol, engine->Protocol->TestNumber));
    return ExportAgs4(sources, options);
}

inline std::string Value(const std::string& file, const char* group, size_t row,
                         const char* heading) {
    const auto rows = Ags4Rows(file, group);
    if (row >= rows.size())
        return "<no row " + std::to_string(row) + " in " + group + ">";
    auto it = rows[row].find(heading);
    return it == rows[row].end() ? std::string("<no ") + heading + ">" : it->second;
}
