#pragma once

#include "base/Values.h"
#include "model/ProbeEquipment.h"
#include "model/Protocol.h"

// The dynamic point resistance of EN ISO 22476-2, formulas (1) and (2):
//
//   r_d = M g h / (A e)              the hammer's energy per blow over the
//                                    cone's base area and the penetration
//                                    per blow e
//   q_d = M / (M + M') r_d           the share of that energy left after the
//                                    masses driven with the cone, M' (anvil
//                                    with guide rod, plus the rods: rod mass
//                                    per metre x (depth + rod above ground))
//
// with g = 9.81 m/s^2, M and M' in kg, h in m, A in m^2 and e in m; the
// results are in Pa and given here in MPa. e is the increment over the blows
// counted for it: 0.1 m / N10, or 0.2 m / N20 for DPSH-B.
//
// The count is the measured one, N, not the corrected NKor: the formula wants
// the real penetration per blow, while the corrections of the top half-metre
// and for ground water are empirical factors for the density correlations.

inline constexpr double StandardGravity = 9.81; // m/s^2, as in EN ISO 22476-2

struct DynamicResistance {
    double RdMPa = NoValue; // r_d
    double QdMPa = NoValue; // q_d
};

// The resistance over one increment of incrementM metres that took blows
// blows, with the cone's tip at depthM (the rods driven reach that deep).
// Both NoValue when blows < 1, or the increment, depth or equipment cannot
// give a finite positive result.
DynamicResistance PointResistance(const ProbeEquipment& equipment, double incrementM, int blows,
                                  double depthM);

// The resistance of a reading of the test, from its measured N over the
// test's increment (ReadingStep) with the equipment of the test's probe type.
// Both NoValue for a reading the verification does not evaluate (no count,
// N <= 0, off the 20 cm grid of DPSH-B, implausible depth or count) and for a
// test without a probe type.
DynamicResistance ReadingResistance(const TProtocol& test, const TMeasure& reading,
                                    const ProbeEquipmentSet& equipment);
