#include "model/ProbeEquipment.h"

namespace {

// Index of a probe type in the set; -1 for ProbeKind::None.
int IndexOf(ProbeKind kind) {
    for (size_t i = 0; i < EquippedProbes.size(); ++i)
        if (EquippedProbes[i] == kind)
            return int(i);
    return -1;
}

bool InRange(double value, double max) {
    // Also false for NaN; NoValue is negative and so refused too.
    return std::isfinite(value) && value >= 0 && value <= max;
}

} // namespace

RigFigure FirstBadFigure(const RigFigures& f) {
    if (!InRange(f.AnvilMassKg, MaxAnvilMassKg))
        return RigFigure::AnvilMass;
    if (!InRange(f.RodMassKgPerM, MaxRodMassKgPerM))
        return RigFigure::RodMass;
    if (!InRange(f.RodAboveGroundM, MaxRodAboveGroundM))
        return RigFigure::RodAboveGround;
    return RigFigure::None;
}

ProbeEquipmentSet::ProbeEquipmentSet() {
    for (size_t i = 0; i < EquippedProbes.size(); ++i)
        items_[i] = *StandardEquipment(EquippedProbes[i]);
}

std::optional<ProbeEquipment> ProbeEquipmentSet::For(ProbeKind kind) const {
    const int i = IndexOf(kind);
    if (i < 0)
        return std::nullopt;
    return items_[size_t(i)];
}

RigFigures ProbeEquipmentSet::Figures(ProbeKind kind) const {
    const std::optional<ProbeEquipment> e = For(kind);
    if (!e)
        return {};
    return {e->AnvilMassKg, e->RodMassKgPerM, e->RodAboveGroundM};
}

bool ProbeEquipmentSet::SetFigures(ProbeKind kind, const RigFigures& figures) {
    const int i = IndexOf(kind);
    if (i < 0 || FirstBadFigure(figures) != RigFigure::None)
        return false;
    ProbeEquipment& e = items_[size_t(i)];
    e.AnvilMassKg = figures.AnvilMassKg;
    e.RodMassKgPerM = figures.RodMassKgPerM;
    e.RodAboveGroundM = figures.RodAboveGroundM;
    return true;
}

bool ProbeEquipmentSet::IsStandard() const {
    return *this == ProbeEquipmentSet();
}
