#include "evaluation/LayerReadings.h"

#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"
#include "model/Depth.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether each reading (by its list index) is the first in list order at its
// depth, within the tolerance: what FindReading would return for its depth.
// FindReading walks the list, which made a lookup per reading quadratic;
// here the readings are sorted by depth once and each looks only at the few
// neighbours within the tolerance.
std::vector<bool> FirstAtTheirDepth(const std::vector<const TMeasure*>& readings) {
    struct Entry {
        double depth;
        size_t index;
    };
    std::vector<Entry> sorted;
    sorted.reserve(readings.size());
    for (size_t i = 0; i < readings.size(); ++i)
        sorted.push_back({readings[i]->Depth, i});
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.depth < b.depth || (a.depth == b.depth && a.index < b.index);
    });
    std::vector<bool> first(readings.size(), false);
    for (size_t k = 0; k < sorted.size(); ++k) {
        const Entry& e = sorted[k];
        bool earlier = false;
        // Neighbours on both sides within the tolerance; an earlier one in
        // list order finds the depth first.
        for (size_t j = k; j-- > 0 && sorted[j].depth > e.depth - DepthTolerance;)
            if (sorted[j].index < e.index && std::fabs(sorted[j].depth - e.depth) < DepthTolerance)
                earlier = true;
        for (size_t j = k + 1; j < sorted.size() && sorted[j].depth < e.depth + DepthTolerance; ++j)
            if (sorted[j].index < e.index && std::fabs(sorted[j].depth - e.depth) < DepthTolerance)
                earlier = true;
        first[e.index] = !earlier;
    }
    return first;
}

} // namespace

std::vector<std::vector<const TMeasure*>> ReadingsByLayer(const TProtocol& test) {
    std::vector<const TMeasure*> all;
    for (const TMeasure& reading : test.Measures)
        all.push_back(&reading);
    const std::vector<bool> first = FirstAtTheirDepth(all);

    // The candidates once, in depth order (stable: list order at one depth).
    std::vector<const TMeasure*> taken;
    for (size_t i = 0; i < all.size(); ++i) {
        const TMeasure& reading = *all[i];
        if (first[i] && IsEvaluated(test, reading) && HasValue(reading.ID) && HasValue(reading.IS))
            taken.push_back(&reading);
    }
    std::stable_sort(taken.begin(), taken.end(),
                     [](const TMeasure* a, const TMeasure* b) { return a->Depth < b->Depth; });

    const double stepM = ReadingStep(test);
    std::vector<std::vector<const TMeasure*>> byLayer;
    byLayer.reserve(test.Profile.Count());
    for (const TGeoProfileItem& layer : test.Profile.Items) {
        std::vector<const TMeasure*>& readings = byLayer.emplace_back();
        const double topM = layer.Start;
        const double bottomM = layer.Start + layer.Size;
        // The readings are in depth order: start at the first whose interval
        // top is at or below the layer's top.
        auto it = std::lower_bound(taken.begin(), taken.end(), topM,
                                   [stepM](const TMeasure* r, double top) {
                                       return !DepthAtOrBelow(r->Depth - stepM, top);
                                   });
        // Start <= top < bottom, within the tolerance: a top on the bottom
        // boundary belongs to the next layer.
        for (; it != taken.end() && !DepthAtOrBelow((*it)->Depth - stepM, bottomM); ++it)
            readings.push_back(*it);
    }
    return byLayer;
}
