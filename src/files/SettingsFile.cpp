#include "files/SettingsFile.h"

#include "base/FileIo.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace {

void CopyEvaluationDefaultsIntoTest(const TEngine& engine, TSheetOptions& sheet) {
    sheet.Strict = engine.DefaultStrict;
    sheet.CorrectMode = engine.DefaultCorrectMode;
    // A plain value: the support flags are not derived again here.
    sheet.Norm = engine.DefaultNorm;
    sheet.ParA = engine.DefaultParA;
    sheet.ParB = engine.DefaultParB;
    sheet.UserCorr = engine.DefaultUserCorr;
}

// An unreadable or foreign file keeps the built-in defaults and counts as
// success; a newer version is refused, a cut one loaded as far as it goes.
FileOperationResult ReadSettings(TEngine& engine, TAppData& data) {
    FieldIo io(data);
    FileOperationResult result;
    result.ok = true;
    if (data.BeginRead(SettingsFileIdentifier)) {
        io.TransferVersion();
        result.version = data.Version;
        if (data.Version > CurrentFileVersion) {
            result.ok = false;
            result.error = VersionRefusal(data.Version);
        } else {
            TransferSettingsBody(io, engine);
            result.truncated = io.Truncated();
        }
    }
    data.Finish();
    return result;
}

void WriteSettings(TEngine& engine, TAppData& data) {
    FieldIo io(data);
    data.BeginWrite(SettingsFileIdentifier);
    io.TransferVersion();
    TransferSettingsBody(io, engine);
}

// Three-way merge of one setting at a time (see SaveSettingsMerged).
class SettingsMerge {
public:
    SettingsMerge(TEngine& mine, TEngine& base, TEngine& disk)
        : mine_(mine), base_(base), disk_(disk) {}

    // A setting of the engine itself.
    template <class T> void Field(const char* name, T TEngine::*field) {
        Merge(name, mine_.*field, base_.*field, disk_.*field);
    }
    // A setting inside one of the engine's defaults (DefaultUserCorr ...).
    template <class S, class T> void Field(const char* name, S TEngine::*part, T S::*field) {
        Merge(name, mine_.*part.*field, base_.*part.*field, disk_.*part.*field);
    }
    const std::vector<std::string>& Conflicts() const { return conflicts_; }

private:
    template <class T> void Merge(const char* name, T& mine, const T& base, const T& disk) {
        if (Same(mine, base)) {
            mine = disk; // untouched here: the file's value stands
            return;
        }
        if (!Same(disk, base) && !Same(disk, mine))
            conflicts_.push_back(name);
    }
    // Exact, and a NaN equals itself: what decides is whether the user
    // changed the value, not arithmetic.
    template <class T> static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return std::memcmp(&a, &b, sizeof(T)) == 0;
        else
            return a == b;
    }

    TEngine& mine_;
    TEngine& base_;
    TEngine& disk_;
    std::vector<std::string> conflicts_;
};

// Every field of the settings body but the data directory, which is not a
// setting (it is derived anew at every start).
void MergeSettings(SettingsMerge& m) {
    m.Field("ShowLayerEditorWarning", &TEngine::ShowLayerEditorWarning);
    m.Field("FooterByClient", &TEngine::FooterByClient);
    m.Field("DefaultNorm", &TEngine::DefaultNorm);
    m.Field("DefaultCorrectMode", &TEngine::DefaultCorrectMode);
    m.Field("DefaultStrict", &TEngine::DefaultStrict);
    m.Field("DefaultParA", &TEngine::DefaultParA);
    m.Field("DefaultParB", &TEngine::DefaultParB);
    m.Field("UseUniform", &TEngine::DefaultUserCorr, &T050Param::UseUniform);
    m.Field("Uniform", &TEngine::DefaultUserCorr, &T050Param::Uniform);
    m.Field("K0_10", &TEngine::DefaultUserCorr, &T050Param::K0_10);
    m.Field("K10_20", &TEngine::DefaultUserCorr, &T050Param::K10_20);
    m.Field("K20_30", &TEngine::DefaultUserCorr, &T050Param::K20_30);
    m.Field("K30_40", &TEngine::DefaultUserCorr, &T050Param::K30_40);
    m.Field("K40_50", &TEngine::DefaultUserCorr, &T050Param::K40_50);
    m.Field("Description", &TEngine::DefaultUserCorr, &T050Param::Description);
    m.Field("SkinName", &TEngine::SkinName);
    m.Field("WaterCorr.Apply", &TEngine::DefaultWaterCorr, &WaterCorrection::Apply);
    m.Field("WaterCorr.X", &TEngine::DefaultWaterCorr, &WaterCorrection::X);
    m.Field("WaterCorr.Y", &TEngine::DefaultWaterCorr, &WaterCorrection::Y);
    m.Field("WaterCorr.Z", &TEngine::DefaultWaterCorr, &WaterCorrection::Z);
    m.Field("ServerPort", &TEngine::ServerPort);
    m.Field("StartServerOnLaunch", &TEngine::StartServerOnLaunch);
    m.Field("GoToTableOnReceive", &TEngine::GoToTableOnReceive);
    m.Field("PreviewOnReceive", &TEngine::PreviewOnReceive);
}

} // namespace

