#include "ui/preview/PreviewWindow.h"
#include "SampleDocuments.h"
#include "UiTestSupport.h"
#include "evaluation/Verification.h"
#include "i18n/Localization.h"
#include "i18n/TextLanguage.h"
#include "model/Engine.h"
#include "pages/PageElements.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "report/Report.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/PageViewer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <memory>

namespace {

// Runs a poppler tool; empty when it is not installed.
QString RunTool(const QString& tool, const QStringList& args) {
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages: 3" and "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo.
struct PdfInfo {
    int Pages = -1;
    QSizeF PageSizePt;
    // The paper in whole millimetres (a point is 1/72 inch).
    QSize PageSizeMm() const {
        return QSize(qRound(PageSizePt.width() * 25.4 / 72),
                     qRound(PageSizePt.height() * 25.4 / 72));
    }
};
PdfInfo ReadPdfInfo(const QString& path) {
    PdfInfo info;
    const QString text = RunTool("pdfinfo", {path});
    const auto pages = QRegularExpression("Pages: +(\\d+)").match(text);
    if (pages.hasMatch())
        info.Pages = pages.captured(1).toInt();
    const auto size = QRegularExpression("Page size: +([\\d.]+) x ([\\d.]+) pts").match(text);
    if (size.hasMatch())
        info.PageSizePt = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The plain texts recorded on a page.
QStringList PageTexts(const TVrPages& pages, int index) {
    QStringList texts;
    const TVrPage* page = pages.Page(index);
    for (int i = 0; page != nullptr && i < page->Count(); ++i)
        if (auto* text = dynamic_cast<const TVrPE_TextOut*>(page->Element(i)))
            texts << QString::fromStdString(text->Text);
    return texts;
}

void Wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

class FormOblFTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("PL");
        Engine.DataDir = Dir.path().toStdString();
    }
    void TearDown() override { SetLanguage("PL"); }

    // A portrait DPL test, header on every page at full size: spans of 5 m
    // and then 6 m, so 11.3 m make three pages.
    void ThreePageTest() {
        BuildDplSample(*Engine.Protocol, 11.3);
        Engine.Protocol->Sheet.SmallerHeaderOnNextPages = false;
        Verify(*Engine.Protocol);
    }
    std::unique_ptr<TFormOblF> Open(int page = 0) {
        auto form = std::make_unique<TFormOblF>(Engine);
        form->Prepare(page);
        form->show();
        return form;
    }
    QString PathOf(const char* name) const { return Dir.filePath(name); }
    // Points the preview's printer at a PDF file.
    static void PrintToFile(TFormOblF& form, const QString& path) {
        form.Printer().setOutputFormat(QPrinter::PdfFormat);
        form.Printer().setOutputFileName(path);
    }

    QTemporaryDir Dir;
    TEngine Engine;
};

TEST_F(FormOblFTest, OpensMaximisedOnTheFirstPageAtZoomFour) {
    ThreePageTest();
    auto form = Open();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Podgląd orzeczenia"));
    EXPECT_EQ(ListTexts(form->Pages), (QStringList{"Strona 1", "Strona 2", "Strona 3"}));
    EXPECT_TRUE(PageTexts(form->ReportPages(), 0).contains("KARTA SONDOWANIA"));
    EXPECT_EQ(form->Pages->currentRow(), 0);
    EXPECT_EQ(form->ReportPages().ActivePage(), 0);
    EXPECT_EQ(form->View->Zoom(), 4.0);
    EXPECT_EQ(form->View->PageImage().size(), QSize(840, 1188));
    EXPECT_TRUE(form->ZoomInB->isEnabled());
    EXPECT_TRUE(form->ZoomOutB->isEnabled());
}

TEST_F(FormOblFTest, OpensAtTheAskedPageAndTheListMovesThePage) {
    ThreePageTest();
    auto form = Open(2);
    EXPECT_EQ(form->ReportPages().ActivePage(), 2);
    EXPECT_EQ(form->Pages->currentRow(), 2);
    form->Pages->setCurrentRow(1);
    EXPECT_EQ(form->ReportPages().ActivePage(), 1);
    EXPECT_EQ(form->StatPanels[1]->text(), "Strona 2 / 3");
}

TEST_F(FormOblFTest, ZoomButtonsStepBetweenTheLimits) {
    ThreePageTest();
    auto form = Open();
    for (int i = 0; i < 10; ++i)
        form->ZoomInB->click();
    EXPECT_EQ(form->View->Zoom(), 6.5);
    EXPECT_FALSE(form->ZoomInB->isEnabled());
    form->ZoomInClick(); // at the limit: stays
    EXPECT_EQ(form->View->Zoom(), 6.5);

    // From 6.5 the whole page enables zooming in again.
    form->ZoomAll->click();
    EXPECT_EQ(form->View->Zoom(), 3.0);
    EXPECT_TRUE(form->ZoomInB->isEnabled());
    EXPECT_TRUE(form->ZoomOutB->isEnabled());

    for (int i = 0; i < 6; ++i)
        form->ZoomOutB->click();
    EXPECT_EQ(form->View->Zoom(), 1.5);
    EXPECT_FALSE(form->ZoomOutB->isEnabled());
    form->ZoomOutClick();
    EXPECT_EQ(form->View->Zoom(), 1.5);
    EXPECT_EQ(form->View->PageImage().size(), QSize(315, 445));
}

TEST_F(FormOblFTest, WheelZoomsAnywhereOverTheWindow) {
    ThreePageTest();
    auto form = Open();
    form->ZoomAllClick();
    for (int i = 0; i < 6; ++i)
        form->ZoomOutClick();
    ASSERT_EQ(form->View->Zoom(), 1.5);
    ASSERT_FALSE(form->ZoomOutB->isEnabled());

    // Towards the user at 1.5: nothing.
    Wheel(form->View->viewport(), -120);
    EXPECT_EQ(form->View->Zoom(), 1.5);
    EXPECT_FALSE(form->ZoomOutB->isEnabled());
    // Away from the user, over the page list this time: 1.75.
    Wheel(form->Pages->viewport(), 120);
    EXPECT_EQ(form->View->Zoom(), 1.75);
    EXPECT_TRUE(form->ZoomOutB->isEnabled());
    // Half notches of a fine wheel add up to one step; a sideways turn is
    // not a zoom.
    Wheel(form->View->viewport(), 60);
    EXPECT_EQ(form->View->Zoom(), 1.75);
    Wheel(form->View->viewport(), 60);
    EXPECT_EQ(form->View->Zoom(), 2.0);
    Wheel(form->View->viewport(), 0);
    EXPECT_EQ(form->View->Zoom(), 2.0);
}

TEST_F(FormOblFTest, RebuildReturnsToZoomFourWithTheButtonsInStep) {
    ThreePageTest();
    auto form = Open();
    for (int i = 0; i < 10; ++i)
        form->ZoomInClick();
    ASSERT_FALSE(form->ZoomInB->isEnabled());
    form->findChild<QCheckBox*>("UProfil")->click();
    EXPECT_EQ(form->View->Zoom(), 4.0);
    EXPECT_TRUE(form->ZoomInB->isEnabled());
}

TEST_F(FormOblFTest, RemarksOptionEditsTheTestAndRefillsThePageList) {
    ThreePageTest();
    auto form = Open(2);
    ASSERT_EQ(form->Pages->count(), 3);
    ASSERT_FALSE(Engine.IsModified());
    auto* remarks = form->findChild<QCheckBox*>("UUwagi");
    ASSERT_TRUE(remarks->isChecked());

    remarks->click();
    // The first page shows 6 m instead of 5: pages from 0 and 6 m.
    EXPECT_FALSE(Engine.Protocol->Sheet.PrintRemarks);
    EXPECT_TRUE(Engine.IsModified());
    EXPECT_EQ(ListTexts(form->Pages), (QStringList{"Strona 1", "Strona 2"}));
    EXPECT_EQ(form->Pages->currentRow(), 0);
    EXPECT_EQ(form->ReportPages().ActivePage(), 0);

    remarks->click();
    EXPECT_TRUE(Engine.Protocol->Sheet.PrintRemarks);
    EXPECT_EQ(form->Pages->count(), 3);
}

TEST_F(FormOblFTest, OptionBoxesShowTheTestsOptionsWithoutEditingIt) {
    ThreePageTest();
    Engine.Protocol->Sheet.StepChart = false;
    auto form = Open();
    EXPECT_FALSE(form->findChild<QCheckBox*>("UWykres2")->isChecked());
    EXPECT_TRUE(form->findChild<QCheckBox*>("UWykres1")->isChecked());
    // Options that change nothing in the report cannot be changed.
    for (const char* name : {"UNaglowek", "UWykres", "UTabela"})
        EXPECT_FALSE(form->findChild<QCheckBox*>(name)->isEnabled()) << name;
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(FormOblFTest, ShearTabOnlyForTestsWithVaneTests) {
    BuildDplSandSample(*Engine.Protocol);
    Verify(*Engine.Protocol);
    auto form = Open();
    EXPECT_FALSE(form->PC->isTabVisible(form->PC->indexOf(form->TabShear)));
    EXPECT_TRUE(form->PC->isTabVisible(form->PC->indexOf(form->TabLayout)));

    Engine.New();
    BuildFvtSample(*Engine.Protocol);
    Verify(*Engine.Protocol);
    form->Prepare(0);
    EXPECT_TRUE(form->PC->isTabVisible(form->PC->indexOf(form->TabShear)));
    // Landscape: the page set turned the page rectangle.
    EXPECT_EQ(form->View->PageImage().size(), QSize(1188, 840));
}

TEST_F(FormOblFTest, PrintsEveryPageOrTheCurrentOneAtPhysicalScale) {
    ThreePageTest();
    auto form = Open();
    const QString all = PathOf("all.pdf");
    PrintToFile(*form, all);
    form->PrintAllButton->click();
    EXPECT_EQ(form->StatPanels[0]->text(), QString::fromUtf8("Wysłano do drukarki: ") + all);
    // The page rectangle covers the whole sheet from the paper's corner:
    // one page millimetre is resolution / 25.4 printer pixels.
    const TVrPages& pages = form->ReportPages();
    const double pxPerMm = form->Printer().resolution() / 25.4;
    EXPECT_NEAR(pages.PrintSettings.PageRect.X2, 210 * pxPerMm, 1e-6);
    EXPECT_NEAR(pages.PrintSettings.PageRect.Y2, 297 * pxPerMm, 1e-6);
    EXPECT_EQ(pages.PrintSettings.PrinterOffset.X1, 0);
    EXPECT_EQ(pages.PrintSettings.PrinterOffset.Y1, 0);
    EXPECT_EQ(form->Printer().docName(), "QuistSD_GT-118_2024"); // the samples' project number

    const QString current = PathOf("current.pdf");
    PrintToFile(*form, current);
    form->Pages->setCurrentRow(1);
    form->PrintCurrentButton->click();
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    const PdfInfo allInfo = ReadPdfInfo(all);
    EXPECT_EQ(allInfo.Pages, 3);
    EXPECT_EQ(allInfo.PageSizeMm(), QSize(210, 297));
    const PdfInfo currentInfo = ReadPdfInfo(current);
    EXPECT_EQ(currentInfo.Pages, 1);
    EXPECT_TRUE(RunTool("pdftotext", {current, "-"}).contains("2 / 3"));
}

TEST_F(FormOblFTest, APageRangeFromThePrinterSettingsDoesNotLeakIntoPrint) {
    ThreePageTest();
    auto form = Open();
    const QString all = PathOf("range.pdf");
    PrintToFile(*form, all);
    // What "Ustawienia drukarki" leaves behind when pages 2-4 and two
    // copies were chosen there.
    QPrinter& printer = form->Printer();
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 4);
    printer.setCopyCount(2);
    form->PrintAllButton->click();
    // The job goes out with no range of its own: every page, the copies kept.
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_TRUE(printer.pageRanges().isEmpty());
    EXPECT_EQ(printer.fromPage(), 0);
    EXPECT_EQ(printer.copyCount(), 2);
    printer.setPrintRange(QPrinter::CurrentPage);
    form->Pages->setCurrentRow(2);
    form->PrintCurrentButton->click();
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(ReadPdfInfo(all).Pages, 1); // the last job: the current page alone
    EXPECT_TRUE(RunTool("pdftotext", {all, "-"}).contains("3 / 3"));
}

TEST_F(FormOblFTest, PrinterPaperChosenByTheUserIsKept) {
    BuildFvtSample(*Engine.Protocol);
    Verify(*Engine.Protocol);
    auto form = Open();
    const QString path = PathOf("a3.pdf");
    PrintToFile(*form, path);
    form->Printer().setPageSize(QPageSize(QPageSize::A3));
    ASSERT_TRUE(form->PrintPageList({0}));
    // The A4 page model stretched over A3 paper, turned for the landscape
    // report.
    EXPECT_EQ(form->ReportPages().PrintSettings.Size, psA3);
    EXPECT_EQ(form->ReportPages().PrintSettings.Orientation, orHorizontal);
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(ReadPdfInfo(path).PageSizeMm(), QSize(420, 297));
}

TEST_F(FormOblFTest, PrinterSettingsDialogConfirmsWithoutPrinting) {
    ThreePageTest();
    auto form = Open();
    const QString path = PathOf("not-printed.pdf");
    PrintToFile(*form, path);
    QString title, okText;
    WhenModal<QPrintDialog>([&](QPrintDialog* d) {
        title = d->windowTitle();
        okText = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
        d->reject();
    });
    form->PrinterSetupButton->click();
    EXPECT_EQ(title, "Ustawienia drukarki");
    EXPECT_EQ(okText, "OK");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(FormOblFTest, JobTitleMakesTheProjectNumberSafeForAFileName) {
    ThreePageTest();
    Engine.Protocol->ProjectNumber = "12/2013: A";
    auto form = Open();
    QString offered;
    WhenModal<QFileDialog>([&offered](QFileDialog* d) {
        offered = d->findChild<QLineEdit*>("fileNameEdit")->text();
        d->reject();
    });
    form->PrintPdfButton->click();
    EXPECT_EQ(offered, "QuistSD_12_2013; A.pdf");

    PrintToFile(*form, PathOf("printed.pdf"));
    form->PrintCurrentClick();
    EXPECT_EQ(form->Printer().docName(), "QuistSD_12_2013; A");
}

TEST_F(FormOblFTest, PdfFromTheWindowIsTheDocumentOfTheCommandLineTool) {
    ThreePageTest();
    auto form = Open();
    const QString chosen = PathOf("chosen.pdf");
    WhenModal<QFileDialog>([&chosen](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(chosen);
        QMetaObject::invokeMethod(d, "accept");
    });
    form->PrintPdfButton->click();
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(form->StatPanels[0]->text(), "Zapisano plik PDF: " + chosen);

    // What `quistra report` does with the same test.
    TVrPages pages;
    ShowReport(Engine, pages, TextLanguage::Polish());
    pages.PrintSettings.Title = ReportJobTitle(*Engine.Protocol, TextLanguage::Polish());
    const QString tool = PathOf("tool.pdf");
    ASSERT_TRUE(WritePagesToPdf(pages, tool).ok);
    QFile a(chosen), b(tool);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_GT(a.size(), 10000);
    EXPECT_NEAR(double(a.size()), double(b.size()), 64.0); // only the time stamps differ
    if (!HavePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(RunTool("pdftotext", {"-layout", chosen, "-"}),
              RunTool("pdftotext", {"-layout", tool, "-"}));
    EXPECT_EQ(ReadPdfInfo(chosen).Pages, 3);
}

TEST_F(FormOblFTest, PdfThatCannotBeWrittenSaysWhyAndNamesNoFile) {
    ThreePageTest();
    auto form = Open();
    QString said;
    WhenModal<TDialogF>([&said](TDialogF* d) {
        said = d->findChild<QLabel*>("Panel")->text();
        d->Button(btOK)->click();
    });
    EXPECT_FALSE(form->WritePdf("/nonexistent-dir/x/report.pdf"));
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("Nie udało się zapisać pliku PDF.")))
        << said.toStdString();
    EXPECT_TRUE(said.contains("/nonexistent-dir/x/report.pdf")) << said.toStdString();
    EXPECT_TRUE(form->StatPanels[0]->text().isEmpty());
}

TEST_F(FormOblFTest, EnglishCaptionsAndPageList) {
    ThreePageTest();
    auto form = Open();
    SetLanguage("EN");
    form->Rebuild();
    EXPECT_EQ(form->windowTitle(), "Report preview");
    EXPECT_EQ(form->ZoomAll->text(), "Whole page");
    EXPECT_EQ(form->PC->tabText(form->PC->indexOf(form->TabLayout)), "Layout");
    EXPECT_EQ(ListTexts(form->Pages), (QStringList{"Page 1", "Page 2", "Page 3"}));
    // The report itself is composed in the language the window shows.
    EXPECT_TRUE(PageTexts(form->ReportPages(), 0).contains("PROBING LOG"));
    EXPECT_FALSE(PageTexts(form->ReportPages(), 0).contains("KARTA SONDOWANIA"));
}

TEST_F(FormOblFTest, EscapeCloses) {
    ThreePageTest();
    TFormOblF form(Engine);
    WhenModal<TFormOblF>([](TFormOblF* f) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f->Pages, &press);
    });
    EXPECT_EQ(form.ShowPreview(0), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

} // namespace

