// Undo and redo of the window's edits, the readings grid's insert and delete
// of a reading, and the layer editor's warning about missing fields.

#include "UiTestSupport.h"
#include "base/Numbers.h"
#include "base/Values.h"
#include "files/ProfileFile.h"
#include "model/Engine.h"
#include "ui/document/Document.h"
#include "ui/profile/LayerEditorDialog.h"
#include "ui/profile/ProfileGrid.h"
#include "ui/profile/ProfileModel.h"
#include "ui/profile/ProfilePage.h"
#include "ui/profile/SoilCatalogueMenu.h"
#include "ui/readings/CorrectionPanels.h"
#include "ui/readings/ReadingsGrid.h"
#include "ui/readings/ReadingsModel.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

namespace {

// Every stored field an edit of the readings or the profile can change, and
// the corrected counts, exactly (17 digits).
std::string Fingerprint(const TProtocol& t) {
    std::ostringstream s;
    s.precision(17);
    for (const TMeasure& m : t.Measures)
        s << m.Depth << ' ' << m.N << ' ' << m.Torque << ' ' << m.NKor << "; ";
    const TSheetOptions& o = t.Sheet;
    s << "| mode " << int(o.CorrectMode) << " K " << o.UserCorr.K0_10 << ' ' << o.UserCorr.K10_20
      << ' ' << o.UserCorr.Uniform << ' ' << o.UserCorr.UseUniform << " water " << o.WaterCorr.X
      << ' ' << o.WaterCorr.Apply;
    const TGeoProfile& p = t.Profile;
    s << " | end " << p.End << " water " << p.Water1 << ' ' << p.Water2;
    for (const TGeoProfileItem& l : p.Items)
        s << " | " << l.Start << ' ' << l.Name << ' ' << l.Size << ' ' << l.Color << ' '
          << int(l.SoilType) << l.GradingKnown << l.WellGraded << ' ' << l.U << ' ' << l.CU << ' '
          << l.WspKor << ' ' << l.Gleba;
    return s.str();
}

// Generous: on a loaded machine the file dialog's listing thread is slow.
constexpr int SlowMs = 10000;

class UndoTest : public WindowHomeTest {
protected:
    // The window over a test with five readings and two layers, unmodified,
    // on the readings page.
    std::unique_ptr<TMainF> Start() {
        auto w = std::make_unique<TMainF>(Home.path(), QStringList{});
        TProtocol& t = *w->Engine().Protocol;
        for (int r = 1; r <= 5; ++r)
            t.AddReading(r * 0.1, r + 2, r == 3 ? 12.5 : NoValue);
        t.Profile.End = 3.0;
        t.Profile.Water1 = 1.5;
        t.Profile.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "Pd", 0x00C0FFFF));
        t.Profile.AddLayer(std::make_unique<TGeoProfileItem>(1.0, "G", 0x00FFFFFF));
        w->Engine().Settings.ShowLayerEditorWarning = false;
        w->show();
        w->RefreshWindow();
        w->ShowSection(2);
        w->ShowSection(3);
        w->Engine().Modified = false;
        w->ShowDocumentState();
        return w;
    }
    static QAction* Action(TMainF& w, const char* name) { return w.findChild<QAction*>(name); }
    // The status bar's mark of a modified test.
    static QString ModifiedMark(TMainF& w) {
        return w.StatusPanels[1]->property("IconName").toString();
    }
    // Answers the next message dialog with a button; keeps its text.
    static void Answer(TVrButton button, QString* text = nullptr) {
        WhenModal<TDialogF>([button, text](TDialogF* form) {
            if (text)
                *text = form->findChild<QLabel*>("Panel")->text();
            form->Button(button)->click();
        });
    }
    static void ChooseFile(const QString& path) {
        WhenModal<QFileDialog>([path](QFileDialog* d) {
            d->setDirectory(QFileInfo(path).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    // A number typed into a box key by key over what it said, and Enter.
    static void TypeEntry(QComboBox* box, const char* keys) {
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keys);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    }
    // Whether the page's boxes say what the profile holds (an empty end box
    // stands for 0, an empty water box for no level).
    static std::string BoxesDiffer(TMainF& w) {
        LithologicalProfilePage* page = w.ProfilePage.IfMade();
        if (!page)
            return {};
        const TGeoProfile& p = w.Engine().Protocol->Profile;
        std::ostringstream differ;
        for (auto [box, value, empty] :
             {std::tuple{page->EndProfile, p.End, 0.0}, std::tuple{page->Water1, p.Water1, NoValue},
              std::tuple{page->Water2, p.Water2, NoValue}}) {
            const QString text = box->currentText().trimmed();
            if ((text.isEmpty() ? empty : ParseNumber(text.toStdString()).value_or(NAN)) != value)
                differ << box->objectName().toStdString() << " says \"" << text.toStdString()
                       << "\" for " << value << "; ";
        }
        return differ.str();
    }
    // Runs action in the layer editor once it is open (the soil catalogue
    // that opens by itself for a new layer closed first).
    static void InEditor(std::function<void(TSoilEditF*)> action) {
        WhenModal<TSoilEditF>([action](TSoilEditF* f) {
            QCoreApplication::processEvents();
            f->Grunt1->close();
            action(f);
        });
    }
};

// Each kind of edit: what the Edit menu calls it, and how it is made.
struct EditCase {
    const char* undoText; // Polish
    const char* undoTextEn;
    std::function<void(TMainF&, const QString& home)> edit;
};

TEST_F(UndoTest, EachEditUndoesToTheExactStateBeforeAndRedoesToTheStateAfter) {
    const EditCase cases[] = {
        {"Cofnij wpisanie odczytu", "Undo typing a reading",
         [](TMainF& w, const QString&) {
             ReadingsModel& m = *w.Readings->Model;
             ASSERT_TRUE(m.setData(m.index(6, ColBlows), "9"));
         }},
        {"Cofnij wyczyszczenie komórek", "Undo clearing cells",
         [](TMainF& w, const QString&) {
             ReadingsGrid& g = *w.Readings->Tab1;
             g.selectionModel()->select(
                 QItemSelection(g.model()->index(1, ColBlows), g.model()->index(3, ColTorque)),
                 QItemSelectionModel::ClearAndSelect);
             ASSERT_EQ(g.ClearSelection(), 4);
         }},
        {"Cofnij wklejenie odczytów", "Undo pasting readings",
         [](TMainF& w, const QString&) {
             QApplication::clipboard()->setText("0,1\t30\r\n0,2\t31\r\n");
             ASSERT_TRUE(w.Readings->PasteFromClipboard());
         }},
        {"Cofnij import odczytów z pliku CSV", "Undo importing readings from CSV",
         [](TMainF& w, const QString& home) {
             const QString path = home + "/Dane/import.csv";
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("0,50;1\r\n0,60;2\r\n0,70;3\r\n");
             f.close();
             ASSERT_TRUE(w.Readings->ImportCsvFile(path));
         }},
        {"Cofnij zmianę korekcji liczby uderzeń", "Undo changing the blow-count correction",
         [](TMainF& w, const QString&) { w.Readings->CorrectN2->click(); }},
        {"Cofnij zmianę korekcji liczby uderzeń", "Undo changing the blow-count correction",
         [](TMainF& w, const QString&) {
             w.Readings->SetCustomCorrectParams->click();
             w.Readings->CPanel->W[0]->setText("2,5");
             w.Readings->CPanel->AcceptButton->click();
         }},
        {"Cofnij wstawienie odczytu", "Undo inserting a reading",
         [](TMainF& w, const QString&) {
             Answer(btYes);
             ASSERT_TRUE(w.Readings->InsertReadingAt(1));
         }},
        {"Cofnij usunięcie odczytu", "Undo deleting a reading",
         [](TMainF& w, const QString&) {
             Answer(btYes);
             ASSERT_TRUE(w.Readings->DeleteReadingAt(1));
         }},
        {"Cofnij dodanie warstwy", "Undo adding a layer",
         [](TMainF& w, const QString&) {
             InEditor([](TSoilEditF* f) {
                 f->Info->setPlainText("Po");
                 f->AcceptButton->click();
             });
             w.ProfilePage->AddGClick();
         }},
        {"Cofnij edycję warstwy", "Undo editing a layer",
         [](TMainF& w, const QString&) {
             // A thickness typed moves the deeper layer and the end.
             InEditor([](TSoilEditF* f) {
                 f->P1->setChecked(true);
                 f->WspU->setText("4,5");
                 f->Size->clear();
                 QTest::keyClicks(f->Size, "1,5");
                 f->AcceptButton->click();
             });
             w.ProfilePage->EditRow(0);
         }},
        {"Cofnij edycję warstwy", "Undo editing a layer",
         [](TMainF& w, const QString&) {
             ProfileModel& m = *w.ProfilePage->Model;
             ASSERT_TRUE(m.setData(m.index(1, ProfileModel::ColStart), "0,4"));
         }},
        {"Cofnij usunięcie warstwy", "Undo deleting a layer",
         [](TMainF& w, const QString&) { w.ProfilePage->DeleteRow(0); }},
        {"Cofnij wyczyszczenie profilu", "Undo clearing the profile",
         [](TMainF& w, const QString&) { w.ProfilePage->ClearProfileClick(); }},
        {"Cofnij wczytanie profilu", "Undo loading a profile",
         [](TMainF& w, const QString& home) {
             TGeoProfile other;
             other.End = 8.0;
             other.Water1 = 2.25;
             other.AddLayer(std::make_unique<TGeoProfileItem>(0.0, "Gp", 0x0080FF80));
             const QString path = home + "/Dane/other.pg";
             ASSERT_TRUE(SaveProfile(other, path.toStdString()).ok);
             ChooseFile(path);
             w.ProfilePage->LoadProfileClick();
         }},
        // Typed key by key, each one action of its own however many keys.
        {"Cofnij wpisanie głębokości końca profilu", "Undo typing the end depth of the profile",
         [](TMainF& w, const QString&) { TypeEntry(w.ProfilePage->EndProfile, "4,25"); }},
        {"Cofnij wpisanie głębokości końca profilu", "Undo typing the end depth of the profile",
         [](TMainF& w, const QString&) {
             // Above the last layer's top: that layer is left no thickness.
             TypeEntry(w.ProfilePage->EndProfile, "0.5");
             ASSERT_EQ(w.Engine().Protocol->Profile.Layer(1)->Size, 0.0);
         }},
        {"Cofnij wpisanie pierwszego poziomu wód", "Undo typing the first groundwater level",
         [](TMainF& w, const QString&) { TypeEntry(w.ProfilePage->Water1, "2,5"); }},
        {"Cofnij wpisanie drugiego poziomu wód", "Undo typing the second groundwater level",
         [](TMainF& w, const QString&) { TypeEntry(w.ProfilePage->Water2, "12,75"); }},
        {"Cofnij usunięcie poziomów wód", "Undo deleting the groundwater levels",
         [](TMainF& w, const QString&) { w.ProfilePage->WodCanc->click(); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.undoText);
        SetLanguage("PL");
        auto w = Start();
        QAction* undo = Action(*w, "EditUndo");
        QAction* redo = Action(*w, "EditRedo");
        ASSERT_FALSE(undo->isEnabled());
        EXPECT_EQ(undo->text(), "Cofnij");
        const std::string before = Fingerprint(*w->Engine().Protocol);
        c.edit(*w, Home.path());
        const std::string after = Fingerprint(*w->Engine().Protocol);
        ASSERT_NE(after, before);
        EXPECT_TRUE(w->Engine().IsModified());
        EXPECT_EQ(w->Doc().Undo().count(), 1);
        EXPECT_EQ(undo->text(), c.undoText);
        EXPECT_TRUE(undo->isEnabled());

        undo->trigger();
        EXPECT_EQ(Fingerprint(*w->Engine().Protocol), before);
        EXPECT_EQ(BoxesDiffer(*w), "");
        // Back at the state it was opened in: unmodified again.
        EXPECT_FALSE(w->Engine().IsModified());
        EXPECT_EQ(ModifiedMark(*w), "unmodified");
        EXPECT_EQ(redo->text(), QString(c.undoText).replace("Cofnij", "Ponów"));
        w->SwitchLanguage("EN");
        EXPECT_EQ(redo->text(), QString(c.undoTextEn).replace("Undo", "Redo"));

        redo->trigger();
        EXPECT_EQ(Fingerprint(*w->Engine().Protocol), after);
        EXPECT_EQ(BoxesDiffer(*w), "");
        EXPECT_TRUE(w->Engine().IsModified());
        EXPECT_EQ(undo->text(), c.undoTextEn);
        // The grids show what the test holds after each step.
        const ReadingsModel& m = *w->Readings->Model;
        const TMeasure* shallowest = w->Engine().Protocol->FindReading(0.1);
        EXPECT_EQ(m.CellText(0, ColBlows),
                  shallowest && shallowest->N >= 0 ? QString::number(shallowest->N) : QString());
        if (LithologicalProfilePage* p = w->ProfilePage.IfMade()) {
            EXPECT_EQ(p->Model->rowCount(), w->Engine().Protocol->Profile.Count() + 1);
        }
        w->Engine().Modified = false; // no question on closing
    }
}

TEST_F(UndoTest, EditMenuCarriesUndoAndRedoWithTheirKeys) {
    auto w = Start();
    auto* edit = w->findChild<QMenu*>("EditMenu");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->title(), "Edycja");
    // After the file menu.
    const QList<QAction*> bar = w->menuBar()->actions();
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar[1], edit->menuAction());
    EXPECT_EQ(edit->actions(), (QList<QAction*>{Action(*w, "EditUndo"), Action(*w, "EditRedo")}));
    EXPECT_EQ(Action(*w, "EditUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Action(*w, "EditRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    w->SwitchLanguage("EN");
    EXPECT_EQ(edit->title(), "Edit");
    EXPECT_EQ(Action(*w, "EditUndo")->text(), "Undo");
    EXPECT_EQ(Action(*w, "EditRedo")->text(), "Redo");
}

TEST_F(UndoTest, CtrlZInAnOpenCellUndoesTheTypingElsewhereTheDocument) {
    auto w = Start();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ReadingsGrid& grid = *w->Readings->Tab1;
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, ColBlows));
    QTest::keyClicks(&grid, "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The delegate commits after the key, from the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.findChild<QLineEdit*>("Tab1Editor"); }));
    ASSERT_EQ(w->Engine().Protocol->FindReading(0.1)->N, 4);

    // The editor of the next cell: Ctrl+Z takes back what was typed there.
    QTest::keyClicks(&grid, "8");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "8");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "4"); // what the cell holds, 0,20 m
    EXPECT_EQ(w->Doc().Undo().index(), 1);
    EXPECT_EQ(w->Engine().Protocol->FindReading(0.1)->N, 4);
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.findChild<QLineEdit*>("Tab1Editor"); }));

    // In the grid itself, Ctrl+Z undoes the stored reading; Ctrl+Y and
    // Ctrl+Shift+Z redo it.
    ASSERT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->Engine().Protocol->FindReading(0.1)->N, 3);
    QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->Engine().Protocol->FindReading(0.1)->N, 4);
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->Engine().Protocol->FindReading(0.1)->N, 4);
    w->Engine().Modified = false;
}

