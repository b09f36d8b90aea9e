#include "TestDocument.h"

#include "evaluation/BlowCounts.h"

#include <stdexcept>

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> value =
        EncodeDateTime({year, month, day, hour, minute, second, 0});
    if (!value)
        throw std::invalid_argument("At: not a calendar date and time");
    return *value;
}

TestDocument::TestDocument() : owned_(std::make_unique<TProtocol>()), test_(owned_.get()) {}

TestDocument::TestDocument(TProtocol& test) : test_(&test) {}

TestDocument TestDocument::Uncorrected() {
    TestDocument document;
    document.CorrectMode(CorrectionMode::None);
    return document;
}

TestDocument& TestDocument::Probe(ProbeKind probeType) {
    test_->SetProbeType(probeType);
    return *this;
}

TestDocument& TestDocument::Norm(EvaluationNorm norm) {
    test_->Sheet.SetNorm(norm);
    return *this;
}

TestDocument& TestDocument::Strict(bool strict) {
    test_->Sheet.Strict = strict;
    return *this;
}

TestDocument& TestDocument::CorrectMode(CorrectionMode mode) {
    test_->Sheet.CorrectMode = mode;
    return *this;
}

TestDocument& TestDocument::VaneKind(VaneTestKind kind) {
    test_->Sheet.SetVaneKind(kind);
    return *this;
}

TestDocument& TestDocument::Water(double firstM) {
    test_->Profile.Water1 = firstM;
    return *this;
}

TestDocument& TestDocument::Water(double firstM, double secondM) {
    test_->Profile.Water1 = firstM;
    test_->Profile.Water2 = secondM;
    return *this;
}

TestDocument& TestDocument::ProfileEnd(double endM) {
    test_->Profile.End = endM;
    test_->Profile.Normalize();
    return *this;
}

TestDocument& TestDocument::Layer(const LayerFields& given) {
    auto layer = std::make_unique<TGeoProfileItem>(given.start, given.name, given.color);
    layer->SoilType = given.soil;
    layer->U = given.u;
    layer->CU = given.cu;
    layer->GradingKnown = given.gradingKnown;
    layer->WellGraded = given.wellGraded;
    layer->Gleba = given.topsoil;
    layer->ForVane = given.forVane;
    layer->Category = given.category;
    layer->WspKor = given.mu;
    lastLayer_ = test_->Profile.AddLayer(std::move(layer));
    return *this;
}

TestDocument& TestDocument::Reading(double depthM, int blows, double torque) {
    lastReading_ = test_->AddReading(depthM, blows, torque);
    return *this;
}

TestDocument& TestDocument::Rows(int fromRow, int toRow, int blows) {
    for (int row = fromRow; row <= toRow; ++row)
        Reading(row * ReadingStep(*test_), blows);
    return *this;
}

TestDocument& TestDocument::Site(const SiteFields& fields) {
    test_->TestSite = fields.site;
    test_->SiteDescription = fields.description;
    test_->TestNumber = fields.number;
    test_->OrderNumber = fields.order;
    test_->GpsB = fields.gpsB;
    test_->GpsL = fields.gpsL;
    test_->GpsH = fields.gpsH;
    test_->TestDate = fields.date;
    return *this;
}
