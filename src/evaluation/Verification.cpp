#include "evaluation/Verification.h"

#include "base/Numbers.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "i18n/Translate.h"
#include "model/Depth.h"

namespace {

// The soil condition of PN-B-04452 and of the road-and-bridge instruction:
// sand whose coefficient of uniformity U is above 3 (PN) or at most 3 (IBPG).
// A reading without a layer is not in sand.
enum class SandCheck { Conforms, NotSand, UMissing, URejected };

SandCheck CheckSand(EvaluationNorm norm, const TGeoProfileItem* layer) {
    if (!layer || layer->SoilType != SoilKind::Sand)
        return SandCheck::NotSand;
    if (!HasValue(layer->U))
        return SandCheck::UMissing;
    const bool accepted = norm == EvaluationNorm::PN ? layer->U > 3 : layer->U <= 3;
    return accepted ? SandCheck::Conforms : SandCheck::URejected;
}

// The message of a failed check in each standard's wording, translated. Each
// key stays one literal so that the translation tables can be checked
// against the sources.
std::string SandCheckMessage(EvaluationNorm norm, SandCheck check) {
    const bool pn = norm == EvaluationNorm::PN;
    // clang-format off
    switch (check) {
    case SandCheck::NotSand:
        return pn ? Translate("Profil gruntowy musi obejmować piasek aby zachować zgodność z normą PN")
                  : Translate("Profil gruntowy musi obejmować piasek aby zachować zgodność z normą");
    case SandCheck::UMissing:
        return Translate("Brak określenia parametru U dla profilu gruntowego");
    case SandCheck::URejected:
        return pn ? Translate("Parametr U dla profilu gruntowego musi być większy niż 3 aby zachować zgodność z normą PN")
                  : Translate("Parametr U dla profilu gruntowego musi być mniejszy lub równy 3 aby zachować zgodność z normą");
    case SandCheck::Conforms:
        break;
    }
    // clang-format on
    return {};
}

// "%3.2f m : " with a point, the message, CR LF.
void AppendErrorLine(std::string& errors, double depthM, const std::string& message) {
    errors += FormatFixedPoint(depthM, 3, 2);
    errors += " m : ";
    errors += message;
    errors += "\r\n";
}

// A reading whose depth or count no probing gives: never evaluated, never
// counted in MaxDepth (which sizes the report), reported instead.
bool ReadingPlausible(const TMeasure& reading) {
    return DepthInRange(reading.Depth) && reading.N <= MaxBlowsPerIncrement;
}

// Error lines for readings, layer tops, the profile end and water levels
// outside 0…200 m and for blow counts above 1000. True when there were none.
bool CheckRanges(TProtocol& test) {
    std::string& errors = test.Errors;
    const size_t before = errors.size();
    for (const TMeasure& reading : test.Measures) {
        if (!DepthInRange(reading.Depth))
            AppendErrorLine(errors, reading.Depth,
                            Translate("Głębokość odczytu poza zakresem 0 - 200 m"));
        else if (reading.N > MaxBlowsPerIncrement)
            AppendErrorLine(errors, reading.Depth, Translate("Liczba uderzeń większa niż 1000"));
    }
    const TGeoProfile& profile = test.Profile;
    for (int i = 0; i < profile.Count(); ++i)
        if (!DepthInRange(profile.Layer(i)->Start))
            AppendErrorLine(errors, profile.Layer(i)->Start,
                            Translate("Strop warstwy poza zakresem 0 - 200 m"));
    if (HasValue(profile.End) && !DepthInRange(profile.End))
        AppendErrorLine(errors, profile.End, Translate("Koniec profilu poza zakresem 0 - 200 m"));
    for (double water : {profile.Water1, profile.Water2})
        if (HasValue(water) && !DepthInRange(water))
            AppendErrorLine(errors, water, Translate("Poziom wody poza zakresem 0 - 200 m"));
    return errors.size() == before;
}

// I_D of one evaluated reading by the test's standard. In strict mode a
// reading whose layer fails the PN or IBPG soil condition gets an error line
// instead.
double EvaluateDensity(TProtocol& test, const TMeasure& reading, const TGeoProfileItem* layer) {
    const EvaluationNorm norm = test.Sheet.Norm;
    if ((norm == EvaluationNorm::PN || norm == EvaluationNorm::IBPG) && test.Sheet.Strict) {
        const SandCheck check = CheckSand(norm, layer);
        if (check != SandCheck::Conforms) {
            AppendErrorLine(test.Errors, reading.Depth, SandCheckMessage(norm, check));
            return NoValue;
        }
    }
    return DensityIndex(test, reading, layer);
}

// Readings with at least one blow take part; MaxDepth is the deepest of them.
// Readings without blows keep their Included flag as it was.
void IncludeReadingsWithBlows(TProtocol& test) {
    bool any = false;
    double maxDepth = 0;
    for (TMeasure& reading : test.Measures) {
        if (reading.N < 1 || !ReadingPlausible(reading))
            continue;
        reading.Included = true;
        if (!any || reading.Depth > maxDepth)
            maxDepth = reading.Depth;
        any = true;
    }
    test.MaxDepth = any ? maxDepth : 0;
}

// A reading without blows (0) or without a count (-1) has no density index:
// whatever an import or an earlier evaluation left in it must not be shown
// as a result. Its corrected count follows its count (0 stays 0, a missing
// count stays missing).
void ClearDensity(const TProtocol& test, TMeasure& reading) {
    CorrectBlows(test, reading);
    reading.ID = reading.IS = NoValue;
    reading.State.clear();
}

// Every result of one evaluated reading; false when it got no I_D.
bool EvaluateReading(TProtocol& test, TMeasure& reading) {
    CorrectBlows(test, reading);
    reading.ID = reading.IS = NoValue;
    reading.State.clear();

    const TGeoProfileItem* layer = ReadingLayer(test, reading);
    if (layer && layer->Gleba)
        reading.Included = false; // topsoil is evaluated but not presented
    VaneResults(test, reading, layer ? layer->WspKor : 1.0);

    reading.ID = EvaluateDensity(test, reading, layer);
    if (!HasValue(reading.ID))
        return false;
    reading.State = DensityState(reading.ID);
    reading.IS = CompactionIndex(reading.ID);
    return true;
}

} // namespace

bool IsEvaluated(const TProtocol& test, const TMeasure& reading) {
    if (reading.N < 1 || !ReadingPlausible(reading))
        return false;
    return test.ProbeType != ProbeKind::DPSHB || DepthCm(reading.Depth) % 20 == 0;
}

bool Verify(TProtocol& test) {
    test.Errors.clear();
    test.Sheet.Portrait = test.Sheet.VaneKind == VaneTestKind::None;

    IncludeReadingsWithBlows(test);

    bool complete = CheckRanges(test);
    int evaluated = 0;
    for (TMeasure& reading : test.Measures) {
        if (!ReadingPlausible(reading)) {
            // Whatever a damaged file stored for it is not shown either.
            ClearDensity(test, reading);
            reading.Included = false;
            continue;
        }
        if (reading.N < 1) {
            ClearDensity(test, reading);
            continue;
        }
        if (!IsEvaluated(test, reading))
            continue;
        ++evaluated;
        if (!EvaluateReading(test, reading))
            complete = false;
    }
    if (evaluated == 0)
        complete = false;

    LayerAverages(test);

    if (complete && test.Errors.empty())
        test.Errors = Translate("Brak błędów.");
    return complete;
}