TEST_F(UndoTest, SavingKeepsTheHistoryAndMarksWhereTheTestIsUnmodified) {
    auto w = Start();
    ReadingsModel& m = *w->Readings->Model;
    ASSERT_TRUE(m.setData(m.index(0, ColBlows), "11"));
    ASSERT_TRUE(w->Doc().Save(Home.filePath("Dane/t.sdn")).ok);
    EXPECT_FALSE(w->Engine().IsModified());
    ASSERT_TRUE(m.setData(m.index(1, ColBlows), "12"));
    EXPECT_TRUE(w->Engine().IsModified());

    QAction* undo = Action(*w, "EditUndo");
    QAction* redo = Action(*w, "EditRedo");
    // Each step back and forth: whether the test then differs from the file.
    const struct {
        QAction* action;
        bool modified;
    } steps[] = {{undo, false}, {undo, true}, {redo, false}, {redo, true}, {undo, false}};
    for (const auto& step : steps) {
        step.action->trigger();
        EXPECT_EQ(w->Engine().IsModified(), step.modified) << step.action->text().toStdString();
        EXPECT_EQ(ModifiedMark(*w), step.modified ? "modified" : "unmodified");
    }
    EXPECT_EQ(w->Doc().Undo().count(), 2); // the save kept the history

    // An edit outside the history (the test's number) stays unsaved whatever
    // is undone.
    w->Engine().Protocol->TestNumber = "K-7";
    w->Doc().Changed(Document::Part::Header);
    undo->trigger();
    EXPECT_TRUE(w->Engine().IsModified());
    redo->trigger();
    EXPECT_TRUE(w->Engine().IsModified());

    // A sheet received into the test starts a new history, and the test it
    // made is not the saved one.
    w->Engine().MarkModified();
    w->Doc().Refilled();
    EXPECT_EQ(w->Doc().Undo().count(), 0);
    EXPECT_TRUE(w->Engine().IsModified());
    EXPECT_EQ(ModifiedMark(*w), "modified");
    w->Engine().Modified = false;
}

