#include "ui/profile/ProfilePage.h"
#include "UiTestSupport.h"
#include "ui/document/Document.h"

#include "base/Values.h"
#include "files/ProfileFile.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "pages/qt/QtFonts.h"
#include "ui/profile/LayerEditorDialog.h"
#include "ui/profile/ProfileGrid.h"
#include "ui/profile/ProfileModel.h"
#include "ui/profile/SoilCatalogueMenu.h"
#include "ui/profile/SoilSymbolPreview.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"

#include "ui/widgets/NumberField.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The page on its own tab widget, with an engine of its own.
class ProfilePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        SetLanguage("PL");
        Tab.resize(1000, 600);
        // These layers leave out characteristics on purpose; the warning
        // about them has tests of its own.
        Engine.Settings.ShowLayerEditorWarning = false;
        Page = new LithologicalProfilePage(Doc, &Tab);
        Page->ShowProfile();
    }
    void TearDown() override { SetLanguage("PL"); }

    TGeoProfile& Profile() { return Engine.Protocol->Profile; }
    // A new test (not modified, as New leaves it) with layers of these tops
    // and the end.
    void MakeProfile(std::initializer_list<double> tops, double end) {
        Engine.New();
        Profile().End = end;
        for (double top : tops)
            Profile().AddLayer(std::make_unique<TGeoProfileItem>(top, "G", 0x00FFFFFF));
        Page->ShowProfile();
        ASSERT_FALSE(Engine.IsModified());
    }
    int GridRows() const { return Page->Model->rowCount(); }
    // Runs action in the layer editor once it is open.
    static void InEditor(std::function<void(TSoilEditF*)> action) {
        WhenModal<TSoilEditF>(std::move(action));
    }
    // Answers the next message with OK and keeps its text.
    static void AnswerMessage(QString* text) {
        WhenModal<TDialogF>([text](TDialogF* form) {
            *text = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
    }
    static void ChooseFile(const QString& path) {
        WhenModal<QFileDialog>([path](QFileDialog* d) {
            d->setDirectory(QFileInfo(path).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    static QAction* CatalogueEntry(TSoilEditF* f, const QString& caption) {
        for (QAction* a : f->Grunt1->EntryActions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    QTemporaryDir Home;
    TEngine Engine{Home.path().toStdString()};
    Document Doc{Engine};
    QWidget Tab;
    LithologicalProfilePage* Page = nullptr;
};

TEST_F(ProfilePageTest, HeaderTitlesAreWholeAndKeepTheirFaceFromTheStart) {
    MakeProfile({0.0, 1.0}, 3.0);
    Tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tab));
    QHeaderView* header = Page->Tab2->horizontalHeader();
    for (const char* language : {"EN", "PL"}) {
        SetLanguage(language);
        Page->ApplyLanguage();
        // The header's own measure of a whole title (both lines): the
        // style's label margins around the text in the header's font.
        for (int column = 0; column < ProfileModel::ColumnCount; ++column)
            EXPECT_LE(header->sectionSizeHint(column), Page->Tab2->columnWidth(column))
                << language << " "
                << Page->Model->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                       .toString()
                       .toStdString();
    }
    // The report back-end registers Tahoma when a soil symbol or a report
    // first draws text (the layer editor's preview): the header looks the
    // same before and after.
    const QImage before = header->grab().toImage();
    RegisterReportFonts();
    header->viewport()->update();
    EXPECT_TRUE(header->grab().toImage() == before) << "the header was drawn in another face";
}

TEST_F(ProfilePageTest, EnterOnTheEmptyLastRowOpensTheEditorForANewLayer) {
    MakeProfile({0.0, 1.0}, 3.0);
    Tab.show();
    Page->Tab2->GoToRow(2);
    Page->Tab2->setFocus();
    const QPoint pointer = QCursor::pos();
    bool newLayer = false;
    bool menuUnderButton = false;
    InEditor([&](TSoilEditF* f) {
        // The catalogue opens by itself, under "Dodaj grunt" (unless the
        // screen is too small for it there and Qt moves it into view).
        const QPoint under = f->Grunt->mapToGlobal(QPoint(0, f->Grunt->height()));
        menuUnderButton = QTest::qWaitFor([f] { return f->Grunt1->isVisible(); }) &&
                          (f->Grunt1->pos() == under || !f->screen()->availableGeometry().contains(
                                                            QRect(under, f->Grunt1->size())));
        newLayer = f->Start->text() == "3,0" && f->Info->toPlainText().isEmpty();
        f->Grunt1->close();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    QTest::keyClick(Page->Tab2, Qt::Key_Return);
    EXPECT_TRUE(newLayer);
    EXPECT_TRUE(menuUnderButton);
    EXPECT_EQ(QCursor::pos(), pointer); // the pointer was not moved
    // Escape added nothing and changed nothing.
    EXPECT_EQ(Profile().Count(), 2);
    EXPECT_FALSE(Engine.IsModified());
    EXPECT_EQ(Page->Tab2->currentIndex().row(), 2);
}

TEST_F(ProfilePageTest, EnterRightClickAndDoubleClickOnALayerRowEditThatLayer) {
    MakeProfile({0.0, 1.0, 2.0}, 3.0);
    Tab.show();
    const std::function<void(ProfileGrid*, QPoint)> gestures[] = {
        [](ProfileGrid* grid, QPoint) { QTest::keyClick(grid, Qt::Key_Return); },
        [](ProfileGrid* grid, QPoint at) {
            QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
        },
        [](ProfileGrid* grid, QPoint at) {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        },
    };
    for (const auto& gesture : gestures) {
        Page->Tab2->GoToRow(1);
        const QPoint at = Page->Tab2->visualRect(Page->Model->index(1, 1)).center();
        QString start;
        InEditor([&start](TSoilEditF* f) {
            start = f->Start->text();
            f->CancelButton->click();
        });
        gesture(Page->Tab2, at);
        EXPECT_TRUE(QTest::qWaitFor([&start] { return !start.isEmpty(); }));
        EXPECT_EQ(start, "1,0"); // the layer of row 1, not a new one
    }
    EXPECT_EQ(Profile().Count(), 3);
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ProfilePageTest, FirstLayerPickedFromTheCatalogueSpansToTheProfileEnd) {
    Profile().End = 4.0;
    Page->ShowProfile();
    QString start;
    InEditor([&](TSoilEditF* f) {
        start = f->Start->text();
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->Grunt1->isVisible(); }));
        QAction* sand = CatalogueEntry(f, "P[d] - piasek drobny (PN)");
        if (!sand) {
            ADD_FAILURE() << "no fine sand in the catalogue";
            f->CancelButton->click();
            return;
        }
        sand->trigger();
        EXPECT_FALSE(f->Grunt1->isVisible());
        EXPECT_EQ(f->Info->toPlainText(), "P[d]");
        EXPECT_TRUE(f->P1->isChecked());
        EXPECT_TRUE(f->GR3->isChecked());
        EXPECT_EQ(f->SwatchColour(), 0x0096FFFF);
        EXPECT_EQ(f->Preview->Name(), "P[d]");
        f->AcceptButton->click();
    });
    Page->AddG->click();
    EXPECT_EQ(start, "0,0");
    ASSERT_EQ(Profile().Count(), 1);
    const TGeoProfileItem& layer = *Profile().Layer(0);
    EXPECT_EQ(layer.Start, 0.0);
    EXPECT_EQ(layer.Name, "P[d]");
    EXPECT_EQ(layer.SoilType, SoilKind::Sand);
    EXPECT_EQ(layer.Category, SoilCategory::NonCohesive);
    EXPECT_DOUBLE_EQ(layer.Size, 4.0);
    EXPECT_EQ(GridRows(), 2);
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ProfilePageTest, TypedThicknessMovesTheDeeperLayersAndTheEndBox) {
    MakeProfile({0.0, 1.0, 2.0, 4.0}, 6.0);
    InEditor([](TSoilEditF* f) {
        f->Size->clear();
        QTest::keyClicks(f->Size, "1.5");
        QTest::keyClick(f->Size, Qt::Key_Return); // Enter in Size accepts
    });
    Page->EditRow(1);
    EXPECT_DOUBLE_EQ(Profile().Layer(2)->Start, 2.5);
    EXPECT_DOUBLE_EQ(Profile().Layer(3)->Start, 4.5);
    EXPECT_DOUBLE_EQ(Profile().End, 6.5);
    EXPECT_EQ(Page->EndProfile->currentText(), "6,5");
    EXPECT_EQ(Page->Model->data(Page->Model->index(2, 0), Qt::DisplayRole).toString(), "2,50 m");
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ProfilePageTest, SandWithOrganicCategoryShowsAndStoresNonCohesive) {
    MakeProfile({0.0}, 2.0);
    Profile().Layer(0)->SoilType = SoilKind::Sand;
    Profile().Layer(0)->Category = SoilCategory::Organic;
    bool shownNonCohesive = false;
    InEditor([&](TSoilEditF* f) {
        shownNonCohesive = f->GR3->isChecked() && !f->GR1->isChecked();
        f->AcceptButton->click();
    });
    Page->EditG->click();
    EXPECT_TRUE(shownNonCohesive);
    EXPECT_EQ(Profile().Layer(0)->Category, SoilCategory::NonCohesive);
}

TEST_F(ProfilePageTest, EditorFieldsReachTheLayerOnlyOnAccept) {
    MakeProfile({0.0, 1.0}, 3.0);
    auto edit = [this](bool accept) {
        InEditor([accept](TSoilEditF* f) {
            f->Info->setPlainText("G[p]\n\nP[d]\n");
            f->W1->setChecked(true);
            f->G2->setChecked(true);
            f->TB2->setChecked(true);
            f->GR2->setChecked(true);
            f->WspKor->setText("0.8");
            f->ShowWarn->setChecked(false);
            // The colour from the colour dialog.
            WhenModal<QColorDialog>([](QColorDialog* d) {
                d->setCurrentColor(QColor(10, 20, 30));
                d->accept();
            });
            QTest::mouseClick(f->Col, Qt::LeftButton);
            EXPECT_EQ(f->SwatchColour(), 0x001E140A);
            (accept ? f->AcceptButton : f->CancelButton)->click();
        });
        Page->EditRow(1);
    };
    edit(false);
    const TGeoProfileItem& layer = *Profile().Layer(1);
    EXPECT_EQ(layer.Name, "G");
    EXPECT_EQ(layer.Color, 0x00FFFFFF);
    EXPECT_FALSE(Engine.IsModified());
    EXPECT_FALSE(
        Engine.Settings.ShowLayerEditorWarning); // a setting, kept however the dialog closed

    edit(true);
    EXPECT_EQ(layer.Name, "G[p]##P[d]"); // the blank line stays, the trailing one does not
    EXPECT_TRUE(layer.Gleba);
    EXPECT_TRUE(layer.GradingKnown);
    EXPECT_FALSE(layer.WellGraded);
    EXPECT_TRUE(layer.ForVane);
    EXPECT_EQ(layer.Category, SoilCategory::Cohesive);
    EXPECT_DOUBLE_EQ(layer.WspKor, 0.8);
    EXPECT_EQ(layer.Color, 0x001E140A);
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ProfilePageTest, EveryLayerCommandMarksTheTestModified) {
    struct {
        const char* command;
        std::function<void(LithologicalProfilePage&)> run;
    } const commands[] = {
        {"add",
         [](LithologicalProfilePage& p) {
             InEditor([](TSoilEditF* f) { f->AcceptButton->click(); });
             p.AddG->click();
         }},
        {"edit",
         [](LithologicalProfilePage& p) {
             // (An edit accepted without a change leaves the test as it was.)
             InEditor([](TSoilEditF* f) {
                 f->WspKor->setText("0,8");
                 f->AcceptButton->click();
             });
             p.Tab2->GoToRow(0);
             p.EditG->click();
         }},
        {"delete key",
         [](LithologicalProfilePage& p) {
             p.Tab2->GoToRow(0);
             QTest::keyClick(p.Tab2, Qt::Key_Delete);
         }},
        {"clear", [](LithologicalProfilePage& p) { p.ClearProfile->click(); }},
        {"cell", [](LithologicalProfilePage& p) { p.Model->setData(p.Model->index(0, 1), "I"); }},
        {"end", [](LithologicalProfilePage& p) { p.EndProfile->setEditText("7"); }},
        {"water", [](LithologicalProfilePage& p) { p.Water2->setEditText("1,2"); }},
        {"water cancel",
         [this](LithologicalProfilePage& p) {
             // (Levels to delete: deleting none changes nothing.)
             Profile().Water2 = 1.2;
             p.WodCanc->click();
         }},
    };
    for (const auto& c : commands) {
        MakeProfile({0.0, 1.0}, 3.0);
        c.run(*Page);
        EXPECT_TRUE(Engine.IsModified()) << c.command;
    }
}

TEST_F(ProfilePageTest, TypingIntoACellConvertsThePointAndSurvivesAWindowRefresh) {
    MakeProfile({0.0, 1.0}, 3.0);
    Tab.show();
    Page->Tab2->setFocus();
    Page->Tab2->setCurrentIndex(Page->Model->index(1, ProfileModel::ColU));
    QTest::keyClick(Page->Tab2, '2'); // typing starts the cell editor
    auto* editor = Page->Tab2->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, ".5");
    EXPECT_EQ(editor->text(), "2,5");
    Page->ShowProfile(); // as on every activation of the window
    EXPECT_EQ(editor->text(), "2,5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Profile().Layer(1)->U == 2.5; }));
    EXPECT_TRUE(Engine.IsModified());
    // Enter moved on to the empty row below.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Page->Tab2->currentIndex().row() == 2; }));
}

TEST_F(ProfilePageTest, DeletingTheOnlyLayerLeavesTheEmptyRow) {
    // Delete on the empty row of an empty profile has nothing to delete.
    QTest::keyClick(Page->Tab2, Qt::Key_Delete);
    EXPECT_FALSE(Engine.IsModified());
    MakeProfile({0.0}, 2.0);
    EXPECT_EQ(GridRows() + 1, 3); // with the header
    Page->Tab2->GoToRow(0);
    Page->DeleteB->click();
    EXPECT_EQ(Profile().Count(), 0);
    EXPECT_EQ(GridRows() + 1, 2);
    EXPECT_TRUE(Engine.IsModified());
    // Nor after the last layer went.
    QTest::keyClick(Page->Tab2, Qt::Key_Delete);
    EXPECT_EQ(Profile().Count(), 0);
    EXPECT_EQ(GridRows() + 1, 2);
}

// The pixels of widget as drawn that are the red of a refused field's frame.
int RefusedRedPixels(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

TEST_F(ProfilePageTest, NumberFieldsTurnAPointIntoACommaAndMarkWhatIsNoNumber) {
    Tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tab));
    // The profile page's boxes, typed into as the user does.
    for (QComboBox* box : {Page->EndProfile, Page->Water1, Page->Water2}) {
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "3.8");
        EXPECT_EQ(box->currentText(), "3,8") << box->objectName().toStdString();
        EXPECT_FALSE(NumberFieldMarked(box->lineEdit()));
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "abc");
        // Kept as typed, red, with a tooltip that says why.
        EXPECT_EQ(box->currentText(), "abc");
        EXPECT_TRUE(NumberFieldMarked(box->lineEdit()));
        EXPECT_FALSE(box->lineEdit()->toolTip().isEmpty());
        // The red frame is seen around the box (a frame on the combo's line
        // edit alone is not drawn).
        EXPECT_GT(RefusedRedPixels(box), 2 * box->width()) << box->objectName().toStdString();
        box->lineEdit()->clear();
        EXPECT_FALSE(NumberFieldMarked(box->lineEdit()));
        EXPECT_EQ(RefusedRedPixels(box), 0) << box->objectName().toStdString();
    }
    MakeProfile({0.0, 1.0}, 3.0);
    InEditor([](TSoilEditF* f) {
        for (QLineEdit* edit : {f->Start, f->Size, f->WspU, f->WspCU, f->WspKor}) {
            edit->clear();
            QTest::keyClicks(edit, "3.8");
            EXPECT_EQ(edit->text(), "3,8") << edit->objectName().toStdString();
            QTest::keyClicks(edit, "x");
            EXPECT_TRUE(NumberFieldMarked(edit)) << edit->objectName().toStdString();
            EXPECT_EQ(edit->text(), "3,8x");
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_FALSE(NumberFieldMarked(edit)) << edit->objectName().toStdString();
        }
        f->CancelButton->click();
    });
    Page->EditRow(1);
}

TEST_F(ProfilePageTest, WaterBoxesStoreTheLevelsAndUsunEmptiesBoth) {
    Page->Water1->setEditText("1,5");
    Page->Water2->setEditText("2.25");
    EXPECT_EQ(Profile().Water1, 1.5);
    EXPECT_EQ(Profile().Water2, 2.25);
    Page->EndProfile->setEditText("x");
    EXPECT_EQ(Profile().End, 0.0);
    Page->WodCanc->click();
    EXPECT_EQ(Page->Water1->currentText(), "");
    EXPECT_EQ(Page->Water2->currentText(), "");
    EXPECT_EQ(Profile().Water1, NoValue);
    EXPECT_EQ(Profile().Water2, NoValue);
    // Shown with two decimals when the test is shown again.
    Profile().Water1 = 0.8;
    Page->ShowProfile();
    EXPECT_EQ(Page->Water1->currentText(), "0,80");
}

TEST_F(ProfilePageTest, ProfileFileRoundTripsThroughItsDialogs) {
    MakeProfile({0.0, 1.2}, 3.5);
    Profile().Layer(1)->Color = 0x000000FF;
    Profile().Water1 = 1.1;
    const QString path = Home.filePath("site.pg");
    ChooseFile(path);
    Page->SaveProfileButton->click();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(Engine.IsModified()); // saving the profile is not an edit of the test

    Profile().Clear();
    Profile().Water1 = NoValue;
    Page->ShowProfile();
    ChooseFile(path);
    Page->LoadProfileButton->click();
    ASSERT_EQ(Profile().Count(), 2);
    EXPECT_EQ(Profile().Layer(1)->Color, 0x000000FF);
    EXPECT_EQ(Profile().End, 3.5);
    EXPECT_EQ(Page->Water1->currentText(), "1,10");
    EXPECT_EQ(GridRows(), 3);
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ProfilePageTest, UnreadableProfileFileIsToldAndChangesNothing) {
    MakeProfile({0.0, 1.0}, 3.0);
    const QString path = Home.filePath("test.pg");
    TEngine other(Home.path().toStdString());
    ASSERT_TRUE(SaveTest(other, path.toStdString()).ok); // a test file, not a profile
    QString message;
    AnswerMessage(&message);
    ChooseFile(path);
    Page->LoadProfileButton->click();
    EXPECT_TRUE(message.contains("test.pg")) << message.toStdString();
    EXPECT_TRUE(message.contains("profil pozostał bez zmian")) << message.toStdString();
    EXPECT_EQ(Profile().Count(), 2);
    EXPECT_EQ(Profile().End, 3.0);
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ProfilePageTest, CutProfileFileLoadsAsFarAsItGoesAndIsToldAsDamaged) {
    MakeProfile({0.0, 1.2}, 3.5);
    const std::string whole = EncodeProfile(Profile());
    const QString path = Home.filePath("cut.pg");
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.data(), static_cast<qint64>(whole.size() - 1)); // the last layer ends early
    cut.close();
    Profile().Clear();
    Page->ShowProfile();
    QString message;
    AnswerMessage(&message);
    ChooseFile(path);
    Page->LoadProfileButton->click();
    EXPECT_TRUE(message.contains("cut.pg")) << message.toStdString();
    EXPECT_TRUE(message.contains("może być uszkodzony")) << message.toStdString();
    ASSERT_EQ(Profile().Count(), 1); // the cut layer is dropped, the one before it kept
    EXPECT_EQ(Profile().End, 3.5);
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ProfilePageTest, UnwritableProfileFileIsTold) {
    MakeProfile({0.0}, 1.0);
    // Into a folder that does not exist, typed into the dialog's name field.
    QString message;
    AnswerMessage(&message);
    WhenModal<QFileDialog>([this](QFileDialog* d) {
        d->setDirectory(Home.path());
        d->findChild<QLineEdit*>("fileNameEdit")->setText("missing/site.pg");
        QMetaObject::invokeMethod(d, "accept");
    });
    Page->SaveProfileButton->click();
    EXPECT_TRUE(message.contains("Nie udało się zapisać profilu gruntu")) << message.toStdString();
    EXPECT_TRUE(message.contains("site.pg")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Home.filePath("missing")));
}

