/*
 * Writes a test as JSON in two ways. WriteTestDump writes the stored fields of the protocol and
 * the engine settings under their member names, and WriteProfileDump writes the layer profile in
 * the same way. WriteVerification writes what is derived from the test, reading by reading and
 * layer by layer. Each public writer opens one object and closes it again, so the caller can put
 * it in an array or under a key. The helpers in the anonymous namespace write into an object that
 * the caller has already opened.
 */
#include "TestJson.h"

#include "LayerJson.h"

#include "evaluation/DynamicResistance.h"
#include "model/Engine.h"

namespace {

// An absent calibration date is written as null, so the key is there either way.
void WriteOptionalDate(JsonWriter& json, std::string_view key, const std::optional<DateTime>& d) {
    if (d)
        json.Number(key, *d);
    else
        json.Null(key);
}

// Writes keys into the object that is already open, not into an object of its own. Enumerations
// become their integer values. The user correction and the water correction are nested objects
// under UserCorr and WaterCorr.
void WriteSheet(JsonWriter& json, const TSheetOptions& s) {
    json.Value("PrintHeader", s.PrintHeader)
        .Value("HeaderOnEveryPage", s.HeaderOnEveryPage)
        .Value("SmallerHeaderOnNextPages", s.SmallerHeaderOnNextPages)
        .Value("PrintResultsChart", s.PrintResultsChart)
        .Value("SeparateReadingsTable", s.SeparateReadingsTable)
        .Value("PrintRemarks", s.PrintRemarks)
        .Value("PrintProfile", s.PrintProfile)
        .Value("ColumnChart", s.ColumnChart)
        .Value("StepChart", s.StepChart)
        .Value("PrintDensityState", s.PrintDensityState)
        .Value("PrintIdChart", s.PrintIdChart)
        .Value("PrintIsIndex", s.PrintIsIndex)
        .Value("PrintLogo", s.PrintLogo)
        .Value("Strict", s.Strict)
        .Value("CorrectMode", int(s.CorrectMode))
        .Value("Norm", int(s.Norm))
        .Number("ParA", s.ParA)
        .Number("ParB", s.ParB);
    const T050Param& u = s.UserCorr;
    json.BeginObject("UserCorr")
        .Number("K0_10", u.K0_10)
        .Number("K10_20", u.K10_20)
        .Number("K20_30", u.K20_30)
        .Number("K30_40", u.K30_40)
        .Number("K40_50", u.K40_50)
        .Number("Uniform", u.Uniform)
        .Value("UseUniform", u.UseUniform)
        .Value("Description", u.Description)
        .EndObject();
    json.BeginObject("WaterCorr")
        .Number("X", s.WaterCorr.X)
        .Number("Y", s.WaterCorr.Y)
        .Number("Z", s.WaterCorr.Z)
        .Value("Apply", s.WaterCorr.Apply)
        .EndObject();
    json.Value("VaneKind", int(s.VaneKind))
        .Value("SheetSpare", int(s.SheetSpare))
        .Value("SupportsDP", s.SupportsDP)
        .Value("SupportsFVT", s.SupportsFVT)
        .Value("SupportsSLVT", s.SupportsSLVT)
        .Value("SupportFlag4", s.SupportFlag4)
        .Value("SupportFlag5", s.SupportFlag5)
        .Value("SupportFlag6", s.SupportFlag6)
        .Value("SupportFlag7", s.SupportFlag7);
}

// Unlike WriteSheet, opens its own object under the given key and closes it.
void WriteVane(JsonWriter& json, std::string_view key, const VaneParams& v) {
    json.BeginObject(key)
        .Value("VaneType", int(v.VaneType))
        .Number("D", v.D)
        .Number("H", v.H)
        .EndObject();
}

} // namespace

// Items keeps the order of profile.Items. The two closes at the end end the array and then the
// object opened under key.
void WriteProfileDump(JsonWriter& json, const TGeoProfile& profile, std::string_view key) {
    json.BeginObject(key)
        .Number("Water1", profile.Water1)
        .Number("Water2", profile.Water2)
        .Number("End", profile.End);
    json.BeginArray("Items");
    for (const TGeoProfileItem& layer : profile.Items) {
        json.BeginObject()
            .Number("Start", layer.Start)
            .Value("Gleba", layer.Gleba)
            .Value("Name", layer.Name)
            .Value("Color", int(layer.Color))
            .Value("SoilType", int(layer.SoilType))
            .Value("GradingKnown", layer.GradingKnown)
            .Value("WellGraded", layer.WellGraded)
            .Number("U", layer.U)
            .Number("CU", layer.CU)
            .Value("ForDP", layer.ForDP)
            .Value("ForVane", layer.ForVane)
            .Value("Category", int(layer.Category))
            .Number("WspKor", layer.WspKor)
            .EndObject();
    }
    json.EndArray().EndObject();
}

