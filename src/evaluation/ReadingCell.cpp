#include "evaluation/ReadingCell.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"
#include "model/Depth.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether a reading still holds anything the user measured. Derived fields
// do not count: the verification recomputes them.
bool HoldsMeasuredValue(const TMeasure& reading) {
    return reading.N >= 0 || HasValue(reading.Torque) || HasValue(reading.MMax) ||
           HasValue(reading.MRMax) || HasValue(reading.Speed) || HasValue(reading.TimeToShear);
}

} // namespace

int ReadingRowCount(const TProtocol& test) {
    const double step = ReadingStep(test);
    double deepestRow = 0;
    for (const TMeasure& reading : test.Measures)
        if (reading.Depth / step > deepestRow) // false for NaN
            deepestRow = reading.Depth / step;
    if (deepestRow >= MaxReadingRows)
        return MaxReadingRows;
    // The row at or below the reading: a reading between two grid depths
    // (a CSV import takes depths as they stand) is still inside the grid.
    const int rows = static_cast<int>(std::ceil(deepestRow - DepthTolerance / step));
    return std::max(ReadingRows, rows);
}

int UnusualBlowCount(const TProtocol& test) {
    const int tenthsOfMetre = std::max(1, static_cast<int>(std::lround(ReadingStep(test) / 0.1)));
    return UnusualBlowsPer10cm * tenthsOfMetre;
}

BlowCountCheck CheckBlowCount(const TProtocol& test, std::string_view text, int* value) {
    if (Trim(text).empty())
        return BlowCountCheck::Empty;
    // Digits only: ParseInteger would take a sign, and "+5" or "-0" is no
    // way to write a count.
    const std::string digits = Trim(text);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return BlowCountCheck::NotWhole;
    // More digits than an int holds are above any limit.
    const std::optional<int> count = digits.size() > 9 ? std::nullopt : ParseInteger(digits);
    if (!count || *count > MaxBlowsPerIncrement)
        return BlowCountCheck::AboveLimit;
    if (value)
        *value = *count;
    return *count > UnusualBlowCount(test) ? BlowCountCheck::Unusual : BlowCountCheck::Accepted;
}

bool SetReadingCell(TProtocol& test, int row, int column, std::string_view text) {
    if (row < 1 || row > ReadingRowCount(test))
        return false;
    // Refused text changes nothing, not even an empty reading created for it.
    int blows = -1;
    if (column == ColumnBlows) {
        const BlowCountCheck check = CheckBlowCount(test, text, &blows);
        if (check == BlowCountCheck::NotWhole || check == BlowCountCheck::AboveLimit)
            return false;
    } else if (!Trim(text).empty() && !ParseNumber(text)) {
        return false;
    }
    const double depth = row * ReadingStep(test);
    TMeasure* reading = test.FindReading(depth);
    if (!reading)
        reading = test.AddReading(depth, -1, NoValue);

    auto number = [text] { return ParseNumber(text).value_or(NoValue); };
    switch (column) {
    case ColumnBlows:
        reading->N = blows;
        CorrectBlows(test, *reading);
        break;
    case ColumnTorque:
        reading->Torque = number();
        break;
    case ColumnMMax: // a vane torque changes the vane results: derive them at once
        reading->MMax = number();
        Verify(test);
        break;
    case ColumnMRMax:
        reading->MRMax = number();
        Verify(test);
        break;
    case ColumnSpeed:
        reading->Speed = number();
        break;
    case ColumnTimeToShear:
        reading->TimeToShear = number();
        break;
    default:
        break;
    }

    // A row whose last measured value was cleared holds no reading. Vane
    // torques keep it: in a vane test they are typed at depths that may
    // have no blow count, and must not vanish as they are entered.
    if (!HoldsMeasuredValue(*reading))
        test.RemoveReading(reading);
    return true;
}
