/*
 * Drives the data-entry pages through real Qt widgets and checks both what the controls show and
 * what lands in the engine's protocol. Most tests open a main window with a temporary home folder,
 * build its pages, then type, click or pick values and compare controls, protocol fields, status
 * panels and the modified flag. Pages are built lazily, either when first shown or ahead of the
 * first paint, and several tests pin down exactly which pages exist at each point and that filling
 * them never counts as an edit. Number fields keep refused text as typed, store NoValue and carry
 * the reason in a tooltip and in status panel 3. The last two tests use an EntryPageSet without
 * any main window and check the cached pictures of the kind buttons.
 */
#include "ui/entry/EntryPages.h"

#include "SampleDocuments.h"
#include "base/Values.h"
#include "evaluation/SoilState.h"
#include "evaluation/VaneShear.h"
#include "files/HistoryList.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "model/VaneTypes.h"
#include "ui/document/Document.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/KindPictures.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Fixture on top of WindowHomeTest, whose Home directory serves as the window's home path and
// holds the files saved here. Its helpers look controls up by object name anywhere in the window,
// so they only work for pages that are already built.
class EntryPagesTest : public WindowHomeTest {
protected:
    // A window with every data-entry page built.
    std::unique_ptr<TMainF> Start(const QStringList& arguments = {}) {
        // The argument list reaches the window as its command line; the tests pass a file path
        // here to open it at start.
        auto w = std::make_unique<TMainF>(Home.path(), arguments);
        w->EntryPages().BuildAll();
        return w;
    }
    QString PathOf(const char* name) const { return Home.filePath(QString("Dane/") + name); }

    // A missing control records a non-fatal failure that names it, and the null pointer is still
    // returned.
    template <typename T> static T* Find(TMainF& w, const char* name) {
        T* control = w.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static QLineEdit* Edit(TMainF& w, const char* name) { return Find<QLineEdit>(w, name); }
    static QComboBox* Combo(TMainF& w, const char* name) { return Find<QComboBox>(w, name); }
    // Types ASCII text into an edit as the user would: key by key.
    static void Type(QLineEdit* edit, const char* text) {
        // Clearing first makes the typed text replace the field's content instead of being
        // appended to it.
        edit->clear();
        // keyClicks sends one key event per character, so each intermediate text passes through
        // the field's own handling. That is why typing "52.5" in the last test raises four header
        // changes.
        QTest::keyClicks(edit, text);
    }
    // Tests write to this protocol directly to stand for a change made outside the controls, then
    // call ShowTest so the pages show it.
    static TProtocol& Test(TMainF& w) { return *w.Engine().Protocol; }
};

TEST_F(EntryPagesTest, PagesAreBuiltWhenFirstShownAndFillThemselves) {
    // Built without Start, so no page exists yet. The protocol is set before the window is shown,
    // and a page built later has to read those values itself.
    auto w = std::make_unique<TMainF>(Home.path(), QStringList());
    Test(*w).WrenchNumberFVT = "KD-1";
    Test(*w).Sheet.SetVaneKind(VaneTestKind::FVT);
    EXPECT_FALSE(w->EntryPages().IsBuilt(w->TabNorm));
    // Showing the window builds the page it opens on, and only that page.
    w->show();
    // The window opens on "Metoda": that page alone is built.
    EXPECT_TRUE(w->EntryPages().IsBuilt(w->TabNorm));
    EXPECT_NE(w->findChild<QComboBox*>("Norm"), nullptr);
    for (QWidget* page : {w->TabDesc, w->TabLoc, w->TabHWSD, w->TabHWFVT, w->TabUkl})
        EXPECT_FALSE(w->EntryPages().IsBuilt(page)) << page->objectName().toStdString();
    // The FVT page's edits do not exist until the page is built.
    EXPECT_EQ(w->findChild<QLineEdit*>("NumerFVT"), nullptr);
    // The FVT tab can only be chosen because the kind was set to FVT above.
    w->ShowSection(1);
    w->PC->setCurrentWidget(w->TabHWFVT);
    EXPECT_TRUE(w->EntryPages().IsBuilt(w->TabHWFVT));
    EXPECT_EQ(Edit(*w, "NumerFVT")->text(), "KD-1");
    EXPECT_EQ(w->findChild<QLabel*>("NumerFVTLabel")->text(),
              "Oznaczenie klucza dynamometrycznego");
    // Filling a freshly built page from the protocol must not count as an edit.
    EXPECT_FALSE(w->Engine().IsModified());
}

TEST_F(EntryPagesTest, PreparingTheHiddenWindowBuildsThePagesItWillShowAndNoOther) {
    // Pointers to members, so that each fresh window in the loop can be checked for the same set
    // of pages.
    const std::vector<QWidget* TMainF::*> pages = {&TMainF::TabNorm,  &TMainF::TabDesc,
                                                   &TMainF::TabLoc,   &TMainF::TabHWSD,
                                                   &TMainF::TabHWFVT, &TMainF::TabUkl};
    // The window as it opens, and one set to open on another page.
    for (QWidget* TMainF::*opensOn : {&TMainF::TabNorm, &TMainF::TabLoc}) {
        auto w = std::make_unique<TMainF>(Home.path(), QStringList());
        w->PC->setCurrentWidget(w.get()->*opensOn);
        // PrepareFirstPaint builds only the current page while the window is still hidden.
        w->PrepareFirstPaint();
        EXPECT_FALSE(w->isVisible());
        for (QWidget* TMainF::*page : pages)
            EXPECT_EQ(w->EntryPages().IsBuilt(w.get()->*page), page == opensOn)
                << (w.get()->*page)->objectName().toStdString();
        // Built ahead, the page is filled as one built when shown.
        w->show();
        if (opensOn == &TMainF::TabNorm) {
            // The Norm combo exists only on the method page, so its default standard is checked
            // only when the window opens there.
            EXPECT_EQ(Combo(*w, "Norm")->currentText(), "PN-B-04452");
        }
        // Showing a page that was built in advance builds no further pages.
        for (QWidget* TMainF::*page : pages)
            EXPECT_EQ(w->EntryPages().IsBuilt(w.get()->*page), page == opensOn);
        EXPECT_FALSE(w->Engine().IsModified());
    }
}

TEST_F(EntryPagesTest, ShowTestMarksNothingModified) {
    // Opening the FVT sample file fills every page from the loaded test.
    auto w = Start({QString::fromStdString(SampleFilePath("FVT"))});
    ASSERT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::FVT);
    EXPECT_EQ(Edit(*w, "NumerSondowania")->text(), "SD/FVT-1");
    EXPECT_FALSE(w->Engine().IsModified());
    // A refresh and two language switches rewrite every control. Those writes must not flow back
    // into the protocol as edits.
    w->RefreshWindow();
    w->SwitchLanguage("EN");
    w->SwitchLanguage("PL");
    EXPECT_FALSE(w->Engine().IsModified());
    // Status panel 1 reports the modified state through its IconName property.
    EXPECT_EQ(w->StatusPanels[1]->property("IconName").toString(), "unmodified");
}

