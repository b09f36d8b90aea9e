// The dynamic point resistance in the window: the grid's r_d and q_d
// columns, the dialog of the rig figures and its store, the results export.
#include "UiTestSupport.h"
#include "files/EquipmentStore.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/document/Document.h"
#include "ui/entry/EntryPages.h"
#include "ui/readings/ProbeEquipmentDialog.h"
#include "ui/readings/ReadingsGrid.h"
#include "ui/readings/ReadingsModel.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/MainWindow.h"
#include "ui/widgets/MessageDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

std::string S(const QString& s) {
    return s.toStdString();
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
}

class ResistanceUiTest : public ::testing::Test {
protected:
    // Points both the data and the settings directory at the temporary folder, with a trailing
    // slash, so every file a test writes or reads lives there and disappears with it.
    void SetUp() override {
        SetLanguage("PL");
        Engine.DataDir = Dir.path().toStdString() + "/";
        Engine.SettingsDir = Dir.path().toStdString() + "/";
        // N10 10 at 2.0 m: r_d 4.905 MPa; M' = 6 + 3 x (2 + 1) = 15 kg with the
        // standard's DPL, q_d 1.962 MPa.
        Engine.Protocol->Sheet.CorrectMode = CorrectionMode::None;
        // The slash in K/1 lets the export test check that the suggested file name replaces it
        // with K_1.
        Engine.Protocol->TestNumber = "K/1";
        Engine.Protocol->AddReading(2.0, 10, NoValue);
    }
    // SetUp and TearDown both set Polish, so a test that switches to English does not leave the
    // language set for the next test.
    void TearDown() override { SetLanguage("PL"); }

    // Builds the page on first use, so a test can change the engine before the model reads it; the
    // callback keeps the last status text in Status for the assertions.
    ReadingsPage& Page() {
        if (!PageP) {
            PageP =
                std::make_unique<ReadingsPage>(Doc, [this](const QString& text) { Status = text; });
            // The fixed size gives the grid room, so the width of a newly shown column can be
            // checked as positive.
            PageP->resize(1100, 700);
        }
        return *PageP;
    }
    ReadingsModel& Model() { return *Page().Model; }
    QString Title(int column) { return Model().headerData(column, Qt::Horizontal).toString(); }

    QTemporaryDir Dir;
    TEngine Engine;
    Document Doc{Engine};
    std::unique_ptr<ReadingsPage> PageP;
    QString Status;
};

constexpr int Row2m = 19; // model row of 2.0 m in a DPL test

