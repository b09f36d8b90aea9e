#pragma once

#include "soils/SoilCatalogue.h"

#include <memory>
#include <string>

class TGeoProfile;
class TGeoProfileItem;

// Every field of the soil layer editor as the dialog shows it: the texts of
// the number boxes as typed, the radio and check box choices. The catalogue
// pick (ApplySoilCatalogueEntry) works on the part it shares with this.
struct LayerEditorFields : SoilEditorState {
    std::string UText;      // coefficient of uniformity U, four decimals
    std::string CUText;     // coefficient C with subscript U, two decimals
    std::string WspKorText; // vane correction coefficient, two decimals
    bool ForDP = true;      // "SONDOWANIE DYN."
    bool ForVane = false;   // "ŚCINANIE KRZYŻAKIEM"
};

// One opening of the layer editor, without the dialog: fills the fields from
// a layer and writes accepted fields back into the layer and the profile.
//
// A number box shows its value rounded (the top depth to 0.1 m, U to four
// decimals, ...). A box the user did not touch therefore keeps the exact
// value on Accept: only a text that differs from the one shown is read, so
// opening a layer at 1.24 m to change its colour leaves it at 1.24 m.
class LayerEditor {
public:
    // A new layer (top depth not given, no name, white, the other defaults),
    // not yet part of the profile; it joins it on Accept.
    explicit LayerEditor(TGeoProfile& profile);
    // An existing layer of the profile.
    LayerEditor(TGeoProfile& profile, TGeoProfileItem& layer);
    ~LayerEditor();
    LayerEditor(const LayerEditor&) = delete;
    LayerEditor& operator=(const LayerEditor&) = delete;

    bool IsNew() const { return NewLayer != nullptr; }
    TGeoProfileItem& Layer() const { return *EditedLayer; }

    // The fields as the dialog shows them on opening. A new layer starts at
    // the bottom of the deepest layer ("0,0" in an empty profile). A sand
    // layer shows the non-cohesive category whatever it stored.
    const LayerEditorFields& Shown() const { return ShownFields; }

    // Writes the fields into the layer, adds a new layer to the profile (or
    // re-sorts it) and, when the user typed a thickness greater than 0
    // (sizeChanged), moves every deeper layer and the end of the profile by
    // the difference to the layer's present thickness, so that the layer
    // gets that thickness without overlapping the next one. Returns the
    // layer, now owned by the profile. Call once.
    TGeoProfileItem& Accept(const LayerEditorFields& edited, bool sizeChanged);

private:
    void Fill();

    TGeoProfile& Profile;
    std::unique_ptr<TGeoProfileItem> NewLayer; // until Accept hands it to the profile
    TGeoProfileItem* EditedLayer;
    LayerEditorFields ShownFields;
    double ShownStart; // the exact top depth behind the text shown
};

// The thickness typed into the editor: 0 when empty, not a number or negative.
double TypedThickness(const std::string& sizeText);
