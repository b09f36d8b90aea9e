#pragma once

#include "base/Numbers.h"

#include <cmath>

// Depths are metres in doubles, and the readings grid builds them as
// r x 0.1, so a depth typed as 0,3 and one built as 3 x 0.1 differ in the
// last bits (0.3 - 0.1 is 0.19999999999999998). Readings are matched to
// depths within this tolerance (m), and every comparison that decides on which
// side of a boundary a depth lies and every rule that turns a depth into
// whole centimetres goes through the helpers below.
inline constexpr double DepthTolerance = 0.00001;

// depthM <= limitM, within the tolerance.
inline bool DepthAtOrAbove(double depthM, double limitM) {
    return depthM < limitM + DepthTolerance;
}

// depthM >= limitM, within the tolerance.
inline bool DepthAtOrBelow(double depthM, double limitM) {
    return depthM > limitM - DepthTolerance;
}

// A depth in whole centimetres, rounded half up: 0,30 m is 30 cm whichever
// way the double was built (RoundHalfUp clamps what a damaged file holds).
inline int DepthCm(double depthM) {
    return RoundHalfUp(depthM * 100);
}

// A water level in whole centimetres, truncated toward zero after the
// tolerance is added, so that 2,30 m is 230 cm and not 229 (2.30 x 100 is
// 229.99999999999997 in doubles). Truncation, not rounding: a level typed
// as 2,305 belongs to the 230th centimetre.
inline int WaterLevelCm(double waterM) {
    const double cm = std::trunc((waterM + DepthTolerance) * 100);
    if (!(cm > -1e9))
        return -1000000000;
    if (cm > 1e9)
        return 1000000000;
    return static_cast<int>(cm);
}

// Dynamic probing and vane tests never reach deeper than a couple of hundred
// metres. A depth (reading, layer top, profile end, water level) outside
// 0…200 m is a typing error or a damaged file: imports refuse it, the
// verification reports it, and it never sizes a loop or an allocation.
inline constexpr double MaxProbingDepthM = 200;

inline bool DepthInRange(double depthM) {
    return depthM >= 0 && depthM <= MaxProbingDepthM;
}

// More blows than this for one increment (10 or 20 cm) means the probe was
// refused long before; a larger count is a typing error or a damaged file.
inline constexpr int MaxBlowsPerIncrement = 1000;