TEST_F(EntryPagesTest, NumberFieldsTakeACommaAndMarkTextThatIsNoNumber) {
    // One row per typing case. shown is the text after the field's handling (a dot becomes a
    // comma), stored is the value that ends up in the protocol, and marked says whether the field
    // flags the text as no number.
    struct {
        const char* control;
        const char* typed;
        const char* shown; // the text after typing
        double stored;
        bool marked;
    } const cases[] = {
        {"GPSH", "abc", "abc", NoValue, true},
        {"GPSB", "50.1234567", "50,1234567", 50.1234567, false},
        {"ParA", "1,5", "1,5", 1.5, false},
        {"ParB", "-0.25", "-0,25", -0.25, false},
        {"WspKorFVT", "", "", NoValue, false},
        {"SrednicaKrzyzakaFVT", "7x", "7x", NoValue, true},
        {"WysokoscKrzyzakaFVT", "1.2.3", "1,2,3", NoValue, true},
    };
    auto w = Start();
    // Ties each control to the protocol field it writes, by address, so the stored value can be
    // read back directly.
    const std::map<std::string, double*> fields = {
        {"GPSH", &Test(*w).GpsH},
        {"GPSB", &Test(*w).GpsB},
        {"ParA", &Test(*w).Sheet.ParA},
        {"ParB", &Test(*w).Sheet.ParB},
        {"WspKorFVT", &Test(*w).WrenchCoefFVT},
        {"SrednicaKrzyzakaFVT", &Test(*w).VaneFVT.D},
        {"WysokoscKrzyzakaFVT", &Test(*w).VaneFVT.H},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = Edit(*w, c.control);
        Type(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown) << c.control;
        // An exact double comparison: "1,5" parsed must give the same double as the literal 1.5. A
        // refused or empty text stores the NoValue sentinel.
        EXPECT_EQ(*fields.at(c.control), c.stored) << c.control;
        EXPECT_EQ(NumberFieldMarked(edit), c.marked) << c.control;
        // A tooltip appears exactly when the field is marked, since it carries the reason.
        EXPECT_EQ(edit->toolTip().isEmpty(), !c.marked) << c.control;
    }
    // Typing counts as an edit even when the text was refused.
    EXPECT_TRUE(w->Engine().IsModified());
}

TEST_F(EntryPagesTest, LettersInElevationStoreNoValueAndStayMarkedUntilTheTestIsReplaced) {
    auto w = Start();
    // 231.45 is shown as "231,45": two decimals and a comma.
    Test(*w).GpsH = 231.45;
    w->ShowTest();
    QLineEdit* elevation = Edit(*w, "GPSH");
    EXPECT_EQ(elevation->text(), "231,45");
    Type(elevation, "wys");
    // Letters store NoValue instead of leaving the previous 231.45 in place.
    EXPECT_EQ(Test(*w).GpsH, NoValue);
    EXPECT_TRUE(NumberFieldMarked(elevation));
    // A refresh keeps what was typed, and says still why it counts as empty.
    w->ShowTest();
    // The protocol holds NoValue, yet the refresh leaves the typed letters alone instead of
    // blanking the field, so the user can still see why the field counts as empty.
    EXPECT_EQ(elevation->text(), "wys");
    EXPECT_TRUE(NumberFieldMarked(elevation));
    Type(elevation, "12.3");
    EXPECT_EQ(Test(*w).GpsH, 12.3);
    EXPECT_FALSE(NumberFieldMarked(elevation));
    w->ShowTest();
    // After a valid value, a refresh reformats the stored 12.3 with two decimals, giving "12,30".
    EXPECT_EQ(elevation->text(), "12,30");
    // A new test takes the place of the old one, and of what was typed there.
    Type(elevation, "wys");
    w->Doc().NewTest();
    // NewTest clears the typed text, the mark and the status panel, so nothing from the old test's
    // refused input carries over.
    EXPECT_EQ(elevation->text(), "");
    EXPECT_FALSE(NumberFieldMarked(elevation));
    EXPECT_EQ(w->StatusPanels[3]->text(), "");
}

TEST_F(EntryPagesTest, TextTypedIntoAGpsFieldSurvivesASectionSwitch) {
    auto w = Start();
    QLineEdit* latitude = Edit(*w, "GPSB");
    Type(latitude, "51,2x");
    ASSERT_TRUE(NumberFieldMarked(latitude));
    // Status panel 3 repeats the marked field's tooltip.
    EXPECT_EQ(w->StatusPanels[3]->text(), latitude->toolTip());
    // Leaving the section and coming back must not refill the field from the protocol's NoValue.
    w->ShowSection(3);
    w->ShowSection(1);
    EXPECT_EQ(latitude->text(), "51,2x");
    EXPECT_TRUE(NumberFieldMarked(latitude));
    // The refused text is still shown, but nothing is stored.
    EXPECT_EQ(Test(*w).GpsB, NoValue);
    // Mended, the field and the status line are clear.
    Type(latitude, "51,2");
    EXPECT_EQ(Test(*w).GpsB, 51.2);
    EXPECT_FALSE(NumberFieldMarked(latitude));
    // A valid value clears status panel 3 as well.
    EXPECT_EQ(w->StatusPanels[3]->text(), "");
}