TEST_F(ProfilePageTest, EnglishEditorPicksTheSymbolAndRecognisesTopsoil) {
    SetLanguage("EN");
    bool englishCaptions = false;
    InEditor([&](TSoilEditF* f) {
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->Grunt1->isVisible(); }));
        englishCaptions = f->windowTitle() == "Soil layer editor" && f->Grunt->text() == "Add soil";
        QAction* sand = CatalogueEntry(f, "P[d] - fine sand (PN)");
        QAction* topsoil = CatalogueEntry(f, "Topsoil");
        if (!sand || !topsoil) {
            ADD_FAILURE() << "catalogue entries missing";
            f->CancelButton->click();
            return;
        }
        sand->trigger();
        topsoil->trigger();
        EXPECT_TRUE(f->W1->isChecked());
        EXPECT_FALSE(f->P1->isChecked());
        f->AcceptButton->click();
    });
    Page->AddG->click();
    EXPECT_TRUE(englishCaptions);
    ASSERT_EQ(Profile().Count(), 1);
    EXPECT_EQ(Profile().Layer(0)->Name, "P[d]#Topsoil");
    EXPECT_TRUE(Profile().Layer(0)->Gleba);
}

TEST_F(ProfilePageTest, CatalogueMenuHasThreeColumnsOfSectionsUnderNavyHeaders) {
    InEditor([](TSoilEditF* f) {
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->Grunt1->isVisible(); }));
        const QList<QWidget*> headers = f->Grunt1->Headers();
        if (headers.size() != 6) {
            ADD_FAILURE() << headers.size() << " headers";
            f->CancelButton->click();
            return;
        }
        EXPECT_EQ(headers[0]->property("HeaderText").toString(), "GRUNTY NASYPOWE");
        EXPECT_FALSE(headers[0]->isEnabled());
        EXPECT_EQ(f->Grunt1->EntryActions().size(), 67);
        // Sections 1-4 stand in one column; 5 and 6 each start a new one.
        EXPECT_EQ(headers[3]->x(), headers[0]->x());
        EXPECT_GT(headers[4]->x(), headers[3]->x());
        EXPECT_GT(headers[5]->x(), headers[4]->x());
        f->Grunt1->close();
        f->CancelButton->click();
    });
    Page->AddG->click();
}

