#pragma once

#include "files/FileOperationResult.h"
#include "model/Engine.h"

#include <cstddef>
#include <string>
#include <vector>

// The history list of one header field lives in the data directory as
// "Ustawienia_" + the translated list name + ".cfg", so each interface
// language keeps its own set. The five list names are "NumerZamowienia",
// "Badal", "Opracowal", "Miejsce" and "NumerSondy".
std::string HistoryFilePath(const TEngine& engine, const std::string& listName);

// The items of a history list; a missing or unreadable file gives none.
std::vector<std::string> LoadHistory(const TEngine& engine, const std::string& listName);
// Writes the list, one item per line, atomically.
FileOperationResult SaveHistory(const TEngine& engine, const std::string& listName,
                                const std::vector<std::string>& items);

// A history list is a few hundred names of a few bytes each; a larger file
// is refused: every short line costs tens of bytes of memory and a row of a
// combo box, so a 64 MiB file of line breaks would take gigabytes.
inline constexpr size_t MaxHistoryFileBytes = 1024 * 1024;

// A history list as loaded, with what became of the file: ok with found
// false when there is none (an empty list), not ok when a file is there but
// could not be read (error says why: larger than MaxHistoryFileBytes, no
// permission, a directory). Such a list must never be written back: the
// empty list in its place would destroy the user's entries.
struct HistoryLoadResult : Result {
    bool found = false;
    std::vector<std::string> items;
};
HistoryLoadResult LoadHistoryList(const TEngine& engine, const std::string& listName);

// The list to save when this run started from base and now has mine, while
// the file holds disk (another window may have saved meanwhile): mine in its
// order, without the entries the other removed (in base, gone from disk),
// followed by the entries the other added (on disk, not in base, not in
// mine). What this run removed stays removed.
std::vector<std::string> MergeHistory(const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine,
                                      const std::vector<std::string>& disk);

// SaveHistory of MergeHistory against the file as it is now. A file that
// cannot be read now is not replaced (error says why); a missing one is
// written with mine.
FileOperationResult SaveHistoryMerged(const TEngine& engine, const std::string& listName,
                                      const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine);
