#include "files/HistoryList.h"

#include "files/TextLines.h"
#include "i18n/Translate.h"

std::string HistoryFilePath(const TEngine& engine, const std::string& listName) {
    return engine.DataDir + "Ustawienia_" + Translate(listName) + ".cfg";
}

std::vector<std::string> LoadHistory(const TEngine& engine, const std::string& listName) {
    std::vector<std::string> items;
    // A missing or unreadable file gives an empty list.
    ReadTextLines(HistoryFilePath(engine, listName), items, nullptr);
    return items;
}

FileOperationResult SaveHistory(const TEngine& engine, const std::string& listName,
                                const std::vector<std::string>& items) {
    return WriteTextLines(HistoryFilePath(engine, listName), items);
}
