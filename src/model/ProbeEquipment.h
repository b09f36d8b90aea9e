#pragma once

#include "model/Protocol.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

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

// The probe types that have equipment, in the order of ProbeKind.
inline constexpr std::array<ProbeKind, 5> EquippedProbes = {
    ProbeKind::DPL, ProbeKind::DPM, ProbeKind::DPH, ProbeKind::DPSHA, ProbeKind::DPSHB};

// The standard's short name of a probe type ("DPL" ... "DPSH-B"); empty for
// a test whose probe type is not set. The same in every language.
constexpr std::string_view ProbeShortName(ProbeKind kind)
{
    switch (kind) {
    case ProbeKind::DPL: return "DPL";
    case ProbeKind::DPM: return "DPM";
    case ProbeKind::DPH: return "DPH";
    case ProbeKind::DPSHA: return "DPSH-A";
    case ProbeKind::DPSHB: return "DPSH-B";
    case ProbeKind::None: break;
    }
    return {};
}

// What a user may give for the three figures of a rig: zero or more, and
// below bounds no probe comes near (the standard's heaviest anvil is 30 kg,
// its heaviest rods 8 kg/m), so that a slipped decimal comma ("300" for
// "3,00") is refused rather than turned into a resistance.
inline constexpr double MaxAnvilMassKg = 200.0;
inline constexpr double MaxRodMassKgPerM = 50.0;
inline constexpr double MaxRodAboveGroundM = 20.0;

// The three figures a user keeps per probe type.
struct RigFigures {
    double AnvilMassKg = 0;
    double RodMassKgPerM = 0;
    double RodAboveGroundM = 0;

    bool operator==(const RigFigures&) const = default;
};

// Which of the figures is out of range: nothing when all three are finite
// and within 0 .. their maximum.
enum class RigFigure { None, AnvilMass, RodMass, RodAboveGround };
RigFigure FirstBadFigure(const RigFigures& figures);

// The equipment of every probe type as the user keeps it: the standard's
// figures, with the anvil, rod mass and rod length above ground the user set.
class ProbeEquipmentSet {
public:
    ProbeEquipmentSet();

    // The equipment of a probe type; nothing for ProbeKind::None.
    std::optional<ProbeEquipment> For(ProbeKind kind) const;
    RigFigures Figures(ProbeKind kind) const;
    // Replaces the user's figures of a probe type; false, and nothing
    // changes, for ProbeKind::None or a figure out of range.
    bool SetFigures(ProbeKind kind, const RigFigures& figures);
    // True when every probe type has the standard's figures.
    bool IsStandard() const;

    bool operator==(const ProbeEquipmentSet&) const = default;

private:
    std::array<ProbeEquipment, EquippedProbes.size()> items_;
};
