#pragma once

#include "model/Protocol.h"

#include <string_view>

// Editing the readings cell by cell, as the readings grid does: row r of the
// grid stands for the depth r x ReadingStep (0.1 m, 0.2 m for DPSH-B).

// Rows of the readings grid: row r stands for the depth r x ReadingStep.
inline constexpr int ReadingRows = 300;

// Columns of the readings grid that hold a stored field of a reading.
enum ReadingColumn : int {
    ColumnBlows = 1,       // N
    ColumnTorque = 2,      // Torque, Nm
    ColumnMMax = 4,        // MMax, Nm
    ColumnMRMax = 5,       // MRMax, Nm
    ColumnSpeed = 6,       // Speed, rev/min
    ColumnTimeToShear = 7, // TimeToShear, min
};

// Writes one cell of the readings grid as the user typed it (decimal comma or
// point). Creates the reading of the row when it is missing, corrects its
// blow count, reruns the verification after a vane torque, and removes the
// reading again when it is left with neither a blow count nor a torque.
// Rows outside 1..ReadingRows are ignored.
void SetReadingCell(TProtocol& test, int row, int column, std::string_view text);
