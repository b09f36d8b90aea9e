#pragma once

#include <QString>

class TEngine;

// The layer parameters' options (report page switch, unit weight, added
// stress) in their store beside the settings file, for the rooms that show
// or change them.

// Reads the store into the engine; the message for the user when a store
// exists but cannot be taken (the defaults stay, the file is left alone),
// empty otherwise.
QString LoadLayerParameterOptions(TEngine& engine);
// Writes the engine's options to the store; the message when it could not,
// empty when it could.
QString SaveLayerParameterOptions(const TEngine& engine);
