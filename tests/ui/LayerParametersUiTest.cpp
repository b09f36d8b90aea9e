// The layer parameters in the window: the table under the profile, its unit
// weight and added stress kept in their store, and the preview's switch of
// the page "Parametry warstw".
#include "SampleDocuments.h"
#include "UiTestSupport.h"
#include "evaluation/Verification.h"
#include "files/LayerParametersStore.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "pages/Pages.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/profile/LayerParametersPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class LayerParametersUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("PL");
        Engine.DataDir = Dir.path().toStdString() + "/";
        Engine.SettingsDir = Dir.path().toStdString() + "/";
        // DPL on ISO rules, no corrections: poorly graded sand C_U 2.5 from
        // 0 to 1 m with N10 10 throughout: I_D 0.41, phi' 32.5, w1 285.
        TProtocol& p = *Engine.Protocol;
        p.Sheet.CorrectMode = CorrectionMode::None;
        p.Sheet.SetNorm(EvaluationNorm::ISO);
        auto sand = std::make_unique<TGeoProfileItem>(0.0, "P[s]", 0);
        sand->SoilType = SoilKind::Sand;
        sand->CU = 2.5;
        sand->GradingKnown = true;
        p.Profile.AddLayer(std::move(sand));
        p.Profile.End = 1.0;
        p.Profile.Normalize();
        for (int r = 1; r <= 10; ++r)
            p.AddReading(r * 0.1, 10, NoValue);
        Verify(p);
    }
    void TearDown() override { SetLanguage("PL"); }

    QString CellText(const QTableWidget* table, int row, int column) const {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString("<none>");
    }

    QTemporaryDir Dir;
    TEngine Engine;
};

} // namespace

TEST_F(LayerParametersUiTest, TableShowsEachLayerWithUnitsAndFollowsTheUnitWeight) {
    LayerParametersPanel panel([this] { return &Engine; });
    panel.Refresh();
    const QTableWidget* table = panel.LayerParams;
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(CellText(table, 0, 0), "Ps");
    EXPECT_EQ(CellText(table, 0, 2), "10");
    EXPECT_EQ(CellText(table, 0, 3), "10,0");
    EXPECT_EQ(CellText(table, 0, 9), "32,5"); // phi' from the mean I_D
    // Every column title but the layer's name and n carries its unit or
    // names a quantity without one.
    EXPECT_EQ(table->horizontalHeaderItem(11)->text(), "E_oed\n[MPa]");
    // 18 kN/m3 at 0.5 m: 9 kPa; 285 x 100 x sqrt(0.09) = 8.55 MPa.
    EXPECT_EQ(CellText(table, 0, 11), "8,6");

    // 20 kN/m3: 10 kPa, 285 x 100 x sqrt(0.1) = 9.01 MPa; kept in the store.
    panel.UnitWeight->setValue(20);
    EXPECT_EQ(CellText(table, 0, 11), "9,0");
    LayerParameterOptions stored;
    ASSERT_TRUE(LoadLayerParametersStore(LayerParametersStorePath(Engine), stored).ok);
    EXPECT_EQ(stored.UnitWeightKNm3, 20);
    EXPECT_FALSE(QFile::exists(Dir.filePath("Ustawienia.dat")));

    SetLanguage("EN");
    panel.ApplyLanguage();
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Layer");
}

// Under the profile of a 1024 x 768 window the table is 871 pixels wide:
// every column, the remarks too, shows without scrolling sideways, in both
// languages (the titles put their units on a second line).
TEST_F(LayerParametersUiTest, TheTableFitsTheProfilePageOfASmallScreen) {
    Engine.New(); // the sample alone, not the fixture's sand
    BuildDplSandSample(*Engine.Protocol);
    Verify(*Engine.Protocol);
    LayerParametersPanel panel([this] { return &Engine; });
    panel.resize(871, 260);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (const char* language : {"PL", "EN"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        panel.ApplyLanguage();
        QApplication::processEvents();
        const QTableWidget* table = panel.LayerParams;
        ASSERT_EQ(table->rowCount(), 4);
        EXPECT_FALSE(CellText(table, 3, 13).isEmpty()); // the longest remarks
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        const int remarks = table->horizontalHeader()->sectionSize(13);
        EXPECT_GE(remarks, table->fontMetrics().horizontalAdvance(CellText(table, 3, 13)) / 2);
    }
}

TEST_F(LayerParametersUiTest, PreviewSwitchAddsThePageAndIsKeptOutsideTheTest) {
    auto form = std::make_unique<TFormOblF>(Engine);
    form->Prepare(0);
    form->show();
    const int cardPages = form->ReportPages().Count();
    auto* box = form->findChild<QCheckBox*>("UParametryWarstw");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked()); // off by default
    box->click();
    EXPECT_TRUE(Engine.Settings.LayerParameters.PrintLayerParameters);
    EXPECT_EQ(form->ReportPages().Count(), cardPages + 1);
    EXPECT_FALSE(Engine.IsModified()); // the test is not changed
    LayerParameterOptions stored;
    ASSERT_TRUE(LoadLayerParametersStore(LayerParametersStorePath(Engine), stored).ok);
    EXPECT_TRUE(stored.PrintLayerParameters);
    box->click();
    EXPECT_EQ(form->ReportPages().Count(), cardPages);
}
