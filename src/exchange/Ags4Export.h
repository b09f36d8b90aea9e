#pragma once

#include "base/DateTime.h"
#include "base/Result.h"
#include "i18n/TextLanguage.h"
#include "model/ProbeEquipment.h"
#include "model/Protocol.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// Export of tests as one AGS4 data file (the data transfer format of the
// AGS, edition 4.1.1 of its standard dictionary), the format borehole-log and
// ground-model programs read.
//
// One file holds one project (PROJ) and one location (LOCA) per test, keyed
// by the test number. Per test: the dynamic probing (DPRG) with one row per
// increment (DPRB), the layers of the profile (GEOL), the vane tests (IVAN)
// and the water levels (WSTG).
//
// Refused, with a message naming the test, rather than written invalid or
// with invented identifiers:
// - a test without a test number (LOCA_ID is the key of every group);
// - two tests with the same number: the file could not tell them apart, and
//   renaming one would break the link to its printed card. Numbers are
//   compared as they are written, in ASCII and regardless of case, so
//   "SD-Ł1" and "sd-l1" collide too;
// - tests of different projects (a file has one PROJ row), and tests with no
//   project number at all (PROJ_ID is required). A test without a project
//   number among tests with one joins their project, with a warning;
// - a file that would leave a required field empty (a producer given only in
//   characters that ASCII cannot hold falls back to the default text first).

// A test number is the identifier of its location (LOCA_ID), repeated in
// every row below it; one longer than this many characters is cut (with a
// warning).
inline constexpr size_t MaxAgs4IdChars = 100;

// One test to export.
struct Ags4Source {
    // Read only: the export verifies a copy of it, as before a report, so
    // the results written are those of the test's current data while the
    // test itself stays as it was lent.
    const TProtocol* Test = nullptr;
    // What the messages call the test (its file name); may be empty.
    std::string Name;
    // The rig's figures for DPRG; none for a test whose probe type is not
    // set. StandardEquipment(probe type) when the user gave no others.
    std::optional<ProbeEquipment> Equipment;
};

struct Ags4Options {
    DateTime Produced = 0;        // TRAN_DATE (required): a date from 1900 on, else refused
    std::string Status = "Final"; // TRAN_STAT
    // The language of the soil descriptions and the few words the file
    // carries beside the data ("n/a"), and of the messages.
    TextLanguage Language = TextLanguage::Polish();
};

struct Ags4Export : Result {
    std::string Text; // the file, ASCII with CR LF line ends
    // Said to the user but not fatal: characters without an ASCII stand-in,
    // layers too thin for centimetre depths.
    std::vector<std::string> Warnings;
    int Locations = 0;  // LOCA rows
    int Increments = 0; // DPRB rows
    int VaneTests = 0;  // IVAN rows
};

// The AGS4 file of the tests, in the order given. Fails (Text empty) for the
// cases listed above; never for missing optional data, which stays empty.
Ags4Export ExportAgs4(std::span<const Ags4Source> tests, const Ags4Options& options);

// The source of one test with the standard equipment of its probe type.
Ags4Source StandardAgs4Source(const TProtocol& test, std::string name);
