/*
 * Tests of the readings page, driven the way a user would drive it. The first fixture builds a
 * ReadingsPage over its own TEngine and Document, with data kept in a temporary folder. It feeds
 * the page keys, clicks and answers to modal dialogs. It then checks three things: the engine's
 * protocol, the text the model gives each cell, and the last message the page sent through its
 * status callback. The second fixture runs the page inside the main window, where it is built on
 * first display and its readings go through save and reload. Every test starts in Polish, so the
 * expected strings use Polish words and decimal commas.
 */
#include "ui/readings/ReadingsPage.h"
#include "UiTestSupport.h"
#include "evaluation/BlowCounts.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "pages/qt/QtFonts.h"
#include "ui/document/Document.h"
#include "ui/readings/CorrectionPanels.h"
#include "ui/readings/ReadingsGrid.h"
#include "ui/readings/ReadingsModel.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/NumberField.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Turns a QString into a std::string, so EXPECT_EQ compares text against C string literals and
// prints both sides when it fails.
std::string S(const QString& s) {
    return s.toStdString();
}

// The readings page alone, over an engine of its own, shown in a window.
class ReadingsPageTest : public ::testing::Test {
protected:
    // Polish makes the expected titles, messages and decimal commas hold. DataDir, with its
    // trailing slash, points the engine at the temporary folder, and the CSV dialog test expects
    // the first dialog to open there.
    void SetUp() override {
        SetLanguage("PL");
        Engine.DataDir = Dir.path().toStdString() + "/";
    }
    // Some tests switch to English, and the language outlives the fixture, so it is put back to
    // Polish after each test.
    void TearDown() override { SetLanguage("PL"); }

    // Builds the page on first use, so a test can set the vane kind, probe or readings beforehand
    // and have the page built over them. Resetting PageP forces a rebuild. The callback stores
    // each status message in Status, where an empty string means the page cleared it.
    ReadingsPage& Page() {
        if (!PageP) {
            PageP =
                std::make_unique<ReadingsPage>(Doc, [this](const QString& text) { Status = text; });
            PageP->resize(1100, 700);
        }
        return *PageP;
    }
    // Read through the engine each time, so the helper still reaches the current protocol after
    // Engine.New().
    TProtocol& Test() { return *Engine.Protocol; }
    // Rows here are model rows, counted from 0: with 0.1 m steps, model row 11 is the 1,20 m row.
    QString Cell(int modelRow, int column) { return Page().Model->CellText(modelRow, column); }
    QModelIndex Index(int modelRow, int column) { return Page().Model->index(modelRow, column); }
    // Key clicks go to QApplication::focusWidget(), so tests that type wait until the page is the
    // active window.
    void ShowActive() {
        Page().show();
        Page().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Page()));
    }
    // Types text as the user would: each key to whatever has the focus (the
    // first one opens the cell editor, the rest go into it).
    static void Type(const QString& text) {
        // Each character is sent as its Latin-1 key. The first key opens the cell editor, and
        // later keys reach the editor because it then holds the focus.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Finds the open cell editor by its object name and returns null when none is open. Tests poll
    // this to learn that an edit has ended.
    QLineEdit* Editor() { return Page().Tab1->findChild<QLineEdit*>("Tab1Editor"); }
    // Opens the cell editor of a cell as a double click would.
    QLineEdit* Edit(int modelRow, int column) {
        // Making the cell current before editing means later checks on currentIndex, such as Enter
        // moving down one row, start from the edited cell.
        Page().Tab1->setCurrentIndex(Index(modelRow, column));
        Page().Tab1->edit(Index(modelRow, column));
        QLineEdit* editor = Editor();
        // The editor can be null when the cell does not open one; callers assert it is not.
        if (editor)
            editor->setFocus();
        return editor;
    }
    // Answers the next message with OK and keeps its text.
    static void AnswerMessage(QString* text) {
        // The handler must be registered before the action that shows the dialog, because the
        // dialog's modal loop blocks the test until it closes. The handler copies the label named
        // "Panel" and clicks OK to end that loop.
        WhenModal<TDialogF>([text](TDialogF* form) {
            *text = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
    }
    // Looks the button up by object name among the page's children.
    void Click(const char* button) { Page().findChild<QPushButton*>(button)->click(); }

    // Members are built in declaration order and destroyed in reverse. The folder outlives the
    // engine, the engine outlives the document built from it, and the page, declared after both,
    // is destroyed before them.
    QTemporaryDir Dir;
    TEngine Engine;
    Document Doc{Engine};
    std::unique_ptr<ReadingsPage> PageP;
    QString Status;
};

TEST_F(ReadingsPageTest, RowsStandForTheirDepthAndEmptyRowsShowNothingElse) {
    struct Case {
        ProbeKind probe;
        int gridRow;
        const char* depth;
    };
    // DPL rows step by 0.1 m, so row 12 is 1,20 m and row 300 is 30,00 m. DPSHB rows step by 0.2
    // m, so row 7 is 1,40 m. The reading at 0.5 m lies on none of these rows, so each of them
    // shows only its depth.
    for (const Case& c : {Case{ProbeKind::DPL, 12, "1,20 m"}, Case{ProbeKind::DPSHB, 7, "1,40 m"},
                          Case{ProbeKind::DPL, 300, "30,00 m"}}) {
        Test().ProbeType = c.probe;
        Test().AddReading(0.5, 4, NoValue);
        Page().Refresh();
        // gridRow counts from 1, as the grid shows it; model rows count from 0.
        const int row = c.gridRow - 1;
        EXPECT_EQ(S(Cell(row, ColDepth)), c.depth);
        for (int column = ColBlows; column < DpColumnCount; ++column)
            EXPECT_EQ(S(Cell(row, column)), "") << c.depth << " column " << column;
        // Clearing the readings after each case keeps the next probe's rows empty.
        Test().Measures.Clear();
    }
    // With no readings and a DPL probe, the model still offers 300 rows, that is 30 m in 0.1 m
    // steps.
    EXPECT_EQ(Page().Model->rowCount(), 300);
}

TEST_F(ReadingsPageTest, EveryColumnTitleIsWholeFromTheStartInBothLanguages) {
    for (const char* language : {"PL", "EN"}) {
        for (VaneTestKind vane : {VaneTestKind::None, VaneTestKind::FVT}) {
            SetLanguage(language);
            Test().Sheet.VaneKind = vane;
            // The page is rebuilt for each language and vane kind, so the widths checked are those
            // set at construction, not widths that grew after a resize.
            PageP.reset();
            Page().resize(1000, 700);
            Page().show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page()));
            ReadingsModel& model = *Page().Model;
            // The header's own measure of a whole title: the style's label
            // margins around the text in the font the header draws it in.
            const QHeaderView* header = Page().Tab1->horizontalHeader();
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString title = model.headerData(column, Qt::Horizontal).toString();
                // sectionSizeHint is the width the header needs for its whole title, so each
                // column must be at least that wide.
                EXPECT_LE(header->sectionSizeHint(column), Page().Tab1->columnWidth(column))
                    << language << " " << S(title);
            }
            // N10 and Nkor read apart.
            EXPECT_NE(model.headerData(ColBlows, Qt::Horizontal),
                      model.headerData(ColCorrected, Qt::Horizontal));
        }
    }
}

