#include "soils/LayerEditor.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Values.h"
#include "model/GeoProfile.h"

namespace {

constexpr int32_t White = 0x00FFFFFF;
constexpr double DefaultWspKor = 1.0;

// The decimals each number box shows.
constexpr int DepthDecimals = 1;
constexpr int UDecimals = 4;
constexpr int CUDecimals = 2;
constexpr int WspKorDecimals = 2;

std::string NumberText(double value, int decimals) {
    return HasValue(value) ? FormatNumber(value, decimals) : std::string();
}

// The value of a number box: the exact value behind the text shown while
// the text is as shown, else the text read (with "," or "."), else fallback.
double Read(const std::string& text, const std::string& shownText, double exact, double fallback) {
    if (text == shownText)
        return exact;
    return ParseNumber(text).value_or(fallback);
}

// Where a new layer starts: at the bottom of the deepest layer, 0 in an
// empty profile. A deepest layer without a top depth has no bottom either.
double NewLayerStart(const TGeoProfile& profile) {
    const TGeoProfileItem* last = profile.Layer(profile.Count() - 1);
    if (!last || !HasValue(last->Start))
        return 0.0;
    return last->Start + last->Size;
}

int IndexOf(const TGeoProfile& profile, const TGeoProfileItem& layer) {
    for (int i = 0; i < profile.Count(); ++i)
        if (profile.Layer(i) == &layer)
            return i;
    return -1;
}

// Moves every layer after `index`, and the end of the profile, by delta metres.
void ShiftDeeperLayers(TGeoProfile& profile, int index, double delta) {
    for (int i = index + 1; i < profile.Count(); ++i) {
        TGeoProfileItem* deeper = profile.Layer(i);
        if (HasValue(deeper->Start))
            deeper->Start += delta;
    }
    profile.End += delta;
    profile.Normalize();
}

} // namespace

double TypedThickness(const std::string& sizeText) {
    if (Trim(sizeText).empty())
        return 0.0;
    const double thickness = ParseNumber(sizeText).value_or(0.0);
    return thickness < 0 ? 0.0 : thickness;
}

LayerEditor::LayerEditor(TGeoProfile& profile)
    : Profile(profile), NewLayer(std::make_unique<TGeoProfileItem>(NoValue, std::string(), White)),
      EditedLayer(NewLayer.get()) {
    Fill();
}

LayerEditor::LayerEditor(TGeoProfile& profile, TGeoProfileItem& layer)
    : Profile(profile), EditedLayer(&layer) {
    Fill();
}

LayerEditor::~LayerEditor() = default;

void LayerEditor::Fill() {
    const TGeoProfileItem& layer = *EditedLayer;
    LayerEditorFields& f = ShownFields;
    f = LayerEditorFields();
    f.Topsoil = layer.Gleba;
    // One memo line per "#"-separated part; an empty name is an empty memo.
    if (!layer.Name.empty())
        f.DescriptionLines = Split(layer.Name, '#');

    ShownStart = IsNew() ? NewLayerStart(Profile) : layer.Start;
    f.StartText = NumberText(ShownStart, DepthDecimals);
    // A layer without a top depth has no meaningful thickness either.
    if (HasValue(layer.Start) && layer.Size > 0)
        f.SizeText = FormatNumber(layer.Size, DepthDecimals);

    f.GradingKnown = layer.GradingKnown;
    f.WellGraded = layer.GradingKnown && layer.WellGraded;
    f.ForDP = layer.ForDP;
    f.ForVane = layer.ForVane;
    f.Category = layer.Category;
    f.SoilType = layer.SoilType;
    // Sand is non-cohesive whatever the layer says.
    if (layer.SoilType == SoilKind::Sand)
        f.Category = SoilCategory::NonCohesive;
    f.WspKorText = NumberText(layer.WspKor, WspKorDecimals);
    f.UText = NumberText(layer.U, UDecimals);
    f.CUText = NumberText(layer.CU, CUDecimals);
    f.Colour = layer.Color;
}

TGeoProfileItem& LayerEditor::Accept(const LayerEditorFields& edited, bool sizeChanged) {
    TGeoProfileItem& layer = *EditedLayer;
    const LayerEditorFields& shown = ShownFields;
    const double thickness = TypedThickness(edited.SizeText);

    layer.SetNameFromLines(edited.DescriptionLines);
    layer.Start = Read(edited.StartText, shown.StartText, ShownStart, NoValue);
    layer.GradingKnown = edited.GradingKnown;
    layer.WellGraded = edited.GradingKnown && edited.WellGraded;
    layer.SoilType = edited.SoilType;
    layer.Gleba = edited.Topsoil;
    layer.U = Read(edited.UText, shown.UText, layer.U, NoValue);
    layer.CU = Read(edited.CUText, shown.CUText, layer.CU, NoValue);
    layer.Color = edited.Colour;
    layer.ForDP = edited.ForDP;
    layer.ForVane = edited.ForVane;
    layer.Category = edited.Category;
    layer.WspKor = Read(edited.WspKorText, shown.WspKorText, layer.WspKor, DefaultWspKor);
    if (Trim(edited.WspKorText).empty())
        layer.WspKor = DefaultWspKor;

    if (NewLayer)
        Profile.AddLayer(std::move(NewLayer));
    else
        Profile.Normalize();

    // A layer without a top depth sorts first and has no thickness to
    // keep: shifting by its "thickness" would throw every other layer by
    // the size of the missing-value marker.
    if (thickness > 0 && sizeChanged && HasValue(layer.Start)) {
        // The distance to the next top (or to the end, which may lie above
        // the layer's top): the Size of Normalize, before it is clamped at 0.
        const double bottom = layer.Next ? layer.Next->Start : Profile.End;
        const double delta = thickness - (bottom - layer.Start);
        ShiftDeeperLayers(Profile, IndexOf(Profile, layer), delta);
    }
    return layer;
}
