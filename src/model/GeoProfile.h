#pragma once

#include "base/Values.h"
#include "base/VrList.h"

#include <cstdint>
#include <string>
#include <vector>

// The soil type of a layer (SoilType; int16 in files). The density rules
// of EN ISO 22476-2 distinguish sand and gravelly sand.
enum class SoilKind : int16_t {
    None = 0,
    Sand = 1,       // "piasek"
    SandGravel = 2, // "pospółka"
    Other = 3,      // "inny"
};

// The soil category of a layer for vane shear (Category; int16 in files).
enum class SoilCategory : int16_t {
    Unknown = 0,     // "nieznany"
    Cohesive = 1,    // "spoisty"
    NonCohesive = 2, // "niespoisty"
    Organic = 3,     // "organiczny"
};

// One soil layer of the lithological profile.
class TGeoProfileItem {
public:
    TGeoProfileItem(double start, std::string name, int32_t color)
        : Start(start), Name(std::move(name)), Color(color) {}

    double Start = 0;  // m, top of the layer
    std::string Name;  // soil symbol: "#" separates lines, "[x]" marks index text
    double Size = 0;   // m, thickness (derived by Normalize)
    int32_t Color = 0; // 0x00BBGGRR, colour on the report
    SoilKind SoilType = SoilKind::None;
    bool GradingKnown = false; // the well-graded question was answered
    bool WellGraded = false;
    double CU = NoValue;    // coefficient of curvature ("Wsp. różnorodności C")
    double U = NoValue;     // coefficient of uniformity ("Wsp. różnoziarnistości U")
    double IDAvg = NoValue; // derived layer means
    double ISAvg = NoValue;
    bool Gleba = false;   // topsoil: left out of presentation and calculations
    bool ForDP = true;    // layer meant for dynamic probing
    bool ForVane = false; // layer meant for vane shear
    SoilCategory Category = SoilCategory::Unknown; // for vane shear
    double WspKor = 1.0;                           // vane correction coefficient of the layer
    TGeoProfileItem* Next = nullptr;               // following layer in depth order, not owned

    // Name becomes the lines joined with "#"; leading empty lines vanish.
    void SetNameFromLines(const std::vector<std::string>& lines);
    // Name with every "#" replaced by CR LF.
    std::string NameAsText() const;
};

// The lithological profile: layers sorted by Start, water levels, end depth.
class TGeoProfile {
public:
    TGeoProfile() = default;
    // A copy owns copies of the layers; their Next links point at the copies.
    TGeoProfile(const TGeoProfile& other);
    TGeoProfile& operator=(const TGeoProfile& other);

    TVrList<TGeoProfileItem> Items;
    double Water1 = NoValue; // m, first water level (used by the corrections and ISO rules)
    double Water2 = NoValue; // m, second water level
    double End = 0;          // m, end of the profile

    // Appends the layer and normalizes.
    TGeoProfileItem* AddLayer(std::unique_ptr<TGeoProfileItem> layer);
    // Sorts by Start (stable), recomputes Size and the Next links.
    void Normalize();
    // The layer at index, or nullptr.
    TGeoProfileItem* Layer(int index) const { return Items.Get(index); }
    int Count() const { return Items.Count(); }
    // Deletes every layer and normalizes.
    void Clear();
};
