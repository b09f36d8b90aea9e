#pragma once

#include "base/FileIo.h"
#include "base/Progress.h"
#include "files/FileOperationResult.h"
#include "files/TestFile.h"
#include "model/Protocol.h"

#include <string>
#include <string_view>
#include <vector>

// Exchange of the readings table (depth; blow count) with spreadsheets: CSV
// files and clipboard text. Depths carry the decimal comma; a line is
// "0,10;5". Only depth and N travel.

// The message the window shows (through Translate) when a pasted table does
// not parse; a failed CSV import gets it too, with the line number.
inline constexpr std::string_view TableFormatMessage =
    "Nieprawidłowy format - muszą być dwie kolumny (głębokość ; odczyt)";

// What is wrong with the line a table import stopped at.
enum class TableRowProblem {
    DepthNotANumber,
    DepthOutOfRange, // below 0 or deeper than MaxProbingDepthM
    TooManyBlows,    // more than MaxBlowsPerIncrement
    NegativeBlows,   // below -1, the mark of a reading without a count
};

// The most readings a table import takes when the caller names no limit: as
// many as a test file holding nothing else keeps within MaxFileBytes. A
// caller with a test at hand passes ReadingsThatFit, which counts the rest.
inline constexpr int64_t TableReadingLimit = MaxFileBytes / TestFileReadingBytes;

// error holds the system's reason when the file could not be read.
struct TableImportResult : Result {
    int badLine = 0; // 1-based line (blank lines counted) that was refused; 0 if none
    TableRowProblem problem = TableRowProblem::DepthNotANumber;
    std::string badText; // the refused text of that line (the depth or the count)
    // When the table holds more readings than the limit: how many it holds
    // (0 otherwise) and the limit. Nothing was imported.
    int64_t readingsOverLimit = 0;
    int64_t readingLimit = 0;
    // The progress function asked to stop while the lines were read: nothing
    // was imported.
    bool cancelled = false;
};

// Replaces the readings by the lines, in their order, as they stand (not
// rounded to the depth grid, not sorted, duplicates kept). Blank lines are
// skipped; a missing or unparsable count gives 0, and -1 (what the export
// writes for a reading without a count) stays "no count". Every line is parsed
// before anything changes: when a depth does not parse or lies outside
// 0…200 m, or a count is above 1000 or below -1 (a whole number too large for
// any count included), the readings stay as they were and badLine tells which
// line it was. A table without a single reading changes nothing either (ok
// false, badLine 0, no error), nor one of more than readingLimit readings,
// whose test could no longer be saved and read back (readingsOverLimit).
// Depths take the decimal comma; with pointDepths a depth written with one
// decimal point and no comma ("0.1") is taken too, where the point cannot be
// anything else. progress hears the lines read out of all lines; when it
// asks to stop, the readings stay as they were (cancelled). Once every line
// is read the readings are replaced at once, beyond its reach.
TableImportResult ImportTable(TProtocol& test, const std::vector<std::string>& lines,
                              int64_t readingLimit = TableReadingLimit, bool pointDepths = false,
                              const ProgressFn& progress = {});

// One line for the user about a failed import: "line 7: depth 'abc' is not
// a number", "line 7: depth '-5,0' is outside 0-200 m", "line 7: blow count
// '5000' is above 1000", "line 7: blow count '-7' is below 0", "1300000
// readings: a test file holds at most 1290555 (64 MiB)", "cancelled: the
// readings are unchanged", or "cannot read: <system reason>". The refused text is quoted fit for a terminal
// (control bytes as \xNN) and cut.
std::string TableImportMessage(const TableImportResult& result);

// The text of a table file as UTF-8: Windows-1250 as the program writes it;
// UTF-8 after a byte-order mark (as spreadsheets and the results table write
// it); UTF-16 in either byte order, after its byte-order mark or recognised by
// the zero bytes every ASCII character has in it.
std::string TableFileText(std::string_view bytes);

// A CSV file (see TableFileText); after success the corrected counts are
// recomputed. progress as for ImportTable.
TableImportResult ImportCsv(TProtocol& test, const std::string& path,
                            int64_t readingLimit = TableReadingLimit,
                            const ProgressFn& progress = {});

// Text copied from a spreadsheet (tab-separated cells, UTF-8 as the clipboard
// gives it). Empty text changes nothing and returns false with badLine 0.
// With the cells split by tabs a depth's decimal point is unambiguous (an
// English spreadsheet copies "0.1"), so it is taken as well as the comma.
TableImportResult ImportClipboard(TProtocol& test, const std::string& text,
                                  int64_t readingLimit = TableReadingLimit,
                                  const ProgressFn& progress = {});

// The readings sorted by depth (stably; the test keeps its order), one line
// each: the depth with two decimals and the comma, the separator, N (-1 when
// the row has no count), CR LF.
std::string ReadingsTableText(const TProtocol& test, char separator);

// The readings a table must not carry on: the 1-based place (in the test's
// order) of the first reading whose depth is no number or lies outside
// 0…200 m, the rule an import refuses such a depth by; 0 when every depth is
// possible. A damaged test file or an old receiver may have stored one.
int FirstImpossibleDepth(const TProtocol& test);
// "reading 7: depth 1e+308 m is outside 0-200 m" for that reading.
std::string ImpossibleDepthMessage(const TProtocol& test, int reading);

// ReadingsTableText with ";" into a Windows-1250 file, replaced atomically.
// A test with an impossible depth (FirstImpossibleDepth) is refused, and
// nothing is written: 1e308 would be a 309-digit cell, NaN a nonsense one.
FileOperationResult ExportCsv(const TProtocol& test, const std::string& path);