// The version is the one the caller passes, not one read from the protocol. The sheet's keys sit
// flat in the test's object, next to the header fields. The last two keys come from
// engine.Settings, not from the protocol. The EndObject at the end closes the object opened here.
void WriteTestDump(JsonWriter& json, const TEngine& engine, uint32_t fileVersion) {
    const TProtocol& p = *engine.Protocol;
    json.BeginObject()
        .Value("version", fileVersion)
        .Value("Locality", p.Locality)
        .Value("HeaderDate", p.HeaderDate)
        .Value("Remarks", p.Remarks)
        .Value("Contractor", p.Contractor)
        .Value("Client", p.Client)
        .Value("OrderNumber", p.OrderNumber)
        .Value("ProjectNumber", p.ProjectNumber)
        .Value("TestSite", p.TestSite)
        .Value("TestNumber", p.TestNumber)
        .Value("SiteDescription", p.SiteDescription)
        .Number("GpsB", p.GpsB)
        .Number("GpsL", p.GpsL)
        .Number("GpsH", p.GpsH)
        .Number("TestDate", p.TestDate)
        .Value("ProbeDeviceNumber", p.ProbeDeviceNumber)
        .Value("ProbeType", int(p.ProbeType))
        .Value("TestedBy", p.TestedBy)
        .Value("PreparedBy", p.PreparedBy);
    WriteSheet(json, p.Sheet);
    WriteProfileDump(json, p.Profile, "Profile");
    // Only the stored values of each reading; the derived ones are written by WriteVerification.
    json.BeginArray("Measures");
    for (const TMeasure& m : p.Measures) {
        json.BeginObject()
            .Number("Depth", m.Depth)
            .Value("N", m.N)
            .Number("Torque", m.Torque)
            .Number("MMax", m.MMax)
            .Number("MRMax", m.MRMax)
            .Number("Speed", m.Speed)
            .Number("TimeToShear", m.TimeToShear)
            .EndObject();
    }
    json.EndArray();
    WriteVane(json, "VaneFVT", p.VaneFVT);
    WriteVane(json, "VaneSLVT", p.VaneSLVT);
    WriteOptionalDate(json, "WrenchCalibrationFVT", p.WrenchCalibrationFVT);
    json.Value("WrenchNumberFVT", p.WrenchNumberFVT)
        .Value("WrenchRangeFVT", p.WrenchRangeFVT)
        .Value("WrenchAccuracyFVT", p.WrenchAccuracyFVT)
        .Value("WrenchAxisFVT", p.WrenchAxisFVT)
        .Number("WrenchCoefFVT", p.WrenchCoefFVT);
    WriteOptionalDate(json, "WrenchCalibrationSLVT", p.WrenchCalibrationSLVT);
    json.Value("WrenchNumberSLVT", p.WrenchNumberSLVT)
        .Value("WrenchRangeSLVT", p.WrenchRangeSLVT)
        .Value("WrenchAccuracySLVT", p.WrenchAccuracySLVT)
        .Value("WrenchAxisSLVT", p.WrenchAxisSLVT)
        .Number("WrenchCoefSLVT", p.WrenchCoefSLVT)
        .Value("FirstPageNumber", p.FirstPageNumber)
        .Value("LastPageNumber", p.LastPageNumber)
        .Value("ShowLayerEditorWarning", engine.Settings.ShowLayerEditorWarning)
        .Value("FooterByClient", engine.Settings.FooterByClient)
        .EndObject();
}

// complete is passed in as it is, not derived here. For each reading, "rd" and "qd" are written
// together, and only when ReadingResistance gives a value for RdMPa. A reading without it has
// neither key.
void WriteVerification(JsonWriter& json, const TProtocol& p, bool complete,
                       const ProbeEquipmentSet& equipment,
                       const LayerParameterOptions& layerOptions) {
    json.BeginObject()
        .Value("complete", complete)
        .Value("errors", p.Errors)
        .Number("maxDepth", p.MaxDepth)
        .Value("portrait", p.Sheet.Portrait)
        .Value("probeType", int(p.ProbeType))
        .Value("norm", int(p.Sheet.Norm));
    json.BeginArray("readings");
    for (const TMeasure& m : p.Measures) {
        json.BeginObject()
            .Number("depth", m.Depth)
            .Value("n", m.N)
            .Value("nkor", m.NKor)
            .Value("included", m.Included)
            .Number("id", m.ID)
            .Number("is", m.IS)
            .Value("state", m.State)
            .Number("mu", m.Mu)
            .Number("tauPeak", m.TauPeak)
            .Number("tauRes", m.TauRes)
            .Number("ir", m.IR)
            .Number("ilAvg", m.ILAvg)
            .Number("ilRes", m.ILRes)
            .Number("ilPeak", m.ILPeak);
        const DynamicResistance r = ReadingResistance(p, m, equipment);
        if (HasValue(r.RdMPa))
            json.Number("rd", r.RdMPa).Number("qd", r.QdMPa);
        json.EndObject();
    }
    json.EndArray();
    json.BeginArray("layers");
    // parameters is read by layer index, so it must hold at least one entry for each layer of
    // p.Profile.
    const std::vector<LayerParameters> parameters = EvaluateLayerParameters(p, layerOptions);
    for (int i = 0; i < p.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *p.Profile.Layer(i);
        json.BeginObject()
            .Number("start", layer.Start)
            .Number("size", layer.Size)
            .Value("name", layer.Name)
            .Value("soilType", int(layer.SoilType))
            .Number("idAvg", layer.IDAvg)
            .Number("isAvg", layer.ISAvg);
        // The layer's parameters are written into the layer's object, next to its own keys.
        WriteLayerParameters(json, parameters[i]);
        json.EndObject();
    }
    json.EndArray().EndObject();
}