TEST_F(ReadingsPageTest, HeaderKeepsItsFaceWhenAReportFirstDrawsText) {
    // The report back-end registers Tahoma when a report or a soil symbol
    // first draws text (the preview, the layer editor): the grid's header
    // looks the same before and after.
    Page().resize(1000, 700);
    Page().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Page()));
    QHeaderView* header = Page().Tab1->horizontalHeader();
    // The header is grabbed before and after the fonts are registered; the two images must match
    // pixel for pixel.
    const QImage before = header->grab().toImage();
    RegisterReportFonts();
    // Schedules a repaint so the second grab reflects any change in the header's font.
    header->viewport()->update();
    EXPECT_TRUE(header->grab().toImage() == before) << "the header was drawn in another face";
}

TEST_F(ReadingsPageTest, CellsShowTheReadingAsTheTableOfColumnsSays) {
    Test().Sheet.VaneKind = VaneTestKind::FVT;
    TMeasure* m = Test().AddReading(1.2, 7, 15.5);
    m->NKor = 9;
    m->MMax = 20.483;
    m->Speed = 12;
    m->TimeToShear = 2.5;
    m->TauRes = 0.0171; // no TauPeak
    m->ILRes = 0.98;
    m->ILPeak = 0.654;
    m->ILAvg = 0.81;
    m->Mu = 1;
    Page().Refresh();
    ASSERT_EQ(Page().Model->columnCount(), VaneColumnCount);
    // Row 11 is the 1,20 m reading. Plain numbers show two decimals with a comma, so 20.483 shows
    // as 20,48 and 2.5 as 2,50 min. The combined tau and IL columns use points and join their
    // parts with " - ", so ILRes 0.98 and ILPeak 0.654 give "0.98 - 0.65".
    const char* expected[VaneColumnCount] = {
        "1,20 m",        "7", "15,50", "9",           "20,48", "", "12,00 obr/min", "2,50 min",
        "0.017 - - MPa", "-", "0,81",  "0.98 - 0.65", "1,00"};
    for (int column = 0; column < VaneColumnCount; ++column)
        EXPECT_EQ(S(Cell(11, column)), expected[column]) << "column " << column;
    // The editor and the clipboard take the value without its unit.
    EXPECT_EQ(S(Page().Model->CellText(11, ColSpeed, false)), "12,00");
    EXPECT_EQ(S(Page().Model->CellText(11, ColDepth, false)), "1,20");

    // A count of -1 stands for no count, and the cell shows nothing rather than "-1".
    m->N = -1;
    m->NKor = -1;
    Page().Refresh();
    EXPECT_EQ(S(Cell(11, ColBlows)), "");
    EXPECT_EQ(S(Cell(11, ColCorrected)), "");

    // In English only the unit changes: the number keeps its comma, as "12,00 rpm" shows.
    SetLanguage("EN");
    Page().Refresh();
    EXPECT_EQ(S(Cell(11, ColSpeed)), "12,00 rpm");
}

TEST_F(ReadingsPageTest, TitlesAndColumnsFollowTheKindOfTestTheProbeAndTheLanguage) {
    ReadingsModel& model = *Page().Model;
    EXPECT_EQ(model.columnCount(), DpColumnCount);
    EXPECT_EQ(S(model.headerData(ColBlows, Qt::Horizontal).toString()), "Ilość uderzeń [N10]");
    EXPECT_EQ(S(model.headerData(ColTorque, Qt::Horizontal).toString()),
              "Odczyt z klucza dynamo. [Nm]");
    // A DPSHB probe turns the blow title from N10 to N20, and an SLVT vane adds the vane columns.
    Test().ProbeType = ProbeKind::DPSHB;
    Test().Sheet.VaneKind = VaneTestKind::SLVT;
    Page().Refresh();
    EXPECT_EQ(model.columnCount(), VaneColumnCount);
    EXPECT_EQ(S(model.headerData(ColBlows, Qt::Horizontal).toString()), "Ilość uderzeń [N20]");
    EXPECT_EQ(S(model.headerData(ColMu, Qt::Horizontal).toString()), "\u03bc");
    // DP icon over the blow counts, the SLVT icon over the vane columns.
    EXPECT_EQ(model.headerData(ColDepth, Qt::Horizontal, ReadingsModel::HeaderIconRole).toInt(),
              -1);
    EXPECT_EQ(model.headerData(ColCorrected, Qt::Horizontal, ReadingsModel::HeaderIconRole).toInt(),
              0);
    EXPECT_EQ(model.headerData(ColMMax, Qt::Horizontal, ReadingsModel::HeaderIconRole).toInt(), 2);
    SetLanguage("EN");
    // ApplyLanguage retitles the columns and the correction check box without a Refresh.
    Page().ApplyLanguage();
    EXPECT_EQ(S(model.headerData(ColBlows, Qt::Horizontal).toString()), "Blows count [N20]");
    EXPECT_EQ(S(Page().CorrectN->text()), "Correction coefficient according to IBPG");
    Test().Sheet.VaneKind = VaneTestKind::None;
    Page().Refresh();
    EXPECT_EQ(model.columnCount(), DpColumnCount);
}

