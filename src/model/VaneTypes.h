#pragma once

#include "model/Protocol.h"

#include <cstdint>

// Index of a vane in the list "[wybierz]", "FVT 40/80", "FVT 60/120",
// "FVT 80/160", "FVT 100/200", "INNY" (VaneType of VaneParams).
enum VaneTypeIndex : uint8_t {
    VaneTypeNone = 0, // "[wybierz]"
    VaneTypeFVT40 = 1,
    VaneTypeFVT60 = 2,
    VaneTypeFVT80 = 3,
    VaneTypeFVT100 = 4,
    VaneTypeOther = 5, // "INNY": sizes typed by the user
};
inline constexpr int VaneTypeCount = 6;

// Stores the vane type. A standard vane brings its sizes: the height is 80,
// 120, 160 or 200 mm and the diameter half of it (the "D/H" of its name).
// "[wybierz]" and "INNY" keep the sizes the vane has, so switching to "INNY"
// starts from the last standard vane until other sizes are typed.
void SetVaneType(VaneParams& vane, int index);

// The standard vane (VaneTypeFVT40 .. VaneTypeFVT100) of these sizes in mm, or
// VaneTypeNone when no standard vane measures so.
int StandardVaneOfSizes(double d, double h);
// The type that fits the vane's sizes as they are: the standard vane of
// those sizes; otherwise the type it has, except that a standard type whose
// sizes were typed over becomes "INNY" ("[wybierz]" when both are empty).
int VaneTypeForSizes(const VaneParams& vane);
