// Texts of the card measured with the report font as the PDF and PNG output
// draw it: a text that runs past its space is hidden under the next cell.

#include "i18n/TextLanguage.h"
#include "pages/qt/QtFonts.h"
#include "pages/qt/QtSurface.h"
#include "report/CardLayout.h"
#include "report/HeaderBlock.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int PxPerMm = 10;

// Width in mm of a text at a cell height in mm.
double TextWidthMm(const std::string& text, double heightMm, bool bold) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface surface(painter);
    surface.SetFontName("Tahoma");
    surface.SetFontHeight(int(heightMm * PxPerMm));
    surface.SetFontStyle(bold ? fsBold : 0);
    return double(surface.TextExtent(text).X) / PxPerMm;
}

// The line naming the standard stands bold at 3.8 mm from 1 mm left of the
// block to the "additional description" cell 109 mm to its right.
TEST(CardTextFit, StandardLineEndsBeforeTheDescriptionCell) {
    for (const TextLanguage& lang : {TextLanguage::Polish(), TextLanguage::English()})
        for (EvaluationNorm norm : {EvaluationNorm::PN, EvaluationNorm::IBPG, EvaluationNorm::ISO,
                                    EvaluationNorm::User}) {
            const std::string line = StandardLine(norm, lang);
            EXPECT_LT(TextWidthMm(line, 3.8, true), 108) << line;
        }
    // The user's formula with wide coefficients, its indices at full size.
    for (const TextLanguage& lang : {TextLanguage::Polish(), TextLanguage::English()}) {
        const std::string line = lang.Translate("Wzór użytkownika") +
                                 ": ID = A \u00B7 log10 N + B,  A = -0,125,  B = -0,125";
        EXPECT_LT(TextWidthMm(line, 3.8, true), 108) << line;
    }
}


struct Caption {
    std::string text; // translated
    double centre;    // mm
    double width;     // mm
};

// Centred captions of one line must leave at least 0.5 mm between them.
void ExpectApart(std::vector<Caption> line, const std::string& what) {
    std::sort(line.begin(), line.end(),
              [](const Caption& a, const Caption& b) { return a.centre < b.centre; });
    for (size_t i = 1; i < line.size(); ++i) {
        const double gap = (line[i].centre - line[i].width / 2) -
                           (line[i - 1].centre + line[i - 1].width / 2);
        EXPECT_GE(gap, 0.5) << what << ": \"" << line[i - 1].text << "\" / \"" << line[i].text
                            << "\"";
    }
}

// The captions above the depth, profile and water columns on a page where
// the profile caption is split (a water level near the top), and the means
// captions, in both languages.
TEST(CardTextFit, ColumnCaptionsStandApart) {
    TProtocol t;
    const CardLayout l = ComputeCardLayout(t, 0);
    for (const TextLanguage& lang : {TextLanguage::Polish(), TextLanguage::English()}) {
        auto cap = [&](const char* key, double centre, double height = 4.0) {
            const std::string text = lang.Translate(key);
            return Caption{text, centre, TextWidthMm(text, height, true)};
        };
        const std::string name = lang.IsEnglish() ? "EN" : "PL";
        ExpectApart({cap("gł.", l.DepthLabels.Centre()), cap(">2Profil", l.Profile.Left + 7.5),
                     cap(">3Poz.", l.Profile.Left + 20), cap("Głębokość", l.MetreLabels.Centre())},
                    name + " line 1");
        ExpectApart({cap(">2litolog.", l.Profile.Left + 7.5), cap(">3wody", l.Profile.Left + 20),
                     cap("[m] p.p.t.", l.MetreLabels.Centre())},
                    name + " line 2");
        // "W.z." and the layer means' I_D and I_S captions (an index run is
        // measured at full height: an upper bound).
        ExpectApart({cap("W.z.", l.IsValues.Centre()),
                     Caption{"I_D", l.Means.Left + 5,
                             TextWidthMm("I" + lang.Translate("D śr."), 4.0, true)},
                     Caption{"I_S", l.Means.Left + 14,
                             TextWidthMm("I" + lang.Translate("S śr."), 4.0, true)}},
                    name + " means");
    }
}


// The probe name stands bold at 3.8 mm, with a trailing blank, centred in
// its 40 mm cell of the header: it must not wrap out of the 5 mm cell.
TEST(CardTextFit, ProbeNamesFitTheirHeaderCell) {
    for (const TextLanguage& lang : {TextLanguage::Polish(), TextLanguage::English()})
        for (ProbeKind kind : {ProbeKind::DPL, ProbeKind::DPM, ProbeKind::DPH, ProbeKind::DPSHA,
                               ProbeKind::DPSHB}) {
            TProtocol t;
            t.SetProbeType(kind);
            const std::string name = lang.Translate(t.ProbeName()) + " ";
            EXPECT_LT(TextWidthMm(name, 3.8, true), 39) << name;
        }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    RegisterReportFonts();
    return RUN_ALL_TESTS();
}
