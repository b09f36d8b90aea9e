#include "ui/document/Document.h"
#include "ui/shell/MainWindow.h"
#include "UiTestSupport.h"
#include "base/FileIo.h"
#include "base/Version.h"
#include "evaluation/Verification.h"
#include "files/HistoryList.h"
#include "files/SettingsFile.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/entry/EntryPages.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/shell/QtSkinPlatform.h"
#include "ui/shell/SkinManager.h"
#include "ui/widgets/MessageDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The window's title: the program's name and version, then what it shows.
QString Title(const char* shown) {
    return QString("Ardelven Quistra v.") + ProgramVersion + " - " + shown;
}

class MainFTest : public WindowHomeTest {
protected:
    std::unique_ptr<TMainF> Start(const QStringList& arguments = {}) {
        return std::make_unique<TMainF>(Home.path(), arguments);
    }
    QString PathOf(const char* name) const { return Home.filePath(QString("Dane/") + name); }
    QString CurrentCaption(TMainF& w) const { return w.PC->tabText(w.PC->currentIndex()); }
    static QAction* Action(TMainF& w, const char* name) { return w.findChild<QAction*>(name); }
    // Answers the next message dialog with a button; stores its text.
    static void Answer(TVrButton button, QString* text = nullptr) {
        WhenModal<TDialogF>([button, text](TDialogF* form) {
            if (text)
                *text = form->findChild<QLabel*>("Panel")->text();
            form->Button(button)->click();
        });
    }
    // Saves the current test through "Zapisz jako ..." and its dialog.
    static void SaveAs(TMainF& w, const QString& path) {
        WhenModal<QFileDialog>([path](QFileDialog* d) {
            // The file name typed into the dialog's own name field.
            d->setDirectory(QFileInfo(path).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            QMetaObject::invokeMethod(d, "accept");
        });
        Action(w, "FileSaveAs")->trigger();
    }
};

TEST_F(MainFTest, StartsOnMethodPageWithUnsavedTitle) {
    auto w = Start();
    EXPECT_EQ(w->windowTitle(), Title("niezapisany "));
    EXPECT_EQ(w->PC->currentWidget(), w->TabNorm);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->OpenD->directory().absolutePath(), QDir(PathOf("")).absolutePath());
    // The decimal comma whatever the desktop's locale, without digit grouping.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1234,50");
    for (const char* name : {"PC", "Status", "TabHWSD", "TabError", "Error", "PopupIntf",
                             "S1PL", "S4EN", "ASwitchPL", "ACalc"})
        EXPECT_NE(w->findChild<QObject*>(name), nullptr) << name;
}

TEST_F(MainFTest, SaveAsNamesTheTestInTitleStatusAndSaveCommand) {
    auto w = Start();
    w->Engine().MarkModified();
    EXPECT_EQ(w->StatusPanels[1]->property("IconName").toString(), "modified");
    SaveAs(*w, PathOf("a.sdn"));
    EXPECT_TRUE(QFile::exists(PathOf("a.sdn")));
    EXPECT_EQ(w->windowTitle(), Title("[a.sdn] "));
    EXPECT_TRUE(Action(*w, "FileSave")->isEnabled());
    EXPECT_EQ(w->StatusPanels[0]->property("IconName").toString(), "file");
    EXPECT_EQ(w->StatusPanels[1]->property("IconName").toString(), "unmodified");
    w->Engine().MarkModified();
    EXPECT_EQ(w->StatusPanels[0]->property("IconName").toString(), "");
}

TEST_F(MainFTest, SavingTextTheCodePageCannotHoldWarnsAfterSaving) {
    auto w = Start();
    w->Engine().Protocol->Remarks = "τ = 25 kPa"; // Greek is not in Windows-1250
    QString message;
    Answer(btOK, &message);
    SaveAs(*w, PathOf("g.sdn"));
    EXPECT_TRUE(QFile::exists(PathOf("g.sdn")));
    EXPECT_TRUE(message.contains("zapisano je jako znak zapytania")) << message.toStdString();
    EXPECT_TRUE(message.contains("g.sdn")) << message.toStdString();
}

TEST_F(MainFTest, NewOnModifiedTestFollowsTheAnswer) {
    auto w = Start();
    w->Engine().Protocol->TestNumber = "S-1";
    w->Engine().MarkModified();

    Answer(btCancel);
    Action(*w, "FileNew")->trigger();
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-1");
    EXPECT_TRUE(w->Engine().IsModified());

    Answer(btNo);
    Action(*w, "NewFile")->trigger();
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "");
    EXPECT_FALSE(w->Engine().IsModified());
    EXPECT_FALSE(QFile::exists(PathOf("b.sdn")));
}

