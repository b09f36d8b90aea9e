#include "SampleDocuments.h"

#include "TestDocument.h"
#include "pages/PageTypes.h"

#include <cmath>

namespace {

constexpr ColorRef Topsoil = VrRgb(150, 120, 90);
constexpr ColorRef FineSand = VrRgb(255, 240, 170);
constexpr ColorRef MediumSand = VrRgb(250, 220, 120);
constexpr ColorRef CoarseSand = VrRgb(240, 200, 90);
constexpr ColorRef Gravel = VrRgb(210, 190, 160);
constexpr ColorRef Clay = VrRgb(170, 200, 230);

// A non-cohesive layer of the samples.
LayerFields NonCohesive(double start, const char* name, ColorRef color, SoilKind soilType,
                        double u) {
    return {.start = start,
            .name = name,
            .color = static_cast<int32_t>(color),
            .soil = soilType,
            .u = u,
            .category = SoilCategory::NonCohesive};
}

// A cohesive layer meant for the vane tests.
LayerFields Cohesive(double start, const char* name) {
    return {.start = start,
            .name = name,
            .color = static_cast<int32_t>(Clay),
            .soil = SoilKind::Other,
            .forVane = true,
            .category = SoilCategory::Cohesive,
            .mu = 1.0};
}

// A smooth, repeatable blow-count profile: denser with depth, a looser band
// and a little scatter so the charts look like a field record.
int Blows(double z, double base, double perMetre) {
    const double scatter = 2.0 * std::sin(z * 7.3) + 1.0 * std::cos(z * 13.1);
    return std::max(1, static_cast<int>(std::lround(base + perMetre * z + scatter)));
}

void AddReadings(TestDocument& t, double depthM, double step, double base, double perMetre) {
    const int rows = static_cast<int>(std::lround(depthM / step));
    for (int r = 1; r <= rows; ++r) {
        const double z = r * step;
        t.Reading(z, Blows(z, base, perMetre));
    }
}

// Vane readings every half metre inside the cohesive layer; the wrench
// reading of the probing rods every metre.
void AddVaneReadings(TProtocol& t, double from, double to) {
    for (TMeasure& m : t.Measures) {
        const double z = m.Depth;
        const double half = std::fmod(z + 1e-6, 0.5);
        if (z > from && z <= to && half < 1e-3) {
            m.MMax = 18 + 6 * (z - from) + 2 * std::sin(z * 3);
            m.MRMax = m.MMax / (2.2 + 0.3 * std::cos(z * 5));
        }
        if (std::fmod(z + 1e-6, 1.0) < 1e-3)
            m.Torque = 12 + 3.5 * z;
    }
}

void BuildDpshbDefaultDepth(TProtocol& t) {
    BuildDpshbSample(t);
}

} // namespace

void FillSampleHeader(TProtocol& t, const char* testNumber) {
    t.Contractor = "GEOTECHNIKA MAŁOPOLSKA Sp. z o.o., ul. Zakopiańska 112, 30-435 Kraków";
    t.Client = "Gmina Wieliczka, ul. Powstania Warszawskiego 1, 32-020 Wieliczka";
    t.ProjectNumber = "GT-118/2024";
    TestDocument(t).Site(
        {.site = "Wieliczka, ul. Sienkiewicza, dz. nr 1245/3 - przebudowa mostu na potoku Srebrnik",
         .description = "Przyczółek P1, 2,5 m od osi jezdni",
         .number = testNumber,
         .order = "ZP/271/45/2024",
         .gpsB = 49.9871234,
         .gpsL = 20.0654321,
         .gpsH = 231.45,
         .date = At(2024, 6, 12)});
    t.ProbeDeviceNumber = "SD-2019/07";
    t.TestedBy = "inż. Tomasz Wróbel";
    t.PreparedBy = "mgr inż. Katarzyna Żak, upr. geol. VII-1234";
    t.Remarks = "Badanie zakończono na projektowanej głębokości. Sonda nie napotkała przeszkód.";
    t.Locality = "Kraków";
    t.HeaderDate = "14-06-2024";
}

void BuildDplSandSample(TProtocol& t) {
    FillSampleHeader(t, "SD-1");
    TestDocument doc(t);
    doc.Probe(ProbeKind::DPL).Norm(EvaluationNorm::PN).CorrectMode(CorrectionMode::Ibpg);
    LayerFields topsoil = NonCohesive(0.0, "Gleba", Topsoil, SoilKind::Other, NoValue);
    topsoil.topsoil = true;
    doc.Layer(topsoil)
        .Layer(NonCohesive(0.3, "P[d]", FineSand, SoilKind::Sand, 4.2))
        .Layer(NonCohesive(3.8, "P[s]", MediumSand, SoilKind::Sand, 5.1))
        .Layer(NonCohesive(8.2, "P[r]#+Ż", CoarseSand, SoilKind::Sand, 6.8))
        .ProfileEnd(12.0)
        .Water(3.4, 3.1);
    AddReadings(doc, 12.0, 0.1, 4, 2.2);
}