TEST_F(EntryPagesTest, NumbersOutsideTheirRangeAreRefusedWithTheRange) {
    // Range cases. bound is a substring expected in the refusal text, or null when the value is
    // accepted. For example, "90,0000001" for latitude is refused with a text containing "-90°",
    // so the message gives both ends of the range.
    struct {
        const char* control;
        const char* typed;
        double stored;
        const char* bound; // in the refusal; null when the value is taken
    } const cases[] = {
        {"GPSB", "459,98", NoValue, "90°"},
        {"GPSB", "-90", -90, nullptr},
        {"GPSB", "90,0000001", NoValue, "-90°"},
        {"GPSB", "52,25", 52.25, nullptr},
        {"GPSL", "-180", -180, nullptr},
        {"GPSL", "180,5", NoValue, "180°"},
        {"GPSL", "21", 21, nullptr},
        {"GPSH", "-500", -500, nullptr},
        {"GPSH", "-500,01", NoValue, "-500 m"},
        {"GPSH", "9000", 9000, nullptr},
        {"GPSH", "9001", NoValue, "9000 m"},
        {"WspKorFVT", "0", NoValue, "0"},
        {"WspKorFVT", "-0,5", NoValue, "0"},
        {"WspKorFVT", "0,01", 0.01, nullptr},
        {"WspKorSLVT", "0", NoValue, "0"},
        {"WspKorSLVT", "1,2", 1.2, nullptr},
    };
    auto w = Start();
    const std::map<std::string, double*> fields = {
        {"GPSB", &Test(*w).GpsB},
        {"GPSL", &Test(*w).GpsL},
        {"GPSH", &Test(*w).GpsH},
        {"WspKorFVT", &Test(*w).WrenchCoefFVT},
        {"WspKorSLVT", &Test(*w).WrenchCoefSLVT},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = Edit(*w, c.control);
        Type(edit, c.typed);
        // Labels each failure with control and text, because one control appears in several rows.
        const std::string which = std::string(c.control) + " " + c.typed;
        EXPECT_EQ(*fields.at(c.control), c.stored) << which;
        // Every case types with a comma, so a kept text compares equal to the input whether the
        // value was accepted or refused.
        EXPECT_EQ(edit->text(), c.typed) << which; // kept as typed
        EXPECT_EQ(NumberFieldMarked(edit), c.bound != nullptr) << which;
        if (c.bound) {
            // Accepted bounds: latitude from -90 to 90, longitude from -180 to 180, elevation from
            // -500 to 9000 m. Coefficients must be above zero, so 0 and -0,5 are refused and 0,01
            // is taken.
            EXPECT_TRUE(edit->toolTip().contains(c.bound))
                << which << ": " << edit->toolTip().toStdString();
            EXPECT_EQ(w->StatusPanels[3]->text(), edit->toolTip()) << which;
        } else {
            EXPECT_TRUE(edit->toolTip().isEmpty()) << which;
        }
    }
}

TEST_F(EntryPagesTest, AKindTheStandardDoesNotAdmitIsRefusedWithTheReason) {
    auto w = Start();
    w->ShowSection(1);
    // The combo index is taken as the standard's enum value, so the combo order must match
    // EvaluationNorm.
    Combo(*w, "Norm")->setCurrentIndex(int(EvaluationNorm::ISO));
    for (const char* button : {"Type2", "Type3"}) {
        QString said;
        // WhenModal arms a handler for the next modal TDialogF. It is set before the click because
        // the dialog blocks until its OK button is pressed. The handler keeps the text of the
        // dialog's Panel label.
        WhenModal<TDialogF>([&said](TDialogF* form) {
            said = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
        Find<QToolButton>(*w, button)->click();
        // The refusal names PN-B-04452, a standard that does admit the kind.
        EXPECT_TRUE(said.contains("PN-B-04452")) << button << ": " << said.toStdString();
        EXPECT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::None) << button;
        // After the refusal the kind stays None, the refused button is unchecked and Type1 shows
        // as chosen.
        EXPECT_FALSE(Find<QToolButton>(*w, button)->isChecked()) << button;
        EXPECT_TRUE(Find<QToolButton>(*w, "Type1")->isChecked()) << button;
        // The refused button keeps a tooltip with the reason.
        EXPECT_FALSE(Find<QToolButton>(*w, button)->toolTip().isEmpty()) << button;
    }
    // With no vane kind chosen, neither vane page is shown.
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWSLVT)));
    // With a standard that admits it, the same click chooses it, unasked.
    Combo(*w, "Norm")->setCurrentIndex(int(EvaluationNorm::PN));
    // No handler is armed here, because under PN the click goes straight through with no dialog.
    Find<QToolButton>(*w, "Type2")->click();
    EXPECT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::FVT);
    // Once the kind is admitted, the button's tooltip is cleared.
    EXPECT_TRUE(Find<QToolButton>(*w, "Type2")->toolTip().isEmpty());
    EXPECT_TRUE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
}

TEST_F(EntryPagesTest, ALoadedVaneTestItsStandardDoesNotAdmitShowsNoVanePage) {
    // The file is written by a bare engine with a pairing the pages would refuse: standard IBPG
    // with kind FVT.
    TEngine file(Home.path().toStdString());
    file.Protocol->Sheet.SetNorm(EvaluationNorm::IBPG);
    file.Protocol->Sheet.SetVaneKind(VaneTestKind::FVT); // written by another program
    ASSERT_TRUE(SaveTest(file, PathOf("ibpg-fvt.sdn").toStdString()).ok);
    auto w = Start({PathOf("ibpg-fvt.sdn")});
    w->ShowSection(1);
    // The loaded kind is kept as it is, but its page stays hidden because the standard does not
    // admit it.
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
}

TEST_F(EntryPagesTest, CtrlTabVisitsOnlyThePagesShown) {
    auto w = Start({QString::fromStdString(SampleFilePath("FVT"))});
    w->show();
    // Key events need a window that is shown and exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->ShowSection(1);
    w->PC->setCurrentWidget(w->TabHWFVT);
    // From the FVT page, Ctrl+Tab skips the hidden SLVT tab and lands on the layout page.
    QTest::keyClick(w->PC, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->PC->currentWidget(), w->TabUkl);
}

TEST_F(EntryPagesTest, TheVaneTypeFollowsTheSizesTyped) {
    auto w = Start();
    QComboBox* type = Combo(*w, "TypKrzyzakaFVT");
    // The index is the VaneType value, so the combo order follows those constants. FVT60 brings D
    // 60 and H 120, as the next test shows.
    type->setCurrentIndex(VaneTypeFVT60);
    // A diameter of 50 fits no standard vane, so the type turns to Other while H keeps its 120.
    Type(Edit(*w, "SrednicaKrzyzakaFVT"), "50");
    EXPECT_EQ(Test(*w).VaneFVT.VaneType, VaneTypeOther);
    EXPECT_EQ(type->currentIndex(), VaneTypeOther);
    EXPECT_EQ(Test(*w).VaneFVT.H, 120); // the other size stays
    // Typing 60 back matches 60 by 120 again, and the standard type is chosen without asking.
    Type(Edit(*w, "SrednicaKrzyzakaFVT"), "60");
    EXPECT_EQ(Test(*w).VaneFVT.VaneType, VaneTypeFVT60);
    EXPECT_EQ(type->currentIndex(), VaneTypeFVT60);
    // The height typed over: another vane; "INNY" then fits any sizes.
    Edit(*w, "WysokoscKrzyzakaFVT")->clear();
    EXPECT_EQ(Test(*w).VaneFVT.VaneType, VaneTypeOther);
    EXPECT_EQ(type->currentIndex(), VaneTypeOther);
    // With both sizes empty, the type stays Other rather than matching anything.
    Edit(*w, "SrednicaKrzyzakaFVT")->clear();
    EXPECT_EQ(Test(*w).VaneFVT.VaneType, VaneTypeOther);
}

