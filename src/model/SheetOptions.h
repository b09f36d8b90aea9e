#pragma once

#include "base/Values.h"

#include <cstdint>
#include <string>

// The user's correction coefficients for the top 50 cm of the probing.
class T050Param {
public:

    double K0_10 = 6.0; // coefficient for 0-10 cm, then 10-20, 20-30, 30-40, 40-50 cm
    double K10_20 = 3.0;
    double K20_30 = 2.0;
    double K30_40 = 1.5;
    double K40_50 = 1.25;
    double Uniform = 1.0;    // the single coefficient used with UseUniform
    bool UseUniform = false; // "jednolita wartość"
    std::string Description;
};

// Correction of blow counts near the water table.
struct WaterCorrection {
    double X = 1.5; // up to 1 m above the water table
    double Y = 1.5; // up to 2 m below
    double Z = 1.5; // up to 3 m below
    bool Apply = false;
};

// Which top-half-metre correction the blow counts get (CorrectMode; int32 in files).
enum class CorrectionMode : int32_t {
    None = 0,
    Ibpg = 1, // the road-and-bridge ground investigation instruction's factors
    User = 2, // the user's coefficients (T050Param)
};

// The evaluation standard (Norm; a byte in files, widened to int16).
enum class EvaluationNorm : uint8_t {
    PN = 0,   // PN-B-04452
    IBPG = 1, // road-and-bridge ground investigation instruction, part 2
    ISO = 2,  // PN-EN ISO 22476-2 / PN-EN 1997-2
    User = 3, // I_D = ParA * log10(NKor) + ParB
};

// The kind of test (VaneKind; a byte in files, widened to int16).
enum class VaneTestKind : uint8_t {
    None = 0, // dynamic probing only, "SD/DP"
    FVT = 1,  // with field vane tests, "SD/DP + FVT"
    SLVT = 2, // cone-vane probe, "SLVT"
};

// Report layout flags and evaluation settings of a test.
class TSheetOptions {
public:
    TSheetOptions();

    bool PrintHeader = true;
    bool HeaderOnEveryPage = true;
    bool SmallerHeaderOnNextPages = true;
    bool PrintResultsChart = true;
    bool SeparateReadingsTable = false;
    bool PrintRemarks = true;
    bool PrintProfile = true;
    bool ColumnChart = true;
    bool StepChart = true;
    bool PrintDensityState = true;
    bool PrintIdChart = true;
    bool PrintIsIndex = true;
    bool PrintLogo = false;
    // The five vane-report flags below are not stored in files.
    bool PrintShearChart = true;
    bool PrintIR = true;
    bool PrintILMean = true;
    bool PrintILMin = true;
    bool PrintILMax = true;

    bool Strict = false; // strict verification of every condition
    CorrectionMode CorrectMode = CorrectionMode::Ibpg;
    EvaluationNorm Norm = EvaluationNorm::PN;
    double ParA = NoValue; // I_D = A * log10(N) + B
    double ParB = NoValue;
    T050Param UserCorr;
    WaterCorrection WaterCorr;
    VaneTestKind VaneKind = VaneTestKind::None;
    uint8_t SheetSpare = 0;

    bool Portrait = true; // derived by the verification

    // What the chosen standard admits; derived by SetNorm.
    bool SupportsDP = true;
    bool SupportsFVT = true;
    bool SupportsSLVT = true;
    bool SupportFlag4 = true;
    bool SupportFlag5 = true;
    bool SupportFlag6 = true;
    bool SupportFlag7 = true;

    // Stores the standard and derives the support flags; a vane kind the
    // standard does not admit falls back to plain dynamic probing.
    void SetNorm(EvaluationNorm value);
    void SetVaneKind(VaneTestKind value) { VaneKind = value; }
    bool HasVaneTests() const { return VaneKind != VaneTestKind::None; }
};