TEST_F(MainFTest, YesSavesANamedTestBeforeNew) {
    auto w = Start();
    SaveAs(*w, PathOf("b.sdn"));
    w->Engine().Protocol->TestNumber = "S-2";
    w->Engine().MarkModified();
    QString question;
    Answer(btYes, &question);
    Action(*w, "FileNew")->trigger();
    EXPECT_EQ(question, "b.sdn\nDane orzeczenia zostały zmodyfikowane, lecz plik nie został "
                        "zapisany!\nZapisać?");
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "");
    TEngine reader(Home.path().toStdString());
    ASSERT_TRUE(LoadTest(reader, PathOf("b.sdn").toStdString()).ok);
    EXPECT_EQ(reader.Protocol->TestNumber, "S-2");
}

// Yes to "save changes?" goes on only when the test was saved: a Save as
// that the user cancels, or a save that fails, keeps the test and the window.
TEST_F(MainFTest, YesWithACancelledSaveAsKeepsTheUnsavedTest) {
    auto w = Start();
    w->Engine().Protocol->TestNumber = "S-3";
    w->Doc().Changed(Document::Part::Header);
    WhenModal<TDialogF>([](TDialogF* form) {
        WhenModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
        form->Button(btYes)->click();
    });
    Action(*w, "FileNew")->trigger();
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-3");
    EXPECT_TRUE(w->Engine().IsModified());
}

TEST_F(MainFTest, YesWithAFailedSaveKeepsTheWindowOpenAndTheTestNamed) {
    auto w = Start();
    w->show();
    ASSERT_TRUE(QDir(PathOf("")).mkdir("gone"));
    SaveAs(*w, PathOf("gone/c.sdn"));
    ASSERT_EQ(w->Doc().FileName(), PathOf("gone/c.sdn"));
    ASSERT_TRUE(QDir(PathOf("gone")).removeRecursively());
    w->Engine().Protocol->TestNumber = "S-4";
    w->Doc().Changed(Document::Part::Header);
    QString error;
    WhenModal<TDialogF>([&error](TDialogF* form) {
        WhenModal<TDialogF>([&error](TDialogF* failure) {
            error = failure->findChild<QLabel*>("Panel")->text();
            failure->Button(btOK)->click();
        });
        form->Button(btYes)->click();
    });
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(error.contains("c.sdn")) << error.toStdString();
    EXPECT_EQ(w->Doc().FileName(), PathOf("gone/c.sdn"));
    EXPECT_TRUE(w->Engine().IsModified());
}

