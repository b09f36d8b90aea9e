#include "files/EquipmentStore.h"

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "files/TextLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

namespace {

// The three figures of a probe type, by their names in the store.
struct FigureField {
    std::string_view name;
    double RigFigures::*field;
    double max;
};
constexpr std::array<FigureField, 3> FigureFields = {{
    {"AnvilMassKg", &RigFigures::AnvilMassKg, MaxAnvilMassKg},
    {"RodMassKgPerM", &RigFigures::RodMassKgPerM, MaxRodMassKgPerM},
    {"RodAboveGroundM", &RigFigures::RodAboveGroundM, MaxRodAboveGroundM},
}};

std::optional<ProbeKind> ProbeNamed(std::string_view name) {
    for (ProbeKind kind : EquippedProbes)
        if (ProbeShortName(kind) == name)
            return kind;
    return std::nullopt;
}

const FigureField* FigureNamed(std::string_view name) {
    for (const FigureField& f : FigureFields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// The shortest text that reads back as the same double, with a point.
std::string PointNumber(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

EquipmentStoreResult Refused(int line, EquipmentStoreProblem problem, std::string text) {
    EquipmentStoreResult r;
    r.found = true;
    r.badLine = line;
    r.problem = problem;
    r.badText = std::move(text);
    return r;
}

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

} // namespace

std::string EquipmentStorePath(const TEngine& engine) {
    return engine.SettingsDir + std::string(EquipmentStoreFileName);
}

EquipmentStoreResult DecodeEquipmentStore(std::string_view text, ProbeEquipmentSet& set) {
    if (StartsWith(text, Utf8Bom))
        text.remove_prefix(Utf8Bom.size());
    ProbeEquipmentSet read;
    bool headerSeen = false;
    std::optional<ProbeKind> section;
    RigFigures figures;
    // Per probe type, over every section that names it: a second [DPL]
    // section must not give the anvil again unnoticed.
    std::array<std::array<bool, FigureFields.size()>, EquippedProbes.size()> givenPer{};
    auto probeIndex = [](ProbeKind kind) {
        return size_t(std::find(EquippedProbes.begin(), EquippedProbes.end(), kind) -
                      EquippedProbes.begin());
    };
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == '#')
            continue;
        if (!headerSeen) {
            if (line != EquipmentStoreHeader)
                return Refused(number, EquipmentStoreProblem::NotAStore, line);
            headerSeen = true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']')
                return Refused(number, EquipmentStoreProblem::Syntax, line);
            section = ProbeNamed(Trim(line.substr(1, line.size() - 2)));
            if (!section)
                return Refused(number, EquipmentStoreProblem::UnknownProbe, line);
            figures = read.Figures(*section);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return Refused(number, EquipmentStoreProblem::Syntax, line);
        const FigureField* field = FigureNamed(Trim(line.substr(0, equals)));
        if (!field || !section)
            return Refused(number, EquipmentStoreProblem::UnknownField, line);
        const size_t index = size_t(field - FigureFields.data());
        auto& given = givenPer[probeIndex(*section)];
        if (given[index])
            return Refused(number, EquipmentStoreProblem::Duplicate, line);
        const std::optional<double> value = ParseNumber(line.substr(equals + 1));
        if (!value)
            return Refused(number, EquipmentStoreProblem::NotANumber, line);
        if (*value < 0 || *value > field->max)
            return Refused(number, EquipmentStoreProblem::OutOfRange, line);
        given[index] = true;
        figures.*(field->field) = *value;
        read.SetFigures(*section, figures);
    }
    if (!headerSeen)
        return Refused(lines.empty() ? 1 : int(lines.size()), EquipmentStoreProblem::NotAStore, {});
    set = read;
    EquipmentStoreResult result;
    result.ok = true;
    result.found = true;
    return result;
}

std::string EncodeEquipmentStore(const ProbeEquipmentSet& set) {
    std::string text(EquipmentStoreHeader);
    text += "\n# Rig figures for the dynamic point resistance r_d, q_d (EN ISO 22476-2):\n"
            "# anvil with guide rod [kg], rods [kg/m], rod length above ground [m].\n";
    for (ProbeKind kind : EquippedProbes) {
        const RigFigures figures = set.Figures(kind);
        text += "[" + std::string(ProbeShortName(kind)) + "]\n";
        for (const FigureField& f : FigureFields)
            text += std::string(f.name) + " = " + PointNumber(figures.*(f.field)) + "\n";
    }
    return text;
}

EquipmentStoreResult LoadEquipmentStore(const std::string& path, ProbeEquipmentSet& set) {
    EquipmentStoreResult result;
    // Anything at the path (a directory too) is a store that cannot be read.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing) && !missing) {
        result.ok = true;
        return result;
    }
    std::string bytes;
    const Result read = ReadWholeFile(path, bytes);
    if (!read.ok) {
        result.found = true;
        result.error = read.error;
        return result;
    }
    return DecodeEquipmentStore(bytes, set);
}

