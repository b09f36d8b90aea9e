#pragma once

#include "model/Protocol.h"

#include <cmath>
#include <numbers>
#include <optional>

// The mechanical data of a dynamic probe that the dynamic point resistance
// needs (EN ISO 22476-2, table 1 and formulas (1) and (2)).
//
// The standard gives, per probe type, the hammer mass and height of fall, the
// cone's base area, and the maximum masses of the anvil with guide rod and of
// the rods per metre. The maxima are the defaults here: they are what a user
// who does not know the rig's own figures may assume, and the user can replace
// the last three with the rig's own.
struct ProbeEquipment {
    double HammerMassKg = 0;      // M
    double FallHeightM = 0;       // h
    double ConeAreaCm2 = 0;       // A, nominal base area of the cone
    double AnvilMassKg = 0;       // anvil with guide rod, part of M'
    double RodMassKgPerM = 0;     // rods driven with the cone, part of M'
    double RodAboveGroundM = 1.0; // rod length above the ground surface

    // Cone diameter in mm from the nominal base area (A = pi d^2 / 4).
    double ConeDiameterMm() const { return std::sqrt(ConeAreaCm2 * 400.0 / std::numbers::pi); }

    bool operator==(const ProbeEquipment&) const = default;
};

// EN ISO 22476-2, table 1 (maximum anvil and rod masses), 1 m of rod above
// the ground. None for a test whose probe type is not set.
constexpr std::optional<ProbeEquipment> StandardEquipment(ProbeKind kind)
{
    switch (kind) {
    case ProbeKind::DPL: return ProbeEquipment{10.0, 0.5, 10.0, 6.0, 3.0, 1.0};
    case ProbeKind::DPM: return ProbeEquipment{30.0, 0.5, 15.0, 18.0, 6.0, 1.0};
    case ProbeKind::DPH: return ProbeEquipment{50.0, 0.5, 15.0, 18.0, 6.0, 1.0};
    case ProbeKind::DPSHA: return ProbeEquipment{63.5, 0.5, 16.0, 18.0, 6.0, 1.0};
    case ProbeKind::DPSHB: return ProbeEquipment{63.5, 0.75, 20.0, 30.0, 8.0, 1.0};
    case ProbeKind::None: break;
    }
    return std::nullopt;
}
