// File > "Eksport AGS4…": the current test as an AGS4 file, from the window.

#include "Ags4Checker.h"
#include "UiTestSupport.h"
#include "base/FileIo.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

class AgsExportTest : public WindowHomeTest {
protected:
    void SetUp() override {
        WindowHomeTest::SetUp();
        Window = std::make_unique<TMainF>(Home.path(), QStringList{});
    }

    QAction* ExportAction() { return Window->findChild<QAction*>("ExportAgs"); }

    std::unique_ptr<TMainF> Window;
};

TEST_F(AgsExportTest, TheFileMenuOffersItInBothLanguages) {
    QAction* action = ExportAction();
    ASSERT_NE(action, nullptr);
    auto* menu = Window->findChild<QMenu*>("FileMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(action));
    EXPECT_EQ(action->text(), QString::fromUtf8("Eksport AGS4…"));
    Window->SwitchLanguage("EN");
    EXPECT_EQ(action->text(), QString::fromUtf8("AGS4 export…"));
}

TEST_F(AgsExportTest, ATestTheFormatCannotTakeIsSaidBeforeAFileIsChosen) {
    QString said;
    WhenModal<TDialogF>([&said](TDialogF* d) {
        said = d->findChild<QLabel*>("Panel")->text();
        d->Button(btOK)->click();
    });
    ExportAction()->trigger();
    // The one test of the window, never saved, needs no name in the message.
    EXPECT_EQ(said, QString::fromUtf8(
                        "Brak numeru sondowania (identyfikatora miejsca badania w pliku AGS4)"));
    // The save dialog is made when first needed: never, here.
    EXPECT_EQ(Window->findChild<QFileDialog*>("AgsSaveD"), nullptr);
}

TEST_F(AgsExportTest, WritesTheCurrentTestWhereTheUserSays) {
    const std::string sample = std::string(QUISTRA_SAMPLES_DIR) + "/FVT.sdn";
    ASSERT_TRUE(LoadTest(Window->Engine(), sample).ok);
    Window->RefreshWindow();
    const QString chosen = Home.filePath("Dane/teren.ags");
    QString offered;
    WhenModal<QFileDialog>([&](QFileDialog* d) {
        offered = d->findChild<QLineEdit*>("fileNameEdit")->text();
        d->setDirectory(QFileInfo(chosen).absolutePath());
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(chosen).fileName());
        QMetaObject::invokeMethod(d, "accept");
    });
    ExportAction()->trigger();
    EXPECT_EQ(offered, "FVT.ags");
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(Window->StatusPanels[3]->text(), "Zapisano plik AGS4: teren.ags");

    std::string text, dictionary;
    ASSERT_TRUE(ReadWholeFile(chosen.toStdString(), text).ok);
    ASSERT_TRUE(
        ReadWholeFile(std::string(QUISTRA_TEST_DATA_DIR) + "/ags/Standard_dictionary_v4_1_1.ags",
                      dictionary)
            .ok);
    const auto dict = Ags4StandardDictionary::Parse(dictionary);
    ASSERT_TRUE(dict.has_value());
    EXPECT_EQ(Describe(CheckAgs4(text, *dict)), "");
    const auto locations = Ags4Rows(text, "LOCA");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].at("LOCA_ID"), "SD/FVT-1");
    EXPECT_FALSE(Ags4Rows(text, "IVAN").empty());
}

} // namespace
