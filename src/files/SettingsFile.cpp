#include "files/SettingsFile.h"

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

} // namespace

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
