#include "SampleDocuments.h"
#include "UiTestSupport.h"
#include "base/Version.h"
#include "evaluation/Verification.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

QStringList ListTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

class MainFPreviewTest : public WindowHomeTest {
protected:
    void SetUp() override {
        WindowHomeTest::SetUp();
        Main = std::make_unique<TMainF>(Home.path(), QStringList());
    }
    void TearDown() override {
        Main.reset();
        SetLanguage("PL");
    }

    std::unique_ptr<TMainF> Main;
};

TEST_F(MainFPreviewTest, F5WarnsAboutMissingDataAndStillShowsTheReport) {
    QString warning;
    QStringList pages;
    WhenModal<TDialogF>([&](TDialogF* d) {
        warning = d->findChild<QLabel*>("Panel")->text();
        WhenModal<TFormOblF>([&](TFormOblF* f) {
            pages = ListTexts(f->Pages);
            f->reject();
        });
        d->Button(btOK)->click();
    });
    Main->findChild<QAction*>("ACalc")->trigger();
    EXPECT_EQ(warning, QString::fromUtf8("Brak danych lub są one nieprawidłowe!"));
    EXPECT_EQ(pages, QStringList{"Strona 1"});
    EXPECT_FALSE(Main->PreviewVisible());
    // The memo holds what the verification found.
    EXPECT_EQ(Main->Error->toPlainText(),
              QString::fromStdString(Main->Engine().Protocol->Errors).replace("\r\n", "\n"));
}

TEST_F(MainFPreviewTest, LanguageSwitchInThePreviewRebuildsItAndOptionsReachTheWindow) {
    BuildDplSample(*Main->Engine().Protocol, 11.3);
    ASSERT_TRUE(Verify(*Main->Engine().Protocol));
    QStringList polish, english;
    bool maximised = false;
    WhenModal<TFormOblF>([&](TFormOblF* f) {
        maximised = f->windowState() & Qt::WindowMaximized;
        polish = ListTexts(f->Pages);
        f->findChild<QAction*>("ASwitchEN")->trigger();
        english = ListTexts(f->Pages);
        f->findChild<QCheckBox*>("UUwagi")->click();
        f->BEnd->click();
    });
    Main->ShowReport();
    EXPECT_TRUE(maximised);
    ASSERT_FALSE(polish.isEmpty());
    EXPECT_EQ(polish.first(), "Strona 1");
    EXPECT_EQ(english.size(), polish.size());
    EXPECT_EQ(english.first(), "Page 1");
    EXPECT_EQ(CurrentLanguage(), "EN");
    // The option changed the test; the window shows it as modified.
    EXPECT_FALSE(Main->Engine().Protocol->Sheet.PrintRemarks);
    EXPECT_TRUE(Main->Engine().IsModified());
    EXPECT_TRUE(Main->TitleText().startsWith(QString("Ardelven Quistra v.") + ProgramVersion));
}

TEST_F(MainFPreviewTest, OpeningAnOpenPreviewPreparesItAgainInsteadOfNesting) {
    BuildDplSample(*Main->Engine().Protocol, 11.3);
    Verify(*Main->Engine().Protocol);
    int pagesBefore = 0, pagesAfter = 0;
    bool stillOpen = false;
    WhenModal<TFormOblF>([&](TFormOblF* f) {
        pagesBefore = f->Pages->count();
        // A received sheet replaces the readings while the preview shows.
        Main->Engine().New();
        BuildDplSample(*Main->Engine().Protocol, 4.0);
        Verify(*Main->Engine().Protocol);
        Main->OpenPreview(0);
        pagesAfter = f->Pages->count();
        stillOpen = Main->PreviewVisible();
        Main->ClosePreview();
    });
    Main->OpenPreview(0);
    EXPECT_EQ(pagesBefore, 5); // from 0, 2, 5, 8 and 11 m with the compact header
    EXPECT_EQ(pagesAfter, 2);  // from 0 and 2 m
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(Main->PreviewVisible());
}

} // namespace