TEST_F(EntryPagesTest, F2PutsTheFocusOnThePagesFirstField) {
    // Pages not built yet: their controls are made as F2 shows them.
    auto w = std::make_unique<TMainF>(Home.path(), QStringList{});
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Object name of the focused widget, or an empty string when nothing has focus.
    auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    };
    // "Metoda" goes to "Opis": its first field is the client.
    ASSERT_EQ(w->PC->currentWidget(), w->TabNorm);
    QTest::keyClick(w.get(), Qt::Key_F2);
    ASSERT_EQ(w->PC->currentWidget(), w->TabDesc);
    // Focus moves asynchronously after the page switch, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == "Zleceniodawca"; }))
        << focused().toStdString();
    // A second F2 moves on to the next page and focuses its first field, the Miejsce box.
    QTest::keyClick(w.get(), Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == "Miejsce"; })) << focused().toStdString();
}

TEST_F(EntryPagesTest, StandardVaneBringsItsSizesAndOtherKeepsThem) {
    auto w = Start();
    QComboBox* type = Combo(*w, "TypKrzyzakaFVT");
    // Choosing a standard vane writes its sizes to the protocol and the edits.
    type->setCurrentIndex(VaneTypeFVT60);
    EXPECT_EQ(Test(*w).VaneFVT.D, 60);
    EXPECT_EQ(Test(*w).VaneFVT.H, 120);
    EXPECT_EQ(Edit(*w, "SrednicaKrzyzakaFVT")->text(), "60");
    EXPECT_EQ(Edit(*w, "WysokoscKrzyzakaFVT")->text(), "120");
    // Switching to Other keeps the current sizes instead of clearing them.
    type->setCurrentIndex(VaneTypeOther);
    EXPECT_EQ(Test(*w).VaneFVT.VaneType, VaneTypeOther);
    EXPECT_EQ(Test(*w).VaneFVT.D, 60);
    EXPECT_EQ(Test(*w).VaneFVT.H, 120);
    Type(Edit(*w, "SrednicaKrzyzakaFVT"), "65.5");
    EXPECT_EQ(Test(*w).VaneFVT.D, 65.5);
    // The SLVT vane keeps its own default of 40 while the FVT sizes change.
    EXPECT_EQ(Test(*w).VaneSLVT.D, 40); // the other vane is not touched
}

TEST_F(EntryPagesTest, WrenchMountingSetsItsOwnCoefficientOnly) {
    auto w = Start();
    // A coefficient set directly, which the SLVT mounting must leave alone.
    Test(*w).WrenchCoefFVT = 1.02;
    w->ShowTest();
    // Mounting 2 stores WrenchAxisSLVT false and a coefficient of 0.88.
    Find<QRadioButton>(*w, "MocKluczSLVT2")->click();
    EXPECT_FALSE(Test(*w).WrenchAxisSLVT);
    EXPECT_EQ(Test(*w).WrenchCoefSLVT, 0.88);
    EXPECT_EQ(Edit(*w, "WspKorSLVT")->text(), "0,88");
    EXPECT_TRUE(Test(*w).WrenchAxisFVT);
    EXPECT_EQ(Test(*w).WrenchCoefFVT, 1.02);
    EXPECT_EQ(Edit(*w, "WspKorFVT")->text(), "1,02");
    // A typed coefficient overrides the one of the mounting.
    Type(Edit(*w, "WspKorSLVT"), "0.9");
    EXPECT_EQ(Test(*w).WrenchCoefSLVT, 0.9);
    // Mounting 1 sets 1.0 again and replaces the typed 0.9. The value is shown with two decimals,
    // "1,00".
    Find<QRadioButton>(*w, "MocKluczSLVT1")->click();
    EXPECT_EQ(Test(*w).WrenchCoefSLVT, 1.0);
    EXPECT_EQ(Edit(*w, "WspKorSLVT")->text(), "1,00");
}

TEST_F(EntryPagesTest, ChoosingTheConeVaneProbeSetsDplAndLocksTheProbeList) {
    auto w = Start();
    QComboBox* probe = Combo(*w, "TypSondy");
    // Index and ProbeKind value are the same thing here, so the combo order follows the enum.
    probe->setCurrentIndex(int(ProbeKind::DPH));
    EXPECT_EQ(Test(*w).ProbeType, ProbeKind::DPH);
    // Type3 (SLVT) forces the DPL probe, replacing the DPH chosen above, and disables the probe
    // list.
    Find<QToolButton>(*w, "Type3")->click();
    EXPECT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::SLVT);
    EXPECT_EQ(Test(*w).ProbeType, ProbeKind::DPL);
    EXPECT_EQ(probe->currentIndex(), int(ProbeKind::DPL));
    EXPECT_FALSE(probe->isEnabled());
    EXPECT_TRUE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWSLVT)));
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
    // Exactly the chosen kind is shown chosen.
    EXPECT_FALSE(Find<QToolButton>(*w, "Type1")->isChecked());
    EXPECT_TRUE(Find<QToolButton>(*w, "Type3")->isChecked());
    // Leaving SLVT for FVT enables the probe list again.
    Find<QToolButton>(*w, "Type2")->click();
    EXPECT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::FVT);
    EXPECT_TRUE(probe->isEnabled());
    EXPECT_TRUE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
}

TEST_F(EntryPagesTest, ALockedProbeListShowsTheProbeTheTestHolds) {
    // A cone-vane test from elsewhere with a heavy probe: the evaluation
    // uses the probe stored, and the list says which.
    auto w = Start({QString::fromStdString(SampleFilePath("SLVT"))});
    ASSERT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::SLVT);
    // The loaded DPH is kept: loading a locked list does not force DPL, and the list shows the
    // stored probe.
    ASSERT_EQ(Test(*w).ProbeType, ProbeKind::DPH);
    QComboBox* probe = Combo(*w, "TypSondy");
    EXPECT_EQ(probe->currentIndex(), int(ProbeKind::DPH));
    EXPECT_FALSE(probe->isEnabled());
    // Showing a locked list is not an edit.
    EXPECT_FALSE(w->Engine().IsModified());
}

