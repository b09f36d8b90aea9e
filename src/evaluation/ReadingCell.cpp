#include "evaluation/ReadingCell.h"

#include "base/Numbers.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"

void SetReadingCell(TProtocol& test, int row, int column, std::string_view text) {
    if (row < 1 || row > ReadingRows)
        return;
    const double depth = row * ReadingStep(test);
    TMeasure* reading = test.FindReading(depth);
    if (!reading)
        reading = test.AddReading(depth, -1, NoValue);

    auto number = [text] { return ParseNumber(text).value_or(NoValue); };
    switch (column) {
    case ColumnBlows:
        reading->N = ParseInteger(text).value_or(-1);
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

    // A row with neither a blow count nor a torque-wrench reading holds no
    // reading, whatever vane torques it carried.
    if (reading->N < 0 && !HasValue(reading->Torque))
        test.RemoveReading(reading);
}