TEST_F(ReadingsPageTest, TheCorrectionsGoBesideANarrowGridAndBelowAWideOne) {
    ShowActive();
    // With 4 DP columns the grid is narrow enough for the corrections to sit at its right. With
    // the 13 FVT columns they move below it.
    Page().resize(1100, 650); // the page of a 1280 x 800 window
    QApplication::processEvents();
    const ReadingsGrid& grid = *Page().Tab1;
    EXPECT_GT(Page().CorrectN->x(), grid.geometry().right()); // 4 columns
    EXPECT_EQ(grid.width(), grid.ContentWidth());
    Test().Sheet.VaneKind = VaneTestKind::FVT;
    Page().Refresh();
    QApplication::processEvents();
    EXPECT_GT(Page().CorrectN->y(), grid.geometry().bottom()); // 13 columns
    // The columns give up room they do not need to stay in view (what they
    // ask for: their own width, or a whole title that is wider).
    int total = 0;
    for (int column = 0; column < VaneColumnCount; ++column)
        total += grid.columnWidth(column);
    // full is the room inside the grid: its content width, less one frame on each side and the
    // width of the vertical scroll bar.
    const int full =
        grid.ContentWidth() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
    EXPECT_LT(total, full);
    // The torque column, whose title is longer, is never narrower than the blow column.
    EXPECT_GE(grid.columnWidth(ColTorque), grid.columnWidth(ColBlows));
}

TEST_F(ReadingsPageTest, SpeedEditorOpensWithTheValueAloneAndEnterStoresAndMovesDown) {
    Test().Sheet.VaneKind = VaneTestKind::FVT;
    TMeasure* m = Test().AddReading(1.2, 7, NoValue);
    m->Speed = 12;
    ShowActive();
    // Row 11 is 1,20 m; the speed editor shows "12,00" without the unit, ready to be edited as a
    // number.
    QLineEdit* editor = Edit(11, ColSpeed);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(S(editor->text()), "12,00");
    // Selecting everything first lets the typed text replace the old value rather than join it.
    editor->selectAll();
    Type("15");
    Press(Qt::Key_Return);
    // Waits until the stored speed changes instead of assuming the commit is done when the key
    // click returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m->Speed != 12; }));
    EXPECT_DOUBLE_EQ(m->Speed, 15.0);
    EXPECT_TRUE(Engine.IsModified());
    EXPECT_EQ(S(Cell(11, ColSpeed)), "15,00 obr/min");
    // Enter stores the value and moves the current cell one row down in the same column.
    EXPECT_EQ(Page().Tab1->currentIndex(), Index(12, ColSpeed));
}

TEST_F(ReadingsPageTest, EscapeDropsTheEditAndAnUnchangedValueModifiesNothing) {
    TMeasure* m = Test().AddReading(0.1, 5, NoValue);
    ShowActive();
    ASSERT_NE(Edit(0, ColBlows), nullptr);
    Editor()->selectAll();
    Type("9");
    // Escape drops the typed 9; N keeps its 5.
    Press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; }));
    EXPECT_EQ(m->N, 5);
    ASSERT_NE(Edit(0, ColBlows), nullptr);
    // Enter on an untouched value closes the editor without changing the reading or marking the
    // engine as modified.
    Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; }));
    EXPECT_EQ(m->N, 5);
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ReadingsPageTest, TheEditorTurnsAPointIntoACommaAndRefusesWhatIsNoNumber) {
    Test().AddReading(0.3, 5, NoValue);
    ShowActive();
    // Row 2 is 0.3 m; the reading there has no torque yet.
    ASSERT_NE(Edit(2, ColTorque), nullptr);
    Type("2.5x");
    // Nothing typed vanishes: the text stays as typed until Enter.
    EXPECT_EQ(S(Editor()->text()), "2,5x");
    Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; }));
    // The refused text leaves the torque as NoValue, marks the cell as refused and puts a
    // complaint in the status bar.
    EXPECT_EQ(Test().FindReading(0.3)->Torque, NoValue);
    EXPECT_TRUE(Page().Model->CellRefused(2, ColTorque));
    EXPECT_FALSE(Status.isEmpty());
    ASSERT_NE(Edit(2, ColTorque), nullptr);
    Type("2.5");
    Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; }));
    // A valid entry replaces the refused one and clears the cell's refused mark.
    EXPECT_DOUBLE_EQ(Test().FindReading(0.3)->Torque, 2.5);
    EXPECT_FALSE(Page().Model->CellRefused(2, ColTorque));
    // The status bar's complaint went with the fault.
    EXPECT_TRUE(Status.isEmpty());
}

