#include "model/Protocol.h"

#include <cmath>

TProtocol::TProtocol() : TestDate(NowDateTime()) {}

TMeasure* TProtocol::AddReading(double depth, int blows, double torque) {
    return Measures.Add(std::make_unique<TMeasure>(depth, blows, torque));
}

TMeasure* TProtocol::FindReading(double depth) const {
    for (TMeasure& m : Measures)
        if (std::fabs(m.Depth - depth) < DepthTolerance)
            return &m;
    return nullptr;
}

TMeasure* TProtocol::FindIncludedReading(double depth) const {
    for (TMeasure& m : Measures)
        if (m.Included && std::fabs(m.Depth - depth) < DepthTolerance)
            return &m;
    return nullptr;
}

VaneEquipment TProtocol::Equipment(VaneTestKind kind) {
    if (kind == VaneTestKind::SLVT)
        return {VaneSLVT,       WrenchNumberSLVT, WrenchRangeSLVT,      WrenchAccuracySLVT,
                WrenchAxisSLVT, WrenchCoefSLVT,   WrenchCalibrationSLVT};
    return {VaneFVT,       WrenchNumberFVT, WrenchRangeFVT,      WrenchAccuracyFVT,
            WrenchAxisFVT, WrenchCoefFVT,   WrenchCalibrationFVT};
}

ConstVaneEquipment TProtocol::Equipment(VaneTestKind kind) const {
    VaneEquipment e = const_cast<TProtocol*>(this)->Equipment(kind);
    return {e.Vane,       e.WrenchNumber, e.WrenchRange,      e.WrenchAccuracy,
            e.WrenchAxis, e.WrenchCoef,   e.WrenchCalibration};
}

const char* ProbeNameOf(ProbeKind probeType) {
    switch (probeType) {
    case ProbeKind::DPL:
        return "Sonda lekka DPL";
    case ProbeKind::DPM:
        return "Sonda średnia DPM";
    case ProbeKind::DPH:
        return "Sonda ciężka DPH";
    case ProbeKind::DPSHA:
        return "Sonda b.ciężka DPSH-A";
    case ProbeKind::DPSHB:
        return "Sonda b.ciężka DPSH-B";
    default:
        return "b/d";
    }
}

std::string TProtocol::ProbeName() const {
    return ProbeNameOf(ProbeType);
}