// A language switch while the preview is closed gives its tabs captions of
// another length; opened again, every tab is as wide as its caption needs
// (the shear tab shown too, for a test with vane tests).
TEST_F(FormOblFTest, TabsFitTheirCaptionsAfterALanguageSwitchWhileClosed) {
    BuildFvtSample(*Engine.Protocol);
    Verify(*Engine.Protocol);
    for (const char* language : {"EN", "PL", "EN"}) {
        auto form = Open();
        QApplication::processEvents();
        form->hide();
        SetLanguage(language);
        form->ApplyLanguage();
        form->Prepare(0);
        form->show();
        QApplication::processEvents();
        QTabBar* bar = form->PC->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            EXPECT_GE(bar->tabRect(i).width(), needed)
                << language << ": " << bar->tabText(i).toStdString();
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)))
                << language << ": " << bar->tabText(i).toStdString();
        }
    }
}

// A print of many pages and the PDF show a gauge when they take a while; a
// cancel aborts the job: the file it was printing to is gone, the PDF is
// not written, and the status says so. Uncancelled, the same job prints.
TEST_F(FormOblFTest, CancelledPrintAndPdfLeaveNoFile) {
    ThreePageTest();
    auto form = Open();
    ShowProgressAtOnce atOnce;
    {
        CancelOnShow canceller;
        const QString printed = PathOf("cancelled.pdf");
        PrintToFile(*form, printed);
        EXPECT_FALSE(form->PrintPageList(AllPageIndices(form->ReportPages())));
        EXPECT_EQ(canceller.Cancelled, 1);
        EXPECT_FALSE(QFile::exists(printed));
        EXPECT_EQ(form->StatPanels[0]->text(), "Wydruk przerwany");

        const QString pdf = PathOf("cancelled-pdf.pdf");
        EXPECT_FALSE(form->WritePdf(pdf));
        EXPECT_EQ(canceller.Cancelled, 2);
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(form->StatPanels[0]->text(), "Zapis przerwany. Nie zapisano pliku.");
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    const QString printed = PathOf("printed.pdf");
    PrintToFile(*form, printed);
    EXPECT_TRUE(form->PrintPageList(AllPageIndices(form->ReportPages())));
    EXPECT_TRUE(QFile::exists(printed));
}

// The receiver closes the preview when a new sheet arrives; during a print
// job the close waits for the job, which prints whole, and comes after it.
TEST_F(FormOblFTest, ACloseDuringAPrintJobWaitsForTheJob) {
    ThreePageTest();
    auto form = Open();
    ShowProgressAtOnce atOnce;
    struct CloseOnShow : QObject {
        TFormOblF* Form = nullptr;
        bool VisibleAfterClose = false;
        bool HeldBack = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched)) {
                Form->reject();
                VisibleAfterClose = Form->isVisible();
                HeldBack = WorkProgress::Running();
            }
            return false;
        }
    } closer;
    closer.Form = form.get();
    qApp->installEventFilter(&closer);
    const QString printed = PathOf("whole.pdf");
    PrintToFile(*form, printed);
    EXPECT_TRUE(form->PrintPageList(AllPageIndices(form->ReportPages())));
    qApp->removeEventFilter(&closer);
    EXPECT_TRUE(closer.VisibleAfterClose);
    EXPECT_TRUE(closer.HeldBack);
    EXPECT_FALSE(WorkProgress::Running());
    EXPECT_TRUE(QFile::exists(printed));
    EXPECT_TRUE(form->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}