TEST_F(ReadingsPageTest, ABlowCountCellKeepsItsValueForWhatIsNotAWholeCount) {
    struct Case {
        const char* typed;
        int stored;   // N afterwards; the old 5 when refused, -1 cleared
        bool refused; // red, with a tooltip, and the status bar says why
        bool warned;  // accepted, with a warning in the cell and status bar
    };
    // Counts from 0 to 50 are taken quietly. 51 up to 1000 are taken with a warning. Fractions,
    // negatives, the letter O and 1001 are refused and keep the old 5. An empty cell clears the
    // count to -1.
    const Case cases[] = {
        {"12", 12, false, false}, {"0", 0, false, false},      {"50", 50, false, false},
        {"51", 51, false, true},  {"1000", 1000, false, true}, {"1.5", 5, true, false},
        {"2,7", 5, true, false},  {"-3", 5, true, false},      {"O", 5, true, false},
        {"1001", 5, true, false}, {"", -1, false, false},
    };
    Test().Sheet.VaneKind = VaneTestKind::FVT; // a cleared count keeps the row
    ShowActive();
    for (const Case& c : cases) {
        // Each case starts from a fresh reading of 5 blows at 0.3 m, so no case depends on the one
        // before.
        Test().Measures.Clear();
        TMeasure* m = Test().AddReading(0.3, 5, NoValue);
        // The torque reading gives the row a vane value besides its count.
        m->MMax = 4;
        Page().Refresh();
        // Cleared so that only this edit's message is judged.
        Status.clear();
        ASSERT_NE(Edit(2, ColBlows), nullptr) << c.typed;
        Editor()->selectAll();
        // An empty string cannot be typed, so the editor is cleared instead.
        if (*c.typed)
            Type(c.typed);
        else
            Editor()->clear();
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; })) << c.typed;
        ASSERT_NE(Test().FindReading(0.3), nullptr) << c.typed;
        EXPECT_EQ(Test().FindReading(0.3)->N, c.stored) << c.typed;
        EXPECT_EQ(Page().Model->CellRefused(2, ColBlows), c.refused) << c.typed;
        const QModelIndex cell = Index(2, ColBlows);
        // The cell has a tooltip exactly when its value was refused or warned about.
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().isEmpty(), !c.refused && !c.warned)
            << c.typed;
        EXPECT_EQ(Status.isEmpty(), !c.refused && !c.warned) << c.typed;
    }
}

TEST_F(ReadingsPageTest, TypingDigitsIntoTheShownPageEntersReadingsRowByRow) {
    ShowActive();
    // When shown, the page puts the focus on the grid with the blow cell of the first row current.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Page().Tab1->hasFocus(); }));
    EXPECT_EQ(Page().Tab1->currentIndex(), Index(0, ColBlows));
    // Each count opens the editor with its first digit and is stored with Enter, which moves down
    // a row: 5 goes to 0.1 m, 12 to 0.2 m and 7 to 0.3 m.
    for (const char* blows : {"5", "12", "7"}) {
        Type(blows);
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; })) << blows;
    }
    ASSERT_EQ(Test().Measures.Count(), 3);
    EXPECT_EQ(Test().FindReading(0.2)->N, 12);
    EXPECT_EQ(Test().FindReading(0.2)->NKor, 36); // IBPG: x3 for 10-20 cm
    EXPECT_EQ(S(Cell(1, ColCorrected)), "36");
    EXPECT_TRUE(Engine.IsModified());
    // Clearing a count removes the reading again.
    ASSERT_NE(Edit(2, ColBlows), nullptr);
    Editor()->clear();
    Press(Qt::Key_Return);
    // On a DP test, clearing the only value of the 0.3 m reading removes that reading, leaving 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Test().Measures.Count() == 2; }));
}

TEST_F(ReadingsPageTest, TheCorrectionSwitchesActAsAPairAndRecomputeAtOnce) {
    Test().AddReading(0.1, 3, NoValue);
    // A user factor of 4 for 0-10 cm, while CorrectN is checked at the start, so the IBPG mode
    // holds until a box is clicked.
    Test().Sheet.UserCorr.K0_10 = 4;
    CorrectAllBlows(Test());
    Page().Refresh();
    ASSERT_TRUE(Page().CorrectN->isChecked());
    struct Step {
        QCheckBox* ReadingsPage::*box;
        bool n, n2;
        CorrectionMode mode;
        const char* corrected;
    };
    // The reading has 3 blows at 0.1 m. User mode gives 3 x 4 = 12, no correction gives 3, and
    // IBPG gives 18, that is 3 x 6. Checking one box unchecks the other, and unchecking the
    // checked box leaves neither.
    const Step steps[] = {
        {&ReadingsPage::CorrectN2, false, true, CorrectionMode::User, "12"},
        {&ReadingsPage::CorrectN2, false, false, CorrectionMode::None, "3"},
        {&ReadingsPage::CorrectN, true, false, CorrectionMode::Ibpg, "18"},
        {&ReadingsPage::CorrectN2, false, true, CorrectionMode::User, "12"},
        {&ReadingsPage::CorrectN, true, false, CorrectionMode::Ibpg, "18"},
    };
    for (const Step& step : steps) {
        (Page().*step.box)->click();
        EXPECT_EQ(Page().CorrectN->isChecked(), step.n);
        EXPECT_EQ(Page().CorrectN2->isChecked(), step.n2);
        EXPECT_EQ(Test().Sheet.CorrectMode, step.mode);
        EXPECT_EQ(S(Cell(0, ColCorrected)), step.corrected);
    }
    EXPECT_TRUE(Engine.IsModified());
}

