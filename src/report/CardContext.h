#pragma once

#include "i18n/TextLanguage.h"
#include "model/Protocol.h"
#include "report/CardLayout.h"

#include <vector>

class TVrPage;

// One visited row of the reading grid with what the card draws from it.
struct CardRow {
    double Z = 0;                       // m, depth of the reading (bottom of its interval)
    double LineY = 0;                   // mm, the row line; the reading is drawn above it
    const TMeasure* Included = nullptr; // FindIncludedReading
    const TMeasure* Any = nullptr;      // FindReading
    // The included reading when it has a blow count (0 blows is a count; a
    // reading holding only a torque has none): source of the counts, the
    // bars and the step line.
    const TMeasure* Counted = nullptr;
    // The included reading when the evaluation took it (at least one blow):
    // source of I_D, I_S and the state; fewer blows carry no density index.
    const TMeasure* Evaluated = nullptr;
    const TGeoProfileItem* Layer = nullptr;
    bool Cohesive = false;    // the row's layer has vane category 1
    bool VaneEligible = true; // no layer, or a layer meant for vane tests
    // The printed count differs from the field count (top half-metre or
    // ground-water correction).
    bool Corrected = false;
    // I_D and I_S taken from a correlation outside its range: printed with
    // a mark, not as ordinary values.
    bool IdOutsideRange = false;
    bool IsOutsideRange = false;
    // The evaluation derived no density index: no I_D, no state.
    bool EvaluationError = false;
};

// The shear diagram's full scale for the test, MPa.
double ShearDiagramScale(const TProtocol& test);

// The density index from a correlation outside its range: I_D outside
// 0...1, or, for the EN 1997-2 (Annex G) rows, N10 outside 3...50.
bool DensityIndexOutsideRange(const TProtocol& test, const TMeasure& m);
// A compaction index above 1, or one derived from such a density index.
bool CompactionIndexOutsideRange(const TProtocol& test, const TMeasure& m);

// Everything one DrawProbingCard call shares between its steps.
struct CardContext {
    TVrPage& Page;
    const TProtocol& Test;
    TextLanguage Lang; // every text of the card is translated into it
    CardLayout L;
    double Top = 0;        // mm, Y of startDepth
    double StartDepth = 0; // m
    int Metres = 0;
    double End = 0;    // m, startDepth + metres
    double Bottom = 0; // mm, Y of End
    std::vector<CardRow> Rows;
    // MPa across the shear diagram's 20 mm: the smallest of 0.05, 0.1, 0.2,
    // 0.5, 1, 2 ... MPa that holds the test's largest shear strength.
    double ShearScale = 0.5;

    CardContext(TVrPage& page, const TProtocol& test, const TextLanguage& language, double left,
                 double top, double startDepth, int metres);

    // Y of a depth on this card (30 mm per metre).
    double Y(double depthM) const { return Top + CardLayout::MmPerMetre * (depthM - StartDepth); }
    // Y limited to the card.
    double ClampY(double y) const;
    // Row middle: half a row pitch above the row line.
    double Middle(const CardRow& row) const { return row.LineY - L.RowPitch / 2; }
};