TEST_F(ResistanceUiTest, TheGridShowsRdAndQdOnRequestReadOnly) {
    EXPECT_EQ(Model().columnCount(), DpColumnCount);
    EXPECT_FALSE(Page().ShowResistance->isChecked());

    // One click appends r_d and q_d after the DP columns, as columns 4 and 5.
    Page().ShowResistance->click();
    ASSERT_EQ(Model().columnCount(), DpColumnCount + 2);
    EXPECT_EQ(S(Title(4)), "r_d [MPa]");
    EXPECT_EQ(S(Title(5)), "q_d [MPa]");
    // The grid rounds to two decimals with the Polish comma: 4.905 shows as 4,91 and 1.962 as
    // 1,96, while the export below keeps three decimals.
    EXPECT_EQ(S(Model().CellText(Row2m, 4)), "4,91");
    EXPECT_EQ(S(Model().CellText(Row2m, 5)), "1,96");
    EXPECT_EQ(S(Model().CellText(Row2m - 1, 4)), ""); // no reading at 1.9 m
    // Both columns are computed, so they are not editable, setData refuses a typed value, and
    // their header carries no icon (role value 0).
    EXPECT_FALSE(Model().flags(Model().index(Row2m, 4)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Model().setData(Model().index(Row2m, 4), "7"));
    EXPECT_EQ(Model().headerData(4, Qt::Horizontal, ReadingsModel::HeaderIconRole).toInt(), 0);
    EXPECT_GT(Page().Tab1->columnWidth(5), 0);

    // A blow count typed meanwhile: N10 5 halves r_d.
    EXPECT_TRUE(Model().setData(Model().index(Row2m, ColBlows), "5"));
    // r_d follows N10 in proportion: 4.905 / 2 = 2.4525, shown as 2,45.
    EXPECT_EQ(S(Model().CellText(Row2m, 4)), "2,45");

    // A vane test: the two follow the thirteen columns of its kind.
    Engine.Protocol->Sheet.VaneKind = VaneTestKind::FVT;
    // Refresh rebuilds the model for the vane layout, and the checkbox stays on, so r_d now sits
    // at index VaneColumnCount.
    Page().Refresh();
    ASSERT_EQ(Model().columnCount(), VaneColumnCount + 2);
    EXPECT_EQ(Model().ColumnKind(VaneColumnCount), ColRd);
    EXPECT_EQ(S(Title(ColMMax)), "MMax [Nm]");
    EXPECT_EQ(S(Title(VaneColumnCount + 1)), "q_d [MPa]");

    // A second click hides the two again, leaving only the vane columns.
    Page().ShowResistance->click();
    EXPECT_EQ(Model().columnCount(), VaneColumnCount);
    EXPECT_EQ(S(Title(ColMu)), "\u03bc");
}

TEST_F(ResistanceUiTest, TheDialogTakesFiguresInRangeAndKeepsThemInTheStore) {
    ProbeEquipmentDialog dialog(Engine);
    auto edit = [&dialog](const char* name) { return dialog.findChild<QLineEdit*>(name); };
    QString refusedTip;
    bool stayedOpen = false;
    // The handler is armed before Execute opens the dialog modally; it works on the open dialog
    // and ends it with a button, so Execute returns.
    WhenModal<ProbeEquipmentDialog>([&](ProbeEquipmentDialog* d) {
        EXPECT_EQ(S(edit("AnvilMass1")->text()), "6");
        EXPECT_EQ(S(edit("RodAbove5")->text()), "1");
        // A non-number and a height over the allowed 20 are entered together, so the first OK must
        // refuse both, keep the dialog open and put a tooltip on each field.
        edit("AnvilMass1")->setText("abc");
        edit("RodAbove1")->setText("25");
        d->AcceptButton->click();
        stayedOpen = d->isVisible();
        refusedTip = edit("RodAbove1")->toolTip();
        EXPECT_EQ(S(edit("AnvilMass1")->toolTip()), "To nie jest liczba");
        // Valid values are typed with the Polish decimal comma; the rod mass keeps its 3, so the
        // stored figures become 9, 3 and 0.5.
        edit("AnvilMass1")->setText("9");
        edit("RodAbove1")->setText("0,5");
        d->AcceptButton->click();
    });
    EXPECT_TRUE(dialog.Execute(ProbeKind::DPL));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(S(refusedTip), "Dozwolona wartość od 0 do 20");
    EXPECT_EQ(Engine.Settings.Equipment.Figures(ProbeKind::DPL), (RigFigures{9.0, 3.0, 0.5}));
    // The store is written with dot decimals under a [DPL] section, anvil mass first, then rod
    // mass, then height above ground.
    const std::string store = ReadAll(Dir.filePath("UstawieniaSprzetu.ini"));
    EXPECT_NE(store.find("[DPL]\nAnvilMassKg = 9\nRodMassKgPerM = 3\nRodAboveGroundM = 0.5\n"),
              std::string::npos)
        << store;

    // Cancel changes nothing; the standard's figures come back on request.
    WhenModal<ProbeEquipmentDialog>([&](ProbeEquipmentDialog* d) {
        EXPECT_EQ(S(edit("AnvilMass1")->text()), "9");
        // StandardButton refills only the fields (anvil 6, height 1); Cancel then discards them,
        // so the engine keeps 9, 3 and 0.5.
        d->StandardButton->click();
        EXPECT_EQ(S(edit("AnvilMass1")->text()), "6");
        EXPECT_EQ(S(edit("RodAbove1")->text()), "1");
        d->CancelButton->click();
    });
    EXPECT_FALSE(dialog.Execute(ProbeKind::DPL));
    EXPECT_EQ(Engine.Settings.Equipment.Figures(ProbeKind::DPL), (RigFigures{9.0, 3.0, 0.5}));
    // A byte-for-byte match with the earlier content shows that Cancel did not rewrite the file.
    EXPECT_EQ(ReadAll(Dir.filePath("UstawieniaSprzetu.ini")), store);
}

TEST_F(ResistanceUiTest, ExportResultsWritesTheTableOfTheTest) {
    const QString path = Dir.filePath("wyniki.csv");
    QString suggested;
    // Records the name the dialog suggests, then points it at the temporary folder and accepts it,
    // as a user would.
    WhenModal<QFileDialog>([&](QFileDialog* d) {
        suggested = d->findChild<QLineEdit*>("fileNameEdit")->text();
        d->setDirectory(Dir.path());
        d->findChild<QLineEdit*>("fileNameEdit")->setText("wyniki.csv");
        // accept is called by name through Qt's meta-object system.
        QMetaObject::invokeMethod(d, "accept");
    });
    Page().ExportResultsButton->click();
    EXPECT_EQ(S(Page().ResultsSaveD->windowTitle()), "Zapisz tabelę wyników do pliku CSV (Excel)");
    EXPECT_EQ(S(suggested), "K_1"); // the test number made safe for a file name
    // The expected file starts with the UTF-8 byte order mark, separates fields with semicolons,
    // uses comma decimals and CRLF line ends, and leaves the vane and other cells this DPL test
    // lacks empty.
    EXPECT_EQ(ReadAll(path),
              "\xEF\xBB\xBFNr badania;Głębokość [m];N;Nkor;I_D;I_S;Stan gruntu;Symbol warstwy;"
              "r_d [MPa];q_d [MPa];\u03c4_min [MPa];\u03c4_max [MPa];I_R;I_L\r\n"
              "K/1;2,00;10;10;0,500;0,939;śr.zagęszczony;;4,905;1,962;;;;\r\n");
    EXPECT_EQ(S(Status), "Zapisano wierszy wyników: 1 (wyniki.csv)");

    // In English the header and the state follow the language.
    SetLanguage("EN");
    // Calling ExportResults directly skips the file dialog and rewrites the same path in English.
    ASSERT_TRUE(Page().ExportResults(path));
    EXPECT_NE(ReadAll(path).find("Test no.;Depth [m];"), std::string::npos);
    EXPECT_NE(ReadAll(path).find(";medium dense;"), std::string::npos);
    SetLanguage("PL");

    // A folder that does not exist: said, nothing written.
    QString message;
    // Catches and closes the error dialog, so the failed export does not block the test.
    WhenModal<TDialogF>([&message](TDialogF* form) {
        message = form->findChild<QLabel*>("Panel")->text();
        form->Button(btOK)->click();
    });
    // The folder brak is never created, so opening the file for writing fails.
    EXPECT_FALSE(Page().ExportResults(Dir.filePath("brak/wyniki.csv")));
    EXPECT_TRUE(message.startsWith("Nie udało się zapisać tabeli wyników.")) << S(message);
    EXPECT_FALSE(QFileInfo::exists(Dir.filePath("brak/wyniki.csv")));
}

TEST_F(ResistanceUiTest, TwoWindowsSavingTheStoreKeepEachOthersFigures) {
    // Both windows read the store with the standard's figures; A saves DPL's
    // anvil 7 kg, then B, started before, changes only DPM.
    TEngine other;
    // Sharing the settings folder makes both engines read and write the same store file.
    other.SettingsDir = Engine.SettingsDir;
    ProbeEquipmentDialog a(other);
    ProbeEquipmentDialog b(Engine);
    auto edit = [](ProbeEquipmentDialog& d, const char* name) {
        return d.findChild<QLineEdit*>(name);
    };
    WhenModal<ProbeEquipmentDialog>([&](ProbeEquipmentDialog* d) {
        edit(a, "AnvilMass1")->setText("7");
        d->AcceptButton->click();
    });
    ASSERT_TRUE(a.Execute(ProbeKind::DPL));
    WhenModal<ProbeEquipmentDialog>([&](ProbeEquipmentDialog* d) {
        // B still shows 6 because it read the figures when it was created, before A saved 7.
        EXPECT_EQ(S(edit(b, "AnvilMass1")->text()), "6"); // what B read at its start
        edit(b, "AnvilMass2")->setText("16");
        d->AcceptButton->click();
    });
    ASSERT_TRUE(b.Execute(ProbeKind::DPM));
    ProbeEquipmentSet store;
    ASSERT_TRUE(LoadEquipmentStore(EquipmentStorePath(Engine), store).ok);
    EXPECT_EQ(store.Figures(ProbeKind::DPL).AnvilMassKg, 7.0);
    EXPECT_EQ(store.Figures(ProbeKind::DPM).AnvilMassKg, 16.0);
    // B saved only DPM, yet its engine and the file hold A's DPL 7, so the save merged into the
    // current store rather than writing B's earlier view over it.
    EXPECT_EQ(Engine.Settings.Equipment, store); // B works with the store as it is now

    // A, not knowing of B's 16, sets DPM's anvil to 17: told, nothing
    // written, the dialog stays open; OK again then takes the 17 knowingly.
    QString message;
    bool stayedOpen = false;
    // A read DPM's anvil as 6, but the store now has B's 16, so A's change of that figure
    // conflicts.
    WhenModal<ProbeEquipmentDialog>([&](ProbeEquipmentDialog* d) {
        edit(a, "AnvilMass2")->setText("17");
        // The nested handler catches the warning shown during the first OK, inside the dialog's
        // own modal run.
        WhenModal<TDialogF>([&message](TDialogF* form) {
            message = form->findChild<QLabel*>("Panel")->text();
            form->Button(btOK)->click();
        });
        d->AcceptButton->click();
        stayedOpen = d->isVisible();
        ProbeEquipmentSet now;
        EXPECT_TRUE(LoadEquipmentStore(EquipmentStorePath(Engine), now).ok);
        // The store still has 16 after the warning, so nothing was written on the first OK.
        EXPECT_EQ(now.Figures(ProbeKind::DPM).AnvilMassKg, 16.0);
        // The second OK after the warning writes 17 and keeps DPL's 7.
        d->AcceptButton->click();
    });
    ASSERT_TRUE(a.Execute(ProbeKind::DPM));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(message.contains("DPM AnvilMassKg (now 16)")) << S(message);
    ASSERT_TRUE(LoadEquipmentStore(EquipmentStorePath(Engine), store).ok);
    EXPECT_EQ(store.Figures(ProbeKind::DPM).AnvilMassKg, 17.0);
    EXPECT_EQ(store.Figures(ProbeKind::DPL).AnvilMassKg, 7.0);
}

TEST_F(ResistanceUiTest, ExportedResultsNeverCarryAFormula) {
    // A value starting with = would be read as a formula by a spreadsheet; the export prefixes an
    // apostrophe, then quotes the field and doubles the quotes inside it, because it holds quotes
    // and a semicolon.
    Engine.Protocol->TestNumber = "=HYPERLINK(\"http://x\";\"y\")";
    const QString path = Dir.filePath("wyniki.csv");
    ASSERT_TRUE(Page().ExportResults(path));
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("\r\n\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";2,00;10;"),
              std::string::npos)
        << text;
}

// The window reads the store at start from beside its settings file (the
// working directory when run from a folder).
class ResistanceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window looks for its settings and the store in the working directory, so files left
        // there by another run are removed first.
        ASSERT_TRUE(Home.isValid());
        QDir(Home.path()).mkdir("Dane");
        QFile::remove("Ustawienia.dat");
        QFile::remove(StoreName);
        SetLanguage("PL");
    }
    void TearDown() override {
        QFile::remove(StoreName);
        QFile::remove("Ustawienia.dat");
        SetLanguage("PL");
    }
    // An ASSERT failure inside this helper returns only from the helper, not from the calling
    // test.
    static void WriteStore(const char* text) {
        QFile store(StoreName);
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(text);
    }

    static constexpr const char* StoreName = "UstawieniaSprzetu.ini";
    QTemporaryDir Home;
};