// Insert and delete of a reading: the key, the answer, the depths and
// counts after it.
TEST_F(UndoTest, InsertAndDeleteShiftTheReadingsBelowAfterAskingFirst) {
    const struct {
        const char* name;
        int row; // model row (0 = 0,10 m)
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TVrButton answer;
        const char* asked; // in the question
        const char* readings;
    } cases[] = {
        {"insert at 0,20 m", 1, Qt::Key_Insert, Qt::NoModifier, btYes, "0,20 m",
         "0.1:3 0.3:4 0.4:5 0.5:6 0.6:7"},
        {"insert, answered No", 1, Qt::Key_Insert, Qt::NoModifier, btNo, "0,20 m",
         "0.1:3 0.2:4 0.3:5 0.4:6 0.5:7"},
        {"delete at 0,20 m", 1, Qt::Key_Delete, Qt::ControlModifier, btYes, "0,20 m",
         "0.1:3 0.2:5 0.3:6 0.4:7"},
        {"delete, answered No", 1, Qt::Key_Delete, Qt::ControlModifier, btNo, "0,20 m",
         "0.1:3 0.2:4 0.3:5 0.4:6 0.5:7"},
        {"delete an empty row between", 6, Qt::Key_Delete, Qt::ControlModifier, btYes, "0,70 m",
         "0.1:3 0.2:4 0.3:5 0.4:6 0.5:7 0.7:9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Start();
        TProtocol& t = *w->Engine().Protocol;
        if (c.row == 6) { // a reading below a gap, which the delete closes
            t.AddReading(0.8, 9, NoValue);
            w->Readings->Refresh();
        }
        const int historyBefore = w->Doc().Undo().count();
        ReadingsGrid& grid = *w->Readings->Tab1;
        grid.setCurrentIndex(grid.model()->index(c.row, ColBlows));
        QString question;
        Answer(c.answer, &question);
        QTest::keyClick(&grid, c.key, c.modifiers);
        EXPECT_TRUE(question.contains(c.asked)) << question.toStdString();
        std::ostringstream readings;
        for (const TMeasure& m : t.Measures)
            readings << (readings.tellp() ? " " : "") << m.Depth << ':' << m.N;
        EXPECT_EQ(readings.str(), c.readings);
        EXPECT_EQ(w->Doc().Undo().count(), historyBefore + (c.answer == btYes ? 1 : 0));
        EXPECT_EQ(w->Engine().IsModified(), c.answer == btYes);
        // A moved reading is found on the grid where a typed one would be.
        if (c.answer == btYes && c.row == 1) {
            EXPECT_NE(t.FindReading(0.2 + (c.key == Qt::Key_Insert ? 0.1 : 0.0)), nullptr);
        }
        w->Engine().Modified = false;
    }
}

TEST_F(UndoTest, TheGridGrowsBelowItsLastRowAndComputedColumnsKeepTheRow) {
    auto w = Start();
    TProtocol& t = *w->Engine().Protocol;
    for (int r = 6; r <= 300; ++r)
        t.AddReading(r * 0.1, 1, NoValue);
    w->Readings->Refresh();
    ReadingsModel& m = *w->Readings->Model;
    ASSERT_EQ(m.rowCount(), 301);
    EXPECT_EQ(m.CellText(300, ColDepth), "30,10 m");
    ASSERT_TRUE(m.setData(m.index(300, ColBlows), "6"));
    ASSERT_NE(t.FindReading(30.1), nullptr);
    EXPECT_EQ(t.FindReading(30.1)->N, 6);
    EXPECT_EQ(m.rowCount(), 302);
    // A count refused there leaves no row behind.
    EXPECT_FALSE(m.setData(m.index(301, ColBlows), "x"));
    EXPECT_EQ(t.FindReading(30.2), nullptr);
    EXPECT_EQ(m.rowCount(), 302);

    // Typing into the corrected count goes nowhere: the row stays.
    ReadingsGrid& grid = *w->Readings->Tab1;
    grid.setFocus();
    grid.setCurrentIndex(m.index(4, ColCorrected));
    QTest::keyClicks(&grid, "3");
    EXPECT_EQ(grid.currentIndex(), m.index(4, ColCorrected));
    w->Engine().Modified = false;
}

// The layer editor with "Pokazuj ostrzeżenie przy zamknięciu": which layers
// it asks about, and what each answer does.
TEST_F(UndoTest, LayerEditorWarnsAboutMissingFieldsWhenTheOptionIsOn) {
    const struct {
        const char* name;
        bool warn;
        bool complete; // soil type, sand, grading and U given
        TVrButton answer;
        bool asked;
        bool added;
    } cases[] = {
        {"incomplete, back to the editor", true, false, btNo, true, false},
        {"incomplete, accepted anyway", true, false, btYes, true, true},
        {"complete", true, true, btUnknown, false, true},
        {"incomplete, option off", false, false, btUnknown, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = Start();
        w->Engine().Settings.ShowLayerEditorWarning = c.warn;
        bool asked = false;
        bool stillOpen = false;
        QString question;
        InEditor([&](TSoilEditF* f) {
            if (c.complete) {
                f->Info->setPlainText("Pd");
                f->P1->setChecked(true);
                f->G2->setChecked(true);
                f->WspU->setText("2,5");
            } else {
                f->Info->setPlainText("Pd");
                f->P1->setChecked(true);
            }
            if (c.answer != btUnknown)
                WhenModal<TDialogF>([&](TDialogF* d) {
                    asked = true;
                    question = d->findChild<QLabel*>("Panel")->text();
                    d->Button(c.answer)->click();
                });
            f->AcceptButton->click();
            if (c.answer != btUnknown) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, SlowMs));
            }
            stillOpen = f->isVisible();
            if (stillOpen) {
                // Back in the editor with what was typed.
                EXPECT_EQ(f->Info->toPlainText(), "Pd");
                f->CancelButton->click();
            }
        });
        w->ProfilePage->AddGClick();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(stillOpen, c.asked && c.answer == btNo);
        EXPECT_EQ(w->Engine().Protocol->Profile.Count(), c.added ? 3 : 2);
        if (c.asked) {
            EXPECT_TRUE(question.contains("Grunt dobrze uziarniony")) << question.toStdString();
            EXPECT_TRUE(question.contains("Wsp. różnoziarnistości U")) << question.toStdString();
            EXPECT_FALSE(question.contains("Rodzaj gruntu")) << question.toStdString();
        }
        w->Engine().Modified = false;
    }
}

} // namespace

