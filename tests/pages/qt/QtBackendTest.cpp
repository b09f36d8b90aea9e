/*
 * Tests the Qt backend: pages rendered to images at zoom 4 are checked pixel by pixel for fills,
 * outlines and text that must stay inside its cell. QtSurface is checked for cell-height fonts,
 * wrapping, faces without fi/fl ligatures, heavier bold strokes, and kept layouts that must match
 * a fresh surface after font, width or wrap changes. PDF output is checked through pdfinfo and
 * pdftotext when they are installed; otherwise those tests skip after the checks that need no
 * tool. main selects the offscreen platform before QGuiApplication is built, so the tests need no
 * display.
 */
#include "pages/FmtText.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtFonts.h"
#include "pages/qt/QtSurface.h"

#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Runs a poppler tool; empty when it is not installed.
QString RunTool(const QString& tool, const QStringList& args) {
    // An empty result is what the PDF tests read as "tool not installed" and use to skip.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, args);
    // Waits at most 30 s and then returns whatever standard output has arrived; standard error is
    // not read.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF test expects pdftotext to find τ and π, so the "t" and "p" written in the Symbol face
// must come out as Greek letters.
void ComposeLabelPage(TVrPages& pages) {
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false;
    page->Font.SetName("Tahoma");
    page->Font.SetHeight(4);
    page->TextOut("KARTA SONDOWANIA", 20, 20);
    TFmtText tau;
    tau.AddName("Symbol").AddText("t").AddName("Tahoma").AddIndex(2).AddText("min");
    page->TextOutF(tau, 20, 40);
    TFmtText pi;
    pi.AddText("I").AddIndex(2).AddName("Symbol").AddText("p");
    page->TextOutF(pi, 20, 50);
    page->DrawBitmap(WrenchPicture(), 20, 60, 24, 64);
}

TEST(QtBackend, FilledRectangleLandsOnTheExpectedPixels) {
    TVrPages pages;
    TVrPage* page = pages.NewPage();
    page->Brush.SetColor(VrRgb(255, 0, 0));
    // At zoom 4, 10 mm is 40 px and 20 mm is 80 px; the fill covers 40..79, leaving the right and
    // bottom edges out.
    page->FillRect(10, 10, 20, 20); // 40 .. 79 px at zoom 4
    const QImage image = RenderPageToImage(pages, 0, 4.0);
    // 840 x 1188 px is A4 (210 x 297 mm) at 4 px per mm.
    ASSERT_EQ(image.size(), QSize(840, 1188));
    EXPECT_EQ(image.pixelColor(40, 40), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(79, 79), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(39, 50), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(80, 50), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(50, 80), QColor(255, 255, 255));
}

TEST(QtBackend, RectangleOutlineExcludesRightAndBottom) {
    TVrPages pages;
    TVrPage* page = pages.NewPage();
    page->Brush.SetStyle(bsClear);
    page->Rectangle(10, 10, 20, 20);
    const QImage image = RenderPageToImage(pages, 0, 4.0);
    // The outline's left edge is at 40 and its right edge at 79, inside the 80 px that the
    // rectangle's right side maps to.
    EXPECT_EQ(image.pixelColor(40, 50), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(79, 50), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(80, 50), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(255, 255, 255)); // clear brush
}

TEST(QtBackend, TahomaIsRegisteredWhenFontsWineIsInstalled) {
    const bool haveFile = QFile::exists("/usr/share/wine/fonts/tahoma.ttf");
    // Registration succeeds exactly when the Tahoma file exists, and any face not registered falls
    // back to DejaVu Sans.
    EXPECT_EQ(RegisterReportFonts(), haveFile);
    EXPECT_EQ(ReportFontFamily("Tahoma"), haveFile ? "Tahoma" : "DejaVu Sans");
    EXPECT_EQ(ReportFontFamily("No Such Face"), "DejaVu Sans");
}

TEST(QtBackend, FontHeightIsTheCellHeight) {
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface surface(painter);
    for (int height : {11, 16, 40, 160}) {
        surface.SetFontHeight(height);
        // "Xg" reaches both above and below the baseline, so its extent spans the whole cell; 1 px
        // is allowed for rounding.
        EXPECT_NEAR(surface.TextExtent("Xg").Y, height, 1) << height;
    }
    // Symbol text is measured as the Greek letter in the text face.
    surface.SetFontName("Symbol");
    EXPECT_GT(surface.TextExtent("p").X, 0);
}

TEST(QtBackend, WrappedBoxesBreakWithinTheWidth) {
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface surface(painter);
    surface.SetFontHeight(20);
    const std::string text = "Wykonano zgodnie z normami PN-EN ISO 22476-2";
    // A zero-width start without wrapping measures the text as one line.
    const PixelRect line = surface.MeasureTextBox(text, {10, 10, 10, 10}, {});
    const PixelRect wrapped =
        surface.MeasureTextBox(text, {10, 10, 130, 30}, {TextAlign::Center, true});
    EXPECT_EQ(line.Left, 10);
    EXPECT_NEAR(line.Height(), 20, 1);
    EXPECT_GT(line.Width(), 130);
    EXPECT_LE(wrapped.Width(), 130);
    // At least three lines are expected; 2 px are allowed for rounding.
    EXPECT_GE(wrapped.Height(), 3 * line.Height() - 2);
}

// A surface keeps the layouts it made (reports repeat most texts): a text
// laid out again under another font, style, symbol face, average width or
// wrapping width must measure and draw as a fresh surface does it, also
// after the surface has let its kept layouts go.
TEST(QtBackend, KeptLayoutsFollowTheFontAndTheWidth) {
    // Each step changes the surface through set; wrap and width give the wrapping mode and the
    // start width used to measure the text.
    struct Step {
        const char* what;
        std::function<void(QtSurface&)> set;
        bool wrap;
        int width;
    };
    const std::string text = "Sonda lekka DPL fi 35,7 mm";
    const std::vector<Step> steps = {
        {"plain 20", [](QtSurface& s) { s.SetFontHeight(20); }, false, 0},
        {"plain 30", [](QtSurface& s) { s.SetFontHeight(30); }, false, 0},
        {"bold 30", [](QtSurface& s) { s.SetFontStyle(fsBold); }, false, 0},
        {"italic 30", [](QtSurface& s) { s.SetFontStyle(fsItalic); }, false, 0},
        {"wrapped 120", [](QtSurface& s) { s.SetFontStyle(0); }, true, 120},
        {"wrapped 200", [](QtSurface&) {}, true, 200},
        {"narrowed", [](QtSurface& s) { s.SetFontWidth(6); }, false, 0},
        {"symbol face", [](QtSurface& s) { s.SetFontName("Symbol"); }, false, 0},
        {"text face again", [](QtSurface& s) { s.SetFontName("Tahoma"); }, false, 0},
    };
    // Clears the image before drawing so that the two surfaces' images can be compared whole.
    // TextOutAt at y 300 also checks unboxed text.
    const auto draw = [&](QtSurface& surface, const Step& step, QImage& image) {
        const PixelRect box = surface.MeasureTextBox(text, {10, 10, 10 + step.width, 10},
                                                     {TextAlign::Left, step.wrap});
        image.fill(Qt::white);
        surface.DrawTextBox(text, box, {TextAlign::Left, step.wrap});
        surface.TextOutAt(10, 300, text);
        return std::make_pair(box, surface.TextExtent(text));
    };
    QImage keptImage(600, 400, QImage::Format_RGB32);
    QPainter keptPainter(&keptImage);
    QtSurface kept(keptPainter);
    std::vector<PixelRect> boxes;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].what);
        steps[i].set(kept);
        const auto [keptBox, keptExtent] = draw(kept, steps[i], keptImage);
        // A fresh surface brought to the same state.
        QImage freshImage(600, 400, QImage::Format_RGB32);
        QPainter freshPainter(&freshImage);
        QtSurface fresh(freshPainter);
        // Steps accumulate, e.g. "wrapped 200" still has height 30 and style 0 from earlier steps,
        // so the fresh surface replays every step up to this one.
        for (size_t j = 0; j <= i; ++j)
            steps[j].set(fresh);
        const auto [freshBox, freshExtent] = draw(fresh, steps[i], freshImage);
        EXPECT_EQ(keptBox.Width(), freshBox.Width());
        EXPECT_EQ(keptBox.Height(), freshBox.Height());
        EXPECT_EQ(keptExtent.X, freshExtent.X);
        // The images must match pixel for pixel.
        EXPECT_TRUE(keptImage == freshImage);
        boxes.push_back(keptBox);
    }
    // The steps do change the layout: otherwise the test shows nothing.
    EXPECT_GT(boxes[1].Width(), boxes[0].Width());
    EXPECT_GT(boxes[4].Height(), boxes[5].Height());
    EXPECT_NE(boxes[7].Width(), boxes[8].Width());
    // Many more texts than the surface keeps, then the first one again.
    kept.SetFont(FontState{"Tahoma", 20, 0, 0});
    const PixelRect first = kept.MeasureTextBox("0,10", {10, 10, 10, 10}, {});
    // Ten thousand distinct texts at the same font push "0,10" out of what the surface keeps.
    for (int i = 0; i < 10000; ++i)
        kept.MeasureTextBox(std::to_string(i) + " m", {10, 10, 10, 10}, {});
    const PixelRect again = kept.MeasureTextBox("0,10", {10, 10, 10, 10}, {});
    EXPECT_EQ(again.Width(), first.Width());
    keptImage.fill(Qt::white);
    kept.DrawTextBox("0,10", again, {});
    QImage freshImage(600, 400, QImage::Format_RGB32);
    freshImage.fill(Qt::white);
    QPainter freshPainter(&freshImage);
    QtSurface fresh(freshPainter);
    fresh.SetFont(FontState{"Tahoma", 20, 0, 0});
    fresh.DrawTextBox("0,10", fresh.MeasureTextBox("0,10", {10, 10, 10, 10}, {}), {});
    EXPECT_TRUE(keptImage == freshImage);
    QImage blank(600, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // Guards against both images being blank and therefore equal.
    EXPECT_FALSE(keptImage == blank); // the text was drawn
}

