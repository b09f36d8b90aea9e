#include "files/LayerParametersStore.h"

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "files/TextLines.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view SwitchName = "PrintLayerParameters";

// The numbers of the store with their names and accepted ranges.
struct NumberField {
    std::string_view name;
    double LayerParameterOptions::*field;
    double min, max;
};
constexpr std::array<NumberField, 2> NumberFields = {{
    {"UnitWeightKNm3", &LayerParameterOptions::UnitWeightKNm3, MinUnitWeightKNm3,
     MaxUnitWeightKNm3},
    {"AddedStressKPa", &LayerParameterOptions::AddedStressKPa, 0.0, MaxAddedStressKPa},
}};

std::string PointNumber(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

LayerParametersStoreResult Refused(size_t index, const std::string& line, const std::string& why) {
    LayerParametersStoreResult r;
    r.found = true;
    r.error = "line " + std::to_string(index + 1) + ": '" + line + "' " + why;
    return r;
}

} // namespace

std::string LayerParametersStorePath(const TEngine& engine) {
    return engine.SettingsDir + std::string(LayerParametersStoreFileName);
}

LayerParametersStoreResult DecodeLayerParametersStore(std::string_view text,
                                                      LayerParameterOptions& options) {
    if (StartsWith(text, Utf8Bom))
        text.remove_prefix(Utf8Bom.size());
    LayerParameterOptions read = options;
    bool headerSeen = false;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#')
            continue;
        if (!headerSeen) {
            if (line != LayerParametersStoreHeader)
                return Refused(i, line,
                               "is not the header '" + std::string(LayerParametersStoreHeader) +
                                   "' of a layer parameters store");
            headerSeen = true;
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return Refused(i, line, "is not Name = value");
        const std::string name = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        if (name == SwitchName) {
            if (value != "0" && value != "1")
                return Refused(i, line, "expects 0 or 1");
            read.PrintLayerParameters = value == "1";
            continue;
        }
        const NumberField* field = nullptr;
        for (const NumberField& f : NumberFields)
            if (f.name == name)
                field = &f;
        if (!field)
            return Refused(i, line,
                           "names no option (PrintLayerParameters, UnitWeightKNm3, "
                           "AddedStressKPa)");
        const std::optional<double> number = ParseNumber(value);
        if (!number)
            return Refused(i, line, "holds no number");
        if (!(*number >= field->min && *number <= field->max))
            return Refused(i, line,
                           "is out of range (" + PointNumber(field->min) + "-" +
                               PointNumber(field->max) + ")");
        read.*(field->field) = *number;
    }
    if (!headerSeen) {
        LayerParametersStoreResult r;
        r.found = true;
        r.error = "not a layer parameters store (empty)";
        return r;
    }
    options = read;
    LayerParametersStoreResult result;
    result.ok = true;
    result.found = true;
    return result;
}

std::string EncodeLayerParametersStore(const LayerParameterOptions& options) {
    std::string text(LayerParametersStoreHeader);
    text += "\n# The report page of layer parameters (0 off, 1 on), the unit weight of the\n"
            "# ground [kN/m3] and the stress a structure adds [kPa] (EN 1997-2, G.3).\n";
    text += std::string(SwitchName) + " = " + (options.PrintLayerParameters ? "1" : "0") + "\n";
    for (const NumberField& f : NumberFields)
        text += std::string(f.name) + " = " + PointNumber(options.*(f.field)) + "\n";
    return text;
}

LayerParametersStoreResult LoadLayerParametersStore(const std::string& path,
                                                    LayerParameterOptions& options) {
    LayerParametersStoreResult result;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing) && !missing) {
        result.ok = true;
        return result;
    }
    std::string bytes;
    const Result read = ReadWholeFile(path, bytes);
    if (!read.ok) {
        result.found = true;
        result.error = "cannot read: " + read.error;
        return result;
    }
    return DecodeLayerParametersStore(bytes, options);
}

Result SaveLayerParametersStore(const std::string& path, const LayerParameterOptions& options) {
    return WriteFileAtomically(path, EncodeLayerParametersStore(options));
}