namespace {

TEST_F(UndoTest, NoCompletionListStaysOverThePageAfterACsvImport) {
    auto w = Start();
    const QString path = Home.filePath("Dane/import.csv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0,10;4\r\n0,20;5\r\n");
    f.close();
    bool listShown = false;
    WhenModal<QFileDialog>([&](QFileDialog* d) {
        d->setDirectory(QFileInfo(path).absolutePath());
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        // The dialog lists the folder in a thread of its own: a name typed
        // before the listing came offers nothing.
        auto* files = d->findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return files->index(path).isValid() && files->index(path).row() >= 0 &&
                       files->rowCount(files->index(QFileInfo(path).absolutePath())) > 0;
            },
            SlowMs));
        name->setFocus();
        // The name typed in part: the dialog offers the file in its list.
        QTest::keyClicks(name, "imp");
        listShown = QTest::qWaitFor(
            [name] { return name->completer() && name->completer()->popup()->isVisible(); },
            SlowMs);
        name->setText("import.csv");
        QTest::keyClick(name, Qt::Key_Return);
    });
    w->Readings->ImportCsvClick();
    EXPECT_TRUE(listShown); // otherwise this test shows nothing
    EXPECT_EQ(w->Engine().Protocol->Measures.Count(), 2);
    QTest::qWait(50);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->windowType() == Qt::Popup)
            << top->metaObject()->className();
    // The grid shows the first imported row.
    EXPECT_EQ(w->Readings->Tab1->currentIndex(), w->Readings->Model->index(0, ColBlows));
    w->Engine().Modified = false;
}

} // namespace