TEST(ProfileInWindow, SectionTwoShowsTheTestsProfileAndFocusesTheFirstLayer) {
    QTemporaryDir home;
    SetLanguage("PL");
    TMainF w(home.path(), {});
    EXPECT_FALSE(w.ProfilePage->HasSoilEditor()); // built when first needed
    TGeoProfile& profile = w.Engine().Protocol->Profile;
    profile.End = 2.0;
    for (double top : {0.0, 0.5, 1.0})
        profile.AddLayer(std::make_unique<TGeoProfileItem>(top, "G", 0x00FFFFFF));
    w.show();
    w.RefreshWindow();
    w.ShowSection(2);
    EXPECT_EQ(w.PC->currentWidget(), w.TabProf);
    EXPECT_EQ(w.ProfilePage->Model->rowCount(), 4);
    EXPECT_EQ(w.ProfilePage->Tab2->currentIndex().row(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.ProfilePage->Tab2->hasFocus(); }));
    EXPECT_EQ(w.ProfilePage->EndProfile->currentText(), "2,0");
    // New replaces the test (not modified: no question): the grid follows.
    ASSERT_FALSE(w.Engine().IsModified());
    w.FileNewClick();
    EXPECT_EQ(w.ProfilePage->Model->rowCount(), 1);
    w.SwitchLanguage("EN");
    EXPECT_EQ(w.ProfilePage->AddG->text(), "Add soil layer");
    w.SwitchLanguage("PL");
}

} // namespace

