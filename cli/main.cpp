// quistra: the command-line front door to the same engine as the window
// program. Loads, verifies, dumps and converts tests, renders their reports
// to PDF or PNG, and receives or sends field sheets, with no display.

#include "Batch.h"
#include "Cli.h"
#include "EquipmentOptions.h"
#include "LayerOptions.h"
#include "base/Text.h"
#include "base/Version.h"

#include <cstdio>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <exception>
#include <map>
#include <new>
#include <string>

namespace {

// Qt's PDF engine takes two 16 MiB buffers for every page it compresses and
// frees them at once. glibc serves a block that large with its own mapping
// and returns it to the system when freed, so every page of a batch faulted
// its buffers in afresh (some 200 page faults a report). Blocks up to 32 MiB
// (glibc's largest setting) come from the heap instead, and freed heap is
// kept up to 64 MiB, so the next page reuses the memory.
void KeepLargeBlocksForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

const std::string kVersion = std::string("Ardelven Quistra ") + ProgramVersion;

struct Command {
    int (*run)(Arguments&);
    const char* summary;
    std::string help;
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"verify",
         {RunVerify, "evaluate a test and list its conformity errors",
          "usage: quistra verify FILE.sdn [--json] [--strict|--simplified] [--norm 0-3]\n"
          "                      [--lang PL|EN] [equipment options] [layer options]\n"
          "\n"
          "Loads the test, runs the verification and prints the conformity errors and\n"
          "the readings with their results. Exit code 0 when the evaluation is complete,\n"
          "1 when it is not.\n"
          "  --json         one JSON object on standard output (absent values as null;\n"
          "                 a reading without r_d and q_d has no \"rd\" and \"qd\"); each\n"
          "                 layer with \"stats\" (n; n10, nkor, id, is with mean, min, max,\n"
          "                 std, cv, k) and \"parameters\" (phi' by EN 1997-2 G.2 in\n"
          "                 degrees, E_oed by G.3 in MPa, each with \"valid\")\n"
          "  --strict       verify every condition of the standard\n"
          "  --simplified   evaluate without enforcing the conditions\n"
          "  --norm N       standard: 0 PN-B-04452, 1 road-and-bridge instruction (IBPG),\n"
          "                 2 PN-EN ISO 22476-2 / PN-EN 1997-2, 3 user formula\n"
          "  --lang L       language of the errors and the density states, PL or EN\n"
          "                 (default: the system's language, as the window detects it)\n"
          "The dynamic point resistance r_d, q_d (MPa, EN ISO 22476-2) of each reading\n"
          "takes the rig figures of the equipment options:\n" +
              std::string(EquipmentOptionsHelp) + "The layer parameters take:\n" +
              LayerOptionsHelp}},
        {"report",
         {RunReport, "write the report of one or more tests as PDF or PNG",
          "usage: quistra report FILE.sdn... -o OUT [--lang PL|EN] [--layers]\n"
          "       quistra report FILE.sdn... --png DIR [--zoom Z] [--lang PL|EN] [--layers]\n"
          "\n"
          "Verifies each test and writes its report, the pages the preview shows:\n"
          "  -o OUT       a vector PDF at physical A4 scale; OUT is a file for one input,\n"
          "               a directory for several (one PDF per input, named after it)\n"
          "  --png DIR    one PNG per page instead, named FILE-N.png\n"
          "  --zoom Z     pixels per millimetre of the PNG pages (default 4)\n"
          "  --lang L     report language PL or EN (default: the system's language, as\n"
          "               the window detects it)\n"
          "  --layers     add the page \"Parametry warstw\" after the card: statistics,\n"
          "               phi' and E_oed of every layer (EN 1997-2, Annex G)\n"
          "A batch goes on after a bad file and ends with exit code 3.\n" +
              std::string(LayerOptionsHelp) + BatchOptionsHelp}},
        {"dump",
         {RunDump, "print every stored field of a test or profile file as JSON",
          "usage: quistra dump FILE.sdn\n"
          "       quistra dump --profile FILE.pg\n"
          "\n"
          "Prints every field the file stores, keyed by the model's field names, plus\n"
          "\"version\": the version the file was written with. Absent numbers are null,\n"
          "dates are day numbers since 1899-12-30.\n"}},
        {"import-csv",
         {RunImportCsv, "make a test file from a CSV table of readings",
          "usage: quistra import-csv IN.csv -o OUT.sdn [--probe 1-5]\n"
          "\n"
          "Reads a two-column table (depth;blows, decimal comma, Windows-1250; UTF-8\n"
          "after a byte-order mark and UTF-16 are read too) into a new test and saves\n"
          "it. A count of -1 is a reading without a count; lower ones are refused.\n"
          "OUT is a file: the binary test is not written to standard output.\n"
          "  --probe N   probe type: 1 DPL (default), 2 DPM, 3 DPH, 4 DPSH-A, 5 DPSH-B\n"}},
        {"export-csv",
         {RunExportCsv, "write the readings of a test as a CSV table",
          "usage: quistra export-csv FILE.sdn -o OUT.csv\n"
          "\n"
          "OUT - writes to standard output. A test holding a depth that is no number\n"
          "or lies outside 0-200 m is refused (exit code 3), as the import refuses it.\n"}},
        {"export-ags",
         {RunExportAgs, "write several tests as one AGS4 data file",
          "usage: quistra export-ags FILE.sdn... -o SITE.ags [--lang PL|EN] [--status TEXT]\n"
          "                          [--date yyyy-mm-dd]\n"
          "\n"
          "Loads and verifies the tests and writes them as one AGS4 file (edition 4.1.1\n"
          "of the AGS standard dictionary): the project, one location per test keyed by\n"
          "its test number, the probing with every increment, the layers, the vane tests\n"
          "and the water levels. ASCII only: Polish letters lose their diacritics.\n"
          "The tests must share one project number and have distinct test numbers;\n"
          "otherwise nothing is written and the exit code is 3, as for a file that\n"
          "cannot be read or written. A test without a project number joins the\n"
          "others' project, with a warning; a test number longer than 100 characters\n"
          "is cut, with a warning. A file that a required field would leave empty is\n"
          "not written.\n"
          "  -o FILE      the AGS4 file to write; - writes to standard output\n"
          "  --lang L     language of the soil descriptions and messages, PL or EN\n"
          "               (default: the system's language, as the window detects it)\n"
          "  --status S   status of the data (TRAN_STAT, default \"Final\")\n"
          "  --date D     date of the file (TRAN_DATE, default today), 1900-01-01 to\n"
          "               9999-12-31\n" +
              std::string(BatchOptionsHelp) +
          "The rig's rod mass (DPRG_RMSS) follows the equipment options:\n" +
              std::string(EquipmentOptionsHelp)}},
        {"results",
         {RunResults, "write a table of every reading and its results for a spreadsheet",
          "usage: quistra results FILE.sdn... -o OUT.csv [--sep C] [--point|--comma]\n"
          "                       [--no-bom]\n"
          "                       [--lang PL|EN] [--layers] [equipment options]\n"
          "                       [layer options]\n"
          "\n"
          "Verifies each test and writes one table of all their readings, one row each:\n"
          "test number (the file's name when the test has none), depth, N, Nkor, I_D,\n"
          "I_S, density state, layer symbol, the dynamic point resistance r_d and q_d\n"
          "(EN ISO 22476-2, MPa), tau_min, tau_max (MPa), I_R and I_L. The default in\n"
          "Polish is what a Polish spreadsheet opens directly: ';' between fields, the\n"
          "decimal comma, UTF-8 with a byte-order mark, CR LF; English takes the\n"
          "decimal point. Fields holding the separator or\n"
          "a quote are quoted; a text field a spreadsheet would run as a formula (one\n"
          "that begins with =, +, -, @, a tab or CR) begins with an apostrophe. A test\n"
          "number longer than 100 characters is cut, with a warning. A file that\n"
          "cannot be read, or a test holding a depth that is no number or lies outside\n"
          "0-200 m, is named on standard error and no table is written at all (exit\n"
          "code 3); OUT - writes to standard output.\n"
          "  --sep C      field separator: one ASCII character that is no digit, letter,\n"
          "               quote or line end, or 'tab' (default ';')\n"
          "  --point      decimal point (the default in English)\n"
          "  --comma      decimal comma (the default in Polish)\n"
          "  --no-bom     no byte-order mark\n"
          "  --lang L     language of the header, the density states and the decimal\n"
          "               separator, PL or EN (default: the system's language, as the\n"
          "               window detects it)\n"
          "  --layers     one row per layer instead: n; mean, min, max, s, v, k of N and\n"
          "               Nkor; I_D and I_S; phi' and E_oed by EN 1997-2 Annex G with\n"
          "               their validity and remarks\n" +
              std::string(BatchOptionsHelp) + EquipmentOptionsHelp + LayerOptionsHelp}},
        {"site",
         {RunSite, "several tests as a site: table, plan, comparison chart, cross-sections",
          "usage: quistra site TESTS... -o SITE.pdf [--section DP-1,DP-3,DP-2]... [--crs CRS]\n"
          "                    [--png DIR] [--paper A4|A3] [--portrait] [--by-elevation]\n"
          "                    [--title TEXT] [--save SITE.aqs] [--lang PL|EN]\n"
          "       quistra site TESTS... --table [--json] [--crs CRS]\n"
          "\n"
          "TESTS are test files, folders of them or a site file (*.aqs), whose options\n"
          "the command line's own override. Loads and verifies the tests; a file that\n"
          "cannot be read is named and the others are shown (exit code 3).\n"
          "  -o FILE          the site's pages as a vector PDF: the table of the tests, the\n"
          "                   plan of their positions, the comparison chart, a page per section\n"
          "  --png DIR        the same pages as PNG, site-N.png\n"
          "  --section LIST   a cross-section along the tests named, in that order (repeatable)\n"
          "  --crs CRS        the plan's grid: EPSG:2180 (PL-1992, default), PL-2000 (the zone\n"
          "                   EPSG:2176-2179 from the longitude) or any EPSG code of a grid in metres\n"
          "  --by-elevation   the comparison chart against elevation instead of depth\n"
          "  --lang L         language of the pages, PL or EN (default: the system's\n"
          "                   language, as the window detects it)\n"
          "  --save FILE      keep the site (tests, sections, options) as a site file\n"
          "  --table          the table of the tests with their grid coordinates; --json as a\n"
          "                   list of objects (number, file, lat, lon, crs, easting, northing\n"
          "                   in metres, null where a test has no position, ...)\n"}},
        {"receive",
         {RunReceive, "receive sheets from the field application and save them",
          "usage: quistra receive --out-dir DIR [--port N] [--bind ADDRESS] [--once]\n"
          "\n"
          "Listens for sheets sent by the field application (default port 8080, all\n"
          "interfaces) and saves each valid sheet as a new test file\n"
          "DIR/<test number or \"sheet\">_<yyyymmdd-hhmmss>.sdn, never overwriting a file.\n"
          "Runs until interrupted, or until one sheet was saved with --once.\n"}},
        {"send",
         {RunSend, "send a test to a receiver as a field sheet",
          "usage: quistra send FILE.sdn --host HOST [--port N]\n"
          "\n"
          "Sends the test's readings and header fields as a sheet, waits for the receiver\n"
          "and reports the bytes sent.\n"}},
    };
    return commands;
}