void BuildDpshbSample(TProtocol& t, double depthM) {
    FillSampleHeader(t, "SD-2");
    TestDocument doc(t);
    doc.Probe(ProbeKind::DPSHB)
        .Norm(EvaluationNorm::PN)
        .CorrectMode(CorrectionMode::None)
        .Layer(NonCohesive(0.0, "P[d]", FineSand, SoilKind::Sand, 3.8))
        .Layer(NonCohesive(4.0, "P[s]", MediumSand, SoilKind::Sand, 4.6))
        .Layer(NonCohesive(depthM * 0.55, "Ż#P[o]", Gravel, SoilKind::SandGravel, 9.5))
        .ProfileEnd(depthM)
        .Water(5.6);
    AddReadings(doc, depthM, 0.2, 5, 1.4);
}

void BuildDplSample(TProtocol& t, double depthM) {
    FillSampleHeader(t, "SD-3");
    TestDocument doc(t);
    doc.Probe(ProbeKind::DPL)
        .Norm(EvaluationNorm::PN)
        .Layer(NonCohesive(0.0, "P[d]", FineSand, SoilKind::Sand, 4.0))
        .Layer(NonCohesive(depthM / 2, "P[s]", MediumSand, SoilKind::Sand, 5.0))
        .ProfileEnd(depthM)
        .Water(2.5);
    AddReadings(doc, depthM, 0.1, 3, 1.6);
}

void BuildFvtSample(TProtocol& t) {
    FillSampleHeader(t, "SD/FVT-1");
    TestDocument doc(t);
    doc.Probe(ProbeKind::DPL)
        .Norm(EvaluationNorm::PN)
        .VaneKind(VaneTestKind::FVT)
        .CorrectMode(CorrectionMode::Ibpg);
    t.VaneFVT = {2, 60, 120};
    t.WrenchNumberFVT = "KD-340/12";
    t.WrenchRangeFVT = "0-340";
    t.WrenchAccuracyFVT = "2";
    t.WrenchCoefFVT = 1.02;
    t.WrenchCalibrationFVT = At(2024, 2, 20);
    doc.Layer(NonCohesive(0.0, "P[d]", FineSand, SoilKind::Sand, 4.4))
        .Layer(Cohesive(2.4, "G[pz]"))
        .Layer(NonCohesive(6.1, "P[s]", MediumSand, SoilKind::Sand, 5.3))
        .ProfileEnd(8.0)
        .Water(1.9);
    AddReadings(doc, 8.0, 0.1, 5, 1.8);
    AddVaneReadings(t, 2.4, 6.1);
}

void BuildSlvtSample(TProtocol& t) {
    FillSampleHeader(t, "SLVT-4");
    TestDocument doc(t);
    doc.Probe(ProbeKind::DPH)
        .Norm(EvaluationNorm::PN)
        .VaneKind(VaneTestKind::SLVT)
        .CorrectMode(CorrectionMode::User);
    t.Sheet.UserCorr.Description = "współczynniki z kalibracji na poligonie Bronowice, 2023";
    t.VaneSLVT = {5, 50, 100};
    t.WrenchNumberSLVT = "KD-200/03";
    t.WrenchRangeSLVT = "0-200";
    t.WrenchAccuracySLVT = "1";
    t.WrenchAxisSLVT = false;
    t.WrenchCoefSLVT = 0.98;
    t.WrenchCalibrationSLVT = At(2023, 11, 7);
    doc.Layer(NonCohesive(0.0, "nN", Gravel, SoilKind::Other, NoValue))
        .Layer(Cohesive(1.2, "I[pi]#G[pi]"))
        .Layer(Cohesive(4.5, "G"))
        .ProfileEnd(7.0)
        .Water(2.6, 2.2);
    AddReadings(doc, 7.0, 0.1, 3, 1.2);
    AddVaneReadings(t, 1.2, 7.0);
}

void BuildLongTextSample(TProtocol& t) {
    BuildDplSample(t, 9.0);
    t.Profile.Layer(0)->Name = "Piasek drobny z domieszką żwiru i otoczaków";
    t.Profile.Layer(1)->Name = "Pospółka#z przewarstwieniami gliny piaszczystej";
    TestDocument doc(t);
    doc.Layer(NonCohesive(6.2, "Nasypniebudowlanyzgruzem", VrRgb(255, 192, 192), SoilKind::Other,
                          NoValue))
        .Layer(NonCohesive(6.4, "P[s]", MediumSand, SoilKind::Sand, 5.0))
        .Water(1.4, 1.4)
        .CorrectMode(CorrectionMode::User);
    t.Sheet.UserCorr.Description =
        "współczynniki wyznaczone z kalibracji sondy na poligonie badawczym Bronowice w "
        "latach 2019-2023 dla piasków drobnych i średnich, z poprawką na tarcie żerdzi";
    t.Remarks = "Badanie zakończono na projektowanej głębokości. ";
    for (int i = 0; i < 12; ++i)
        t.Remarks += "Sonda nie napotkała przeszkód, poziom wody ustabilizowany po 2 godzinach. ";
    t.PreparedBy = "mgr inż. Katarzyna Żak-Wiśniewska-Brzęczyszczykiewicz, upr. geol. "
                   "VII-1234/2019, nr ewid. PIIB MAP/GT/0042/05";
    t.TestedBy = "inż. Tomasz Wróbel, technik Jan Kowalski, pomocnik Adam Nowak";
}