TEST_F(EntryPagesTest, StandardShowsItsPanelAndColoursTheKindsItAdmits) {
    auto w = Start();
    Find<QToolButton>(*w, "Type2")->click();
    QComboBox* norm = Combo(*w, "Norm");
    // Selecting the User standard shows FormulaPanel and hides VerificationPanel on the method
    // page.
    norm->setCurrentIndex(int(EvaluationNorm::User));
    EXPECT_EQ(Test(*w).Sheet.Norm, EvaluationNorm::User);
    EXPECT_TRUE(Find<QWidget>(*w, "FormulaPanel")->isVisibleTo(w->TabNorm));
    EXPECT_FALSE(Find<QWidget>(*w, "VerificationPanel")->isVisibleTo(w->TabNorm));
    // The user formula admits plain dynamic probing only: the vane test
    // falls back and its page goes.
    EXPECT_EQ(Test(*w).Sheet.VaneKind, VaneTestKind::None);
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)));
    // Each TypeNSupported label carries a boolean "supported" property that says whether the
    // current standard admits that kind.
    EXPECT_TRUE(Find<QLabel>(*w, "Type1Supported")->property("supported").toBool());
    EXPECT_FALSE(Find<QLabel>(*w, "Type2Supported")->property("supported").toBool());
    EXPECT_FALSE(Find<QLabel>(*w, "Type3Supported")->property("supported").toBool());
    // Under PN the verification panel comes back, and Type3 is marked as admitted.
    norm->setCurrentIndex(int(EvaluationNorm::PN));
    EXPECT_TRUE(Find<QWidget>(*w, "VerificationPanel")->isVisibleTo(w->TabNorm));
    EXPECT_TRUE(Find<QLabel>(*w, "Type3Supported")->property("supported").toBool());
    EXPECT_TRUE(w->Engine().IsModified());
}

TEST_F(EntryPagesTest, EnterInAHistoryBoxAddsANewTextOnceAndMovesOn) {
    auto w = Start();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->PC->setCurrentWidget(w->TabDesc);
    QComboBox* tester = Combo(*w, "Badal");
    // The focus is set first so that the Return press reaches an editor that has focus.
    const auto enter = [&](const char* text) {
        tester->setFocus();
        tester->setEditText(text);
        QTest::keyClick(tester->lineEdit(), Qt::Key_Return);
    };
    enter("Jan Kowalski");
    // Enter adds the text to the list, stores it as TestedBy and moves focus on to the Opracowal
    // box.
    EXPECT_EQ(tester->count(), 1);
    EXPECT_EQ(tester->itemText(0), "Jan Kowalski");
    EXPECT_EQ(QApplication::focusWidget(), Combo(*w, "Opracowal"));
    EXPECT_EQ(Test(*w).TestedBy, "Jan Kowalski");
    // An exact repeat adds no row.
    enter("Jan Kowalski");
    EXPECT_EQ(tester->count(), 1);
    // Only exact repeats are skipped, so a text differing only in letter case gets its own row.
    enter("jan kowalski"); // the comparison is case-sensitive
    EXPECT_EQ(tester->count(), 2);
    // A text of blanks adds no row, but it is left in the edit as typed.
    enter("  ");
    EXPECT_EQ(tester->count(), 2);
    EXPECT_EQ(tester->currentText(), "  ");
}

TEST_F(EntryPagesTest, BlankLinesAndRepeatsOfAHistoryFileGiveNoRows) {
    // A list edited by hand: an empty line, a line of blanks, a name twice.
    const std::vector<std::string> edited = {"Anna Nowak", "", "   ", "Jan Kowalski", "Anna Nowak"};
    const std::vector<std::string> clean = {"Anna Nowak", "Jan Kowalski"};
    // Writes a history list named "Badal" under the home folder, and the window reads it when it
    // starts.
    ASSERT_TRUE(SaveHistory(TEngine(Home.path().toStdString()), "Badal", edited).ok);
    auto w = Start();
    const auto rows = [&] {
        std::vector<std::string> texts;
        QComboBox* tester = Combo(*w, "Badal");
        for (int i = 0; i < tester->count(); ++i)
            texts.push_back(tester->itemText(i).toStdString());
        return texts;
    };
    // Empty and blank lines are dropped, repeats are dropped, and the order of first appearance is
    // kept.
    EXPECT_EQ(rows(), clean); // a box built after the lists were loaded
    // The same list handed to a box that is already built gives the same rows.
    w->EntryPages().ShowHistory({{"Badal", edited}});
    EXPECT_EQ(rows(), clean); // a box already built when a list comes
    // What the box shows is what the window keeps.
    EXPECT_TRUE(w->SaveUserData().isEmpty());
    EXPECT_EQ(LoadHistory(TEngine(Home.path().toStdString()), "Badal"), clean);
}

TEST_F(EntryPagesTest, HistoryListsSurviveARestartBuiltOrNot) {
    {
        auto w = Start();
        Combo(*w, "Badal")->setEditText("Anna Nowak");
        // AddToHistory returns true when the box's text was added as a row.
        EXPECT_TRUE(AddToHistory(Combo(*w, "Badal")));
        Combo(*w, "NumerUrz")->setEditText("SD-7");
        EXPECT_TRUE(AddToHistory(Combo(*w, "NumerUrz")));
    }
    {
        // The device number's page is not built in this run: its list
        // must still be saved again at the end.
        auto w = std::make_unique<TMainF>(Home.path(), QStringList());
        // Only the description page is built in this second run.
        w->EntryPages().Build(w->TabDesc);
        ASSERT_FALSE(w->EntryPages().IsBuilt(w->TabHWSD));
        EXPECT_EQ(Combo(*w, "Badal")->itemText(0), "Anna Nowak");
        // A loaded history fills the rows but leaves the edit text empty.
        EXPECT_EQ(Combo(*w, "Badal")->currentText(), "");
        EXPECT_FALSE(w->Engine().IsModified());
    }
    auto w = Start();
    // SD-7 still appears after a run that never built its page, so the list was kept through that
    // run's close.
    ASSERT_EQ(Combo(*w, "NumerUrz")->count(), 1);
    EXPECT_EQ(Combo(*w, "NumerUrz")->itemText(0), "SD-7");
    EXPECT_EQ(Combo(*w, "NumerUrz")->currentText(), "");
    EXPECT_FALSE(w->Engine().IsModified());
}

TEST_F(EntryPagesTest, AStoredConeVaneDiameterOf80IsShownAndStoredAs40By80) {
    TEngine file(Home.path().toStdString());
    file.Protocol->Sheet.SetVaneKind(VaneTestKind::SLVT);
    // A standard 80 by 160 vane stored for SLVT, which the pages do not take as it is.
    file.Protocol->VaneSLVT = {VaneTypeFVT80, 80, 160};
    ASSERT_TRUE(SaveTest(file, PathOf("slvt80.sdn").toStdString()).ok);
    auto w = Start({PathOf("slvt80.sdn")});
    // On load, the diameter and height become 40 and 80, while the type edit still names the
    // stored vane.
    EXPECT_EQ(Test(*w).VaneSLVT.D, 40);
    EXPECT_EQ(Test(*w).VaneSLVT.H, 80);
    EXPECT_EQ(Edit(*w, "SrednicaSLVT")->text(), "40");
    EXPECT_EQ(Edit(*w, "WysokoscSLVT")->text(), "80");
    EXPECT_EQ(Edit(*w, "TypKrzyzakaSLVT")->text(), "FVT 80/160");
    // The SLVT diameter edit is read-only, and the SLVT type is shown in a line edit rather than a
    // combo.
    EXPECT_TRUE(Edit(*w, "SrednicaSLVT")->isReadOnly());
}

