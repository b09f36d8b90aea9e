#include "files/TestFile.h"

#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"
#include "files/ProfileFile.h"

#include "base/FileIo.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

void TransferSheetBlock(FieldIo& io, TSheetOptions& sheet) {
    const uint32_t version = io.Version();
    // The vane-report flags and Portrait are not stored.
    io.Bools({&sheet.PrintHeader, &sheet.HeaderOnEveryPage, &sheet.SmallerHeaderOnNextPages,
              &sheet.PrintResultsChart, &sheet.SeparateReadingsTable, &sheet.PrintRemarks,
              &sheet.PrintProfile, &sheet.ColumnChart, &sheet.StepChart, &sheet.PrintDensityState,
              &sheet.PrintIdChart, &sheet.PrintIsIndex, &sheet.PrintLogo});
    io.Bool(sheet.Strict);
    if (version >= 4) {
        io.Code(sheet.CorrectMode);
    } else if (version >= 2) {
        // Versions 2 and 3 knew only "correct the top half-metre or not",
        // which is the road and bridge instruction's correction.
        uint8_t correct = sheet.CorrectMode != CorrectionMode::None ? 1 : 0;
        io.Byte(correct);
        if (io.Reading() && io.Ok())
            sheet.CorrectMode = correct != 0 ? CorrectionMode::Ibpg : CorrectionMode::None;
    } else if (io.Reading() && io.Ok()) {
        sheet.CorrectMode = CorrectionMode::Ibpg; // version 1 always corrected that way
    }
    io.Doubles({&sheet.ParA, &sheet.ParB});
    if (version >= 4) {
        T050Param& user = sheet.UserCorr;
        io.Bool(user.UseUniform);
        io.Double(user.Uniform);
        io.Doubles({&user.K0_10, &user.K10_20, &user.K20_30, &user.K30_40, &user.K40_50});
        io.String(user.Description);
    }
    if (version >= 7) {
        WaterCorrection& water = sheet.WaterCorr;
        io.Bool(water.Apply);
        io.Doubles({&water.X, &water.Y, &water.Z});
    }
    // A plain value: the support flags are stored beside it, not derived.
    io.WidenedCode(sheet.Norm);
    if (version >= 200) {
        io.WidenedCode(sheet.VaneKind);
        io.WidenedByte(sheet.SheetSpare);
        io.Bools({&sheet.SupportsDP, &sheet.SupportsFVT, &sheet.SupportsSLVT, &sheet.SupportFlag4,
                  &sheet.SupportFlag5, &sheet.SupportFlag6, &sheet.SupportFlag7});
    }
}

void TransferReading(FieldIo& io, TMeasure& reading) {
    io.Double(reading.Depth);
    io.Int32(reading.N);
    io.Double(reading.Torque);
    if (io.Version() >= 200)
        io.Doubles({&reading.MMax, &reading.MRMax, &reading.Speed, &reading.TimeToShear});
}

void TransferReadingsBlock(FieldIo& io, TProtocol& test) {
    if (io.Reading()) {
        if (!io.Ok())
            return;
        test.Measures.Clear();
    }
    // Every reading takes at least 20 bytes, so a lying count ends with the data.
    TransferList(
        io, test.Measures, [] { return std::make_unique<TMeasure>(0.0, 0, 0.0); }, TransferReading);
}

void TransferVane(FieldIo& io, VaneParams& vane) {
    io.Byte(vane.VaneType);
    io.Doubles({&vane.D, &vane.H});
}

void TransferWrench(FieldIo& io, const VaneEquipment& wrench) {
    io.Strings({&wrench.WrenchNumber, &wrench.WrenchRange, &wrench.WrenchAccuracy});
    io.Bool(wrench.WrenchAxis);
    io.Double(wrench.WrenchCoef);
    std::optional<DateTime>& calibration = wrench.WrenchCalibration;
    if (io.Writing()) {
        uint8_t present = calibration ? 1 : 0;
        io.Byte(present);
        if (calibration)
            io.Double(*calibration);
        return;
    }
    if (!io.Ok())
        return;
    calibration.reset();
    uint8_t present = 0;
    io.Byte(present);
    if (present == 0)
        return;
    DateTime date = 0;
    io.Double(date);
    if (io.Ok())
        calibration = date;
}

