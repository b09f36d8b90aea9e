#pragma once

#include "Json.h"

#include "evaluation/LayerParameters.h"

// Inside a layer's object of `verify --json`:
//   "stats": {"n": n, "n10": S, "nkor": S, "id": S, "is": S}
// with S = {"mean", "min", "max", "std", "cv", "k"} (null where not defined;
// "k" the characteristic value, cv a fraction), and
//   "parameters": {"phi": {"mean", "k", "valid"},
//                  "eoed": {"value", "valid", "loaded"}}
// in degrees and MPa ("value" without, "loaded" with the added stress);
// null where there is none.
void WriteLayerParameters(JsonWriter& json, const LayerParameters& layer);
