// The site window: opened from the File menu, it shows the tests of a site
// in a sortable table, its messages and its pages, in both languages; a
// row opens its test in the main window; the site file keeps the site.

#include "SiteFixture.h"
#include "UiTestSupport.h"

#include "base/FileIo.h"
#include "pages/Pages.h"
#include "site/SiteTable.h"
#include "ui/shell/MainWindow.h"
#include "ui/site/SiteF.h"
#include "ui/site/SiteTableModel.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/WorkProgress.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTableView>

#include <memory>

namespace {

class SiteWindowTest : public WindowHomeTest {
protected:
    void SetUp() override {
        WindowHomeTest::SetUp();
        // Each test gets a main window rooted in Home, and four test files are written under
        // Home/site; Tests keeps their paths.
        Window = std::make_unique<TMainF>(Home.path(), QStringList{});
        QDir(Home.path()).mkdir("site");
        Tests = WriteSiteTests(Home.filePath("site").toStdString(), {.Tests = 4});
    }

    // Triggers the File menu action and returns the site window, found as a child of the main
    // window.
    TSiteF* OpenSiteWindow() {
        Window->findChild<QAction*>("SiteWindow")->trigger();
        return Window->findChild<TSiteF*>();
    }

    // Reads the display text through the model, so numbers come formatted for the current
    // language.
    QString Cell(TSiteF* site, int row, SiteColumn column) {
        return site->TableModel()->index(row, int(column)).data().toString();
    }

    std::unique_ptr<TMainF> Window;
    std::vector<std::string> Tests;
};

TEST_F(SiteWindowTest, TheFileMenuOpensItInBothLanguages) {
    QAction* action = Window->findChild<QAction*>("SiteWindow");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(Window->findChild<QMenu*>("FileMenu")->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromUtf8("Teren…"));
    TSiteF* site = OpenSiteWindow();
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->isVisible());
    EXPECT_EQ(site->windowTitle(), QString::fromUtf8("Teren"));
    Window->SwitchLanguage("EN");
    EXPECT_EQ(action->text(), QString::fromUtf8("Site…"));
    EXPECT_EQ(site->windowTitle(), QString::fromUtf8("Site"));
    EXPECT_EQ(site->TableModel()->headerData(0, Qt::Horizontal).toString(), "Test no.");
}

TEST_F(SiteWindowTest, TableSortsAndPagesFollowTheLanguage) {
    TSiteF* site = OpenSiteWindow();
    // Given a folder, AddInputs loads each test file in it: here four rows.
    site->AddInputs({Home.filePath("site")});
    ASSERT_EQ(site->TableModel()->rowCount(), 4);
    EXPECT_EQ(Cell(site, 0, SiteColumn::Number), "DP-1");
    EXPECT_EQ(Cell(site, 0, SiteColumn::GroundLevel), "101,20");
    // Ground levels 101,20 100,85 100,50 100,15: ascending puts DP-4 first.
    site->findChild<QTableView*>("SiteTable")->sortByColumn(int(SiteColumn::GroundLevel), Qt::AscendingOrder);
    EXPECT_EQ(Cell(site, 0, SiteColumn::Number), "DP-4");
    EXPECT_TRUE(site->Messages().isEmpty()) << site->Messages().join("\n").toStdString();
    // Table, plan and one chart page; no section yet.
    EXPECT_EQ(site->SitePages().Count(), 3);

    // Two lines make two sections, so two pages are added: 3 becomes 5 after Recompose rebuilds
    // the pages from the text.
    site->findChild<QPlainTextEdit*>("SiteSections")->setPlainText("DP-1, DP-3, DP-2\nDP-4,DP-2");
    site->Recompose();
    EXPECT_EQ(site->SitePages().Count(), 5);

    Window->SwitchLanguage("EN");
    // The ascending sort survives the language switch: DP-1's 101,20 is still last, at row 3, now
    // with a decimal point.
    EXPECT_EQ(Cell(site, 3, SiteColumn::GroundLevel), "101.20"); // still sorted ascending
    EXPECT_EQ(site->SitePages().Count(), 5);
}

TEST_F(SiteWindowTest, OpeningARowOpensTheTestInTheMainWindow) {
    TSiteF* site = OpenSiteWindow();
    // Files are given with Tests[2] first, so row 0 is that test, DP-3.
    site->AddInputs({QString::fromStdString(Tests[2]), QString::fromStdString(Tests[0])});
    auto* table = site->findChild<QTableView*>("SiteTable");
    // Emitting activated acts like a double-click or Enter on the row, which opens that test's
    // file in the main window.
    emit table->activated(site->TableModel()->index(0, 0));
    EXPECT_EQ(Window->Engine().FileName, Tests[2]);
    EXPECT_EQ(Window->Engine().Protocol->TestNumber, "DP-3");
}

