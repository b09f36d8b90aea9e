// Writes the sample tests as test files and renders every report page of
// them to PNG, for looking at the layout:
//   report_render_samples <png directory> [<sample file directory>] [EN]
// The cases built only for looking are saved as test files in the PNG
// directory.

#include "SampleDocuments.h"

#include "files/TestFile.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "report/Report.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void BuildDpshb(TProtocol& t) {
    BuildDpshbSample(t);
}

// The card's hard cases, for looking only (not written as sample files): a
// layer and both water levels on the first page's bottom depth, a reading
// holding only a torque, one of 0 blows, the step chart off (the I_D line
// stays red) and the client's footer (the page number clear of the stamps).
void BuildCardCases(TProtocol& t) {
    BuildDplSample(t, 8.0);
    t.Sheet.StepChart = false;
    t.Profile.Water1 = 5.0;
    t.Profile.Water2 = 5.0;
    t.Profile.Layer(1)->Start = 5.0;
    t.Profile.Normalize();
    t.FindReading(1.5)->N = -1;
    t.FindReading(1.5)->Torque = 14;
    t.FindReading(1.6)->N = 0;
}

// Readings that cannot be evaluated (no probe type): every one shows its
// calculation error; no profile column with the bars on.
void BuildErrorCases(TProtocol& t) {
    BuildDplSample(t, 3.0);
    t.SetProbeType(ProbeKind::None);
    t.Sheet.PrintProfile = false;
    t.Sheet.ColumnChart = true;
}

// The long texts with the full header on every page and the client's
// footer; the landscape ones without headers after the first page.
void BuildLongTextsFullHeaders(TProtocol& t) {
    BuildLongTextSample(t);
    t.Sheet.SmallerHeaderOnNextPages = false;
}

void BuildLandscapeWithoutHeaders(TProtocol& t) {
    BuildLandscapeLongTextSample(t);
    t.Sheet.HeaderOnEveryPage = false;
}

struct Sample {
    const char* name;
    void (*build)(TProtocol&);
    bool footerByClient = false;
    bool written = true;
};

const Sample Samples[] = {
    {"DPL-piasek-woda", BuildDplSandSample},
    {"DPSH-B", BuildDpshb},
    {"FVT", BuildFvtSample},
    {"SLVT", BuildSlvtSample},
    {"Karta-przypadki", BuildCardCases, true, false},
    {"Karta-bledy", BuildErrorCases, false, false},
    {"Karta-dlugie-teksty", BuildLongTextSample, false, false},
    {"Karta-pozioma", BuildLandscapeLongTextSample, true, false},
    {"Karta-dlugie-teksty-zleceniodawca", BuildLongTextsFullHeaders, true, false},
    {"Karta-pozioma-bez-naglowkow", BuildLandscapeWithoutHeaders, false, false},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <png dir> [<sample dir>] [EN]\n", argv[0]);
        return 2;
    }
    if (!RegisterReportFonts())
        std::printf("Tahoma is not available: text is drawn in its stand-in\n");
    const QString pngDir = QString::fromLocal8Bit(argv[1]);
    const QString sampleDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const bool english = argc > 3 && std::string(argv[3]) == "EN";
    const TextLanguage language = english ? TextLanguage::English() : TextLanguage::Polish();
    QDir().mkpath(pngDir);
    for (const Sample& s : Samples) {
        TEngine engine;
        s.build(*engine.Protocol);
        engine.Settings.FooterByClient = s.footerByClient;
        TVrPages pages;
        const ShowReportResult shown = ShowReport(engine, pages, language);
        std::printf("%s: %d pages, verification %s\n", s.name, pages.Count(),
                    shown.DataValid ? "complete" : "incomplete");
        for (int i = 0; i < pages.Count(); ++i) {
            const QString file =
                QStringLiteral("%1/%2-%3.png").arg(pngDir, QString::fromUtf8(s.name)).arg(i + 1);
            RenderPageToImage(pages, i, 4).save(file);
        }
        // The look-only cases are saved beside their pictures, for rendering
        // them again with quistra report (PDF, other zooms).
        const QString fileDir = s.written ? sampleDir : pngDir;
        if (!fileDir.isEmpty()) {
            const std::string path = (fileDir + "/" + s.name + ".sdn").toStdString();
            const FileOperationResult saved = SaveTest(engine, path);
            std::printf("  %s: %s\n", path.c_str(), saved.ok ? "saved" : saved.error.c_str());
        }
    }
    return 0;
}
