#pragma once

#include "Json.h"

#include "model/LayerParameterOptions.h"

#include <cstdint>

class TEngine;
class TGeoProfile;
class TProtocol;
class ProbeEquipmentSet;

// Every stored field of a test, keyed by the model's field names.
void WriteTestDump(JsonWriter& json, const TEngine& engine, uint32_t fileVersion);
// The profile block: water levels, end and layers.
void WriteProfileDump(JsonWriter& json, const TGeoProfile& profile, std::string_view key = {});
// The results of a verification run, with the dynamic point resistance of
// each reading ("rd", "qd" in MPa; left out where a reading has none) by the
// equipment given, and each layer's statistics and parameters (LayerJson.h)
// by the layer options given.
void WriteVerification(JsonWriter& json, const TProtocol& test, bool complete,
                       const ProbeEquipmentSet& equipment,
                       const LayerParameterOptions& layerOptions = {});
