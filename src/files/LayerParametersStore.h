#pragma once

#include "base/Result.h"
#include "model/Engine.h"
#include "model/LayerParameterOptions.h"

#include <string>
#include <string_view>

// The store of the layer parameters' options (the report page switch, the
// unit weight, the added stress). A small text file of its own beside the
// settings file, so that the settings file keeps the format version 2.42
// reads and writes, and the test file does not carry them:
//
//   ArdelvenQuistra.LayerParameters 1
//   # comments and blank lines are skipped
//   PrintLayerParameters = 0
//   UnitWeightKNm3 = 18
//   AddedStressKPa = 100
//
// An option the store leaves out keeps its default. The store is all or
// nothing: one line that cannot be taken, and none of it is.

inline constexpr std::string_view LayerParametersStoreFileName = "UstawieniaWarstw.ini";
inline constexpr std::string_view LayerParametersStoreHeader = "ArdelvenQuistra.LayerParameters 1";

// Beside the settings file: SettingsDir followed by the file name.
std::string LayerParametersStorePath(const TEngine& engine);

// ok with found false: there is no store, the defaults hold. On failure
// error says which line was refused and why ("line 3: 'UnitWeightKNm3 = x'
// holds no number"), or the system's reason the file could not be read.
struct LayerParametersStoreResult : Result {
    bool found = false;
};

// Reads the store's text into options; on any refused line options stay as
// they were.
LayerParametersStoreResult DecodeLayerParametersStore(std::string_view text,
                                                      LayerParameterOptions& options);
std::string EncodeLayerParametersStore(const LayerParameterOptions& options);

// A missing file is no failure and leaves options as they were, as does a
// damaged one (which is reported and left on disk).
LayerParametersStoreResult LoadLayerParametersStore(const std::string& path,
                                                    LayerParameterOptions& options);
// Writes the store, replacing the file atomically.
Result SaveLayerParametersStore(const std::string& path, const LayerParameterOptions& options);
