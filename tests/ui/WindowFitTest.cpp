#include "ui/shell/MainWindow.h"
#include "UiTestSupport.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/readings/ReadingsPage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// A field laptop's screen: every page has to fit it without the window
// growing past it, in both languages, for a DP test and a vane test, with
// the r_d and q_d columns shown or not.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

class WindowFitTest : public WindowHomeTest {
protected:
    void TearDown() override {
        SetLanguage("PL");
        WindowHomeTest::TearDown();
    }
};

TEST_F(WindowFitTest, EveryPageFitsTenTwentyFourBySevenSixtyEight) {
    for (const char* language : {"PL", "EN"}) {
        for (VaneTestKind vane : {VaneTestKind::None, VaneTestKind::FVT}) {
            for (bool resistance : {false, true}) {
                auto w = std::make_unique<TMainF>(Home.path(), QStringList());
                w->Engine().Protocol->Sheet.SetVaneKind(vane);
                w->showNormal();
                w->resize(ScreenWidth, ScreenHeight);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
                SetLanguage(language);
                w->findChild<QAction*>(QString(language) == "PL" ? "ASwitchPL" : "ASwitchEN")
                    ->trigger();
                if (auto* box = w->findChild<QCheckBox*>("ShowResistance"))
                    box->setChecked(resistance);
                for (int i = 0; i < w->PC->count(); ++i) {
                    w->PC->setTabVisible(i, true);
                    w->PC->setCurrentIndex(i);
                    QTest::qWait(1);
                    const QString where = QString("%1 vane %2 r_d %3 page %4 (%5)")
                                              .arg(language)
                                              .arg(int(vane))
                                              .arg(resistance)
                                              .arg(i)
                                              .arg(w->PC->widget(i)->objectName());
                    EXPECT_LE(w->width(), ScreenWidth) << where.toStdString();
                    EXPECT_LE(w->minimumSizeHint().width(), ScreenWidth) << where.toStdString();
                    EXPECT_LE(w->minimumSizeHint().height(), ScreenHeight) << where.toStdString();
                }
            }
        }
    }
}

} // namespace
