#include "evaluation/SoilState.h"

#include "base/Numbers.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/LayerReadings.h"
#include "model/Depth.h"

#include "base/Values.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// I_D = a * log10(NKor) + b for one probe type.
struct ProbeCorrelation {
    ProbeKind probe;
    double a;
    double b;
};

// PN-B-04452, used unchanged by the road-and-bridge instruction.
// clang-format off
constexpr ProbeCorrelation PnCorrelations[] = {
    {ProbeKind::DPL,   0.429, 0.071},
    {ProbeKind::DPM,   0.431, 0.176},
    {ProbeKind::DPH,   0.441, 0.271},
    {ProbeKind::DPSHA, 0.441, 0.196},
    {ProbeKind::DPSHB, 0.441, 0.196},
};
// clang-format on

enum class IsoSoil { PoorlyGradedSand, WellGradedSandGravel };

struct IsoCorrelation {
    IsoSoil soil;
    WaterSide water;
    ProbeCorrelation correlation;
};

// EN 1997-2:2007 (PN-EN 1997-2), informative Annex G.1, after DIN 4094-3:
// I_D from N10 of the light (DPL) and heavy (DPH) probe. Poorly graded sand
// has CU <= 3, well-graded sand-gravel CU >= 6. The annex gives the rows for
// 3 <= N10 <= 50; the program applies them from 3 blows on.
constexpr IsoCorrelation IsoCorrelations[] = {
    {IsoSoil::PoorlyGradedSand, WaterSide::Above, {ProbeKind::DPL, 0.260, 0.15}},
    {IsoSoil::PoorlyGradedSand, WaterSide::Above, {ProbeKind::DPH, 0.435, 0.10}},
    {IsoSoil::PoorlyGradedSand, WaterSide::Below, {ProbeKind::DPL, 0.230, 0.21}},
    {IsoSoil::PoorlyGradedSand, WaterSide::Below, {ProbeKind::DPH, 0.380, 0.23}},
    {IsoSoil::WellGradedSandGravel, WaterSide::Above, {ProbeKind::DPH, 0.550, -0.14}},
};
constexpr int IsoMinimumBlows = 3;

// When no row applies, the simplified mode still evaluates the two probes
// with these (strict mode gives no I_D then).
constexpr ProbeCorrelation IsoFallback[] = {{ProbeKind::DPL, 0.26, 0.15},
                                            {ProbeKind::DPH, 0.435, 0.10}};

// Density states from I_D: below each bound its name; from the last bound on
// "bardzo zagęszcz.".
struct StateBound {
    double below;
    const char* state;
};
constexpr StateBound StateBounds[] = {
    {0.33, "luźny"}, {0.67, "śr.zagęszczony"}, {0.8, "zagęszczony"}};
constexpr const char* DensestState = "bardzo zagęszcz.";

// The layer-search depth for a reading's layer: far below any profile.
constexpr double BelowEveryProfileM = 10000.0;

template <size_t Size>
double Correlate(const ProbeCorrelation (&table)[Size], ProbeKind probe, double lgBlows) {
    for (const ProbeCorrelation& row : table)
        if (row.probe == probe)
            return row.a * lgBlows + row.b;
    return NoValue;
}

bool Matches(IsoSoil soil, const TGeoProfileItem& layer) {
    if (!layer.GradingKnown || !HasValue(layer.CU))
        return false;
    switch (soil) {
    case IsoSoil::PoorlyGradedSand:
        return layer.SoilType == SoilKind::Sand && !layer.WellGraded && layer.CU <= 3;
    case IsoSoil::WellGradedSandGravel:
        return layer.SoilType == SoilKind::SandGravel && layer.WellGraded && layer.CU >= 6;
    }
    return false;
}