void PrintToolHelp() {
    std::printf("usage: quistra COMMAND [ARGS]   (quistra COMMAND --help for details)\n\n");
    std::printf("%s command-line tool.\n\nCommands:\n", kVersion.c_str());
    for (const auto& [name, command] : Commands())
        std::printf("  %-11s %s\n", name.c_str(), command.summary);
    std::printf("\nOptions:\n  --help      this text\n  --version   print the version\n");
    std::printf("\nExit codes: 0 ok, 1 evaluation incomplete (verify), 2 usage error,\n"
                "3 a file could not be read or written.\n");
}

} // namespace

int main(int argc, char** argv) {
    KeepLargeBlocksForReuse();
    if (argc < 2) {
        PrintToolHelp();
        return ExitUsage;
    }
    std::string first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        PrintToolHelp();
        return ExitOk;
    }
    if (first == "--version") {
        std::printf("%s\n", kVersion.c_str());
        return ExitOk;
    }
    auto it = Commands().find(first);
    if (it == Commands().end()) {
        std::fprintf(stderr, "quistra: unknown command '%s' (see 'quistra --help')\n",
                     MessageText(first).c_str());
        return ExitUsage;
    }
    std::vector<std::string> rest(argv + 2, argv + argc);
    Arguments args(rest);
    if (args.Flag("--help") || args.Flag("-h")) {
        std::fputs(it->second.help.c_str(), stdout);
        return ExitOk;
    }
    // No command ends on an uncaught exception (an abort, exit code 134 and a
    // core dump): running out of memory on a huge input is a file that could
    // not be processed, said in one line.
    try {
        return it->second.run(args);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "quistra %s: out of memory\n", first.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quistra %s: %s\n", first.c_str(), MessageText(e.what()).c_str());
    }
    return ExitFile;
}