void BuildLandscapeLongTextSample(TProtocol& t) {
    BuildFvtSample(t);
    TestDocument doc(t);
    doc.CorrectMode(CorrectionMode::User).Water(3.45, 3.4);
    t.Sheet.UserCorr.Description =
        "współczynniki wyznaczone z kalibracji sondy na poligonie badawczym Bronowice";
    t.Profile.Layer(2)->Name = "Piasek średni z domieszką żwiru i okruchami skał";
    t.Remarks = std::string(400, 'x');
}

const std::vector<SampleDocument>& SampleDocuments() {
    static const std::vector<SampleDocument> samples = {
        {"DPL-piasek-woda", BuildDplSandSample},
        {"DPSH-B", BuildDpshbDefaultDepth},
        {"FVT", BuildFvtSample},
        {"SLVT", BuildSlvtSample},
    };
    return samples;
}

std::string SampleFilePath(const std::string& name) {
    return std::string(QUISTRA_SAMPLES_DIR) + "/" + name + ".sdn";
}

void FillEveryField(TEngine& engine, double depthM, int layers) {
    TProtocol& t = *engine.Protocol;
    TestDocument doc(t);
    t.Locality = "Łódź";
    t.HeaderDate = "12.05.2023";
    t.Remarks = "Uwagi: grunt nawodniony";
    t.Contractor = "Geo-Serwis Sp. z o.o.";
    t.Client = "Gmina Żółkiewka";
    t.ProjectNumber = "T-42";
    doc.Site({.site = "Działka 12/4",
              .description = "przy drodze",
              .number = "SD-3",
              .order = "Z/17/2023",
              .gpsB = 51.7592,
              .gpsL = 19.4560,
              .gpsH = 212.5,
              .date = 45058.5});
    t.ProbeDeviceNumber = "DPL-0815";
    doc.Probe(ProbeKind::DPM);
    t.TestedBy = "Jan Kowalski";
    t.PreparedBy = "Anna Nowak";
    TSheetOptions& s = t.Sheet;
    s.PrintLogo = true;
    s.SeparateReadingsTable = true;
    s.PrintRemarks = false;
    doc.Strict().CorrectMode(CorrectionMode::User);
    s.ParA = 0.709;
    s.ParB = 0.029;
    s.UserCorr.K0_10 = 5.5;
    s.UserCorr.Uniform = 1.3;
    s.UserCorr.UseUniform = true;
    s.UserCorr.Description = "współczynniki własne";
    s.WaterCorr.Apply = true;
    s.WaterCorr.X = 1.2;
    doc.Norm(EvaluationNorm::PN).VaneKind(VaneTestKind::FVT);
    s.SheetSpare = 7;
    for (int i = 0; i < layers; ++i)
        doc.Layer({.start = i * depthM / layers,
                   .name = "Ps#[pi]" + std::to_string(i),
                   .color = 0x00102030 + i,
                   .soil = static_cast<SoilKind>(1 + i % 3),
                   .u = 4.0 + i,
                   .cu = 1.5 + i,
                   .gradingKnown = true,
                   .wellGraded = i % 2 == 0,
                   .topsoil = i == 0,
                   .forVane = true,
                   .category = static_cast<SoilCategory>(i % 4),
                   .mu = 0.9});
    doc.Water(1.8, 2.4).ProfileEnd(depthM);
    const int rows = static_cast<int>(depthM * 10 + 0.5);
    for (int r = 1; r <= rows; ++r) {
        doc.Reading(r * 0.1, 3 + r % 17, r % 7 == 0 ? 40.0 + r : NoValue);
        if (r % 5 == 0) {
            TMeasure& m = *doc.LastReading();
            m.MMax = 20.0 + r * 0.1;
            m.MRMax = 8.0 + r * 0.1;
            m.Speed = 6.0;
            m.TimeToShear = 2.5;
        }
    }
    t.VaneFVT = {2, 60, 120};
    t.VaneSLVT = {4, 100, 200};
    t.WrenchCalibrationFVT = 44927.0;
    t.WrenchNumberFVT = "KD-1";
    t.WrenchRangeFVT = "0-200 Nm";
    t.WrenchAccuracyFVT = "±2%";
    t.WrenchAxisFVT = false;
    t.WrenchCoefFVT = 1.05;
    t.WrenchNumberSLVT = "KD-2";
    t.WrenchCoefSLVT = 0.98;
    t.FirstPageNumber = "3";
    t.LastPageNumber = "5";
    engine.Settings.ShowLayerEditorWarning = false;
    engine.Settings.FooterByClient = true;
}
