#pragma once

#include "Cli.h"

#include "model/ProbeEquipment.h"

#include <optional>
#include <string>

// The equipment options of the commands that give the dynamic point
// resistance r_d, q_d:
//   --equipment FILE     a store of rig figures as the window keeps it
//   --anvil-kg M         anvil with guide rod, for every probe type
//   --rod-kg-per-m M     rods, for every probe type
//   --rod-above-m L      rod length above ground, for every probe type
// Without them, the standard's figures (EN ISO 22476-2, table 1).
struct EquipmentOptions {
    std::optional<std::string> Store;
    std::optional<std::string> AnvilKg;
    std::optional<std::string> RodKgPerM;
    std::optional<std::string> RodAboveM;
};

// The lines the commands' help shows for the options.
extern const char* const EquipmentOptionsHelp;

// Takes the options out of the arguments.
EquipmentOptions TakeEquipmentOptions(Arguments& args);

// The figures the options give: the standard's, then those of the store,
// then the single figures. ExitOk, or the exit code after the message was
// printed (a usage error for a bad figure, a file error for a store that
// cannot be read or is damaged).
int ResolveEquipment(const std::string& command, const EquipmentOptions& options,
                     ProbeEquipmentSet& equipment);
