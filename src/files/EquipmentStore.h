#pragma once

#include "base/Result.h"
#include "model/Engine.h"
#include "model/ProbeEquipment.h"

#include <string>
#include <string_view>
#include <vector>

// The store of the rig figures each probe type uses for the dynamic point
// resistance (anvil with guide rod, rod mass per metre, rod length above
// ground). It is a small text file of its own beside the settings file, so
// that the settings file keeps the format that version 2.42 reads and writes:
//
//   ArdelvenQuistra.ProbeEquipment 1
//   # comments and blank lines are skipped
//   [DPL]
//   AnvilMassKg = 6
//   RodMassKgPerM = 3
//   RodAboveGroundM = 1
//   [DPM]
//   ...
//
// Numbers are written with a decimal point (a comma is read too, for a store
// edited by hand). A probe type or a figure the store leaves out keeps the
// standard's value. The store is all or nothing: one line that cannot be
// taken, and none of it is.

inline constexpr std::string_view EquipmentStoreFileName = "UstawieniaSprzetu.ini";
inline constexpr std::string_view EquipmentStoreHeader = "ArdelvenQuistra.ProbeEquipment 1";

// Beside the settings file: SettingsDir followed by the file name.
std::string EquipmentStorePath(const TEngine& engine);

// What is wrong with the line a store was refused at.
enum class EquipmentStoreProblem {
    NotAStore,    // the first line is not the header
    Syntax,       // neither "[PROBE]", "Name = value", a comment nor blank
    UnknownProbe, // a section that names no probe type
    UnknownField, // a name that is none of the three figures, or before any section
    Duplicate,    // a figure given twice for one probe type
    NotANumber,
    OutOfRange, // negative or above the figure's maximum
};

// ok with found false: there is no store, the standard's figures hold.
// error holds the system's reason when the file exists but cannot be read.
struct EquipmentStoreResult : Result {
    bool found = false;
    int badLine = 0; // 1-based line that was refused; 0 if none
    EquipmentStoreProblem problem = EquipmentStoreProblem::Syntax;
    std::string badText; // the refused line, trimmed
};

// Reads the store's text into set. On any refused line set stays as it was.
EquipmentStoreResult DecodeEquipmentStore(std::string_view text, ProbeEquipmentSet& set);
// Every probe type with all three figures.
std::string EncodeEquipmentStore(const ProbeEquipmentSet& set);

// Loads the store at path into set: a missing file is no failure and leaves
// set as it was, as does a damaged one (which is reported, and left on disk).
EquipmentStoreResult LoadEquipmentStore(const std::string& path, ProbeEquipmentSet& set);
// Writes the store, replacing the file atomically.
Result SaveEquipmentStore(const std::string& path, const ProbeEquipmentSet& set);

// Two windows (or a window and an editor) may hold the store at once. A save
// therefore puts what the user changed onto what is on disk now rather than
// writing the whole set it started from: base is the set the saver started
// from (as loaded or last saved), mine what it wants now. A figure changed in
// mine is taken; any other keeps the value on disk. A figure changed both
// here and on disk, to different values, is a conflict: nothing is written
// and error names the figures with their value on disk ("DPL AnvilMassKg
// (now 7)").
struct EquipmentMergeResult : Result {
    ProbeEquipmentSet merged; // what was (or would have been) written
    std::vector<std::string> conflicts;
};
EquipmentMergeResult MergeEquipment(const ProbeEquipmentSet& base, const ProbeEquipmentSet& mine,
                                    const ProbeEquipmentSet& disk);
// MergeEquipment against the store at path, then SaveEquipmentStore. A missing
// or damaged store counts as unchanged since base.
EquipmentMergeResult SaveEquipmentStoreMerged(const std::string& path,
                                              const ProbeEquipmentSet& base,
                                              const ProbeEquipmentSet& mine);

// One line for the user about a refused store: "line 4: 'Anvil = 6' is not a
// figure of the store", "cannot read: <system reason>".
std::string EquipmentStoreMessage(const EquipmentStoreResult& result);