TEST_F(ReadingsPageTest, APasteOfTwoRowsReplacesTheReadingsWithCorrectedCounts) {
    Test().AddReading(2.0, 11, NoValue);
    ShowActive();
    // The clipboard holds depth, a tab and the count, with CRLF after each line.
    QApplication::clipboard()->setText("0,1\t5\r\n0,2\t7\r\n");
    QTest::keyClick(Page().Tab1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Test().Measures.Count(), 2);
    // The two pasted lines replace every reading, including the one at 2.0 m. IBPG gives 5 x 6 =
    // 30 at 0.1 m and 7 x 3 = 21 at 0.2 m.
    EXPECT_EQ(Test().FindReading(0.1)->NKor, 30);
    EXPECT_EQ(Test().FindReading(0.2)->NKor, 21);
    EXPECT_EQ(S(Cell(0, ColCorrected)), "30");
    // Row 19 is the 2.0 m row, now empty because the paste replaced its reading.
    EXPECT_EQ(S(Cell(19, ColBlows)), "");
    EXPECT_TRUE(Engine.IsModified());
    EXPECT_EQ(S(Status), "Wczytano odczytów: 2");
}

TEST_F(ReadingsPageTest, DeleteClearsABlockAndTabLeavesTheGridAtItsEnd) {
    Test().Sheet.VaneKind = VaneTestKind::FVT;
    for (double depth : {0.1, 0.2, 0.3}) {
        TMeasure* m = Test().AddReading(depth, 4, 2.5);
        m->MMax = 6;
    }
    ShowActive();
    ReadingsGrid& grid = *Page().Tab1;
    // A block: rows 1-2 (0,1 m and 0,2 m), the blow count and the torque.
    grid.setCurrentIndex(Index(0, ColBlows));
    // The block covers the blow and torque cells of the first two rows; the MMax cells and the
    // third row lie outside it.
    grid.selectionModel()->select(QItemSelection(Index(0, ColBlows), Index(1, ColTorque)),
                                  QItemSelectionModel::ClearAndSelect);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Delete);
    // Delete clears each cell in the block: a count becomes -1 and a torque becomes NoValue.
    EXPECT_EQ(Test().FindReading(0.1)->N, -1);
    EXPECT_EQ(Test().FindReading(0.2)->Torque, NoValue);
    EXPECT_DOUBLE_EQ(Test().FindReading(0.2)->MMax, 6.0); // outside the block
    EXPECT_EQ(Test().FindReading(0.3)->N, 4);
    grid.setCurrentIndex(Index(2, ColBlows));
    // With no block selected, Backspace clears only the current cell.
    QTest::keyClick(&grid, Qt::Key_Backspace);
    EXPECT_EQ(Test().FindReading(0.3)->N, -1);
    EXPECT_TRUE(Engine.IsModified());

    // Tab inside the grid walks the cells; at the last cell it leaves.
    grid.setCurrentIndex(Index(0, ColBlows));
    // Tab moves right within the row and keeps the focus in the grid.
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_EQ(grid.currentIndex(), Index(0, ColTorque));
    // Ctrl+Tab leaves the grid from any cell.
    QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(grid.hasFocus());
    grid.setFocus();
    // From the last cell of the last row, Tab has nowhere to go inside the grid, so it leaves.
    grid.setCurrentIndex(Index(Page().Model->rowCount() - 1, Page().Model->columnCount() - 1));
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_FALSE(grid.hasFocus());
}

TEST_F(ReadingsPageTest, APasteShowsTheFirstRowItBrought) {
    ShowActive();
    ReadingsGrid& grid = *Page().Tab1;
    // Scrolled to the bottom first, so the pasted row must be scrolled back into view.
    grid.scrollToBottom();
    QApplication::clipboard()->setText("12,0\t5\r\n12,1\t7\r\n");
    ASSERT_TRUE(Page().PasteFromClipboard());
    QApplication::processEvents();
    // 12,0 m falls on model row 119 at 0.1 m per row. That row becomes current and lies within the
    // viewport.
    EXPECT_EQ(grid.currentIndex(), Index(119, ColBlows));
    EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(Index(119, ColBlows))));
}

TEST_F(ReadingsPageTest, AFailingPasteLeavesTheReadingsAndNamesTheLine) {
    Test().AddReading(2.0, 11, NoValue);
    Page().Refresh();
    struct Case {
        const char* clipboard;
        const char* said;
    };
    const Case cases[] = {
        {"0,1\t5\r\n0.2.5\t7\r\n", "w wierszu 2: \"0.2.5\""},
        {"\r\n\r\n", "Brak odczytów do wczytania"},
    };
    for (const Case& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        QString message;
        // Registered before the click, since the message box is modal.
        AnswerMessage(&message);
        Click("ImportClipboard");
        EXPECT_TRUE(message.contains(c.said)) << S(message);
        EXPECT_TRUE(message.contains("Odczyty badania nie zostały zmienione.")) << S(message);
        // Both failures leave the single 2.0 m reading of 11 blows in place, and the engine stays
        // unmodified.
        ASSERT_EQ(Test().Measures.Count(), 1);
        EXPECT_EQ(Test().Measures.Get(0)->N, 11);
    }
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ReadingsPageTest, AThirtyFiveMetreTestShowsAndEditsItsLastReading) {
    // Reading r lies at r x 0.1 m with r % 9 blows, so the 350th lies at 35,00 m with 350 % 9 = 8
    // blows.
    for (int r = 1; r <= 350; ++r)
        Test().AddReading(r * 0.1, r % 9, NoValue);
    ShowActive();
    // The deepest reading's row, and an empty one below it to go on typing.
    ASSERT_EQ(Page().Model->rowCount(), 351);
    EXPECT_EQ(S(Cell(349, ColDepth)), "35,00 m");
    EXPECT_EQ(S(Cell(349, ColBlows)), "8");
    EXPECT_EQ(S(Cell(350, ColDepth)), "35,10 m");
    EXPECT_EQ(S(Cell(350, ColBlows)), "");
    ReadingsGrid& grid = *Page().Tab1;
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    // After scrolling to the end, the 35,00 m row lies wholly inside the viewport.
    const int y = grid.rowViewportPosition(349);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + ReadingsGrid::RowHeight, grid.viewport()->height());
    // The rows below 30 m take edits like the others.
    EXPECT_TRUE(Page().Model->setData(Index(349, ColBlows), "4"));
    EXPECT_EQ(Test().FindReading(35.0)->N, 4);
}

