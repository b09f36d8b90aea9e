// What opening the window costs: the parts the first screen does not show are
// made when first needed, and are then the same as if made at the start.
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/entry/EntryPages.h"
#include "ui/profile/ProfilePage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/Application.h"
#include "ui/shell/MainWindow.h"
#include "ui/sync/SyncPage.h"
#include "ui/widgets/AfterFirstPaint.h"
#include "ui/widgets/OnDemand.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

class StartupTest : public WindowHomeTest {};

TEST_F(StartupTest, WindowOpensWithoutItsDialogsAndTheReceiverTab) {
    TMainF w(Home.path(), {});
    w.show();
    EXPECT_EQ(w.OpenD.IfMade(), nullptr);
    EXPECT_EQ(w.SaveD.IfMade(), nullptr);
    EXPECT_EQ(w.findChild<QFileDialog*>(), nullptr);
    EXPECT_EQ(w.findChild<TCreditsF*>(), nullptr);
    EXPECT_FALSE(w.Sync().IsBuilt());
    EXPECT_EQ(w.findChild<QObject*>("ComInfo"), nullptr);
    // The pages of the other sections and of the other description tabs.
    EXPECT_EQ(w.ProfilePage.IfMade(), nullptr);
    EXPECT_EQ(w.findChild<ReadingsPage*>(), nullptr);
    EXPECT_FALSE(w.EntryPages().IsBuilt(w.TabDesc));
}

TEST_F(StartupTest, ProfilePageIsBuiltWithTheTestsProfileWhenFirstShown) {
    TMainF w(Home.path(), {});
    w.Engine().Protocol->Profile.End = 3.0;
    w.show();
    w.ShowSection(2);
    ASSERT_NE(w.ProfilePage.IfMade(), nullptr);
    EXPECT_TRUE(w.ProfilePage->isVisible());
    EXPECT_EQ(w.ProfilePage->EndProfile->currentText(), "3,0");
}

TEST_F(StartupTest, DialogsMadeLaterAreSetUpAsAtTheStart) {
    TMainF w(Home.path(), {});
    QFileDialog* open = w.OpenD.Get();
    EXPECT_EQ(open->objectName(), "OpenD");
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(open->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(open->directory().absolutePath(), QDir(Home.filePath("Dane")).absolutePath());
    EXPECT_EQ(w.SaveD->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(w.SaveD->defaultSuffix(), "sdn");
    EXPECT_EQ(w.OpenD.Get(), open); // made once

    // The About box made after a switch to English speaks English.
    w.SwitchLanguage("EN");
    TCreditsF* credits = w.CreditsP.Get();
    EXPECT_EQ(credits->windowTitle(), "Authors");
    EXPECT_EQ(credits->findChild<QLabel*>("Rights")->text(), "All rights reserved!");
}

TEST(OnDemand, MakesOnFirstUseAndAgainWhenTheOwnerDeletedIt) {
    int made = 0;
    TOnDemand<QObject> part([&made] {
        ++made;
        return new QObject;
    });
    EXPECT_EQ(part.IfMade(), nullptr);
    EXPECT_EQ(made, 0);
    QObject* first = part.Get();
    EXPECT_EQ(part.Get(), first);
    EXPECT_EQ(made, 1);
    delete first;
    EXPECT_EQ(part.IfMade(), nullptr);
    std::unique_ptr<QObject> second(part.Get());
    EXPECT_EQ(made, 2);
}

TEST(OnDemand, PageIsBuiltWhenFirstShownAndItsControlsAreOnScreenAtOnce) {
    QWidget window;
    auto* page = new QWidget(&window);
    page->hide();
    int built = 0;
    QLabel* label = nullptr;
    BuildOnFirstShow(page, [&] {
        ++built;
        label = new QLabel("x", page);
    });
    window.show();
    EXPECT_EQ(built, 0);
    page->show();
    EXPECT_EQ(built, 1);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible()); // not left for the next turn of the event loop
    page->hide();
    page->show();
    EXPECT_EQ(built, 1);
}

// Prepared while hidden, the window's first paint on screen draws into the
// memory drawn into ahead, at the size the window is shown at (maximised:
// the screen's free area less the frame), and shows the window as it is.
TEST_F(StartupTest, FirstPaintDrawsIntoTheBackingStorePreparedForIt) {
    TMainF w(Home.path(), {});
    ASSERT_TRUE(w.isMaximized());
    w.PrepareFirstPaint();
    EXPECT_FALSE(w.isVisible());
    QBackingStore* const store = w.backingStore();
    ASSERT_NE(store, nullptr);
    const QSize preparedSize = store->size();
    EXPECT_FALSE(preparedSize.isEmpty());
    const auto* prepared = dynamic_cast<QImage*>(store->paintDevice());
    ASSERT_NE(prepared, nullptr);
    const uchar* const memory = prepared->constBits();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), preparedSize);
    EXPECT_EQ(w.backingStore(), store);
    const auto* painted = dynamic_cast<QImage*>(store->paintDevice());
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->constBits(), memory);
    // Once the window has settled, the store shows it as it draws itself.
    QTest::qWait(50);
    const QImage drawn = w.grab().toImage().convertToFormat(painted->format());
    EXPECT_EQ(painted->copy(QRect(QPoint(), drawn.size())), drawn);
}

} // namespace

// The work waiting for the first paint waits for one on screen: the window
// is drawn off screen while the splash stays, and that is not it.
TEST(AfterFirstPaint, WaitsForAPaintOnScreenNotOneOffScreen) {
    QWidget window;
    window.resize(200, 100);
    int done = 0;
    AfterFirstPaint(window, [&done] { ++done; });
    QImage scratch(window.size(), QImage::Format_RGB32);
    window.render(&scratch);
    QCoreApplication::processEvents();
    EXPECT_EQ(done, 0);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&done] { return done == 1; }));
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(done, 1);
}

// The program's style is Fusion; the overflow buttons' pictures, read only
// when drawn, are Fusion's own, in both directions and every size.
TEST(ApplicationStyle, OverflowButtonsShowFusionsPictures) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    std::unique_ptr<QStyle> style(MakeApplicationStyle());
    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                             QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOpenButton,
                             QStyle::SP_ArrowDown}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon shown = style->standardIcon(which, &option);
            const QIcon expected = fusion->standardIcon(which, &option);
            ASSERT_FALSE(shown.isNull()) << which;
            for (const int size : {16, 24, 32})
                EXPECT_EQ(shown.pixmap(size).toImage(), expected.pixmap(size).toImage())
                    << which << " " << size << " " << direction;
        }
    }
}

// Group boxes - titled, checkable, bare - look exactly as Fusion draws them.
TEST(ApplicationStyle, GroupBoxesLookAsFusionDrawsThem) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    std::unique_ptr<QStyle> style(MakeApplicationStyle());
    auto grab = [](QStyle* with, const QString& title, bool checkable) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        box.setStyle(with);
        box.setPalette(with->standardPalette());
        auto* layout = new QVBoxLayout(&box);
        layout->addWidget(new QLabel("Sonda"));
        box.resize(220, 90);
        return box.grab().toImage();
    };
    for (const bool checkable : {false, true})
        for (const QString& title : {QString(), QString("Korekta")}) {
            const QImage shown = grab(style.get(), title, checkable);
            EXPECT_EQ(shown, grab(fusion.get(), title, checkable)) << title.toStdString() << checkable;
            EXPECT_FALSE(shown.isNull());
        }
}
