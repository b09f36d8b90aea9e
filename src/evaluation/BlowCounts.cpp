#include "evaluation/BlowCounts.h"

#include "base/Numbers.h"
#include "model/Depth.h"

namespace {

// The top 50 cm are corrected band by band: a reading z centimetres deep
// falls into the first band with z <= toCm (0 <= z). The road-and-bridge
// instruction (IBPG) fixes the factors; the user may set his own.
struct TopBand {
    int toCm;
    double ibpgFactor;
    double T050Param::*userFactor;
};

// clang-format off
constexpr TopBand TopBands[] = {
    {10, 6.0,  &T050Param::K0_10},
    {20, 3.0,  &T050Param::K10_20},
    {30, 2.0,  &T050Param::K20_30},
    {40, 1.5,  &T050Param::K30_40},
    {50, 1.25, &T050Param::K40_50},
};
// clang-format on

const TopBand* TopBandAt(int depthCm) {
    if (depthCm < 0)
        return nullptr;
    for (const TopBand& band : TopBands)
        if (depthCm <= band.toCm)
            return &band;
    return nullptr;
}

int CorrectTop(const TSheetOptions& sheet, int n, int depthCm) {
    if (sheet.CorrectMode == CorrectionMode::User && sheet.UserCorr.UseUniform)
        return RoundHalfUp(n * sheet.UserCorr.Uniform);
    const TopBand* band = TopBandAt(depthCm);
    if (!band)
        return n;
    switch (sheet.CorrectMode) {
    case CorrectionMode::Ibpg:
        return RoundHalfUp(n * band->ibpgFactor);
    case CorrectionMode::User:
        return RoundHalfUp(n * (sheet.UserCorr.*band->userFactor));
    default:
        return n;
    }
}

// Near the water table: from 1 m above it down to the level itself X, then
// down to 2 m below Y, then down to 3 m below Z. Whole centimetres on both
// sides, so the band edges are exact.
int CorrectForWater(const TProtocol& test, int nKor, int depthCm) {
    const WaterCorrection& water = test.Sheet.WaterCorr;
    if (!water.Apply || !HasValue(test.Profile.Water1))
        return nKor;
    const int waterCm = WaterLevelCm(test.Profile.Water1);
    const long long above = (long long)waterCm - depthCm;
    if (above >= 0 && above < 100)
        return RoundHalfUp(nKor * water.X);
    const long long below = (long long)depthCm - waterCm;
    if (below > 0 && below <= 200)
        return RoundHalfUp(nKor * water.Y);
    if (below > 200 && below <= 300)
        return RoundHalfUp(nKor * water.Z);
    return nKor;
}

} // namespace

double ReadingStep(const TProtocol& test) {
    return test.ProbeType == ProbeKind::DPSHB ? 0.2 : 0.1;
}

void CorrectBlows(const TProtocol& test, TMeasure& reading) {
    if (reading.N < 0) {
        reading.NKor = -1;
        return;
    }
    const int depthCm = DepthCm(reading.Depth);
    reading.NKor = CorrectForWater(test, CorrectTop(test.Sheet, reading.N, depthCm), depthCm);
}

void CorrectAllBlows(TProtocol& test) {
    for (TMeasure& reading : test.Measures)
        CorrectBlows(test, reading);
}
