#include "model/GeoProfile.h"

#include "base/Text.h"
#include "base/Values.h"

#include <unordered_map>

void TGeoProfileItem::SetNameFromLines(const std::vector<std::string>& lines) {
    // A "#" goes before a line only once there is text: leading empty memo
    // lines vanish, an empty line in the middle leaves "##".
    std::string name;
    for (const std::string& line : lines) {
        if (!name.empty())
            name += '#';
        name += line;
    }
    Name = std::move(name);
}

std::string TGeoProfileItem::NameAsText() const {
    std::string text;
    for (char c : Name) {
        if (c == '#')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

namespace {

// The layers of `copy` were copied from those of `original` in the same
// order, so their Next links still point into `original`: point each at the
// copy of the layer it named. A link to a layer outside the profile (none
// that Normalize made) becomes none rather than a pointer into another test.
void RelinkCopiedLayers(TGeoProfile& copy, const TGeoProfile& original) {
    std::unordered_map<const TGeoProfileItem*, TGeoProfileItem*> copyOf;
    for (int i = 0; i < original.Count(); ++i)
        copyOf.emplace(original.Layer(i), copy.Layer(i));
    for (TGeoProfileItem& layer : copy.Items) {
        const auto it = layer.Next ? copyOf.find(layer.Next) : copyOf.end();
        layer.Next = it == copyOf.end() ? nullptr : it->second;
    }
}

} // namespace

TGeoProfile::TGeoProfile(const TGeoProfile& other)
    : Items(other.Items), Water1(other.Water1), Water2(other.Water2), End(other.End) {
    RelinkCopiedLayers(*this, other);
}

TGeoProfile& TGeoProfile::operator=(const TGeoProfile& other) {
    if (this == &other)
        return *this;
    Items = other.Items;
    RelinkCopiedLayers(*this, other);
    Water1 = other.Water1;
    Water2 = other.Water2;
    End = other.End;
    return *this;
}

TGeoProfileItem* TGeoProfile::AddLayer(std::unique_ptr<TGeoProfileItem> layer) {
    TGeoProfileItem* added = Items.Add(std::move(layer));
    Normalize();
    return added;
}

void TGeoProfile::Normalize() {
    // Stable, so layers starting at the same depth keep their order (the
    // result an exchange sort of adjacent layers gives), and n log n, so a
    // damaged file claiming thousands of layers loads at once.
    const int count = Items.Count();
    Items.StableSort([](const TGeoProfileItem& a, const TGeoProfileItem& b) {
        return DepthLess(a.Start, b.Start);
    });
    for (int i = 0; i < count; ++i) {
        TGeoProfileItem* layer = Items.Get(i);
        TGeoProfileItem* next = Items.Get(i + 1);
        layer->Next = next;
        double bottom = next ? next->Start : End;
        layer->Size = bottom - layer->Start;
        if (layer->Size < 0)
            layer->Size = 0;
    }
}

void TGeoProfile::Clear() {
    Items.Clear();
    Normalize();
}
