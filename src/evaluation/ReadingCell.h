#pragma once

#include "model/Protocol.h"

#include <string_view>

// Editing the readings cell by cell, as the readings grid does: row r of the
// grid stands for the depth r x ReadingStep (0.1 m, 0.2 m for DPSH-B).

// Rows of the readings grid: row r stands for the depth r x ReadingStep.
inline constexpr int ReadingRows = 300;

// However deep a damaged file claims a reading lies, the grid grows no
// further than this (1 km at 0.1 m, 2 km for DPSH-B).
inline constexpr int MaxReadingRows = 10000;

// Columns of the readings grid that hold a stored field of a reading.
enum ReadingColumn : int {
    ColumnBlows = 1,       // N
    ColumnTorque = 2,      // Torque, Nm
    ColumnMMax = 4,        // MMax, Nm
    ColumnMRMax = 5,       // MRMax, Nm
    ColumnSpeed = 6,       // Speed, rev/min
    ColumnTimeToShear = 7, // TimeToShear, min
};

// The rows the readings grid has for this test: the ReadingRows of the
// depth grid (30 m, 60 m for DPSH-B), or as many more as it takes to reach
// the deepest reading, so that a test loaded from a file or a CSV table that
// goes deeper hides none of its readings. At most MaxReadingRows.
int ReadingRowCount(const TProtocol& test);

// Writes one cell of the readings grid as the user typed it (decimal comma or
// point). Creates the reading of the row when it is missing, corrects its
// blow count, reruns the verification after a vane torque, and removes the
// reading again when it is left holding no measured value at all (no blow
// count, torque, vane torques, speed or time to shear).
// Rows outside 1..ReadingRowCount(test) are ignored. Text the column cannot
// hold (see CheckBlowCount; for the other columns, text that is not a
// number) is refused: the reading stays as it was and the result is false.
bool SetReadingCell(TProtocol& test, int row, int column, std::string_view text);

// Above this many blows per 10 cm a count is possible but unusual: dynamic
// probing is normally stopped well before (EN ISO 22476-2, 5.4 and 7.2 stop
// a test at 50 blows per 10 cm in all but very dense ground), so a larger
// count is more often a slip of the finger than a reading.
inline constexpr int UnusualBlowsPer10cm = 50;

// What a typed blow count is: a whole number of at least 0 (surrounding
// spaces allowed), at most MaxBlowsPerIncrement, the limit a table import
// holds to as well.
enum class BlowCountCheck {
    Empty,     // no text: the cell is cleared
    Accepted,  // a usual count
    Unusual,   // accepted, above UnusualBlowsPer10cm per 10 cm
    NotWhole,  // not a whole number of at least 0 ("1.5", "2,7", "-3", "x")
    AboveLimit // more than MaxBlowsPerIncrement
};
// The verdict on text typed into the blow-count cell of a test (whose depth
// step decides what is unusual); value receives the count when accepted.
BlowCountCheck CheckBlowCount(const TProtocol& test, std::string_view text, int* value = nullptr);
// The count above which a blow count of this test is unusual: the 10 cm
// limit scaled to the test's depth step (N20 of DPSH-B: 100).
int UnusualBlowCount(const TProtocol& test);
