#include "EquipmentOptions.h"

#include "base/Numbers.h"
#include "files/EquipmentStore.h"

const char* const EquipmentOptionsHelp =
    "  --equipment FILE     rig figures per probe type from a store as the window\n"
    "                       keeps it (UstawieniaSprzetu.ini beside its settings file)\n"
    "  --anvil-kg M         anvil with guide rod in kg, for every probe type\n"
    "  --rod-kg-per-m M     rod mass in kg per metre, for every probe type\n"
    "  --rod-above-m L      rod length above ground in m, for every probe type\n"
    "                       (default: EN ISO 22476-2 table 1, 1 m above ground)\n";

EquipmentOptions TakeEquipmentOptions(Arguments& args) {
    EquipmentOptions o;
    o.Store = args.Option("--equipment");
    o.AnvilKg = args.Option("--anvil-kg");
    o.RodKgPerM = args.Option("--rod-kg-per-m");
    o.RodAboveM = args.Option("--rod-above-m");
    return o;
}

int ResolveEquipment(const std::string& command, const EquipmentOptions& options,
                     ProbeEquipmentSet& equipment) {
    struct Figure {
        const char* option;
        const std::optional<std::string>& text;
        double RigFigures::*field;
        double max;
        const char* unit;
    };
    const Figure figures[] = {
        {"--anvil-kg", options.AnvilKg, &RigFigures::AnvilMassKg, MaxAnvilMassKg, "kg"},
        {"--rod-kg-per-m", options.RodKgPerM, &RigFigures::RodMassKgPerM, MaxRodMassKgPerM, "kg/m"},
        {"--rod-above-m", options.RodAboveM, &RigFigures::RodAboveGroundM, MaxRodAboveGroundM, "m"},
    };
    // Every option checked before any file is read.
    double values[std::size(figures)] = {};
    for (size_t i = 0; i < std::size(figures); ++i) {
        const Figure& f = figures[i];
        if (!f.text)
            continue;
        const std::optional<double> value = ParseNumber(*f.text);
        if (!value || *value < 0 || *value > f.max)
            return UsageError(command, std::string(f.option) + " expects 0 to " +
                                           FormatFixedPoint(f.max, 0, 0) + " " + f.unit +
                                           ", not '" + *f.text + "'");
        values[i] = *value;
    }
    if (options.Store) {
        const EquipmentStoreResult loaded = LoadEquipmentStore(*options.Store, equipment);
        if (!loaded.found) {
            FileError(*options.Store, "cannot read: No such file or directory");
            return ExitFile;
        }
        if (!loaded.ok) {
            FileError(*options.Store, EquipmentStoreMessage(loaded));
            return ExitFile;
        }
    }
    for (ProbeKind kind : EquippedProbes) {
        RigFigures rig = equipment.Figures(kind);
        for (size_t i = 0; i < std::size(figures); ++i)
            if (figures[i].text)
                rig.*(figures[i].field) = values[i];
        equipment.SetFigures(kind, rig);
    }
    return ExitOk;
}