TEST_F(MainFTest, SaveOnATestNeverSavedAsksForAFileAndSavesAsHasCtrlShiftS) {
    auto w = Start();
    EXPECT_TRUE(Action(*w, "FileSave")->isEnabled());
    EXPECT_EQ(Action(*w, "SaveFile")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Action(*w, "SaveFileAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QString path = PathOf("d.sdn");
    WhenModal<QFileDialog>([path](QFileDialog* d) {
        d->setDirectory(QFileInfo(path).absolutePath());
        d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(d, "accept");
    });
    Action(*w, "SaveFile")->trigger();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(w->windowTitle(), Title("[d.sdn] "));
}

TEST_F(MainFTest, OpeningADamagedFileKeepsTheTestItsNameAndItsChanges) {
    auto w = Start();
    SaveAs(*w, PathOf("e.sdn"));
    w->Engine().Protocol->TestNumber = "S-5";
    w->Doc().Changed(Document::Part::Header);
    QFile bad(PathOf("bad.sdn"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a test file");
    bad.close();
    const FileOperationResult result = w->Doc().Load(PathOf("bad.sdn"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(w->Doc().FileName(), PathOf("e.sdn"));
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "S-5");
    EXPECT_TRUE(w->Engine().IsModified());
}

TEST_F(MainFTest, CloseAsksAndCancelKeepsTheWindowOpen) {
    auto w = Start();
    w->show();
    w->Engine().MarkModified();
    Answer(btCancel);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    Answer(btNo);
    EXPECT_TRUE(w->close());
}

TEST_F(MainFTest, SectionOneButtonCyclesTheDescriptionPages) {
    auto w = Start();
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        w->SectionButtons[0][0]->click();
        visited << CurrentCaption(*w);
    }
    EXPECT_EQ(visited, QStringList({"Opis", "Lokalizacja", "Sprzęt DP", "Metoda"}));
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabMS)));
}

TEST_F(MainFTest, EquipmentPagesFollowStandardAndKindOfTest) {
    struct {
        EvaluationNorm norm;
        VaneTestKind vaneKind;
        bool fvt, slvt;
    } const cases[] = {{EvaluationNorm::PN, VaneTestKind::None, false, false},
                       {EvaluationNorm::PN, VaneTestKind::FVT, true, false},
                       {EvaluationNorm::PN, VaneTestKind::SLVT, false, true},
                       {EvaluationNorm::ISO, VaneTestKind::FVT, false, false},
                       {EvaluationNorm::ISO, VaneTestKind::SLVT, false, false}};
    for (const auto& c : cases) {
        auto w = Start();
        w->EntryPages().Build(w->TabHWSD); // the probe list is built with its page
        TSheetOptions& sheet = w->Engine().Protocol->Sheet;
        sheet.SetVaneKind(c.vaneKind);
        sheet.SetNorm(c.norm);
        w->ShowSection(1);
        EXPECT_EQ(w->PC->isTabVisible(w->PC->indexOf(w->TabHWFVT)), c.fvt)
            << int(c.norm) << int(c.vaneKind);
        EXPECT_EQ(w->PC->isTabVisible(w->PC->indexOf(w->TabHWSLVT)), c.slvt)
            << int(c.norm) << int(c.vaneKind);
        // The probe type does not apply to a test of the SLVT kind.
        EXPECT_EQ(w->findChild<QComboBox*>("TypSondy")->isEnabled(), !c.slvt)
            << int(c.norm) << int(c.vaneKind);
    }
}

TEST_F(MainFTest, SectionsTwoAndThreeShowProfileAndReadings) {
    auto w = Start();
    w->findChild<QAction*>("A2")->trigger();
    EXPECT_EQ(w->PC->currentWidget(), w->TabProf);
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabNorm)));
    EXPECT_TRUE(w->PC->isTabVisible(w->PC->indexOf(w->TabUkl)));
    w->findChild<QAction*>("A3")->trigger();
    EXPECT_EQ(w->PC->currentWidget(), w->TabMS);
    EXPECT_FALSE(w->PC->isTabVisible(w->PC->indexOf(w->TabProf)));
    EXPECT_TRUE(w->SectionButtons[0][2]->isChecked());
}

class StartArgumentTest : public MainFTest {
protected:
    void SetUp() override {
        MainFTest::SetUp();
        // Settings whose default standard differs from the test file's.
        TEngine settings(Home.path().toStdString());
        settings.Settings.DefaultNorm = EvaluationNorm::ISO;
        ASSERT_TRUE(SaveSettings(settings).ok);
        TEngine file(Home.path().toStdString());
        file.Protocol->Sheet.SetNorm(EvaluationNorm::IBPG);
        file.Protocol->TestNumber = "ARG";
        ASSERT_TRUE(SaveTest(file, PathOf("arg.sdn").toStdString()).ok);
    }
};

TEST_F(StartArgumentTest, TestFileLoadedAfterSettingsKeepsItsOwnStandard) {
    auto w = Start({PathOf("arg.sdn")});
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "ARG");
    EXPECT_EQ(w->Engine().Protocol->Sheet.Norm, EvaluationNorm::IBPG);
    EXPECT_EQ(w->windowTitle(), Title("[arg.sdn] "));
}

TEST_F(StartArgumentTest, MissingFileStartsANewTestWithTheSettingsDefaults) {
    auto w = Start({PathOf("none.sdn")});
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "");
    EXPECT_EQ(w->Engine().Protocol->Sheet.Norm, EvaluationNorm::ISO);
    EXPECT_EQ(w->windowTitle(), Title("niezapisany "));
}

