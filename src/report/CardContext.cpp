#include "report/CardContext.h"

#include "evaluation/SoilState.h"

#include <algorithm>

CardContext::CardContext(TVrPage& page, const TProtocol& test, const TextLanguage& language,
                           double left, double top, double startDepth, int metres)
    : Page(page), Test(test), Lang(language), L(ComputeCardLayout(test, left)), Top(top),
      StartDepth(startDepth), Metres(metres), End(startDepth + metres),
      Bottom(top + CardLayout::MmPerMetre * metres), ShearScale(ShearDiagramScale(test)) {
    // Row j of metre i is the depth startDepth + i + j / R. The first line of
    // the card and the last line of every metre but the last are skipped, so
    // each reading depth in (startDepth, End] is visited exactly once. The
    // look-ups are done once here for all steps of the card.
    const int r = L.RowsPerMetre;
    const double pitch = L.RowPitch;
    Rows.reserve(static_cast<size_t>(metres * r));
    for (int i = 0; i < metres; ++i) {
        for (int j = 0; j <= r; ++j) {
            if ((i == 0 && j == 0) || (j == r && i < metres - 1))
                continue;
            CardRow row;
            row.Z = startDepth + i + static_cast<double>(j) / r;
            row.LineY = top + CardLayout::MmPerMetre * i + pitch * j;
            row.Included = test.FindIncludedReading(row.Z);
            row.Any = test.FindReading(row.Z);
            if (row.Included && row.Included->N >= 0)
                row.Counted = row.Included;
            if (row.Included && row.Included->N >= 1)
                row.Evaluated = row.Included;
            row.Layer = FindLayer(test.Profile, row.Z - L.Step, End);
            row.Cohesive = row.Layer && row.Layer->Category == SoilCategory::Cohesive;
            row.VaneEligible = !row.Layer || row.Layer->ForVane;
            row.Corrected = row.Counted && row.Counted->N >= 0 && row.Counted->NKor != row.Counted->N;
            if (row.Evaluated && !row.Cohesive) {
                row.IdOutsideRange = DensityIndexOutsideRange(test, *row.Evaluated);
                row.IsOutsideRange = CompactionIndexOutsideRange(test, *row.Evaluated);
                row.EvaluationError = row.Evaluated->State.empty();
            }
            Rows.push_back(row);
        }
    }
}

double ShearDiagramScale(const TProtocol& test) {
    double largest = 0;
    for (const TMeasure& m : test.Measures)
        for (double tau : {m.TauRes, m.TauPeak})
            if (HasValue(tau))
                largest = std::max(largest, tau);
    // Round steps of 1, 2 and 5, from 0.05 MPa (50 kPa, soft clay) up.
    double scale = 0.05;
    for (int i = 0; scale < largest - 1e-12 && i < 30; ++i)
        scale *= (i % 3 == 2) ? 2.5 : 2;
    return scale;
}

bool DensityIndexOutsideRange(const TProtocol& test, const TMeasure& m) {
    if (!HasValue(m.ID))
        return false;
    if (m.ID < 0 || m.ID > 1)
        return true;
    // EN 1997-2, Annex G: its DPL and DPH correlations hold for
    // 3 <= N10 <= 50.
    return test.Sheet.Norm == EvaluationNorm::ISO && (m.NKor < 3 || m.NKor > 50);
}

bool CompactionIndexOutsideRange(const TProtocol& test, const TMeasure& m) {
    if (!HasValue(m.IS))
        return false;
    // I_S is the dry density over the Proctor maximum; I_S = 0.818 /
    // (0.958 - 0.174 I_D) passes 1 from I_D 0.805 on.
    return m.IS > 1 || DensityIndexOutsideRange(test, m);
}

double CardContext::ClampY(double y) const {
    return std::clamp(y, Top, Bottom);
}
