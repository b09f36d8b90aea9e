#pragma once

// An optional number that has not been entered: depths, coordinates,
// coefficients, torques, results and water levels all use it. Comparisons
// against it are exact on purpose: the value is stored and read back bit for
// bit, never computed.
inline constexpr double NoValue = -1e12;

inline bool HasValue(double x) {
    return x != NoValue;
}

// A total order on depths for sorting: NaN (which no file or table stores,
// but a computation might) goes after every number instead of breaking the
// strict weak order std::sort and std::stable_sort require.
inline bool DepthLess(double a, double b) {
    if (a != a)
        return false;
    if (b != b)
        return true;
    return a < b;
}
