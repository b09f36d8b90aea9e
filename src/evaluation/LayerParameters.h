#pragma once

#include "evaluation/LayerStatistics.h"
#include "model/LayerParameterOptions.h"
#include "model/Protocol.h"

#include <vector>

// Soil parameters of a layer from its probing, by the informative examples
// of EN 1997-2:2007, Annex G (dynamic probing):
//  - G.2, table G.1: the effective angle of shearing resistance phi' of
//    coarse soil from the density index I_D and the grading;
//  - G.3, table G.2: the stress-dependent oedometer modulus E_oed from N10.
// Both are examples the annex gives with their ranges; a value computed
// outside a range is kept but carries the reason, and is shown marked.

// The grading by which table G.1 tells the angle: poorly graded (C_U < 6),
// well graded (6 <= C_U <= 15); none outside or unknown.
enum class Grading { Unknown, Poor, Well };

// phi' in degrees by table G.1 for an I_D and a grading: loose 0.15 <= I_D <
// 0.35, medium dense 0.35 <= I_D <= 0.65, dense above 0.65; NoValue below
// 0.15, for NoValue and for an unknown grading.
double ShearingResistanceAngle(double id, Grading grading);

// The grading of a layer: from CU when it is entered (below 6 poorly graded,
// 6 to 15 well graded, above 15 none), else from the answer to "Grunt dobrze
// uziarniony" when given, else unknown.
Grading LayerGrading(const TGeoProfileItem& layer);

// Why a value lies outside the annex's example. Bits.
enum ParameterRemark : unsigned {
    RemarkNone = 0,
    // A count of the layer outside 3 <= N10 <= 50, the range of the I_D
    // correlations of G.1 (only when the test's I_D comes from them).
    RemarkBlowsOutsideDensityRange = 1u << 0,
    // The layer's mean count outside the range of its table G.2 row.
    RemarkBlowsOutsideStiffnessRange = 1u << 1,
    // A soil the rows of table G.2 do not cover (sand not poorly graded,
    // gravelly sand).
    RemarkSoilNotCovered = 1u << 2,
    // A probe other than DPL and DPH: table G.2 has no coefficient for it.
    RemarkProbeNotCovered = 1u << 3,
    // Table G.2's rows are for soil above the ground water.
    RemarkBelowWater = 1u << 4,
    // A mean I_D above 1, outside any density.
    RemarkDensityAboveOne = 1u << 5,
};

// The soil group of table G.2 a layer falls in.
enum class StiffnessSoil {
    None,           // no row: not sand, not cohesive, or topsoil
    Sand,           // the row for poorly graded sand, exponent 0.5
    LowPlasticClay, // the row for clays of low plasticity, exponent 0.6
};

struct ShearingResistance {
    double Mean = NoValue;           // degrees, from the mean I_D
    double Characteristic = NoValue; // degrees, from the characteristic I_D
    Grading Grade = Grading::Unknown;
    bool Valid = false; // a value exists and lies inside the annex's ranges
    unsigned Remarks = RemarkNone;
};

struct OedometerModulus {
    StiffnessSoil Soil = StiffnessSoil::None;
    double StiffnessCoefficient = NoValue; // w1
    double StiffnessExponent = NoValue;    // w2
    double MidDepthM = NoValue;
    double EffectiveStressKPa = NoValue; // sigma'_v at the layer's mid-depth
    double ValueMPa = NoValue;           // without an added stress
    double LoadedMPa = NoValue;          // with the options' added stress
    bool Valid = false;
    unsigned Remarks = RemarkNone;
};

struct LayerParameters {
    LayerStatistics Stats;
    ShearingResistance Phi;
    OedometerModulus Oedometer;
};

// The stiffness coefficient w1 of table G.2 for a probe, soil group and
// N10; NoValue for a probe or soil the table has no row for.
double StiffnessCoefficient(ProbeKind probe, StiffnessSoil soil, double n10);

// E_oed = w1 p_a ((sigma'_v + 0.5 delta sigma'_v) / p_a)^w2 in MPa, with
// p_a = 100 kPa and stresses in kPa.
double OedometerModulusMPa(double w1, double w2, double effectiveStressKPa, double addedStressKPa);

// The vertical effective stress at a depth: unit weight times depth, less
// the water's weight below the first water level (when entered).
double EffectiveStressKPa(const TGeoProfile& profile, double depthM, double unitWeightKNm3);

// Statistics and parameters of every layer of the verified test, in profile
// order.
std::vector<LayerParameters> EvaluateLayerParameters(const TProtocol& test,
                                                     const LayerParameterOptions& options);
