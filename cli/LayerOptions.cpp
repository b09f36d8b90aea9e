#include "LayerOptions.h"

#include "base/Numbers.h"

#include <charconv>

const char* const LayerOptionsHelp =
    "  --unit-weight G     unit weight of the ground for the effective stress at a\n"
    "                      layer's mid-depth, kN/m3 (5 to 30, default 18)\n"
    "  --added-stress S    stress a structure adds for the second oedometer modulus,\n"
    "                      kPa (0 to 5000, default 100)\n";

LayerOptionArguments TakeLayerOptions(Arguments& args) {
    LayerOptionArguments given;
    given.UnitWeight = args.Option("--unit-weight");
    given.AddedStress = args.Option("--added-stress");
    return given;
}

namespace {

std::string Figure(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

bool Take(const std::string& command, const std::string& option,
          const std::optional<std::string>& text, double min, double max, double& field) {
    if (!text)
        return true;
    const std::optional<double> value = ParseNumber(*text);
    if (!value || !(*value >= min && *value <= max)) {
        UsageError(command, option + " expects a number from " + Figure(min) + " to " +
                                Figure(max) + ", not '" + *text + "'");
        return false;
    }
    field = *value;
    return true;
}

} // namespace

int ResolveLayerOptions(const std::string& command, const LayerOptionArguments& given,
                        LayerParameterOptions& options) {
    if (!Take(command, "--unit-weight", given.UnitWeight, MinUnitWeightKNm3, MaxUnitWeightKNm3,
              options.UnitWeightKNm3) ||
        !Take(command, "--added-stress", given.AddedStress, 0, MaxAddedStressKPa,
              options.AddedStressKPa))
        return ExitUsage;
    return ExitOk;
}