TEST_F(MainFTest, UnreadableTestFileIsReportedWithItsName) {
    QFile bad(PathOf("bad.sdn"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a test file");
    bad.close();
    QString message;
    Answer(btOK, &message);
    auto w = Start({PathOf("bad.sdn")});
    w->show(); // told once the window is on screen
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains("bad.sdn")) << message.toStdString();
    EXPECT_FALSE(w->Engine().IsNamed());
}

TEST_F(MainFTest, CutSettingsAndTestFileAreToldOnceTheWindowIsUpOneAfterTheOther) {
    // Both files of this version and each without its last byte.
    TEngine settings(Home.path().toStdString());
    settings.Settings.ServerPort = 9000;
    settings.Settings.PreviewOnReceive = true; // the last field: lost with the cut
    const std::string settingsBytes = EncodeSettings(settings);
    ASSERT_TRUE(
        WriteFileAtomically("Ustawienia.dat", settingsBytes.substr(0, settingsBytes.size() - 1))
            .ok);
    TEngine file(Home.path().toStdString());
    file.Protocol->TestNumber = "CUT";
    const std::string testBytes = EncodeTest(file);
    ASSERT_TRUE(WriteFileAtomically(PathOf("cut.sdn").toStdString(),
                                    testBytes.substr(0, testBytes.size() - 1))
                    .ok);

    QStringList messages;
    int mostAtOnce = 0;
    bool windowUp = true;
    std::function<void(TDialogF*)> answer = [&](TDialogF* form) {
        messages << form->findChild<QLabel*>("Panel")->text();
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            shown += qobject_cast<TDialogF*>(top) && top->isVisible() ? 1 : 0;
            if (qobject_cast<TMainF*>(top))
                windowUp = windowUp && top->isVisible();
        }
        mostAtOnce = std::max(mostAtOnce, shown);
        if (messages.size() < 2)
            WhenModal<TDialogF>(answer);
        form->Button(btOK)->click();
    };
    WhenModal<TDialogF>(answer);
    auto w = Start({PathOf("cut.sdn")});
    // The start-up lets events run before it shows the window: nothing yet.
    QTest::qWait(50);
    EXPECT_TRUE(messages.isEmpty());
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() == 2; })) << messages.size();
    EXPECT_TRUE(windowUp);
    EXPECT_EQ(mostAtOnce, 1);
    const QString settingsPath = QDir::current().absoluteFilePath("Ustawienia.dat");
    EXPECT_TRUE(messages[0].startsWith(settingsPath + "\n")) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(PathOf("cut.sdn") + "\n")) << messages[1].toStdString();
    for (const QString& message : messages)
        EXPECT_TRUE(message.contains("może być uszkodzony")) << message.toStdString();
    EXPECT_EQ(w->Engine().Settings.ServerPort, 9000);
    EXPECT_FALSE(w->Engine().Settings.PreviewOnReceive);
    EXPECT_EQ(w->Engine().Protocol->TestNumber, "CUT");
}

TEST_F(MainFTest, SettingsFileThatCannotBeTakenIsToldAndKeptAtExit) {
    // A newer version's settings, or a file of another kind under the name:
    // the session runs on the defaults, and the exit must not write them
    // over the user's file.
    std::string newer;
    ASSERT_TRUE(ReadWholeFile(std::string(QUISTRA_TEST_DATA_DIR) +
                                  "/files/corpus/settings/bad-newer-version.dat",
                              newer)
                    .ok);
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {{"newer version", newer, "is newer than this program"},
                 {"another kind", std::string("PK\3\4 archive", 12), "To nie jest plik ustawień"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomically("Ustawienia.dat", c.bytes).ok);
        QString message;
        Answer(btOK, &message);
        auto w = Start();
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
        EXPECT_TRUE(message.startsWith(QDir::current().absoluteFilePath("Ustawienia.dat") + "\n"))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.why)) << message.toStdString();
        EXPECT_TRUE(message.contains("plik ustawień pozostaje bez zmian")) << message.toStdString();
        EXPECT_TRUE(w->SaveUserData().isEmpty());
        std::string after;
        ASSERT_TRUE(ReadWholeFile("Ustawienia.dat", after).ok);
        EXPECT_EQ(after, c.bytes);
    }
    QFile::remove("Ustawienia.dat");
}

TEST_F(MainFTest, AHistoryListThatCannotBeReadIsToldOnceAndNeverWrittenBack) {
    // Over the read limit: a sparse file, so the test costs no disk.
    QDir().mkpath(PathOf(""));
    const std::string path = PathOf("Ustawienia_NumerZamowienia.cfg").toStdString();
    {
        std::ofstream big(path, std::ios::binary);
        big << "Z-1\r\n";
    }
    std::filesystem::resize_file(path, MaxFileBytes + 1);
    QString message;
    Answer(btOK, &message);
    auto w = Start();
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }));
    EXPECT_TRUE(message.contains("Ustawienia_NumerZamowienia.cfg")) << message.toStdString();
    EXPECT_TRUE(message.contains("64 MiB")) << message.toStdString();
    EXPECT_TRUE(w->SaveUserData().isEmpty());
    EXPECT_EQ(std::filesystem::file_size(path), uintmax_t(MaxFileBytes + 1));
    std::filesystem::remove(path);
}

