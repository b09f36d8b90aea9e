#pragma once

#include "base/Values.h"
#include "model/Protocol.h"

#include <vector>

// The scatter of a layer's readings and a cautious characteristic value of
// their mean, over the readings ReadingsByLayer gives the layer (the set its
// card means come from).

// The one-sided confidence of the characteristic value: X_k is the lower
// bound of a one-sided 95 % confidence interval of the mean.
inline constexpr double CharacteristicConfidence = 0.95;
// The fewest readings a characteristic value is given for: with two, t(0.95,
// 1) = 6.31 makes the bound meaningless.
inline constexpr int MinReadingsForCharacteristic = 3;

// One quantity over a layer's readings. Every number is NoValue where it is
// not defined: all without readings; StdDev and Cv with fewer than two (Cv
// also for a mean of 0); Characteristic with fewer than three.
struct SampleStatistics {
    double Mean = NoValue;
    double Min = NoValue;
    double Max = NoValue;
    double StdDev = NoValue;         // sample standard deviation (n - 1)
    double Cv = NoValue;             // StdDev / Mean, a fraction (not %)
    double Characteristic = NoValue; // Mean - t(0.95, n - 1) StdDev / sqrt(n)
};

struct LayerStatistics {
    int Count = 0;               // n
    SampleStatistics Blows;      // N, the field count (N10; N20 for DPSH-B)
    SampleStatistics Corrected;  // NKor
    SampleStatistics DensityIdx; // I_D
    SampleStatistics Compaction; // I_S (no characteristic value)
};

// The statistics of values; characteristic tells whether the characteristic
// value is wanted.
SampleStatistics Statistics(const std::vector<double>& values, bool characteristic);

LayerStatistics StatisticsOf(const std::vector<const TMeasure*>& readings);