namespace {

// An undo takes back its own action only: what changed since outside the
// history (here the levels set by code that does not record its changes)
// stays.
TEST_F(UndoTest, UndoLeavesWhatOtherEditsChangedMeanwhile) {
    auto w = Start();
    ReadingsModel& readings = *w->Readings->Model;
    ASSERT_TRUE(readings.setData(readings.index(0, ColBlows), "20"));
    InEditor([](TSoilEditF* f) {
        f->Info->setPlainText("Po");
        f->AcceptButton->click();
    });
    w->ProfilePage->AddGClick();
    ASSERT_EQ(w->Engine().Protocol->Profile.Count(), 3);
    TGeoProfile& profile = w->Engine().Protocol->Profile;
    profile.Water2 = 2.75;
    profile.End = 4.0;
    profile.Normalize();
    w->Doc().Changed(Document::Part::Profile);
    ASSERT_EQ(w->Doc().Undo().count(), 2);

    Action(*w, "EditUndo")->trigger(); // the layer
    Action(*w, "EditUndo")->trigger(); // the count
    const TProtocol& t = *w->Engine().Protocol;
    EXPECT_EQ(t.Profile.Count(), 2);
    EXPECT_EQ(t.FindReading(0.1)->N, 3);
    EXPECT_EQ(t.Profile.Water2, 2.75);
    EXPECT_EQ(t.Profile.End, 4.0);
    EXPECT_EQ(w->ProfilePage->Water2->currentText(), "2,75");
    // Those edits are not in the history: the test is not the saved one.
    EXPECT_TRUE(w->Engine().IsModified());
    w->Engine().Modified = false;
}

} // namespace