TEST_F(ResistanceWindowTest, TheStoreIsReadAtStartAndADamagedOneIsToldAndKept) {
    // Only DPH's anvil is given; the check below expects 6 and 1 for DPH's other two figures.
    WriteStore("ArdelvenQuistra.ProbeEquipment 1\n[DPH]\nAnvilMassKg = 21\n");
    {
        // The scope destroys the window before the store is replaced.
        TMainF w(Home.path(), {});
        EXPECT_EQ(w.Engine().Settings.Equipment.Figures(ProbeKind::DPH),
                  (RigFigures{21.0, 6.0, 1.0}));
    }
    const char* damaged = "ArdelvenQuistra.ProbeEquipment 1\n[DPH]\nAnvilMassKg = dwa\n";
    WriteStore(damaged);
    QString message;
    WhenModal<TDialogF>([&message](TDialogF* form) {
        message = form->findChild<QLabel*>("Panel")->text();
        form->Button(btOK)->click();
    });
    {
        TMainF w(Home.path(), {});
        w.show(); // told once the window is on screen
        // qWaitFor runs the event loop until the handler has captured the message or its timeout
        // passes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
        // With the store unreadable, the window works with the standard's figures.
        EXPECT_TRUE(w.Engine().Settings.Equipment.IsStandard());
    }
    EXPECT_TRUE(message.contains("Nie można odczytać ustawień sprzętu do oporu dynamicznego."))
        << S(message);
    EXPECT_TRUE(message.contains("Błędny wiersz 3: \"AnvilMassKg = dwa\"")) << S(message);
    // Closing the window does not write the store over.
    EXPECT_EQ(ReadAll(StoreName), damaged);
}

TEST_F(ResistanceWindowTest, TheProbePageAndTheReadingsPageOpenTheDialog) {
    TMainF w(Home.path(), {});
    int opened = 0;
    auto cancel = [&opened] {
        WhenModal<ProbeEquipmentDialog>([&opened](ProbeEquipmentDialog* d) {
            ++opened;
            EXPECT_EQ(S(d->windowTitle()), "Sprzęt do oporu dynamicznego r_d, q_d");
            d->CancelButton->click();
        });
    };
    // Build fills the probe tab, which creates the EquipmentFigures button.
    w.EntryPages().Build(w.TabHWSD);
    auto* onProbePage = w.TabHWSD->findChild<QPushButton*>("EquipmentFigures");
    ASSERT_NE(onProbePage, nullptr);
    EXPECT_EQ(S(onProbePage->text()), "Sprzęt do r_d, q_d...");
    // A handler is armed before each click, one for each dialog expected.
    cancel();
    onProbePage->click();
    // Showing section 3 creates the readings page that w.Readings points to.
    w.ShowSection(3);
    ASSERT_NE(w.Readings, nullptr);
    cancel();
    w.Readings->EquipmentButton->click();
    EXPECT_EQ(opened, 2);
}

} // namespace
