#pragma once

#include "files/FileOperationResult.h"
#include "model/Engine.h"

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