FileOperationResult ReadTest(TEngine& engine, TAppData& data, const std::string& path) {
    FileOperationResult result;
    FieldIo io(data);
    if (!data.BeginRead(TestFileIdentifier)) {
        result.error = RefusalReason(data, "test");
    } else if (!io.TransferVersion()) {
        result.error = VersionRefusal(data.Version);
    } else {
        result.version = data.Version;
        engine.FileName = path;
        TransferTestBody(io, engine);
        result.truncated = io.Truncated();
        // NKor of every reading, then every derived value and the error list.
        CorrectAllBlows(*engine.Protocol);
        Verify(*engine.Protocol);
        engine.Bound = true;
        engine.Modified = false;
        result.ok = true;
    }
    data.Finish();
    return result;
}

void WriteTest(TEngine& engine, TAppData& data) {
    FieldIo io(data);
    data.BeginWrite(TestFileIdentifier);
    io.TransferVersion();
    TransferTestBody(io, engine);
}

} // namespace

void TransferTestBody(FieldIo& io, TEngine& engine) {
    TProtocol& test = *engine.Protocol;
    const uint32_t version = io.Version();
    io.Strings({&test.Locality, &test.HeaderDate, &test.Remarks, &test.Contractor, &test.Client,
                &test.OrderNumber, &test.ProjectNumber, &test.TestSite, &test.TestNumber,
                &test.SiteDescription});
    io.Doubles({&test.GpsB, &test.GpsL, &test.GpsH, &test.TestDate});
    io.String(test.ProbeDeviceNumber);
    io.Code(test.ProbeType);
    io.Strings({&test.TestedBy, &test.PreparedBy});
    TransferSheetBlock(io, test.Sheet);
    TransferProfileBlock(io, test.Profile);
    TransferReadingsBlock(io, test);
    if (version >= 200) {
        TransferVane(io, test.VaneFVT);
        TransferVane(io, test.VaneSLVT);
        TransferWrench(io, test.Equipment(VaneTestKind::FVT));
        TransferWrench(io, test.Equipment(VaneTestKind::SLVT));
    }
    if (version >= 203)
        io.Strings({&test.FirstPageNumber, &test.LastPageNumber});
    io.Bools({&engine.Settings.ShowLayerEditorWarning, &engine.Settings.FooterByClient});
}

FileOperationResult SaveTest(TEngine& engine, const std::string& path) {
    engine.FileName = path;
    TAppData data(path);
    WriteTest(engine, data);
    // The container writes a temporary file beside the target and renames it
    // over the target, so a failed save leaves the previous file intact.
    FileOperationResult result = FinishWriting(data);
    if (result.ok) {
        engine.Bound = true;
        engine.Modified = false;
    }
    return result;
}

FileOperationResult LoadTest(TEngine& engine, const std::string& path) {
    engine.FileName.clear();
    TAppData data(path);
    return ReadTest(engine, data, path);
}

std::string EncodeTest(TEngine& engine) {
    TAppData data;
    WriteTest(engine, data);
    data.Finish();
    return ImageOf(data);
}

int64_t ReadingsThatFit(TEngine& engine) {
    const auto image = static_cast<int64_t>(EncodeTest(engine).size());
    const int64_t others = image - int64_t(engine.Protocol->Measures.Count()) * TestFileReadingBytes;
    return std::max<int64_t>(0, (MaxFileBytes - others) / TestFileReadingBytes);
}

FileOperationResult DecodeTest(TEngine& engine, std::string_view image) {
    TAppData data;
    LoadImage(data, image);
    return ReadTest(engine, data, std::string());
}