TEST_F(EntryPagesTest, OneClickStoresAllTwelveLayoutOptions) {
    auto w = Start();
    TSheetOptions& sheet = Test(*w).Sheet;
    // Changed behind the boxes' back: the click writes what the boxes show.
    sheet.PrintProfile = false;
    sheet.SeparateReadingsTable = true;
    // A single click writes every option from the boxes' current state. The two changes above are
    // overwritten, and the clicked box turns ColumnChart off.
    Find<QCheckBox>(*w, "UWykres1")->click();
    EXPECT_FALSE(sheet.ColumnChart);
    EXPECT_TRUE(sheet.PrintProfile);
    EXPECT_FALSE(sheet.SeparateReadingsTable);
    EXPECT_TRUE(w->Engine().IsModified());
    // Options the report does not read cannot be changed; the orientation
    // follows the kind of test.
    for (const char* name : {"UNaglowek", "UWykres", "UTabela"})
        EXPECT_FALSE(Find<QCheckBox>(*w, name)->isEnabled()) << name;
    EXPECT_FALSE(Find<QGroupBox>(*w, "LayoutGroup")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(*w, "LayoutAuto")->isChecked());
}

TEST_F(EntryPagesTest, CalibrationPickersShowTheTestsOwnDates) {
    auto w = Start();
    QDateEdit* fvt = Find<QDateEdit>(*w, "FVTKalData");
    QDateEdit* slvt = Find<QDateEdit>(*w, "SLVTKalData");
    // With no calibration stored, the picker holds no picked day and shows blank text.
    EXPECT_FALSE(PickedDay(fvt));
    EXPECT_EQ(fvt->text().trimmed(), "");
    // "Dziś" stores today at once.
    Find<QPushButton>(*w, "FVTKalDataToday")->click();
    // The button stores today's day for FVT only, leaving SLVT unset.
    ASSERT_TRUE(Test(*w).WrenchCalibrationFVT);
    EXPECT_EQ(DayOf(*Test(*w).WrenchCalibrationFVT), QDate::currentDate());
    EXPECT_FALSE(Test(*w).WrenchCalibrationSLVT);
    // Another test's dates, or none, replace what the pickers showed.
    Test(*w).WrenchCalibrationFVT.reset();
    Test(*w).WrenchCalibrationSLVT = 45342.0; // 2024-02-20
    // A refresh replaces the pickers' content, including a day picked earlier that the protocol no
    // longer holds.
    w->ShowTest();
    EXPECT_FALSE(PickedDay(fvt));
    EXPECT_EQ(slvt->date(), QDate(2024, 2, 20));
    slvt->setDate(QDate(2024, 3, 1));
    // Dates are kept as day counts: picking 1 March after 20 February 2024 adds 10 days, because
    // that February has 29.
    EXPECT_EQ(*Test(*w).WrenchCalibrationSLVT, 45352.0);
}

TEST_F(EntryPagesTest, TestDateKeepsItsTimeOfDayWhenTheDayIsPicked) {
    auto w = Start();
    // The whole part counts days and the fraction is the time of day.
    Test(*w).TestDate = 45455.75; // 2024-06-12 18:00
    w->ShowTest();
    QDateEdit* picker = Find<QDateEdit>(*w, "DataSondowania");
    EXPECT_EQ(picker->date(), QDate(2024, 6, 12));
    picker->setDate(QDate(2024, 6, 14));
    // Picking a day two days later adds 2 and keeps the .75 fraction.
    EXPECT_EQ(Test(*w).TestDate, 45457.75);
}

TEST_F(EntryPagesTest, TodayOfTheHeaderDateKeepsATownTyped) {
    auto w = Start();
    QLineEdit* town = Edit(*w, "Miejscowosc");
    // With the town edit empty, Locality gets this fixed text instead of staying empty, and
    // HeaderDate is today in dd.MM.yyyy.
    Find<QPushButton>(*w, "DataToday")->click();
    EXPECT_EQ(Test(*w).Locality, "Miejscowość");
    EXPECT_EQ(Test(*w).HeaderDate, QDate::currentDate().toString("dd.MM.yyyy").toStdString());
    town->setText("Kraków");
    Find<QPushButton>(*w, "DataToday")->click();
    // A town typed before the click is kept as it is.
    EXPECT_EQ(Test(*w).Locality, "Kraków");
}

