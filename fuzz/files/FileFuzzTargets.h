#pragma once

#include <string_view>

// The bodies of the file-format fuzzers, shared with the test that replays
// their seed corpora. Each returns whether the input was accepted; a broken
// invariant traps.

// Loads the bytes as a test file; an accepted file must save, load and save
// again to the same bytes.
bool FuzzTestFile(std::string_view bytes);
// Loads the bytes as a profile file; the same stability check.
bool FuzzProfileFile(std::string_view bytes);
// Loads the bytes as a settings file; the same stability check.
bool FuzzSettingsFile(std::string_view bytes);
// Pastes the bytes as clipboard text over a test with one reading; a refused
// table must leave that reading alone.
bool FuzzTableImport(std::string_view bytes);
// Reads the bytes as a probe equipment store over a set with figures of its
// own; a refused store must leave them alone, an accepted one must hold
// figures in range and write and read back to the same set and text.
bool FuzzEquipmentStore(std::string_view bytes);
// Reads the bytes as a layer parameters store over options of its own; a
// refused store must leave them alone, an accepted one must hold figures in
// range and write and read back to the same options and text.
bool FuzzLayerParametersStore(std::string_view bytes);
// Writes the bytes as a history list in a private folder and loads it; an
// entry added by this run and saved over it must keep every entry the file
// held, and read back as the merge says.
bool FuzzHistoryList(std::string_view bytes);
