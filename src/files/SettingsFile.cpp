#include "files/SettingsFile.h"

#include "base/FileIo.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace {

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
    } else if (!data.FileName.empty() && FileExists(data.FileName)) {
        result.error = data.Error().empty() ? NotASettingsFile : data.Error();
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
    SettingsMerge(ProgramSettings& mine, ProgramSettings& base, ProgramSettings& disk)
        : mine_(mine), base_(base), disk_(disk) {}

    // A setting of its own.
    template <class T> void Field(const char* name, T ProgramSettings::*field) {
        Merge(name, mine_.*field, base_.*field, disk_.*field);
    }
    // A setting inside one of the defaults (DefaultUserCorr ...).
    template <class S, class T>
    void Field(const char* name, S ProgramSettings::*part, T S::*field) {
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

    ProgramSettings& mine_;
    ProgramSettings& base_;
    ProgramSettings& disk_;
    std::vector<std::string> conflicts_;
};

// Every field of the settings body but the data directory, which is not a
// setting (it is derived anew at every start).
void MergeSettings(SettingsMerge& m) {
    m.Field("ShowLayerEditorWarning", &ProgramSettings::ShowLayerEditorWarning);
    m.Field("FooterByClient", &ProgramSettings::FooterByClient);
    m.Field("DefaultNorm", &ProgramSettings::DefaultNorm);
    m.Field("DefaultCorrectMode", &ProgramSettings::DefaultCorrectMode);
    m.Field("DefaultStrict", &ProgramSettings::DefaultStrict);
    m.Field("DefaultParA", &ProgramSettings::DefaultParA);
    m.Field("DefaultParB", &ProgramSettings::DefaultParB);
    m.Field("UseUniform", &ProgramSettings::DefaultUserCorr, &T050Param::UseUniform);
    m.Field("Uniform", &ProgramSettings::DefaultUserCorr, &T050Param::Uniform);
    m.Field("K0_10", &ProgramSettings::DefaultUserCorr, &T050Param::K0_10);
    m.Field("K10_20", &ProgramSettings::DefaultUserCorr, &T050Param::K10_20);
    m.Field("K20_30", &ProgramSettings::DefaultUserCorr, &T050Param::K20_30);
    m.Field("K30_40", &ProgramSettings::DefaultUserCorr, &T050Param::K30_40);
    m.Field("K40_50", &ProgramSettings::DefaultUserCorr, &T050Param::K40_50);
    m.Field("Description", &ProgramSettings::DefaultUserCorr, &T050Param::Description);
    m.Field("SkinName", &ProgramSettings::SkinName);
    m.Field("WaterCorr.Apply", &ProgramSettings::DefaultWaterCorr, &WaterCorrection::Apply);
    m.Field("WaterCorr.X", &ProgramSettings::DefaultWaterCorr, &WaterCorrection::X);
    m.Field("WaterCorr.Y", &ProgramSettings::DefaultWaterCorr, &WaterCorrection::Y);
    m.Field("WaterCorr.Z", &ProgramSettings::DefaultWaterCorr, &WaterCorrection::Z);
    m.Field("ServerPort", &ProgramSettings::ServerPort);
    m.Field("StartServerOnLaunch", &ProgramSettings::StartServerOnLaunch);
    m.Field("GoToTableOnReceive", &ProgramSettings::GoToTableOnReceive);
    m.Field("PreviewOnReceive", &ProgramSettings::PreviewOnReceive);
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
    SettingsMerge merge(engine.Settings, before.Settings, disk.Settings);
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
    ProgramSettings& settings = engine.Settings;
    io.String(dataDir);
    io.Bools({&settings.ShowLayerEditorWarning, &settings.FooterByClient});
    if (version >= 5) {
        io.WidenedCode(settings.DefaultNorm);
        io.Code(settings.DefaultCorrectMode);
        io.Bool(settings.DefaultStrict);
        io.Doubles({&settings.DefaultParA, &settings.DefaultParB});
        T050Param& user = settings.DefaultUserCorr;
        io.Bool(user.UseUniform);
        io.Double(user.Uniform);
        io.Doubles({&user.K0_10, &user.K10_20, &user.K20_30, &user.K30_40, &user.K40_50});
        io.String(user.Description);
        if (io.Reading()) {
            engine.Protocol->Sheet.Strict = settings.DefaultStrict;
            CopyEvaluationDefaults(settings, engine.Protocol->Sheet);
        }
    }
    if (version >= 6)
        io.String(settings.SkinName);
    if (version >= 7) {
        WaterCorrection& water = settings.DefaultWaterCorr;
        io.Bool(water.Apply);
        io.Doubles({&water.X, &water.Y, &water.Z});
        if (io.Reading())
            engine.Protocol->Sheet.WaterCorr = water;
    }
    if (version >= 204) {
        io.Int32(settings.ServerPort);
        io.Bools({&settings.StartServerOnLaunch, &settings.GoToTableOnReceive,
                  &settings.PreviewOnReceive});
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