TEST_F(EntryPagesTest, FilledPagesSurviveSaveAndReload) {
    auto w = Start();
    const struct {
        const char* control;
        QString text;
    } texts[] = {
        {"NumerSondowania", "SD-12"}, {"NrTematu", "GT-7/2025"},     {"Miejscowosc", "Wieliczka"},
        {"Data", "03.04.2025"},       {"StartPageNumber", "3"},      {"EndPageNumber", "9"},
        {"GPSB", "49,9871234"},       {"GPSL", "20,0654321"},        {"GPSH", "231,45"},
        {"NumerFVT", "KD-340"},       {"ZakresFVT", "0-340"},        {"DoklFVT", "2"},
        {"NumerSLVT", "KD-99"},       {"ZakresSLVT", "0-100"},       {"DoklSLVT", "1"},
        {"WspKorSLVT", "0,95"},       {"SrednicaKrzyzakaFVT", "55"}, {"WysokoscKrzyzakaFVT", "110"},
    };
    for (const auto& c : texts)
        Edit(*w, c.control)->setText(c.text);
    const struct {
        const char* control;
        QString text;
    } memos[] = {
        {"Zleceniodawca", "Gmina Wieliczka\nul. Rynek 1"},
        {"Wykonawca", "GEO Sp. z o.o."},
        {"Uwagi", "Bez uwag.\nSonda nie napotkała przeszkód."},
        {"AddDesc", "Przyczółek P1"},
    };
    for (const auto& c : memos)
        Find<QPlainTextEdit>(*w, c.control)->setPlainText(c.text);
    Combo(*w, "NumerZamowienia")->setEditText("ZP/1/2025");
    Combo(*w, "Badal")->setEditText("Tomasz Wróbel");
    Combo(*w, "Opracowal")->setEditText("Katarzyna Żak");
    Combo(*w, "Miejsce")->setEditText("Wieliczka, ul. Mostowa");
    Combo(*w, "NumerUrz")->setEditText("SD-2019/07");
    Combo(*w, "Norm")->setCurrentIndex(int(EvaluationNorm::IBPG));
    Combo(*w, "TypSondy")->setCurrentIndex(int(ProbeKind::DPSHB));
    Combo(*w, "TypKrzyzakaFVT")->setCurrentIndex(VaneTypeOther);
    // Ver1 sets Strict, Bottom2 sets the program setting FooterByClient, and MocKluczFVT2 sets the
    // axis off and the coefficient to 0.88.
    Find<QRadioButton>(*w, "Ver1")->click();
    Find<QRadioButton>(*w, "Bottom2")->click();
    Find<QRadioButton>(*w, "MocKluczFVT2")->click();
    // Clicking these two boxes flips their options, which the checks below read back.
    Find<QCheckBox>(*w, "UUwagi")->click();
    Find<QCheckBox>(*w, "UWykresID")->click();
    Find<QDateEdit>(*w, "DataSondowania")->setDate(QDate(2025, 4, 2));
    Find<QDateEdit>(*w, "FVTKalData")->setDate(QDate(2025, 1, 15));
    // Saved straight from the window's engine, without the window's own save path.
    ASSERT_TRUE(SaveTest(w->Engine(), PathOf("round.sdn").toStdString()).ok);

    // A separate engine on the same home folder reads the file, so the checks see only what was
    // written.
    TEngine reader(Home.path().toStdString());
    ASSERT_TRUE(LoadTest(reader, PathOf("round.sdn").toStdString()).ok);
    const TProtocol& r = *reader.Protocol;
    EXPECT_EQ(r.TestNumber, "SD-12");
    EXPECT_EQ(r.ProjectNumber, "GT-7/2025");
    EXPECT_EQ(r.Locality, "Wieliczka");
    EXPECT_EQ(r.HeaderDate, "03.04.2025");
    EXPECT_EQ(r.FirstPageNumber, "3");
    EXPECT_EQ(r.LastPageNumber, "9");
    EXPECT_EQ(r.GpsB, 49.9871234);
    EXPECT_EQ(r.GpsL, 20.0654321);
    EXPECT_EQ(r.GpsH, 231.45);
    EXPECT_EQ(r.WrenchNumberFVT, "KD-340");
    EXPECT_EQ(r.WrenchRangeFVT, "0-340");
    EXPECT_EQ(r.WrenchAccuracyFVT, "2");
    EXPECT_EQ(r.WrenchNumberSLVT, "KD-99");
    EXPECT_EQ(r.WrenchRangeSLVT, "0-100");
    EXPECT_EQ(r.WrenchAccuracySLVT, "1");
    EXPECT_EQ(r.WrenchCoefSLVT, 0.95);
    EXPECT_EQ(r.VaneFVT.VaneType, VaneTypeOther);
    EXPECT_EQ(r.VaneFVT.D, 55);
    EXPECT_EQ(r.VaneFVT.H, 110);
    // Line breaks typed as "\n" in a memo are stored as "\r\n".
    EXPECT_EQ(r.Client, "Gmina Wieliczka\r\nul. Rynek 1");
    EXPECT_EQ(r.Contractor, "GEO Sp. z o.o.");
    EXPECT_EQ(r.Remarks, "Bez uwag.\r\nSonda nie napotkała przeszkód.");
    EXPECT_EQ(r.SiteDescription, "Przyczółek P1");
    EXPECT_EQ(r.OrderNumber, "ZP/1/2025");
    EXPECT_EQ(r.TestedBy, "Tomasz Wróbel");
    EXPECT_EQ(r.PreparedBy, "Katarzyna Żak");
    EXPECT_EQ(r.TestSite, "Wieliczka, ul. Mostowa");
    EXPECT_EQ(r.ProbeDeviceNumber, "SD-2019/07");
    EXPECT_EQ(r.Sheet.Norm, EvaluationNorm::IBPG);
    EXPECT_EQ(r.ProbeType, ProbeKind::DPSHB);
    EXPECT_TRUE(r.Sheet.Strict);
    // The footer choice is read back into the reader's program settings.
    EXPECT_TRUE(reader.Settings.FooterByClient);
    EXPECT_FALSE(r.WrenchAxisFVT);
    EXPECT_EQ(r.WrenchCoefFVT, 0.88);
    EXPECT_FALSE(r.Sheet.PrintRemarks);
    EXPECT_FALSE(r.Sheet.PrintIdChart);
    // After the UWykresID click, PrintIdChart is off and PrintIsIndex is on.
    EXPECT_TRUE(r.Sheet.PrintIsIndex);
    EXPECT_EQ(DayOf(r.TestDate), QDate(2025, 4, 2));
    ASSERT_TRUE(r.WrenchCalibrationFVT);
    EXPECT_EQ(DayOf(*r.WrenchCalibrationFVT), QDate(2025, 1, 15));
    // The SLVT calibration was never set and stays empty after the reload.
    EXPECT_FALSE(r.WrenchCalibrationSLVT);

    // Opened in a new window, every control shows its value again.
    auto again = Start({PathOf("round.sdn")});
    // A second window on the saved file must show every text exactly as typed, including commas
    // and the CR/LF memo breaks.
    for (const auto& c : texts)
        EXPECT_EQ(Edit(*again, c.control)->text(), c.text) << c.control;
    for (const auto& c : memos)
        EXPECT_EQ(Find<QPlainTextEdit>(*again, c.control)->toPlainText(), c.text) << c.control;
    EXPECT_EQ(Combo(*again, "Badal")->currentText(), "Tomasz Wróbel");
    EXPECT_EQ(Combo(*again, "TypSondy")->currentIndex(), int(ProbeKind::DPSHB));
    EXPECT_TRUE(Find<QRadioButton>(*again, "Bottom2")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(*again, "MocKluczFVT2")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*again, "UUwagi")->isChecked());
    EXPECT_EQ(Find<QDateEdit>(*again, "FVTKalData")->date(), QDate(2025, 1, 15));
    // Filling every control from a loaded file leaves the test unmodified.
    EXPECT_FALSE(again->Engine().IsModified());
}

