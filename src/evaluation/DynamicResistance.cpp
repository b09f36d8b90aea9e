#include "evaluation/DynamicResistance.h"

#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"

#include <cmath>

namespace {

constexpr double SquareMetresPerCm2 = 1e-4;
constexpr double PascalPerMPa = 1e6;

} // namespace

DynamicResistance PointResistance(const ProbeEquipment& e, double incrementM, int blows,
                                  double depthM) {
    if (blows < 1 || !(incrementM > 0) || !std::isfinite(depthM) || depthM < 0)
        return {};
    const double penetrationPerBlowM = incrementM / blows; // e
    const double areaM2 = e.ConeAreaCm2 * SquareMetresPerCm2;
    const double rdPa =
        e.HammerMassKg * StandardGravity * e.FallHeightM / (areaM2 * penetrationPerBlowM);
    const double drivenKg = e.AnvilMassKg + e.RodMassKgPerM * (depthM + e.RodAboveGroundM); // M'
    const double rdMPa = rdPa / PascalPerMPa;
    const double qdMPa = e.HammerMassKg / (e.HammerMassKg + drivenKg) * rdMPa;
    if (!std::isfinite(rdMPa) || !(rdMPa > 0) || !std::isfinite(qdMPa) || !(qdMPa > 0))
        return {};
    return {rdMPa, qdMPa};
}

DynamicResistance ReadingResistance(const TProtocol& test, const TMeasure& reading,
                                    const ProbeEquipmentSet& equipment) {
    const std::optional<ProbeEquipment> e = equipment.For(test.ProbeType);
    if (!e || !IsEvaluated(test, reading))
        return {};
    return PointResistance(*e, ReadingStep(test), reading.N, reading.Depth);
}
