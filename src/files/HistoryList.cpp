#include "files/HistoryList.h"

#include "base/FileIo.h"
#include "files/TextLines.h"
#include "i18n/Translate.h"

#include <filesystem>
#include <unordered_set>

namespace {

using ItemSet = std::unordered_set<std::string_view>;

ItemSet SetOf(const std::vector<std::string>& list) {
    return ItemSet(list.begin(), list.end());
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
    result.ok = ReadTextLines(path, result.items, &result.error,
                              static_cast<long long>(MaxHistoryFileBytes));
    return result;
}

std::vector<std::string> MergeHistory(const std::vector<std::string>& base,
                                      const std::vector<std::string>& mine,
                                      const std::vector<std::string>& disk) {
    // Sets of views into the lists: a list of a hundred thousand entries
    // merges in a moment instead of comparing every entry with every other.
    const ItemSet inBase = SetOf(base);
    const ItemSet onDisk = SetOf(disk);
    ItemSet taken;
    std::vector<std::string> merged;
    for (const std::string& item : mine) {
        const bool removedElsewhere = inBase.count(item) && !onDisk.count(item);
        if (!removedElsewhere && taken.insert(item).second)
            merged.push_back(item);
    }
    for (const std::string& item : disk)
        if (!inBase.count(item) && taken.insert(item).second)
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