namespace {

// The end and the water levels typed key by key: one action per entry,
// from its first key to Enter or the focus leaving the box; refused text
// and keys that end where they began add none; undo and redo put back the
// box's text as it was typed.
TEST_F(UndoTest, TypedNumbersAreOneActionPerEntryAndShowAsTyped) {
    auto w = Start();
    w->ShowSection(2);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    LithologicalProfilePage& page = *w->ProfilePage;
    const TGeoProfile& profile = w->Engine().Protocol->Profile;
    const QUndoStack& history = w->Doc().Undo();
    QAction* undo = Action(*w, "EditUndo");
    QAction* redo = Action(*w, "EditRedo");
    ASSERT_EQ(page.EndProfile->currentText(), "3,0");
    ASSERT_EQ(page.Water1->currentText(), "1,50");

    // Four keys and Enter: one action; the end shown as typed ("4,25", not
    // "4,3" as one decimal would show it).
    TypeEntry(page.EndProfile, "4,25");
    EXPECT_EQ(profile.End, 4.25);
    EXPECT_EQ(profile.Layer(1)->Size, 3.25);
    EXPECT_EQ(history.count(), 1);
    // Finished by the focus leaving the box.
    page.Water2->setFocus();
    page.Water2->lineEdit()->selectAll();
    QTest::keyClicks(page.Water2->lineEdit(), "2,5");
    EXPECT_EQ(history.count(), 2);
    page.Water1->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Water1->hasFocus(); }));
    // A new entry in the same box after Enter: an action of its own.
    TypeEntry(page.Water2, "2,75");
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(undo->text(), "Cofnij wpisanie drugiego poziomu wód");

    // Refused text adds nothing and stores nothing, also when its first keys
    // were a number; the box keeps it, marked, through a refresh of the
    // window.
    for (const char* refused : {"x", "7x", "-"}) {
        SCOPED_TRACE(refused);
        TypeEntry(page.Water1, refused);
        EXPECT_EQ(history.count(), 3);
        EXPECT_EQ(profile.Water1, 1.5);
        EXPECT_EQ(page.Water1->currentText(), refused);
        EXPECT_TRUE(NumberFieldMarked(page.Water1->lineEdit()));
        w->RefreshWindow();
        EXPECT_EQ(page.Water1->currentText(), refused);
    }
    // Keys that end at the value the entry began with add nothing either.
    TypeEntry(page.Water2, "2,750");
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(profile.Water2, 2.75);

    // Back step by step: each entry at once, the box as it was.
    undo->trigger();
    EXPECT_EQ(profile.Water2, 2.5);
    EXPECT_EQ(page.Water2->currentText(), "2,5");
    undo->trigger();
    EXPECT_EQ(profile.Water2, NoValue);
    EXPECT_EQ(page.Water2->currentText(), "");
    undo->trigger();
    EXPECT_EQ(profile.End, 3.0);
    EXPECT_EQ(profile.Layer(1)->Size, 2.0);
    EXPECT_EQ(page.EndProfile->currentText(), "3,0");
    EXPECT_FALSE(w->Engine().IsModified());
    // Forward again, in English: the boxes as typed.
    w->SwitchLanguage("EN");
    EXPECT_EQ(redo->text(), "Redo typing the end depth of the profile");
    redo->trigger();
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(page.EndProfile->currentText(), "4,25");
    EXPECT_EQ(page.Water2->currentText(), "2,75");
    EXPECT_EQ(profile.Water2, 2.75);
    EXPECT_EQ(undo->text(), "Undo typing the second groundwater level");
    EXPECT_TRUE(w->Engine().IsModified());

    // Ctrl+Z in the box being typed into takes back the whole entry, then
    // the one before; Ctrl+Y brings it back.
    page.EndProfile->setFocus();
    page.EndProfile->lineEdit()->selectAll();
    QTest::keyClicks(page.EndProfile->lineEdit(), "5,5");
    ASSERT_EQ(history.count(), 4);
    QTest::keyClick(page.EndProfile->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(profile.End, 4.25);
    EXPECT_EQ(page.EndProfile->currentText(), "4,25");
    QTest::keyClick(page.EndProfile->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(profile.Water2, 2.5);
    QTest::keyClick(page.EndProfile->lineEdit(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(profile.Water2, 2.75);
    EXPECT_EQ(history.index(), 3);

    // A save in the middle of an entry: the keys after it are an action of
    // their own, undone to the saved test and what the box said then.
    page.EndProfile->lineEdit()->selectAll();
    QTest::keyClicks(page.EndProfile->lineEdit(), "6");
    ASSERT_TRUE(w->Doc().Save(Home.filePath("Dane/saved.sdn")).ok);
    QTest::keyClicks(page.EndProfile->lineEdit(), "7");
    EXPECT_EQ(profile.End, 67.0);
    EXPECT_EQ(history.count(), 5);
    EXPECT_TRUE(w->Engine().IsModified());
    undo->trigger();
    EXPECT_EQ(profile.End, 6.0);
    EXPECT_EQ(page.EndProfile->currentText(), "6");
    EXPECT_FALSE(w->Engine().IsModified());
    undo->trigger();
    EXPECT_EQ(profile.End, 4.25);
    EXPECT_EQ(page.EndProfile->currentText(), "4,25");
    w->Engine().Modified = false;
}

} // namespace
