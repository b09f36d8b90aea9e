#include "EvaluatedFields.h"

#include <cstdio>

namespace {

std::string Exact(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

} // namespace

std::string EvaluatedFieldsText(const TProtocol& test) {
    std::string text = "Errors " + test.Errors + "\nMaxDepth " + Exact(test.MaxDepth) +
                       "\nPortrait " + (test.Sheet.Portrait ? "1" : "0") + "\n";
    for (const TMeasure& m : test.Measures) {
        text += "reading " + Exact(m.Depth) + ": NKor " + std::to_string(m.NKor) + " ID " +
                Exact(m.ID) + " IS " + Exact(m.IS) + " State " + m.State + " Included " +
                (m.Included ? "1" : "0") + " Mu " + Exact(m.Mu) + " TauRes " + Exact(m.TauRes) +
                " TauPeak " + Exact(m.TauPeak) + " IR " + Exact(m.IR) + " IL " + Exact(m.ILAvg) +
                " " + Exact(m.ILRes) + " " + Exact(m.ILPeak) + "\n";
    }
    for (const TGeoProfileItem& layer : test.Profile.Items)
        text += "layer " + Exact(layer.Start) + ": Size " + Exact(layer.Size) + " IDAvg " +
                Exact(layer.IDAvg) + " ISAvg " + Exact(layer.ISAvg) + "\n";
    return text;
}
