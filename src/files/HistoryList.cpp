#include "files/HistoryList.h"

#include "base/FileIo.h"
#include "files/TextLines.h"
#include "i18n/Translate.h"

#include <algorithm>
#include <filesystem>

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

std::string HistoryFilePath(const TEngine& engine, const std::string& listName) {
    return engine.DataDir + "Ustawienia_" + Translate(listName) + ".cfg";
}

std::vector<std::string> LoadHistory(const TEngine& engine, const std::string& listName) {
    return LoadHistoryList(engine, listName).items;
}

FileOperationResult SaveHistory(const TEngine& engine, const std::string& listName,
                                const std::vector<std::string>& items) {
    return WriteTextLines(HistoryFilePath(engine, listName), items);
}

HistoryLoadResult LoadHistoryList(const TEngine& engine, const std::string& listName) {
    HistoryLoadResult result;
    const std::string path = HistoryFilePath(engine, listName);
    // Anything at the path (a directory too) is a list that cannot be read.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing) && !missing) {
        result.ok = true;
        return result;
    }
    result.found = true;
    result.ok = ReadTextLines(path, result.items, &result.error);
    return result;
}

std::vector<std::string> MergeHistory(const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine,
                                      const std::vector<std::string>& disk) {
    std::vector<std::string> merged;
    for (const std::string& item : mine) {
        const bool removedElsewhere = Holds(base, item) && !Holds(disk, item);
        if (!removedElsewhere && !Holds(merged, item))
            merged.push_back(item);
    }
    for (const std::string& item : disk)
        if (!Holds(base, item) && !Holds(merged, item))
            merged.push_back(item);
    return merged;
}

FileOperationResult SaveHistoryMerged(const TEngine& engine, const std::string& listName,
                                      const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine) {
    const HistoryLoadResult now = LoadHistoryList(engine, listName);
    if (!now.ok) {
        FileOperationResult refused;
        refused.error = now.error + "; the list was left as it is";
        return refused;
    }
    const std::vector<std::string> merged = now.found ? MergeHistory(base, mine, now.items) : mine;
    // A list the disk holds already stays as it is: the window saves every
    // list when it closes, and rewriting (and flushing) five unchanged files
    // made each close wait for the disk.
    if (now.found && merged == now.items) {
        FileOperationResult unchanged;
        unchanged.ok = true;
        return unchanged;
    }
    return SaveHistory(engine, listName, merged);
}
