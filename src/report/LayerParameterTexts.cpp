#include "report/LayerParameterTexts.h"

namespace {

// Each key stays one literal, so the translation tables can be checked
// against the sources.
std::string RemarkKey(unsigned bit, const TextLanguage& language) {
    switch (bit) {
    case RemarkBlowsOutsideDensityRange:
        return language.Translate("N10 poza zakresem 3-50 korelacji ID (G.1)");
    case RemarkBlowsOutsideStiffnessRange:
        return language.Translate("N10 poza zakresem tablicy G.2");
    case RemarkSoilNotCovered:
        return language.Translate("grunt spoza tablicy G.2");
    case RemarkProbeNotCovered:
        return language.Translate("sonda spoza tablicy G.2");
    case RemarkBelowWater:
        return language.Translate("poniżej zwierciadła wody");
    case RemarkDensityAboveOne:
        return language.Translate("ID powyżej 1");
    default:
        return {};
    }
}

constexpr unsigned RemarkBits[] = {
    RemarkBlowsOutsideDensityRange,
    RemarkBlowsOutsideStiffnessRange,
    RemarkSoilNotCovered,
    RemarkProbeNotCovered,
    RemarkBelowWater,
    RemarkDensityAboveOne,
};

} // namespace

std::string ParameterRemarksText(unsigned remarks, const TextLanguage& language) {
    std::string text;
    for (unsigned bit : RemarkBits) {
        if (!(remarks & bit))
            continue;
        if (!text.empty())
            text += "; ";
        text += RemarkKey(bit, language);
    }
    return text;
}

std::string GradingText(Grading grading, const TextLanguage& language) {
    switch (grading) {
    case Grading::Poor:
        return language.Translate("słabo uziarniony");
    case Grading::Well:
        return language.Translate("dobrze uziarniony");
    case Grading::Unknown:
        break;
    }
    return "-";
}

std::string BlowCountName(const TProtocol& test) {
    return test.ProbeType == ProbeKind::DPSHB ? "N20" : "N10";
}