TEST_F(EntryPagesTest, TabMovesThroughTheDescriptionInReadingOrder) {
    auto w = Start();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->PC->setCurrentWidget(w->TabDesc);
    Find<QWidget>(*w, "Zleceniodawca")->setFocus();
    QStringList visited;
    // Thirteen Tab presses from the first memo, recording each focus stop, or "-" when nothing has
    // focus.
    for (int i = 0; i < 13; ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited << (focus ? focus->objectName() : QString("-"));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The order includes each date picker's Today button right after its picker.
    EXPECT_EQ(visited.join(" ").toStdString(),
              "Zleceniodawca NumerZamowienia NumerSondowania DataSondowania DataSondowaniaToday "
              "NrTematu Miejscowosc Data DataToday Wykonawca Badal Opracowal Uwagi");
}

TEST_F(EntryPagesTest, EveryCaptionOfThePagesHasAnEnglishText) {
    auto w = Start();
    w->SwitchLanguage("EN");
    QStringList missing;
    auto check = [&missing](const QObject* control, const QString& text) {
        // A caption without an English text is taken as one beginning with '?' or containing
        // "!!!".
        if (text.startsWith('?') || text.contains("!!!"))
            missing << control->objectName() + ": " + text;
    };
    for (QWidget* page :
         {w->TabNorm, w->TabDesc, w->TabLoc, w->TabHWSD, w->TabHWFVT, w->TabHWSLVT, w->TabUkl}) {
        for (const QLabel* label : page->findChildren<QLabel*>())
            check(label, label->text());
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            check(button, button->text());
        for (const QGroupBox* group : page->findChildren<QGroupBox*>()) {
            check(group, group->title());
            // Every group box must also have a non-empty title.
            EXPECT_FALSE(group->title().isEmpty()) << group->objectName().toStdString();
        }
        for (const QComboBox* combo : page->findChildren<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i)
                check(combo, combo->itemText(i));
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join("\n").toStdString();
    // Two known captions are checked as well, so the switch is shown to really pick English texts.
    EXPECT_EQ(Find<QLabel>(*w, "GPSBLabel")->text(), "B (latitude)");
    EXPECT_EQ(Find<QPushButton>(*w, "DataToday")->text(), "Today");
}

// The pages need a document and the program's settings, nothing of the main
// window: they tell it by signal what it has to do.
TEST(EntryPageSetAlone, EditsTheDocumentAndSignalsWithoutTheMainWindow) {
    // An engine built with no home path, behind a Document with no main window.
    TEngine engine;
    Document doc(engine);
    QWidget method, description, location, probe, fvt, slvt, layout;
    // The seven page widgets in the same order as the window's tabs: method, description,
    // location, probe, FVT, SLVT, layout.
    EntryPageSet pages(doc, engine.Settings,
                       {&method, &description, &location, &probe, &fvt, &slvt, &layout});
    // Spies on the signals through which the pages tell the outside world what changed and what to
    // do.
    QSignalSpy header(&doc, &Document::HeaderChanged);
    QSignalSpy kind(&pages, &EntryPageSet::KindChanged);
    QSignalSpy equipment(&pages, &EntryPageSet::EquipmentRequested);
    QSignalSpy status(&pages, &EntryPageSet::StatusText);
    pages.BuildAll();
    EXPECT_EQ(header.count(), 0); // building stores nothing
    EXPECT_FALSE(engine.IsModified());

    auto* latitude = location.findChild<QLineEdit*>("GPSB");
    ASSERT_NE(latitude, nullptr);
    QTest::keyClicks(latitude, "52.5");
    EXPECT_EQ(engine.Protocol->GpsB, 52.5);
    EXPECT_EQ(latitude->text(), "52,5");
    // Each of the four keys stores the value again and raises HeaderChanged, one per key.
    EXPECT_EQ(header.count(), 4); // one per key
    EXPECT_TRUE(engine.IsModified());
    // Appending "0" gives "52,50", still within the range. setText of "525" then refuses the
    // value, stores NoValue and reports the range through StatusText.
    QTest::keyClicks(latitude, "0"); // 52,50 is fine, 525,0 is not
    latitude->setText("525");
    EXPECT_EQ(engine.Protocol->GpsB, NoValue);
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().at(0).toString().contains("90"))
        << status.last().at(0).toString().toStdString();

    method.findChild<QToolButton*>("Type2")->click();
    EXPECT_EQ(engine.Protocol->Sheet.VaneKind, VaneTestKind::FVT);
    // The kind change is announced by KindChanged once, and the FVT page counts as shown.
    EXPECT_EQ(kind.count(), 1);
    EXPECT_TRUE(pages.ShowsVanePage(VaneTestKind::FVT));
    // The equipment button only emits EquipmentRequested and leaves the action to whoever listens.
    probe.findChild<QPushButton*>("EquipmentFigures")->click();
    EXPECT_EQ(equipment.count(), 1);
    description.findChild<QRadioButton*>("Bottom2")->click();
    // The footer choice writes to the settings passed to the constructor.
    EXPECT_TRUE(engine.Settings.FooterByClient);

    // A change made elsewhere (an undo) is shown; a new test replaces all.
    engine.Protocol->TestNumber = "SD-7";
    // Changed with the Header part makes the pages reread the protocol and show the outside
    // change.
    doc.Changed(Document::Part::Header);
    EXPECT_EQ(description.findChild<QLineEdit*>("NumerSondowania")->text(), "SD-7");
    doc.NewTest();
    EXPECT_EQ(description.findChild<QLineEdit*>("NumerSondowania")->text(), "");
    EXPECT_EQ(latitude->text(), "");
    EXPECT_FALSE(NumberFieldMarked(latitude));
    // A new test resets the kind buttons to Type1 and clears the field that was typed into above.
    EXPECT_TRUE(method.findChild<QToolButton*>("Type1")->isChecked());
}

// The kind buttons are given their pictures again at every change of kind or
// language: each picture is painted once, and each kind and state has its own.
TEST(KindPictures, EachPictureIsPaintedOnceAndEveryKindAndStateDiffers) {
    std::vector<QImage> seen;
    for (const auto kind : {VaneTestKind::None, VaneTestKind::FVT, VaneTestKind::SLVT})
        for (const bool chosen : {false, true}) {
            // Picture takes a kind, a chosen state and an edge size in pixels, and returns a
            // square pixmap.
            const QPixmap first = KindPictures::Picture(kind, chosen, 72);
            // An equal cacheKey on the second call means the cached pixmap is handed back instead
            // of being painted again.
            EXPECT_EQ(KindPictures::Picture(kind, chosen, 72).cacheKey(), first.cacheKey());
            EXPECT_EQ(first.size(), QSize(72, 72));
            const QImage image = first.toImage();
            // Each of the six kind and state images must differ from all the ones seen before it.
            for (const QImage& other : seen)
                EXPECT_NE(image, other);
            seen.push_back(image);
        }
    // Other sizes are cached and painted to their own edge length.
    EXPECT_EQ(KindPictures::Picture(VaneTestKind::None, true, 48).size(), QSize(48, 48));
}

} // namespace
