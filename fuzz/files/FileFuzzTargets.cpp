#include "FileFuzzTargets.h"

#include "base/Cp1250.h"
#include "base/FileIo.h"
#include "files/EquipmentStore.h"
#include "files/HistoryList.h"
#include "files/LayerParametersStore.h"
#include "files/ProfileFile.h"
#include "files/SettingsFile.h"
#include "files/TableExchange.h"
#include "files/TestFile.h"
#include "files/TextLines.h"
#include "model/Depth.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A private folder for the history list the fuzzer writes, made once under
// $TMPDIR (or /tmp) and removed at exit: never the user's data directory.
// Run the fuzzer with TMPDIR on a memory file system (/dev/shm): each save
// flushes the file to disk.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quistra-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr);
        dir_ = pattern + "/";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
};

bool Holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// The reader alone, without the evaluation that LoadTest runs afterwards:
// the fuzzer is after the format, and the evaluation has its own tests.
static bool ReadTestBody(TEngine& engine, std::string_view bytes) {
    TAppData data;
    LoadImage(data, bytes);
    FieldIo io(data);
    if (!data.BeginRead(TestFileIdentifier) || !io.TransferVersion())
        return false;
    TransferTestBody(io, engine);
    return true;
}

bool FuzzTestFile(std::string_view bytes) {
    TEngine engine;
    if (!ReadTestBody(engine, bytes))
        return false;
    const std::string saved = EncodeTest(engine);
    TEngine again;
    Require(ReadTestBody(again, saved));
    Require(EncodeTest(again) == saved);
    return true;
}

bool FuzzProfileFile(std::string_view bytes) {
    TGeoProfile profile;
    if (!DecodeProfile(profile, bytes))
        return false;
    const std::string saved = EncodeProfile(profile);
    TGeoProfile again;
    Require(DecodeProfile(again, saved));
    Require(EncodeProfile(again) == saved);
    return true;
}

bool FuzzSettingsFile(std::string_view bytes) {
    TEngine engine;
    if (!DecodeSettings(engine, bytes))
        return false;
    const std::string saved = EncodeSettings(engine);
    TEngine again;
    Require(DecodeSettings(again, saved));
    Require(EncodeSettings(again) == saved);
    return true;
}

bool FuzzTableImport(std::string_view bytes) {
    TProtocol test;
    test.AddReading(7.7, 77, NoValue);
    // The bytes as a file gives them (a byte-order mark, UTF-16), then as
    // pasted cells.
    TableImportResult result = ImportClipboard(test, TableFileText(bytes));
    if (!result.ok) {
        Require(test.Measures.Count() == 1 && test.Measures.Get(0)->N == 77);
        // What the message quotes never carries a control byte.
        for (char c : TableImportMessage(result))
            Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        return false;
    }
    // Only what a table may hold: depths 0-200 m, counts -1 (none) to 1000.
    for (const TMeasure& m : test.Measures)
        Require(DepthInRange(m.Depth) && m.N >= -1 && m.N <= MaxBlowsPerIncrement);
    Require(FirstImpossibleDepth(test) == 0);
    ReadingsTableText(test, ';');
    return true;
}

bool FuzzEquipmentStore(std::string_view bytes) {
    ProbeEquipmentSet rig;
    rig.SetFigures(ProbeKind::DPM, {7.5, 4.5, 0.25});
    const ProbeEquipmentSet before = rig;
    if (!DecodeEquipmentStore(bytes, rig).ok) {
        Require(rig == before);
        return false;
    }
    for (ProbeKind kind : EquippedProbes)
        Require(FirstBadFigure(rig.Figures(kind)) == RigFigure::None);
    const std::string saved = EncodeEquipmentStore(rig);
    ProbeEquipmentSet again;
    Require(DecodeEquipmentStore(saved, again).ok);
    Require(again == rig);
    Require(EncodeEquipmentStore(again) == saved);
    // Saved where nobody else changed anything, a store is saved as it is;
    // and a change of one side only never conflicts.
    const EquipmentMergeResult alone = MergeEquipment(before, rig, before);
    Require(alone.ok && alone.merged == rig);
    const EquipmentMergeResult other = MergeEquipment(before, before, rig);
    Require(other.ok && other.merged == rig);
    return true;
}

bool FuzzLayerParametersStore(std::string_view bytes) {
    LayerParameterOptions options{true, 21.5, 40};
    const LayerParameterOptions before = options;
    if (!DecodeLayerParametersStore(bytes, options).ok) {
        Require(options == before);
        return false;
    }
    Require(options.UnitWeightKNm3 >= MinUnitWeightKNm3 &&
            options.UnitWeightKNm3 <= MaxUnitWeightKNm3);
    Require(options.AddedStressKPa >= 0 && options.AddedStressKPa <= MaxAddedStressKPa);
    const std::string saved = EncodeLayerParametersStore(options);
    LayerParameterOptions again;
    Require(DecodeLayerParametersStore(saved, again).ok);
    Require(again == options);
    Require(EncodeLayerParametersStore(again) == saved);
    return true;
}

bool FuzzHistoryList(std::string_view bytes) {
    static const ScratchFolder folder;
    TEngine engine;
    engine.DataDir = folder.Dir();
    const std::string list = "Badal";
    Require(WriteFileAtomically(HistoryFilePath(engine, list), bytes, FileSync::Later).ok);
    const HistoryLoadResult loaded = LoadHistoryList(engine, list);
    // Only a file over the read limit is refused, and none of the fuzzer's is.
    Require(loaded.ok && loaded.found);
    for (const std::string& item : loaded.items) {
        Require(item.find_first_of("\r\n") == std::string::npos);
        // Every byte of the file has a character, and writes back as itself.
        bool lossy = false;
        Utf8ToCp1250(item, &lossy);
        Require(!lossy);
    }
    // This run adds an entry; saving merges it with the file as it is now,
    // and nothing the file held is lost.
    std::vector<std::string> mine = loaded.items;
    mine.insert(mine.begin(), "Żurawski");
    const FileOperationResult saved = SaveHistoryMerged(engine, list, loaded.items, mine);
    Require(saved.ok && !saved.lossyText);
    const HistoryLoadResult back = LoadHistoryList(engine, list);
    Require(back.ok && back.found);
    Require(back.items == MergeHistory(loaded.items, mine, loaded.items));
    for (const std::string& item : loaded.items)
        Require(Holds(back.items, item));
    return true;
}