TEST_F(ReadingsPageTest, CtrlCCopiesTheSelectedCellsWhichPasteBack) {
    Test().AddReading(0.1, 5, NoValue);
    Test().AddReading(0.2, 7, 2.5);
    ShowActive();
    ReadingsGrid& grid = *Page().Tab1;
    grid.selectionModel()->select(QItemSelection(Index(0, ColDepth), Index(1, ColTorque)),
                                  QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    // Copying drops the units and keeps two decimals. The missing torque of the first row leaves
    // an empty field between tabs. Two rows of three columns count 6 cells.
    EXPECT_EQ(S(QApplication::clipboard()->text()), "0,10\t5\t\r\n0,20\t7\t2,50\r\n");
    EXPECT_EQ(S(Status), "Skopiowano do schowka komórek: 6");

    // A copy of just depth and count is in the form a paste takes, so clearing the readings and
    // pasting brings them back.
    grid.selectionModel()->select(QItemSelection(Index(0, ColDepth), Index(1, ColBlows)),
                                  QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    Test().Measures.Clear();
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Test().Measures.Count(), 2);
    EXPECT_EQ(Test().FindReading(0.2)->N, 7);
}

TEST_F(ReadingsPageTest, ClipboardExportIsAVisibleCommandWritingTheCsvLinesWithTabs) {
    Test().AddReading(0.2, 4, NoValue);
    Test().AddReading(0.1, -1, 3.0);
    Test().AddReading(0.3, 9, NoValue);
    ShowActive();
    auto* button = Page().findChild<QPushButton*>("ExportClipboard");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(S(button->text()), "Eksport do schowka (kopiuj do Excela)");
    button->click();
    // Readings are written in depth order, whatever order they were added in. A missing count is
    // written as -1, not blank, and torque is not written.
    EXPECT_EQ(S(QApplication::clipboard()->text()), "0,10\t-1\r\n0,20\t4\r\n0,30\t9\r\n");
    EXPECT_EQ(S(Status), "Skopiowano do schowka odczytów: 3");
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ReadingsPageTest, UserPanelAcceptsNumbersOnlyAndMakesThemTheDefaults) {
    Test().AddReading(0.1, 10, NoValue);
    Test().Sheet.CorrectMode = CorrectionMode::User;
    Test().Sheet.Strict = true;
    ShowActive();
    UserCorrectionPanel& panel = *Page().CPanel;
    EXPECT_FALSE(panel.isVisible());
    Page().SetCustomCorrectParams->click();
    ASSERT_TRUE(panel.isVisible());
    // The panel opens with the test's own factors, such as 6 for 0-10 cm and 1,25 in the fifth
    // field.
    EXPECT_EQ(S(panel.W[0]->text()), "6");
    EXPECT_EQ(S(panel.W[4]->text()), "1,25");
    EXPECT_TRUE(panel.WP1->isChecked());
    // The uniform factor field is enabled only when its radio button is chosen.
    EXPECT_FALSE(panel.WPV->isEnabled());

    // Text that is not a number is refused and marked; nothing changes.
    panel.W[1]->setText("3x");
    panel.AcceptButton->click();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(NumberFieldMarked(panel.W[1]));
    EXPECT_DOUBLE_EQ(Test().Sheet.UserCorr.K10_20, 3.0);
    EXPECT_FALSE(Engine.IsModified());
    EXPECT_EQ(Status, QString::fromUtf8("Popraw wartości zaznaczone na czerwono"));

    // The complaint goes as soon as the field holds a number again.
    panel.W[1]->setText("2,5");
    EXPECT_TRUE(Status.isEmpty());
    panel.WP2->setChecked(true);
    panel.WPV->setText("1,3");
    panel.WPT->setText("własne");
    panel.AcceptButton->click();
    EXPECT_FALSE(panel.isVisible());
    const T050Param& u = Test().Sheet.UserCorr;
    EXPECT_TRUE(u.UseUniform);
    EXPECT_DOUBLE_EQ(u.Uniform, 1.3);
    EXPECT_DOUBLE_EQ(u.K10_20, 2.5);
    EXPECT_EQ(u.Description, "własne");
    // With the uniform factor, 10 blows x 1,3 = 13.
    EXPECT_EQ(Test().Measures.Get(0)->NKor, 13);
    EXPECT_EQ(S(Cell(0, ColCorrected)), "13");
    EXPECT_TRUE(Engine.IsModified());
    // The defaults of new tests, saved with the settings.
    EXPECT_DOUBLE_EQ(Engine.Settings.DefaultUserCorr.Uniform, 1.3);
    EXPECT_EQ(Engine.Settings.DefaultUserCorr.Description, "własne");
    EXPECT_EQ(Engine.Settings.DefaultCorrectMode, CorrectionMode::User);
    EXPECT_TRUE(Engine.Settings.DefaultStrict);
}

TEST_F(ReadingsPageTest, RestoreFillsThePanelFromTheDefaultsAndCancelKeepsTheTest) {
    // These defaults differ from the test's own values (6 for 0-10 cm), so the panels show which
    // source they were filled from.
    Engine.Settings.DefaultUserCorr.K0_10 = 4.5;
    Engine.Settings.DefaultUserCorr.UseUniform = true;
    Engine.Settings.DefaultWaterCorr = {1.2, 1.3, 1.4, true};
    ShowActive();
    UserCorrectionPanel& user = *Page().CPanel;
    Page().SetCustomCorrectParams->click();
    // Restore fills only the panel's fields: 4,5 and the uniform choice come from the defaults.
    user.RestoreButton->click();
    EXPECT_EQ(S(user.W[0]->text()), "4,5");
    EXPECT_TRUE(user.WP2->isChecked());
    user.CancelButton->click();
    EXPECT_FALSE(user.isVisible());
    // Cancel hides the panel and leaves the test's factor at 6.
    EXPECT_DOUBLE_EQ(Test().Sheet.UserCorr.K0_10, 6.0);

    WaterCorrectionPanel& water = *Page().CPanel2;
    Page().WaterPanelButton->click();
    // The water panel first shows the test's values, then Restore loads the defaults, including
    // the checked apply box.
    EXPECT_EQ(S(water.ZWC[0]->text()), "1,5");
    water.RestoreButton->click();
    EXPECT_EQ(S(water.ZWC[2]->text()), "1,4");
    EXPECT_TRUE(water.ZWCC->isChecked());
    // Restore changes only the panel, so the test's water correction stays off and the engine
    // unmodified.
    EXPECT_FALSE(Test().Sheet.WaterCorr.Apply);
    EXPECT_FALSE(Engine.IsModified());
}

TEST_F(ReadingsPageTest, WaterPanelAcceptCorrectsNearTheWaterTable) {
    // A reading at 2.0 m with the water table at 2.5 m and the blow correction off, so only the
    // water factor changes the count.
    Test().AddReading(2.0, 7, NoValue);
    Test().Profile.Water1 = 2.5;
    Test().Sheet.CorrectMode = CorrectionMode::None;
    CorrectAllBlows(Test());
    ShowActive();
    WaterCorrectionPanel& water = *Page().CPanel2;
    Page().WaterPanelButton->click();
    water.ZWCC->setChecked(true);
    water.ZWC[0]->setText("1,5");
    water.ZWC[1]->setText("2");
    water.AcceptButton->click();
    EXPECT_FALSE(water.isVisible());
    EXPECT_TRUE(Test().Sheet.WaterCorr.Apply);
    EXPECT_DOUBLE_EQ(Test().Sheet.WaterCorr.Y, 2.0);
    EXPECT_EQ(S(Cell(19, ColCorrected)), "11"); // 7 x 1,5 = 10,5 -> 11
    // Accept also makes the water values and the current correction mode the defaults.
    EXPECT_TRUE(Engine.Settings.DefaultWaterCorr.Apply);
    EXPECT_DOUBLE_EQ(Engine.Settings.DefaultWaterCorr.Y, 2.0);
    EXPECT_EQ(Engine.Settings.DefaultCorrectMode, CorrectionMode::None);
}

TEST_F(ReadingsPageTest, CsvExportAndImportGoThroughTheirDialogs) {
    Test().AddReading(0.2, 4, NoValue);
    Test().AddReading(0.1, 6, NoValue);
    Page().Refresh();
    const QString path = Dir.filePath("tabela.csv");
    // Registers a handler for the next file dialog that moves it to the file's folder, types the
    // file name and accepts. accept is invoked by name through the meta-object system.
    auto answer = [](const QString& file) {
        WhenModal<QFileDialog>([file](QFileDialog* d) {
            d->setDirectory(QFileInfo(file).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
    };
    answer(path);
    Click("ExportCsv");
    // The dialog is kept by the page after it closes, so its title can still be checked.
    EXPECT_EQ(S(Page().CsvSaveD->windowTitle()), "Zapisz tabelę do pliku CSV (Excel)");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file separates fields with semicolons, ends lines with CRLF and orders readings by
    // depth.
    EXPECT_EQ(file.readAll().toStdString(), "0,10;6\r\n0,20;4\r\n");
    file.close();

    Engine.New();
    Page().Refresh();
    answer(path);
    Click("ImportCsv");
    EXPECT_EQ(S(Page().CsvOpenD->windowTitle()), "Załaduj tabelę z pliku CSV (Excel)");
    ASSERT_EQ(Test().Measures.Count(), 2);
    EXPECT_EQ(S(Cell(0, ColBlows)), "6");
    // The import recomputes corrections: 6 blows at 0.1 m give 6 x 6 = 36.
    EXPECT_EQ(S(Cell(0, ColCorrected)), "36");
    EXPECT_TRUE(Engine.IsModified());
    EXPECT_EQ(S(Status), "Wczytano odczytów: 2 (tabela.csv)");

    // A file with a line that cannot be read changes nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second depth has the letter O in place of a zero.
    file.write("0,10;1\r\n0,2O;5\r\n");
    file.close();
    QString message;
    AnswerMessage(&message);
    answer(path);
    Click("ImportCsv");
    EXPECT_TRUE(message.contains("w wierszu 2: \"0,2O\"")) << S(message);
    // The failed import leaves the reading read before in place.
    EXPECT_EQ(Test().FindReading(0.1)->N, 6);
}

// The CSV dialogs open where the last table was read or written, not in the
// data folder every time; a cancelled dialog does not move them.
TEST_F(ReadingsPageTest, CsvDialogsOpenWhereTheLastTableWas) {
    Test().AddReading(0.1, 6, NoValue);
    Page().Refresh();
    QTemporaryDir tables;
    const QString dataFolder = QDir(Dir.path()).absolutePath();
    const QString tableFolder = QDir(tables.path()).absolutePath();
    QString openedIn;
    // Notes the folder the dialog opened in, then picks the file or cancels.
    auto answer = [&openedIn](const QString& file) {
        WhenModal<QFileDialog>([file, &openedIn](QFileDialog* d) {
            openedIn = d->directory().absolutePath();
            if (file.isEmpty()) {
                QMetaObject::invokeMethod(d, "reject");
                return;
            }
            d->setDirectory(QFileInfo(file).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
    };
    struct Step {
        const char* button;
        QString file;         // empty: cancelled
        QString expectedFrom; // the folder the dialog opens in
    };
    // Nothing has been read or written yet, so the first two dialogs open in the data folder. Once
    // a.csv has been written, the next import opens in its folder. A cancelled dialog, whether for
    // CSV or for the results export, keeps that folder.
    const Step steps[] = {
        {"ImportCsv", QString(), dataFolder}, // nothing read yet: the data folder
        {"ExportCsv", tables.filePath("a.csv"), dataFolder},
        {"ImportCsv", tables.filePath("a.csv"), tableFolder},
        {"ExportResultsButton", QString(), tableFolder},
        {"ExportCsv", QString(), tableFolder},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        answer(step.file);
        // The results export button is clicked through the page's member; the others are found by
        // object name.
        if (std::string(step.button) == "ExportResultsButton")
            Page().ExportResultsButton->click();
        else
            Click(step.button);
        EXPECT_EQ(S(openedIn), S(step.expectedFrom));
    }
    // Only a.csv was written, and importing it read back the single reading.
    EXPECT_TRUE(QFile::exists(tables.filePath("a.csv")));
    EXPECT_EQ(Test().Measures.Count(), 1);
}

// The page inside the main window.
class ReadingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage("PL");
        // The window works from Home, with its Dane folder made beforehand.
        QDir(Home.path()).mkdir("Dane");
        // Removes a settings file of this name from the current directory, so none is left from an
        // earlier run.
        QFile::remove("Ustawienia.dat");
    }
    QTemporaryDir Home;
};

TEST_F(ReadingsWindowTest, ThePageIsBuiltWhenFirstShownAndTypedReadingsSurviveSaveAndReopen) {
    TMainF w(Home.path(), {});
    // The readings page does not exist until its section is first shown.
    EXPECT_EQ(w.Readings, nullptr);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.ShowSection(3);
    ASSERT_NE(w.Readings, nullptr);
    ReadingsGrid& grid = *w.Readings->Tab1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    EXPECT_EQ(grid.currentIndex(), w.Readings->Model->index(0, ColBlows));
    for (const char* blows : {"3", "8"}) {
        // Each count is typed as one key into the grid, which opens the editor; Enter then goes to
        // that editor.
        QTest::keyClick(&grid, blows[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return grid.findChild<QLineEdit*>("Tab1Editor") == nullptr; }));
    }
    // The second status panel shows the modified icon once readings have been typed.
    EXPECT_EQ(w.StatusPanels[1]->property("IconName").toString(), "modified");

    const std::string path = Home.filePath("Dane/a.sdn").toStdString();
    ASSERT_TRUE(SaveTest(w.Engine(), path).ok);
    w.Engine().New();
    w.RefreshWindow();
    // After New, the page shows an empty test.
    EXPECT_EQ(S(w.Readings->Model->CellText(1, ColBlows)), "");
    ASSERT_TRUE(LoadTest(w.Engine(), path).ok);
    w.RefreshWindow();
    EXPECT_EQ(S(w.Readings->Model->CellText(0, ColBlows)), "3");
    EXPECT_EQ(S(w.Readings->Model->CellText(1, ColBlows)), "8");
    // 8 blows at 0.2 m, times 3 for 10-20 cm, gives 24.
    EXPECT_EQ(S(w.Readings->Model->CellText(1, ColCorrected)), "24");
    // Back on the page, the cell that was current is current again.
    w.ShowSection(1);
    w.ShowSection(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    // Two Enters moved the current cell to row 2, and leaving and returning to the section keeps
    // it there.
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

} // namespace

// A large table shows a gauge while it is read; cancelled, the readings and
// the modified mark stay as they were, and the status says so.
TEST_F(ReadingsPageTest, ACancelledCsvImportKeepsTheReadings) {
    Test().AddReading(0.1, 6, NoValue);
    Test().AddReading(0.2, 4, NoValue);
    Page().Refresh();
    const bool modified = Engine.IsModified();
    const QString path = Dir.filePath("duza.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each line holds a depth made from i, as i / 100, then a comma and i % 100 padded to two
    // digits, and a count of i % 40. So i = 1234 gives "12,34;34".
    for (int i = 1; i <= 20000; ++i)
        file.write(QString("%1,%2;%3\r\n")
                       .arg(i / 100)
                       .arg(i % 100, 2, 10, QChar('0'))
                       .arg(i % 40)
                       .toLatin1());
    file.close();
    // Both helpers live for the whole test: the gauge is shown at once, and it is cancelled as
    // soon as it appears.
    ShowProgressAtOnce atOnce;
    CancelOnShow canceller;
    WhenModal<QFileDialog>([path](QFileDialog* d) {
        d->setDirectory(QFileInfo(path).absolutePath());
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(d, "accept");
    });
    Click("ImportCsv");
    // The gauge was cancelled once. Both readings and the earlier modified state are as they were
    // before the import.
    EXPECT_EQ(canceller.Cancelled, 1);
    ASSERT_EQ(Test().Measures.Count(), 2);
    EXPECT_EQ(Test().FindReading(0.1)->N, 6);
    EXPECT_EQ(Test().FindReading(0.2)->N, 4);
    EXPECT_EQ(Engine.IsModified(), modified);
    EXPECT_EQ(S(Status), "Import przerwany - odczyty bez zmian");
}
