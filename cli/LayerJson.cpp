#include "LayerJson.h"

namespace {

void WriteSample(JsonWriter& json, std::string_view key, const SampleStatistics& s) {
    json.BeginObject(key)
        .Number("mean", s.Mean)
        .Number("min", s.Min)
        .Number("max", s.Max)
        .Number("std", s.StdDev)
        .Number("cv", s.Cv)
        .Number("k", s.Characteristic)
        .EndObject();
}

} // namespace

void WriteLayerParameters(JsonWriter& json, const LayerParameters& layer) {
    json.BeginObject("stats").Value("n", layer.Stats.Count);
    WriteSample(json, "n10", layer.Stats.Blows);
    WriteSample(json, "nkor", layer.Stats.Corrected);
    WriteSample(json, "id", layer.Stats.DensityIdx);
    WriteSample(json, "is", layer.Stats.Compaction);
    json.EndObject();

    json.BeginObject("parameters");
    json.BeginObject("phi")
        .Number("mean", layer.Phi.Mean)
        .Number("k", layer.Phi.Characteristic)
        .Value("valid", layer.Phi.Valid)
        .EndObject();
    json.BeginObject("eoed")
        .Number("value", layer.Oedometer.ValueMPa)
        .Value("valid", layer.Oedometer.Valid)
        .Number("loaded", layer.Oedometer.LoadedMPa)
        .EndObject();
    json.EndObject();
}