namespace {

// Dark pixels inside the frame of the preview.
int InkOf(SoilSymbolPreview& preview) {
    const QImage image = preview.grab().toImage();
    int ink = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++ink;
    return ink;
}

// A long name is wrapped and kept to the 14 mm the symbol has on the card
// (70 px at the preview's 5 px per mm), centred, instead of running out of
// the preview.
TEST(SoilSymbolPreview, KeepsALongNameToTheCardsColumnWidth) {
    SoilSymbolPreview preview;
    preview.resize(120, 110);
    preview.SetColour(0x0096FFFF);
    preview.SetName("Piasek drobny z domieszką żwiru i otoczaków");
    const QImage image = preview.grab().toImage();
    int left = image.width(), right = -1;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    EXPECT_GE(left, 60 - 35 - 1);
    EXPECT_LE(right, 60 + 35 + 1);
}

TEST(SoilSymbolPreview, DrawsTheSymbolLinesOnTheLayerColour) {
    SoilSymbolPreview preview;
    preview.resize(110, 100);
    preview.SetColour(0x0096FFFF);
    EXPECT_EQ(InkOf(preview), 0);
    EXPECT_EQ(preview.grab().toImage().pixelColor(50, 50), QColor(255, 255, 150));
    preview.SetName("P[d]");
    const int oneLine = InkOf(preview);
    EXPECT_GT(oneLine, 20);
    preview.SetName("P[d]#G[pz]");
    EXPECT_GT(InkOf(preview), oneLine);
}

} // namespace
