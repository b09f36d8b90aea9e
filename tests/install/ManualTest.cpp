// The user manuals as built, and the two steps that build them.

#include "ManualDocument.h"
#include "ScreenRecipe.h"
#include "ScreenShooter.h"
#include "i18n/Localization.h"
#include "i18n/Translate.h"
#include "pages/qt/DocumentPdf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>

#include <string>
#include <vector>

namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
    for (const QString& line : Output("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The names the window shows for its sections and pages, in the language.
std::vector<std::string> WindowNames(const char* language) {
    SetLanguage(language);
    std::vector<std::string> names;
    names.push_back(Translate(">1Profil") + " " + Translate(">1litologiczny"));
    for (const char* key :
         {"Dane opisowe", "Pomiar", "Sprawozdanie", "Metoda", "Opis", "Lokalizacja", "Sprzęt DP",
          "Sprzęt FVT", "Sprzęt SLVT", "Profil litologiczny (gruntu)", "Układ wydruku",
          "Synchronizacja", "Błędy", "Zmień wygląd", "Podgląd orzeczenia"})
        names.push_back(Translate(key));
    SetLanguage("PL");
    return names;
}

struct TManualCase {
    const char* File;
    const char* Language;
};

TEST(ManualTest, BothManualsArePdfsThatNameTheWindowsSectionsInTheirLanguage) {
    for (const TManualCase& c :
         {TManualCase{"InstrukcjaAQ.pdf", "PL"}, TManualCase{"Manual-ArdelvenQuistra.pdf", "EN"}}) {
        const QString pdf = QDir(QUISTRA_MANUAL_DIR).filePath(c.File);
        EXPECT_GT(PageCount(pdf), 1) << c.File;
        // Lines break anywhere: compare with the white space made single blanks.
        const QString text = Output("pdftotext", {"-enc", "UTF-8", pdf, "-"}).simplified();
        for (const std::string& name : WindowNames(c.Language))
            EXPECT_TRUE(text.contains(QString::fromStdString(name))) << c.File << ": " << name;
    }
}

TEST(ManualTest, PictureThatCouldNotBeTakenIsLeftOutAndTheRestNumbered) {
    QTemporaryDir screens;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QDir(screens.path()).filePath(ScreenFileName("screen:TabMS"))));
    const QString markdown = "# Title\n\n[[TOC]]\n\n# One\n\nText.\n\n"
                             "![The readings](screen:TabMS)\n\n"
                             "![Not there](screen:TFormOblF)\n\n# Two\n\nMore.\n";
    TManualSettings settings;
    settings.Language = "EN";
    settings.ScreensDir = screens.path();
    TManualDocument manual(markdown, settings);
    EXPECT_EQ(manual.Figures(), 1);
    EXPECT_EQ(manual.Missing(), QStringList{"screen:TFormOblF"});
    const QString text = manual.Document().toPlainText();
    EXPECT_TRUE(text.contains("Figure 1. The readings"));
    EXPECT_FALSE(text.contains("Not there"));

    TDocumentPdf pdf(manual.Document(), TDocumentPdfOptions{"Manual", "test", {20, 18, 20, 20}});
    manual.FitFigures(pdf.TextWidthPx());
    manual.NumberContents([&pdf](const QTextBlock& block) { return pdf.PageOf(block); });
    // Every chapter starts a page: the contents list "One" on 2 and "Two" on 3.
    EXPECT_EQ(pdf.PageCount(), 3);
    const QStringList lines = manual.Document().toPlainText().split('\n');
    EXPECT_TRUE(lines.contains("2") && lines.contains("3")) << text.toStdString();
    QTemporaryDir out;
    const PrintResult written = pdf.Write(out.filePath("m.pdf"));
    EXPECT_TRUE(written.ok) << written.error;
    EXPECT_EQ(PageCount(out.filePath("m.pdf")), 3);
}

TEST(ManualTest, PictureIsTakenFromTheWindowByObjectName) {
    TScreenShooter shooter(QUISTRA_SOURCE_DIR "/samples", "DPL-piasek-woda.sdn", "EN",
                           QSize(1280, 800));
    QString problem;
    const QImage page = shooter.Take(ParseScreenAddress("screen:TabLoc"), problem);
    EXPECT_EQ(page.size(), QSize(1280, 800)) << problem.toStdString();
    // The About box is modal: pictured while it is up, then closed.
    const QImage about = shooter.Take(ParseScreenAddress("screen:Credits+TCreditsF"), problem);
    EXPECT_FALSE(about.isNull()) << problem.toStdString();
    EXPECT_LT(about.width(), 1280);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QImage missing = shooter.Take(ParseScreenAddress("screen:S2EN+NoSuchPage"), problem);
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(problem, "the program has no object named NoSuchPage");
    SetLanguage("PL");
}

TEST(ManualTest, ScreenAddressesNameASampleAndTheSteps) {
    const TScreenRecipe recipe = ParseScreenAddress("screen:FVT.sdn+S1PL+TabHWFVT");
    EXPECT_EQ(recipe.Sample, "FVT.sdn");
    EXPECT_EQ(recipe.Steps, (QStringList{"S1PL", "TabHWFVT"}));
    EXPECT_EQ(ScreenFileName(recipe.Address), "FVT.sdn_S1PL_TabHWFVT.png");
    EXPECT_EQ(ScreenAddresses("![a](screen:TabMS) x ![b](pic.png)\n![c](screen:TabMS)"),
              QStringList{"screen:TabMS"});
}

} // namespace
