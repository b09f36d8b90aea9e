#include "evaluation/LayerStatistics.h"

#include "evaluation/StudentT.h"

#include <algorithm>
#include <cmath>

SampleStatistics Statistics(const std::vector<double>& values, bool characteristic) {
    SampleStatistics s;
    const size_t n = values.size();
    if (n == 0)
        return s;
    double sum = 0;
    for (double v : values)
        sum += v;
    s.Mean = sum / static_cast<double>(n);
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    s.Min = *lo;
    s.Max = *hi;
    if (n < 2)
        return s;
    // Two passes: the sum of squared deviations from the mean, not the
    // difference of two large sums, which loses the digits of small scatter.
    double squares = 0;
    for (double v : values)
        squares += (v - s.Mean) * (v - s.Mean);
    s.StdDev = std::sqrt(squares / static_cast<double>(n - 1));
    if (s.Mean != 0)
        s.Cv = s.StdDev / s.Mean;
    if (characteristic && n >= static_cast<size_t>(MinReadingsForCharacteristic)) {
        // The characteristic value as a cautious estimate of the mean
        // (EN 1997-1, 2.4.5.2 (10)): the lower one-sided 95 % confidence
        // limit of the mean, with the standard deviation estimated from the
        // sample, mean - t(0.95, n - 1) s / sqrt(n).
        const double t = StudentTQuantile(CharacteristicConfidence, static_cast<int>(n) - 1);
        s.Characteristic = s.Mean - t * s.StdDev / std::sqrt(static_cast<double>(n));
    }
    return s;
}

LayerStatistics StatisticsOf(const std::vector<const TMeasure*>& readings) {
    std::vector<double> blows, corrected, id, is;
    for (const TMeasure* r : readings) {
        blows.push_back(r->N);
        corrected.push_back(r->NKor);
        id.push_back(r->ID);
        is.push_back(r->IS);
    }
    LayerStatistics stats;
    stats.Count = static_cast<int>(readings.size());
    stats.Blows = Statistics(blows, true);
    stats.Corrected = Statistics(corrected, true);
    stats.DensityIdx = Statistics(id, true);
    stats.Compaction = Statistics(is, false);
    return stats;
}