TEST_F(SiteWindowTest, ADamagedTestIsNamedAndTheRestShown) {
    TSiteF* site = OpenSiteWindow();
    const QString broken = Home.filePath("site/broken.sdn");
    // A file that cannot be read as a test: the four good tests still load, and one message names
    // the broken file.
    ASSERT_TRUE(WriteFileAtomically(broken.toStdString(), "garbage").ok);
    site->AddInputs({Home.filePath("site")});
    EXPECT_EQ(site->TableModel()->rowCount(), 4);
    const QStringList messages = site->Messages();
    ASSERT_EQ(messages.size(), 1) << messages.join("\n").toStdString();
    EXPECT_TRUE(messages[0].startsWith("! " + broken + ": " + QString::fromUtf8("nie można odczytać badania")))
        << messages[0].toStdString();
}

TEST_F(SiteWindowTest, TheSiteFileKeepsTestsAndSections) {
    TSiteF* site = OpenSiteWindow();
    site->AddInputs({Home.filePath("site")});
    site->findChild<QPlainTextEdit*>("SiteSections")->setPlainText("DP-4, DP-1");
    // Paper index 1 is expected back as psA3 after reloading.
    site->findChild<QComboBox*>("SitePaper")->setCurrentIndex(1);
    const QString file = Home.filePath("site/teren.aqs");
    ASSERT_TRUE(site->SaveSiteFile(file));

    // A separate site window, not attached to the main window, reads the file back.
    TSiteF other;
    ASSERT_TRUE(other.OpenSiteFile(file));
    EXPECT_EQ(other.TableModel()->rowCount(), 4);
    EXPECT_EQ(other.findChild<QPlainTextEdit*>("SiteSections")->toPlainText(), "DP-4, DP-1");
    EXPECT_EQ(other.SitePages().PrintSettings.Size, psA3);
    // One section: table, plan and chart page plus one, 3 + 1 = 4 pages.
    EXPECT_EQ(other.SitePages().Count(), 4);

    // A damaged site file is refused and the site shown stays.
    ASSERT_TRUE(WriteFileAtomically(file.toStdString(), "Ardelven Quistra site 1\nscale=500\n").ok);
    QString said;
    WhenModal<TDialogF>([&said](TDialogF* d) {
        said = d->findChild<QLabel*>("Panel")->text();
        d->Button(btOK)->click();
    });
    // The open is refused with the path and the first bad line, and the four rows already shown
    // stay.
    EXPECT_FALSE(other.OpenSiteFile(file));
    EXPECT_EQ(said, QDir::toNativeSeparators(file) + "\nline 2: unknown entry 'scale'");
    EXPECT_EQ(other.TableModel()->rowCount(), 4);
}

} // namespace

namespace {

TEST_F(SiteWindowTest, ACancelledExportSaysWhatWasWrittenAndLeavesNoHalfFile) {
    TSiteF* site = OpenSiteWindow();
    site->AddInputs({Home.filePath("site")});
    const int pages = site->SitePages().Count();
    ASSERT_GE(pages, 3);
    ShowProgressAtOnce atOnce;
    // Both guards are held for the whole test; canceller.Cancelled counts the cancels it made, one
    // for each export.
    CancelOnShow canceller;

    // PNG: one file per page; the gauge shows after the first page, the
    // cancel stops before the second.
    QDir(Home.path()).mkdir("png");
    const QString folder = Home.filePath("png");
    QString said;
    WhenModal<TDialogF>([&said](TDialogF* d) {
        said = d->findChild<QLabel*>("Panel")->text();
        d->Button(btOK)->click();
    });
    // WritePng returns false when cancelled; the message gives the count written out of the total
    // pages and lists the one file.
    EXPECT_FALSE(site->WritePng(folder));
    EXPECT_EQ(canceller.Cancelled, 1);
    const QString first = QDir::toNativeSeparators(QDir(folder).filePath("site-1.png"));
    EXPECT_EQ(said, QString("Zapisano plików: 1 / %1\n%2").arg(pages).arg(first));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"site-1.png"});
    EXPECT_FALSE(QImage(QDir(folder).filePath("site-1.png")).isNull());

    // PDF: written whole or not at all; a previous file stays as it was.
    const QString pdf = Home.filePath("site.pdf");
    // A previous file with known content shows whether the cancelled PDF export touched it.
    ASSERT_TRUE(WriteFileAtomically(pdf.toStdString(), "previous").ok);
    WhenModal<TDialogF>([&said](TDialogF* d) {
        said = d->findChild<QLabel*>("Panel")->text();
        d->Button(btOK)->click();
    });
    EXPECT_FALSE(site->WritePdf(pdf));
    EXPECT_EQ(canceller.Cancelled, 2);
    EXPECT_EQ(said, "Nie zapisano pliku:\n" + QDir::toNativeSeparators(pdf));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(pdf.toStdString(), kept).ok);
    EXPECT_EQ(kept, "previous");
    // The pattern also matches hidden files and names that only start with the PDF's name, so a
    // partly written file left beside it would show up; only site.pdf may remain.
    EXPECT_EQ(QDir(Home.path()).entryList({"*.pdf*", ".*.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList{"site.pdf"});
}

} // namespace
