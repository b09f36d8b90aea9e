#pragma once

#include "Cli.h"

#include "model/LayerParameterOptions.h"

#include <optional>
#include <string>

// The options of the layer parameters (statistics, phi', E_oed):
//   --unit-weight G     unit weight of the ground, kN/m3 (default 18)
//   --added-stress S    stress a structure adds, kPa (default 100)
struct LayerOptionArguments {
    std::optional<std::string> UnitWeight;
    std::optional<std::string> AddedStress;
};

// The lines the commands' help shows for the options.
extern const char* const LayerOptionsHelp;

// Takes the options out of the arguments.
LayerOptionArguments TakeLayerOptions(Arguments& args);

// Sets the options' figures into options; ExitOk, or ExitUsage after the
// message for a figure that is no number or out of range.
int ResolveLayerOptions(const std::string& command, const LayerOptionArguments& given,
                        LayerParameterOptions& options);
