#pragma once

// The user's choices for the layer parameters (statistics, angle of shearing
// resistance, oedometer modulus). They belong to the program, not to a test:
// they are kept in a small store of their own beside the settings file, so
// that neither the test file nor the settings file changes its format.
struct LayerParameterOptions {
    // The report's page "Parametry warstw" after the card; off, so that the
    // report stays the card alone unless asked for.
    bool PrintLayerParameters = false;
    // kN/m3: the unit weight of the ground for the vertical effective
    // stress at a layer's mid-depth (below the water level less that of
    // water).
    double UnitWeightKNm3 = 18.0;
    // kPa: the vertical stress a structure adds (delta sigma'_v of EN 1997-2,
    // G.3), for the second oedometer modulus.
    double AddedStressKPa = 100.0;

    bool operator==(const LayerParameterOptions&) const = default;
};

// The ranges the window and the store accept: a unit weight of ground
// between that of light fill and that of rock; an added stress from none to
// that of a heavy structure.
inline constexpr double MinUnitWeightKNm3 = 5.0;
inline constexpr double MaxUnitWeightKNm3 = 30.0;
inline constexpr double MaxAddedStressKPa = 5000.0;
