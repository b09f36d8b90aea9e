#include "evaluation/LayerParameters.h"

#include "evaluation/LayerReadings.h"
#include "evaluation/SoilState.h"

#include <algorithm>
#include <cmath>

namespace {

// EN 1997-2:2007, Annex G.2, table G.1 (after DIN 1054-100): phi' of coarse
// soil by density and grading. The bands are I_D 0.15-0.35 loose, 0.35-0.65
// medium dense, above 0.65 dense; a value on a boundary takes the medium
// band (0.35 and 0.65 both), as the table's "35-65" includes its ends.
constexpr double LooseFrom = 0.15;
constexpr double MediumFrom = 0.35;
constexpr double MediumTo = 0.65;
struct AngleRow {
    Grading grading;
    double loose, medium, dense; // degrees
};
constexpr AngleRow AngleRows[] = {
    {Grading::Poor, 30.0, 32.5, 35.0},
    {Grading::Well, 30.0, 34.0, 38.0},
};

// Grading bounds of table G.1: poorly graded C_U < 6, well graded
// 6 <= C_U <= 15.
constexpr double WellGradedFrom = 6.0;
constexpr double WellGradedTo = 15.0;

// The range of validity of the I_D correlations of EN 1997-2, G.1.
constexpr int DensityMinBlows = 3;
constexpr int DensityMaxBlows = 50;

// EN 1997-2:2007, Annex G.3, table G.2 (after Stenzel et al. and
// DIN 4094-3): the stiffness coefficient w1 from N10 of DPL and DPH, each
// row with its range of validity. Sand means poorly graded sand (C_U <= 3)
// and clay a clay of low plasticity of at least stiff consistency
// (0.75 <= I_C <= 1.30), both above the ground water.
//   w1 = a lg N10 + b  (sand)      w1 = a N10 + b  (clay)
struct StiffnessRow {
    ProbeKind probe;
    StiffnessSoil soil;
    double minBlows, maxBlows;
    double a, b;
};
constexpr StiffnessRow StiffnessRows[] = {
    {ProbeKind::DPL, StiffnessSoil::Sand, 4, 50, 214, 71},
    {ProbeKind::DPH, StiffnessSoil::Sand, 3, 10, 249, 161},
    {ProbeKind::DPL, StiffnessSoil::LowPlasticClay, 6, 19, 4, 30},
    {ProbeKind::DPH, StiffnessSoil::LowPlasticClay, 3, 13, 6, 50},
};
// G.3 (1): the stiffness exponent w2, 0.5 for sand with C_U <= 3 and 0.6
// for clays of low plasticity (I_p <= 10, w_L <= 35).
constexpr double SandExponent = 0.5;
constexpr double ClayExponent = 0.6;
// The uniformity coefficient up to which table G.2's sand row holds.
constexpr double StiffnessSandMaxCu = 3.0;
// p_a, the atmospheric pressure of G.3, kPa.
constexpr double AtmosphericPressureKPa = 100.0;
// The unit weight of water, kN/m3.
constexpr double WaterUnitWeightKNm3 = 9.81;

const StiffnessRow* FindStiffnessRow(ProbeKind probe, StiffnessSoil soil) {
    for (const StiffnessRow& row : StiffnessRows)
        if (row.probe == probe && row.soil == soil)
            return &row;
    return nullptr;
}

bool IsCoarse(const TGeoProfileItem& layer) {
    return !layer.Gleba &&
           (layer.SoilType == SoilKind::Sand || layer.SoilType == SoilKind::SandGravel);
}

StiffnessSoil StiffnessSoilOf(const TGeoProfileItem& layer) {
    if (layer.Gleba)
        return StiffnessSoil::None;
    if (IsCoarse(layer))
        return StiffnessSoil::Sand;
    if (layer.Category == SoilCategory::Cohesive)
        return StiffnessSoil::LowPlasticClay;
    return StiffnessSoil::None;
}

ShearingResistance AngleOf(const TProtocol& test, const TGeoProfileItem& layer,
                           const LayerStatistics& stats) {
    ShearingResistance phi;
    if (!IsCoarse(layer))
        return phi;
    phi.Grade = LayerGrading(layer);
    phi.Mean = ShearingResistanceAngle(stats.DensityIdx.Mean, phi.Grade);
    phi.Characteristic = ShearingResistanceAngle(stats.DensityIdx.Characteristic, phi.Grade);
    // Under the EN standard the I_D of each reading comes from G.1, whose
    // examples hold for 3 <= N10 <= 50; the other standards bring their own
    // correlations, whose I_D table G.1 takes as it is.
    if (test.Sheet.Norm == EvaluationNorm::ISO && stats.Count > 0 &&
        (stats.Corrected.Min < DensityMinBlows || stats.Corrected.Max > DensityMaxBlows))
        phi.Remarks |= RemarkBlowsOutsideDensityRange;
    if (HasValue(stats.DensityIdx.Mean) && stats.DensityIdx.Mean > 1)
        phi.Remarks |= RemarkDensityAboveOne;
    phi.Valid = HasValue(phi.Mean) && phi.Remarks == RemarkNone;
    return phi;
}

OedometerModulus ModulusOf(const TProtocol& test, const TGeoProfileItem& layer,
                           const LayerStatistics& stats, const LayerParameterOptions& options) {
    OedometerModulus e;
    e.Soil = StiffnessSoilOf(layer);
    if (e.Soil == StiffnessSoil::None)
        return e;
    e.MidDepthM = layer.Start + layer.Size / 2;
    e.EffectiveStressKPa = EffectiveStressKPa(test.Profile, e.MidDepthM, options.UnitWeightKNm3);
    e.StiffnessExponent = e.Soil == StiffnessSoil::Sand ? SandExponent : ClayExponent;

    const StiffnessRow* row = FindStiffnessRow(test.ProbeType, e.Soil);
    if (!row) {
        e.Remarks |= RemarkProbeNotCovered;
        return e;
    }
    if (e.Soil == StiffnessSoil::Sand &&
        !(layer.SoilType == SoilKind::Sand && HasValue(layer.CU) && layer.CU <= StiffnessSandMaxCu))
        e.Remarks |= RemarkSoilNotCovered;
    if (WaterSideOf(test.Profile, layer) == WaterSide::Below)
        e.Remarks |= RemarkBelowWater;
    // N10 is the layer's mean corrected count, the count its I_D comes from.
    const double n10 = stats.Corrected.Mean;
    if (!HasValue(n10))
        return e;
    if (n10 < row->minBlows || n10 > row->maxBlows)
        e.Remarks |= RemarkBlowsOutsideStiffnessRange;
    e.StiffnessCoefficient = StiffnessCoefficient(test.ProbeType, e.Soil, n10);
    e.ValueMPa =
        OedometerModulusMPa(e.StiffnessCoefficient, e.StiffnessExponent, e.EffectiveStressKPa, 0);
    e.LoadedMPa = OedometerModulusMPa(e.StiffnessCoefficient, e.StiffnessExponent,
                                      e.EffectiveStressKPa, options.AddedStressKPa);
    e.Valid = HasValue(e.ValueMPa) && e.Remarks == RemarkNone;
    return e;
}

} // namespace

