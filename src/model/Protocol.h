#pragma once

#include "base/DateTime.h"
#include "base/Values.h"
#include "model/Depth.h"
#include "model/GeoProfile.h"
#include "model/Measure.h"
#include "model/SheetOptions.h"
#include "base/VrList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

// The vane used for field vane tests or of the cone-vane probe.
struct VaneParams {
    uint8_t VaneType =
        1; // index into "[wybierz]", "FVT 40/80", "FVT 60/120", "FVT 80/160", "FVT 100/200", "INNY"
    double D = 40; // mm, vane diameter
    double H = 80; // mm, vane height
};

// Probe types as stored in ProbeType (a byte in files). EN ISO 22476-2
// names them by hammer mass: light, medium, heavy, super-heavy A and B.
enum class ProbeKind : uint8_t {
    None = 0,
    DPL = 1,
    DPM = 2,
    DPH = 3,
    DPSHA = 4,
    DPSHB = 5, // counts N20, blows per 20 cm
};

// The vane and torque wrench of one kind of vane test: references to the
// test's FVT or SLVT fields (const ones for a const test).
template <bool Const> struct VaneEquipmentOf {
    template <typename T> using Ref = std::conditional_t<Const, const T&, T&>;
    Ref<VaneParams> Vane;
    Ref<std::string> WrenchNumber;
    Ref<std::string> WrenchRange;
    Ref<std::string> WrenchAccuracy;
    Ref<bool> WrenchAxis; // mounted in the rod axis
    Ref<double> WrenchCoef;
    Ref<std::optional<DateTime>> WrenchCalibration;
};
using VaneEquipment = VaneEquipmentOf<false>;
using ConstVaneEquipment = VaneEquipmentOf<true>;

// The one test document: header, equipment, readings, profile, options.
class TProtocol {
public:
    TProtocol();
    // A copy is a test of its own: its readings and layers are copies (the
    // layers linked among themselves), nothing is shared with the original.
    // What evaluates a test it was only lent (an export, a table) works on one.
    TProtocol(const TProtocol&) = default;
    TProtocol& operator=(const TProtocol&) = default;

    TVrList<TMeasure> Measures;
    TGeoProfile Profile;
    std::string Contractor;
    std::string Client;
    std::string OrderNumber;
    std::string ProjectNumber;
    std::string TestSite;
    std::string TestNumber;
    std::string SiteDescription;
    double GpsB = NoValue; // degrees WGS84
    double GpsL = NoValue;
    double GpsH = NoValue; // m above sea level
    DateTime TestDate = 0;
    std::string ProbeDeviceNumber;
    ProbeKind ProbeType = ProbeKind::DPL;
    std::string TestedBy;
    std::string PreparedBy;
    std::string Remarks;
    std::string Locality;
    std::string HeaderDate;
    TSheetOptions Sheet;
    double MaxDepth = 0; // m, derived: deepest reading with at least one blow
    VaneParams VaneFVT;
    VaneParams VaneSLVT;
    std::optional<DateTime> WrenchCalibrationFVT;
    std::string WrenchNumberFVT;
    std::string WrenchRangeFVT;
    std::string WrenchAccuracyFVT;
    bool WrenchAxisFVT = true; // mounted in the rod axis
    double WrenchCoefFVT = 1.0;
    std::optional<DateTime> WrenchCalibrationSLVT;
    std::string WrenchNumberSLVT;
    std::string WrenchRangeSLVT;
    std::string WrenchAccuracySLVT;
    bool WrenchAxisSLVT = true;
    double WrenchCoefSLVT = 1.0;
    std::string FirstPageNumber;
    std::string LastPageNumber;
    std::string Errors; // conformity errors of the last verification, CR LF separated

    // Appends a reading with the values given and every derived field reset.
    TMeasure* AddReading(double depth, int blows, double torque);
    // The first reading (in list order) within 0.00001 m of depth.
    TMeasure* FindReading(double depth) const;
    // The same among readings that take part in the evaluation.
    TMeasure* FindIncludedReading(double depth) const;
    bool RemoveReading(const TMeasure* reading) { return Measures.Remove(reading); }
    // The probe's name (a Polish key for Translate).
    std::string ProbeName() const;
    void SetProbeType(ProbeKind value) { ProbeType = value; }
    // The vane and wrench fields of a kind of test: the SLVT ones for a
    // cone-vane test, the FVT ones otherwise.
    VaneEquipment Equipment(VaneTestKind kind);
    ConstVaneEquipment Equipment(VaneTestKind kind) const;
    // Those of the test's own kind.
    ConstVaneEquipment Equipment() const { return Equipment(Sheet.VaneKind); }
};

// Polish names of the probe types; any other value is "b/d".
const char* ProbeNameOf(ProbeKind probeType);