TEST(QtBackend, PdfIsA4WithSearchableTextIncludingGreek) {
    TVrPages pages;
    pages.Margins = {12, 12, 186, 252};
    pages.PrintSettings.Title = "QuistSD_7";
    ComposeLabelPage(pages);
    pages.NewPage()->TextOut("Strona 2", 10, 10);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    const PrintResult result = WritePagesToPdf(pages, path);
    ASSERT_TRUE(result.ok) << result.error;
    // Two pages give two sheets.
    EXPECT_EQ(result.sheets, 2);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5).toStdString(), "%PDF-");

    const QString info = RunTool("pdfinfo", {path});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +2\\n"))) << info.toStdString();
    // A4 is 595 x 841.89 pt, so a height of 841 or 842 is accepted.
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << info.toStdString();
    EXPECT_TRUE(info.contains("QuistSD_7")) << info.toStdString();
    const QString text = RunTool("pdftotext", {path, "-"});
    EXPECT_TRUE(text.contains("KARTA SONDOWANIA")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("π"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("τ"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Strona 2")) << text.toStdString();
}

TEST(QtBackend, PdfTextHasNoLigaturesSoWordsWithFiCanBeFound) {
    TVrPages pages;
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false;
    page->Font.SetName("Tahoma");
    page->Font.SetHeight(4);
    page->TextOut("Profil litologiczny", 20, 20);
    page->Font.SetStyle(fsBold);
    page->TextOut("Opracował i zweryfikował", 20, 40);
    page->TextOutWrapped("Profil zweryfikowano w terenie", 30, 20, 20, 60);
    QTemporaryDir dir;
    const QString path = dir.filePath("ligatures.pdf");
    ASSERT_TRUE(WritePagesToPdf(pages, path).ok);
    const QString text = RunTool("pdftotext", {path, "-"});
    if (text.isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    for (const char* word : {"Profil litologiczny", "zweryfikował", "zweryfikowano"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << "\n" << text.toStdString();
}

TEST(QtBackend, SurfaceFontShapesFiAsTwoGlyphs) {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    QtSurface surface(painter);
    surface.SetFontName("Tahoma");
    // "fi fl" is five characters, blank included; five glyphs means neither pair was joined into a
    // ligature.
    QTextLayout layout(QStringLiteral("fi fl"), surface.QtFont(), &image);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs += int(run.glyphIndexes().size());
    EXPECT_EQ(glyphs, 5);
}

// Ink of a text in black on white: the count of dark pixels and the width.
struct Ink {
    int dark = 0;
    int width = 0;
};
Ink InkOf(const std::string& text, FontStyleFlags style) {
    QImage image(600, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface surface(painter);
    surface.SetFontName("Tahoma");
    surface.SetFontHeight(40);
    surface.SetFontStyle(style);
    surface.SetFontColor(0);
    surface.TextOutAt(10, 10, text);
    painter.end();
    Ink ink;
    // If no pixel is dark, width ends up negative; callers assert that dark is above zero first.
    int left = image.width(), right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.dark;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ink.width = right - left;
    return ink;
}

// Bold must look bold: clearly more ink per letter, not merely wider letters.
TEST(QtBackend, BoldTextHasHeavierStrokesNotJustWiderLetters) {
    const Ink regular = InkOf("GT-118/2024", 0);
    const Ink bold = InkOf("GT-118/2024", fsBold);
    ASSERT_GT(regular.dark, 0);
    // Compares ink per pixel of width, so bold that is only wider would fail.
    EXPECT_GT(double(bold.dark) / bold.width, 1.25 * regular.dark / regular.width);
}

// A wrapped text too long for its one-line cell is drawn smaller, inside the
// cell's height, instead of running over what lies above and below.
TEST(QtBackend, WrappedTextTallerThanItsBoxShrinksIntoIt) {
    TVrPages pages;
    pages.Margins = {0, 0, 210, 297};
    TVrPage* page = pages.NewPage();
    page->MeasureByBox = false;
    page->Font.SetName("Tahoma");
    page->Font.SetHeight(3.8);
    page->Font.SetStyle(fsBold);
    page->SetTextJustify(jtMiddle | jtLeft);
    // With jtMiddle the 4 mm box anchored at 50 mm spans 48..52 mm, that is 192..208 px at zoom 4.
    page->TextOutWrapped("mgr inż. Katarzyna Żak, upr. geol. VII-1234 ", 54, 4, 20, 50);
    const QImage image = RenderPageToImage(pages, 0, 4);
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                (y >= 4 * 48 - 1 && y <= 4 * 52 + 1 ? inside : outside)++;
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST(QtBackend, LandscapePagesMakeALandscapePdf) {
    TVrPages pages;
    pages.SetOrientation(orHorizontal);
    pages.NewPage()->TextOut("poziomo", 10, 10);
    QTemporaryDir dir;
    const QString path = dir.filePath("landscape.pdf");
    ASSERT_TRUE(WritePagesToPdf(pages, path).ok);
    const QString info = RunTool("pdfinfo", {path});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    // Landscape swaps the A4 sides, so the width is 841 or 842 pt and the height 595 pt.
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))
        << info.toStdString();
}

TEST(QtBackend, UnwritablePdfPathReportsTheReason) {
    TVrPages pages;
    pages.NewPage();
    const PrintResult result = WritePagesToPdf(pages, "/nonexistent-dir/x/report.pdf");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

TEST(QtBackend, PrinterBindingPrintsTheListedPages) {
    TVrPages pages;
    ComposeLabelPage(pages);
    ComposeLabelPage(pages);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    const PrintResult result = PrintPages(pages, printer, {0, 7, 1});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.sheets, 2);
    // Printing copies the printer's resolution into the pages' print settings and keeps the paper
    // size at A4.
    EXPECT_EQ(pages.PrintSettings.ResolutionX, printer.resolution());
    EXPECT_EQ(pages.PrintSettings.Size, psA4);
    EXPECT_TRUE(QFile::exists(dir.filePath("printed.pdf")));
}

} // namespace

int main(int argc, char** argv) {
    // An explicitly set platform is left as it is. The variable must be set before the
    // QGuiApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