TEST_F(MainFTest, TwoWindowsSavingAtExitKeepEachOthersSettingsAndHistory) {
    ASSERT_TRUE(SaveHistory(TEngine(Home.path().toStdString()), "Badal", {"Jan Kowalski"}).ok);
    auto a = Start();
    auto b = Start();
    a->Engine().Settings.ServerPort = 9191;
    EXPECT_TRUE(a->SaveUserData().isEmpty());
    // Another window adds a surveyor to the list while B runs.
    ASSERT_TRUE(SaveHistory(b->Engine(), "Badal", {"Anna Nowak", "Jan Kowalski"}).ok);
    b->Engine().Settings.FooterByClient = !b->Engine().Settings.FooterByClient;
    const bool footer = b->Engine().Settings.FooterByClient;
    EXPECT_TRUE(b->SaveUserData().isEmpty());

    TEngine check;
    ASSERT_TRUE(LoadSettingsFile(check).ok);
    EXPECT_EQ(check.Settings.ServerPort, 9191);
    EXPECT_EQ(check.Settings.FooterByClient, footer);
    const std::vector<std::string> surveyors = LoadHistory(b->Engine(), "Badal");
    EXPECT_NE(std::find(surveyors.begin(), surveyors.end(), "Anna Nowak"), surveyors.end());
    EXPECT_NE(std::find(surveyors.begin(), surveyors.end(), "Jan Kowalski"), surveyors.end());
    QFile::remove("Ustawienia.dat");
}

TEST_F(MainFTest, UnwritableSettingsAreReportedNotFatal) {
    auto w = Start();
    w->Engine().SettingsDir = Home.filePath("missing/").toStdString();
    QString message;
    Answer(btOK, &message);
    const QStringList failures = w->SaveUserData();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("missing/Ustawienia.dat")) << failures[0].toStdString();
    EXPECT_EQ(message, failures[0]);
    w->Engine().SettingsDir.clear(); // the exit save works again
}

TEST_F(MainFTest, ReportCommandFillsTheErrorMemo) {
    auto w = Start();
    w->Error->setPlainText("stale");
    bool warned = false;
    WhenModal<TDialogF>([&warned](TDialogF* form) {
        warned = true;
        form->Button(btOK)->click();
    });
    // The report preview opens after the memo is filled; close it.
    bool previewed = false;
    WhenModal<TFormOblF>([&previewed](TFormOblF* preview) {
        previewed = true;
        preview->reject();
    });
    Action(*w, "ACalc")->trigger();
    EXPECT_TRUE(previewed);
    const bool complete = Verify(*w->Engine().Protocol);
    EXPECT_EQ(warned, !complete);
    EXPECT_EQ(w->Error->toPlainText(), Q(w->Engine().Protocol->Errors).replace("\r\n", "\n"));
    EXPECT_NE(w->Error->toPlainText(), "stale");
}

TEST_F(MainFTest, SchemeSurvivesARestartThroughTheSettingsFile) {
    {
        auto w = Start();
        w->findChild<QAction*>("AS3")->trigger(); // "Noc"
        EXPECT_EQ(w->Skins().CurrentName(), "Cold");
        EXPECT_EQ(w->SkinPlatform().SkinName(), "Cold (internal)");
    }
    {
        auto w = Start();
        EXPECT_EQ(w->Skins().CurrentName(), "Cold");
        EXPECT_TRUE(w->SkinPlatform().Active());
        w->findChild<QAction*>("AS0")->trigger(); // styling off
        EXPECT_FALSE(w->SkinPlatform().Active());
    }
    auto w = Start();
    EXPECT_EQ(w->Skins().CurrentName(), "");
    EXPECT_FALSE(w->SkinPlatform().Active());
}

TEST_F(MainFTest, CtrlF10AndCtrlF9RecaptionTheWindow) {
    auto w = Start();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), "EN");
    EXPECT_EQ(Action(*w, "FileNew")->text(), "New");
    EXPECT_EQ(w->PC->tabText(w->PC->indexOf(w->TabNorm)), "Method");
    EXPECT_EQ(w->findChild<QComboBox*>("Norm")->itemText(3), "user-defined");
    EXPECT_EQ(w->windowTitle(), Title("unsaved "));
    EXPECT_TRUE(w->SectionButtons[1][0]->isVisible());
    EXPECT_FALSE(w->SectionButtons[0][0]->isVisible());

    QTest::keyClick(w.get(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(CurrentLanguage(), "PL");
    EXPECT_EQ(Action(*w, "FileNew")->text(), "Nowy");
    EXPECT_EQ(w->PC->tabText(w->PC->indexOf(w->TabNorm)), "Metoda");
    EXPECT_EQ(w->findChild<QComboBox*>("Norm")->itemText(3), "użytkownika");
    EXPECT_TRUE(w->SectionButtons[0][0]->isVisible());
}

} // namespace
