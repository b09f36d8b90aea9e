#pragma once

// The one builder of test documents for the tests and benchmarks of every
// module: readings, layers, standards and header fields set in one line each,
// on a test of its own or on one that exists (an engine's, a window's).

#include "base/DateTime.h"
#include "base/Values.h"
#include "model/Protocol.h"

#include <cstdint>
#include <memory>
#include <string>

// A soil layer as a test gives it. Fields not named keep the values of a
// layer the layer editor creates.
struct LayerFields {
    double start = 0;               // m, top of the layer
    std::string name = {};          // soil symbol notation: "[x]" index, "#" line break
    int32_t color = 0;              // 0x00BBGGRR
    SoilKind soil = SoilKind::None; // SoilType
    double u = NoValue;             // U, coefficient of uniformity
    double cu = NoValue;            // CU, coefficient of curvature
    bool gradingKnown = false;      // the well-graded question was answered
    bool wellGraded = false;        // and its answer
    bool topsoil = false;           // Gleba
    bool forVane = false;           // ForVane
    SoilCategory category = SoilCategory::Unknown; // Category, for the vane tests
    double mu = 1.0;                               // WspKor, vane correction coefficient
};

// The header fields a field sheet carries to the receiver.
struct SiteFields {
    std::string site = {};        // TestSite
    std::string description = {}; // SiteDescription
    std::string number = {};      // TestNumber
    std::string order = {};       // OrderNumber
    double gpsB = NoValue;        // degrees
    double gpsL = NoValue;        // degrees
    double gpsH = NoValue;        // m above sea level
    DateTime date = 0;            // TestDate
};

// A date-time from calendar parts; the parts must name a real date.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class TestDocument {
public:
    // A new test as the program creates one (DPL, PN-B-04452, correction of
    // the top 50 cm by the road-and-bridge instruction).
    TestDocument();
    // Builds on a test that exists; it must outlive the builder.
    explicit TestDocument(TProtocol& test);
    // A new test whose blow counts stay as typed: no top-50-cm correction.
    static TestDocument Uncorrected();

    TestDocument(TestDocument&&) = default;
    TestDocument& operator=(TestDocument&&) = default;

    TestDocument& Probe(ProbeKind probeType);
    // The standard, with the support flags it derives, as the window sets it.
    TestDocument& Norm(EvaluationNorm norm);
    TestDocument& Strict(bool strict = true);
    TestDocument& CorrectMode(CorrectionMode mode);
    TestDocument& VaneKind(VaneTestKind kind);
    TestDocument& Water(double firstM);
    TestDocument& Water(double firstM, double secondM);
    // The profile ends at endM; layers added later reach down to it.
    TestDocument& ProfileEnd(double endM);
    TestDocument& Layer(const LayerFields& given);
    TestDocument& Reading(double depthM, int blows, double torque = NoValue);
    // The same blow count on every grid row from fromRow to toRow.
    TestDocument& Rows(int fromRow, int toRow, int blows);
    TestDocument& Site(const SiteFields& fields);

    TProtocol& operator*() { return *test_; }
    TProtocol* operator->() { return test_; }
    // The layer and the reading added last, for fields the builder does not set.
    TGeoProfileItem* LastLayer() const { return lastLayer_; }
    TMeasure* LastReading() const { return lastReading_; }

private:
    std::unique_ptr<TProtocol> owned_;
    TProtocol* test_;
    TGeoProfileItem* lastLayer_ = nullptr;
    TMeasure* lastReading_ = nullptr;
};