double ShearingResistanceAngle(double id, Grading grading) {
    if (!HasValue(id) || id < LooseFrom)
        return NoValue;
    for (const AngleRow& row : AngleRows) {
        if (row.grading != grading)
            continue;
        if (id < MediumFrom)
            return row.loose;
        if (id <= MediumTo)
            return row.medium;
        return row.dense;
    }
    return NoValue;
}

Grading LayerGrading(const TGeoProfileItem& layer) {
    if (HasValue(layer.CU)) {
        if (layer.CU < WellGradedFrom)
            return Grading::Poor;
        if (layer.CU <= WellGradedTo)
            return Grading::Well;
        return Grading::Unknown;
    }
    if (layer.GradingKnown)
        return layer.WellGraded ? Grading::Well : Grading::Poor;
    return Grading::Unknown;
}

double StiffnessCoefficient(ProbeKind probe, StiffnessSoil soil, double n10) {
    const StiffnessRow* row = FindStiffnessRow(probe, soil);
    if (!row || !HasValue(n10) || !(n10 > 0))
        return NoValue;
    if (soil == StiffnessSoil::Sand)
        return row->a * std::log10(n10) + row->b;
    return row->a * n10 + row->b;
}

double OedometerModulusMPa(double w1, double w2, double effectiveStressKPa, double addedStressKPa) {
    if (!HasValue(w1) || !HasValue(w2) || !HasValue(effectiveStressKPa))
        return NoValue;
    // EN 1997-2:2007, G.3 (1): E_oed = w1 p_a ((sigma'_v + 0.5 delta
    // sigma'_v) / p_a)^w2; the stress at the middle of the added load's
    // range, in kPa, gives kPa, shown in MPa.
    const double stress = effectiveStressKPa + 0.5 * addedStressKPa;
    if (!(stress >= 0))
        return NoValue;
    const double kPa = w1 * AtmosphericPressureKPa * std::pow(stress / AtmosphericPressureKPa, w2);
    return kPa / 1000.0;
}

double EffectiveStressKPa(const TGeoProfile& profile, double depthM, double unitWeightKNm3) {
    if (!HasValue(depthM) || !(depthM > 0))
        return 0;
    double stress = unitWeightKNm3 * depthM;
    if (HasValue(profile.Water1) && depthM > profile.Water1)
        stress -= WaterUnitWeightKNm3 * (depthM - std::max(profile.Water1, 0.0));
    return std::max(stress, 0.0);
}

std::vector<LayerParameters> EvaluateLayerParameters(const TProtocol& test,
                                                     const LayerParameterOptions& options) {
    const std::vector<std::vector<const TMeasure*>> byLayer = ReadingsByLayer(test);
    std::vector<LayerParameters> result;
    for (int i = 0; i < test.Profile.Count(); ++i) {
        const TGeoProfileItem& layer = *test.Profile.Layer(i);
        LayerParameters p;
        p.Stats = StatisticsOf(byLayer[i]);
        p.Phi = AngleOf(test, layer, p.Stats);
        p.Oedometer = ModulusOf(test, layer, p.Stats, options);
        result.push_back(p);
    }
    return result;
}