double IsoDensityIndex(const TProtocol& test, int blows, const TGeoProfileItem* layer,
                       double lgBlows) {
    if (blows < IsoMinimumBlows)
        return NoValue;
    if (layer) {
        const WaterSide water = WaterSideOf(test.Profile, *layer);
        for (const IsoCorrelation& row : IsoCorrelations)
            if (row.water == water && row.correlation.probe == test.ProbeType &&
                Matches(row.soil, *layer))
                return row.correlation.a * lgBlows + row.correlation.b;
    }
    return test.Sheet.Strict ? NoValue : Correlate(IsoFallback, test.ProbeType, lgBlows);
}

double Bottom(const TGeoProfileItem& layer) {
    return layer.Start + layer.Size;
}

} // namespace

TGeoProfileItem* FindLayer(const TGeoProfile& profile, double fromM, double toM) {
    const int count = profile.Count();
    if (count == 0)
        return nullptr;
    for (TGeoProfileItem& layer : profile.Items)
        if (DepthAtOrAbove(layer.Start, fromM) && DepthAtOrBelow(Bottom(layer), toM))
            return &layer;
    if (DepthAtOrAbove(toM, profile.Layer(0)->Start) ||
        DepthAtOrAbove(Bottom(*profile.Layer(count - 1)), fromM))
        return nullptr;
    // No layer covers the whole interval: take the one holding its top.
    TGeoProfileItem* holder = nullptr;
    for (TGeoProfileItem& layer : profile.Items)
        if (DepthAtOrAbove(layer.Start, fromM))
            holder = &layer;
    if (!holder)
        return profile.Layer(0); // above the first layer
    return DepthAtOrAbove(Bottom(*holder), fromM) ? nullptr : holder;
}

TGeoProfileItem* ReadingLayer(const TProtocol& test, const TMeasure& reading) {
    return FindLayer(test.Profile, reading.Depth - ReadingStep(test), BelowEveryProfileM);
}

WaterSide WaterSideOf(const TGeoProfile& profile, const TGeoProfileItem& layer) {
    if (HasValue(profile.Water1) && DepthAtOrBelow(layer.Start, profile.Water1))
        return WaterSide::Below;
    return WaterSide::Above;
}

double DensityIndex(const TProtocol& test, const TMeasure& reading, const TGeoProfileItem* layer) {
    // A coefficient below 0.5 can correct a count to 0, whose logarithm is
    // undefined: such a reading has no I_D.
    if (reading.NKor <= 0)
        return NoValue;
    const double lgBlows = std::log10(static_cast<double>(reading.NKor));
    const TSheetOptions& sheet = test.Sheet;
    switch (sheet.Norm) {
    case EvaluationNorm::PN:
    case EvaluationNorm::IBPG:
        return Correlate(PnCorrelations, test.ProbeType, lgBlows);
    case EvaluationNorm::ISO:
        return IsoDensityIndex(test, reading.NKor, layer, lgBlows);
    case EvaluationNorm::User:
        if (HasValue(sheet.ParA) && HasValue(sheet.ParB))
            return sheet.ParA * lgBlows + sheet.ParB;
        return NoValue;
    default:
        return NoValue;
    }
}

std::string DensityState(double id) {
    if (!HasValue(id))
        return {};
    for (const StateBound& bound : StateBounds)
        if (id < bound.below)
            return bound.state;
    return DensestState;
}

double CompactionIndex(double id) {
    if (!HasValue(id))
        return NoValue;
    return 0.818 / (0.958 - 0.174 * id);
}

void LayerAverages(TProtocol& test) {
    const std::vector<std::vector<const TMeasure*>> byLayer = ReadingsByLayer(test);
    for (int i = 0; i < test.Profile.Count(); ++i) {
        TGeoProfileItem& layer = *test.Profile.Layer(i);
        const std::vector<const TMeasure*>& readings = byLayer[i];
        double sumId = 0;
        double sumIs = 0;
        for (const TMeasure* reading : readings) {
            sumId += reading->ID;
            sumIs += reading->IS;
        }
        const double count = static_cast<double>(readings.size());
        layer.IDAvg = readings.empty() ? NoValue : sumId / count;
        layer.ISAvg = readings.empty() ? NoValue : sumIs / count;
    }
}