FileOperationResult SaveSettingsMerged(TEngine& engine, std::string_view base) {
    std::string bytes;
    if (!ReadWholeFile(SettingsPath(engine), bytes).ok)
        return SaveSettings(engine); // nothing there (or nothing readable) to keep
    TEngine disk;
    TAppData data;
    LoadImage(data, bytes);
    const FileOperationResult onDisk = ReadSettings(disk, data);
    if (!onDisk.ok) {
        FileOperationResult refused;
        refused.error = onDisk.error + "; the file was left as it is";
        return refused;
    }
    if (onDisk.version == 0)
        return SaveSettings(engine); // not a settings file
    TEngine before;
    DecodeSettings(before, base);
    SettingsMerge merge(engine, before, disk);
    MergeSettings(merge);
    if (!merge.Conflicts().empty()) {
        FileOperationResult refused;
        std::string list;
        for (const std::string& name : merge.Conflicts())
            list += (list.empty() ? "" : ", ") + name;
        refused.error = "not saved: changed meanwhile by another window or program: " + list;
        return refused;
    }
    return SaveSettings(engine);
}

std::string SettingsPath(const TEngine& engine) {
    return engine.SettingsDir + std::string(SettingsFileName);
}

void TransferSettingsBody(FieldIo& io, TEngine& engine) {
    const uint32_t version = io.Version();
    // The data directory is derived from the executable's place at every
    // start; the stored one is only kept for older versions of the program.
    std::string dataDir = engine.DataDir;
    io.String(dataDir);
    io.Bools({&engine.ShowLayerEditorWarning, &engine.FooterByClient});
    if (version >= 5) {
        io.WidenedCode(engine.DefaultNorm);
        io.Code(engine.DefaultCorrectMode);
        io.Bool(engine.DefaultStrict);
        io.Doubles({&engine.DefaultParA, &engine.DefaultParB});
        T050Param& user = engine.DefaultUserCorr;
        io.Bool(user.UseUniform);
        io.Double(user.Uniform);
        io.Doubles({&user.K0_10, &user.K10_20, &user.K20_30, &user.K30_40, &user.K40_50});
        io.String(user.Description);
        if (io.Reading())
            CopyEvaluationDefaultsIntoTest(engine, engine.Protocol->Sheet);
    }
    if (version >= 6)
        io.String(engine.SkinName);
    if (version >= 7) {
        WaterCorrection& water = engine.DefaultWaterCorr;
        io.Bool(water.Apply);
        io.Doubles({&water.X, &water.Y, &water.Z});
        if (io.Reading())
            engine.Protocol->Sheet.WaterCorr = water;
    }
    if (version >= 204) {
        io.Int32(engine.ServerPort);
        io.Bools(
            {&engine.StartServerOnLaunch, &engine.GoToTableOnReceive, &engine.PreviewOnReceive});
    }
}

FileOperationResult LoadSettingsFile(TEngine& engine) {
    TAppData data(SettingsPath(engine));
    return ReadSettings(engine, data);
}

bool LoadSettings(TEngine& engine) {
    return LoadSettingsFile(engine).ok;
}

FileOperationResult SaveSettings(TEngine& engine) {
    TAppData data(SettingsPath(engine));
    WriteSettings(engine, data);
    return FinishWriting(data);
}

std::string EncodeSettings(TEngine& engine) {
    TAppData data;
    WriteSettings(engine, data);
    data.Finish();
    return ImageOf(data);
}

bool DecodeSettings(TEngine& engine, std::string_view image) {
    TAppData data;
    LoadImage(data, image);
    return ReadSettings(engine, data).ok;
}
