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
// Rows outside 1..ReadingRowCount(test) are ignored.
void SetReadingCell(TProtocol& test, int row, int column, std::string_view text);