Result SaveEquipmentStore(const std::string& path, const ProbeEquipmentSet& set) {
    return WriteFileAtomically(path, EncodeEquipmentStore(set));
}

EquipmentMergeResult MergeEquipment(const ProbeEquipmentSet& base, const ProbeEquipmentSet& mine,
                                    const ProbeEquipmentSet& disk) {
    EquipmentMergeResult result;
    result.merged = disk;
    for (ProbeKind kind : EquippedProbes) {
        const RigFigures b = base.Figures(kind);
        const RigFigures m = mine.Figures(kind);
        const RigFigures d = disk.Figures(kind);
        RigFigures merged = d;
        for (const FigureField& f : FigureFields) {
            if (m.*(f.field) == b.*(f.field))
                continue; // not changed here: what is on disk now stands
            if (d.*(f.field) != b.*(f.field) && d.*(f.field) != m.*(f.field))
                result.conflicts.push_back(std::string(ProbeShortName(kind)) + " " +
                                           std::string(f.name) + " (now " +
                                           PointNumber(d.*(f.field)) + ")");
            merged.*(f.field) = m.*(f.field);
        }
        result.merged.SetFigures(kind, merged);
    }
    result.ok = result.conflicts.empty();
    if (!result.ok) {
        std::string list;
        for (const std::string& c : result.conflicts)
            list += (list.empty() ? "" : ", ") + c;
        result.error = "changed meanwhile by another window or program: " + list;
    }
    return result;
}

EquipmentMergeResult SaveEquipmentStoreMerged(const std::string& path,
                                              const ProbeEquipmentSet& base,
                                              const ProbeEquipmentSet& mine) {
    // What is on disk now; a missing or damaged store holds nothing of
    // anyone's that could be lost, and saving replaces it with the figures
    // the user accepted.
    ProbeEquipmentSet disk = base;
    const EquipmentStoreResult loaded = LoadEquipmentStore(path, disk);
    if (!loaded.ok || !loaded.found)
        disk = base;
    EquipmentMergeResult result = MergeEquipment(base, mine, disk);
    if (!result.ok)
        return result;
    const Result written = SaveEquipmentStore(path, result.merged);
    result.ok = written.ok;
    result.error = written.error;
    return result;
}

std::string EquipmentStoreMessage(const EquipmentStoreResult& result) {
    if (result.badLine == 0)
        return result.error.empty() ? std::string() : "cannot read: " + MessageText(result.error);
    const std::string line = "line " + std::to_string(result.badLine) + ": ";
    const std::string quoted = "'" + MessageText(result.badText, 60) + "'";
    switch (result.problem) {
    case EquipmentStoreProblem::NotAStore:
        return line + "not a probe equipment store (the first line must be '" +
               std::string(EquipmentStoreHeader) + "')";
    case EquipmentStoreProblem::Syntax:
        return line + quoted + " is neither [PROBE] nor Name = value";
    case EquipmentStoreProblem::UnknownProbe:
        return line + quoted + " names no probe type (DPL, DPM, DPH, DPSH-A, DPSH-B)";
    case EquipmentStoreProblem::UnknownField:
        return line + quoted +
               " is not a figure of a probe type (AnvilMassKg, RodMassKgPerM, RodAboveGroundM "
               "after [PROBE])";
    case EquipmentStoreProblem::Duplicate:
        return line + quoted + " gives a figure a second time";
    case EquipmentStoreProblem::NotANumber:
        return line + quoted + " holds no number";
    case EquipmentStoreProblem::OutOfRange:
        return line + quoted + " is out of range (anvil 0-" + PointNumber(MaxAnvilMassKg) +
               " kg, rods 0-" + PointNumber(MaxRodMassKgPerM) + " kg/m, rod above ground 0-" +
               PointNumber(MaxRodAboveGroundM) + " m)";
    }
    return line + quoted;
}
