#include "ui/MainF.h"

#include "base/FileIo.h"
#include "evaluation/Verification.h"
#include "files/HistoryList.h"
#include "files/SettingsFile.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/CreditsF.h"
#include "ui/EntryPages.h"
#include "ui/ProgramPaths.h"
#include "ui/ReadingsPage.h"
#include "ui/ProfilePage.h"
#include "ui/SkinManager.h"
#include "ui/SyncPage.h"
#include "ui/VrDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The dialogs' filter as Qt writes one: "Description (*.sdn)".
QString TestFileFilter() {
    return TrQ("Pliki pomiarów Ardelven Quistra") + " (*.sdn)";
}

} // namespace

QString TMainF::TitleText() const {
    QString title = TrQ(ProductName) + " v." + VersionText + " - ";
    if (EngineP->IsNamed())
        return title + "[" + QFileInfo(Q(EngineP->FileName)).fileName() + "] ";
    return title + TrQ("niezapisany") + " ";
}

bool TMainF::ConfirmDiscard() {
    if (!EngineP->IsModified())
        return true;
    TVrDialog& d = *VrDP;
    d.Title = TrQ("Uwaga!");
    d.Message = msQuestion;
    d.Buttons = ButtonSet{btYes, btNo, btCancel};
    d.Text = TrQ("Dane orzeczenia zostały zmodyfikowane, lecz plik nie został zapisany!") + "\n" +
             TrQ("Zapisać?");
    d.Execute();
    switch (d.Result()) {
    case btCancel:
        return false;
    case btYes:
        // Whatever the save did: the user chose to go on.
        FileSaveClick();
        return true;
    default:
        return true;
    }
}

void TMainF::RefreshWindow() {
    // Section buttons and About picture of the interface language.
    const bool polish = CurrentLanguage() == "PL";
    // The set going away first: with both shown for a moment the panel's
    // layout would ask for twice the height and stretch the window.
    SectionSets[polish ? 1 : 0]->setVisible(false);
    SectionSets[polish ? 0 : 1]->setVisible(true);
    if (TCreditsF* credits = CreditsP.IfMade())
        credits->ShowPicture(!polish);
    // 2.
    ShowTest();
    if (Readings)
        Readings->Refresh();
    if (LithologicalProfilePage* profile = ProfilePage.IfMade())
        profile->ShowProfile();
    // 3.
    setWindowTitle(TitleText());
    // 4.
    RepaintStatus();
    const bool named = EngineP->IsNamed();
    findChild<QAction*>("FileSave")->setEnabled(named);
    findChild<QAction*>("SaveFile")->setEnabled(named);
    // 5.
    UpdateKindControls();
}

void TMainF::FileNewClick() {
    if (!ConfirmDiscard())
        return;
    EngineP->New();
    RefreshWindow();
}

void TMainF::FileOpenClick() {
    if (!ConfirmDiscard())
        return;
    OpenD->setWindowTitle(TrQ("Załaduj plik pomiaru Ardelven Quistra"));
    OpenD->setNameFilter(TestFileFilter());
    OpenD->selectFile(QString());
    if (OpenD->exec() != QDialog::Accepted || OpenD->selectedFiles().isEmpty())
        return;
    const QString path = OpenD->selectedFiles().first();
    const FileOperationResult result = LoadTest(*EngineP, path.toStdString());
    RefreshWindow();
    if (!result.ok || result.truncated)
        ReportFailure(path, result);
}

void TMainF::SaveTo(const QString& path) {
    const FileOperationResult result = SaveTest(*EngineP, path.toStdString());
    if (!result.ok) {
        ReportFailure(path, result);
        return;
    }
    if (result.lossyText) {
        // Saved, but not every character survives the file's code page: say so
        // while the user still has the original text on screen.
        TVrDialog& d = *VrDP;
        d.Title = TrQ("Uwaga!");
        d.Message = msWarning;
        d.Buttons = ButtonSet{btOK};
        d.Text = QDir::toNativeSeparators(path) + "\n" +
                 TrQ("Niektórych znaków nie da się zapisać w stronie kodowej Windows-1250; "
                     "zapisano je jako znak zapytania.");
        d.Execute();
    }
}

void TMainF::FileSaveClick() {
    if (!EngineP->IsNamed()) {
        FileSaveAsClick();
        return;
    }
    SaveTo(Q(EngineP->FileName));
    RefreshWindow();
}

void TMainF::FileSaveAsClick() {
    SaveD->setWindowTitle(TrQ("Zapisz plik pomiaru Ardelven Quistra"));
    SaveD->setNameFilter(TestFileFilter());
    SaveD->selectFile(QString());
    if (SaveD->exec() != QDialog::Accepted || SaveD->selectedFiles().isEmpty())
        return;
    SaveTo(SaveD->selectedFiles().first());
    RefreshWindow();
}

void TMainF::ReportFailure(const QString& path, const FileOperationResult& result) {
    // Said in the window, not swallowed: the file and the system's reason, or
    // for a loaded file that ends early, that it may be damaged.
    TVrDialog& d = *VrDP;
    d.Title = result.ok ? TrQ("Uwaga!") : TrQ("Wystąpił problem");
    d.Message = msWarning;
    d.Buttons = ButtonSet{btOK};
    const QString why = result.ok
                            ? TrQ("Plik kończy się przed ostatnim polem i może być uszkodzony; "
                                  "wczytano dane do miejsca uszkodzenia.")
                            : Q(result.error);
    d.Text = QDir::toNativeSeparators(path) + "\n" + why;
    d.Execute();
}

void TMainF::ShowReport() {
    Error->clear();
    if (!Verify(*EngineP->Protocol)) {
        TVrDialog& d = *VrDP;
        d.Title = TrQ("Wystąpił problem");
        d.Text = TrQ("Brak danych lub są one nieprawidłowe!");
        d.Buttons = ButtonSet{btOK};
        d.Message = msWarning;
        d.Execute();
    }
    ShowErrors();
    OpenPreview(0);
}

void TMainF::HelpClick() {
    // The manual of the interface language in the desktop's viewer. A missing
    // manual, or a desktop that cannot show it, is said with the paths, so
    // the user knows what to look for instead of pressing F1 in vain.
    const std::string language = CurrentLanguage();
    const QString manual = FindManual(ApplicationDir, language);
    if (!manual.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        return;
    QString text;
    if (manual.isEmpty()) {
        QStringList looked;
        for (const QString& path : ManualCandidates(ApplicationDir, language))
            looked << QDir::toNativeSeparators(path);
        text = TrQ("Nie znaleziono instrukcji obsługi programu.") + "\n" + TrQ("Szukano w") +
               ":\n" + looked.join("\n");
    } else {
        text = TrQ("Nie można otworzyć instrukcji obsługi - brak programu do przeglądania "
                   "plików PDF.") +
               "\n" + QDir::toNativeSeparators(manual);
    }
    TVrDialog& d = *VrDP;
    d.Title = TrQ("Pomoc");
    d.Message = msWarning;
    d.Buttons = ButtonSet{btOK};
    d.Text = text;
    d.Execute();
}

void TMainF::CreditsClick() {
    CreditsP->exec();
}

void TMainF::ChangeAppearanceClick() {
    PopupIntf->popup(QCursor::pos());
}

void TMainF::SwitchLanguage(const char* code) {
    if (!SetLanguage(code))
        return;
    // The palette of the current scheme stays; widgets repaint with their
    // new captions; an open report preview is composed in the new language.
    SkinsP->Select(SkinsP->CurrentName());
    RebuildPreview();
    RefreshWindow();
}

void TMainF::closeEvent(QCloseEvent* event) {
    if (ConfirmDiscard())
        event->accept();
    else
        event->ignore();
}

void TMainF::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && EngineP) {
        RefreshWindow(); // repaints the status bar too
        if (SyncP)
            SyncP->WindowActivated();
    }
}

void TMainF::LoadUserData() {
    // A history box takes its list when its page is built; boxes built
    // already take it now.
    for (const HistoryField& field : HistoryFields)
        History[field.ListName] = LoadHistory(*EngineP, field.ListName);
    EntryP->ShowHistory();
    // Without a settings file the first scheme is both shown and remembered,
    // so what is saved at exit is what the user saw.
    const bool hadSettings = FileExists(SettingsPath(*EngineP));
    const FileOperationResult settings = LoadSettingsFile(*EngineP);
    SkinsP->Select(hadSettings ? EngineP->SkinName : SkinsP->CurrentName());
    // A cut settings file would be overwritten by the defaults at exit.
    const QString settingsPath = QFileInfo(Q(SettingsPath(*EngineP))).absoluteFilePath();
    if (settings.truncated)
        ReportWhenShown(settingsPath, settings);
    // The reader keeps the defaults and says "ok" for a file it cannot read
    // or that is not a settings file (version 0); the window tells why.
    KeepSettingsFile = hadSettings && (!settings.ok || settings.version == 0);
    if (KeepSettingsFile) {
        QString why = Q(settings.error);
        if (settings.ok) {
            std::string bytes;
            const Result read = ReadWholeFile(SettingsPath(*EngineP), bytes);
            why = read.ok ? TrQ("To nie jest plik ustawień programu.") : Q(read.error);
        }
        const QString text = QDir::toNativeSeparators(settingsPath) + "\n" + why +
                             "\n" +
                             TrQ("Obowiązują ustawienia domyślne; plik ustawień pozostaje bez zmian.");
        WarnWhenShown(text);
    }
    LoadEquipment();
}

void TMainF::OpenArgument(const QStringList& arguments) {
    if (arguments.isEmpty() || !QFileInfo(arguments.first()).isFile())
        return;
    const QString path = arguments.first();
    const FileOperationResult result = LoadTest(*EngineP, path.toStdString());
    if (!result.ok || result.truncated)
        ReportWhenShown(path, result);
}

void TMainF::ReportWhenShown(const QString& path, const FileOperationResult& result) {
    TellWhenShown([this, path, result] { ReportFailure(path, result); });
}

void TMainF::WarnWhenShown(const QString& text) {
    TellWhenShown([this, text] {
        TVrDialog& d = *VrDP;
        d.Title = TrQ("Uwaga!");
        d.Message = msWarning;
        d.Buttons = ButtonSet{btOK};
        d.Text = text;
        d.Execute();
    });
}

void TMainF::TellWhenShown(std::function<void()> tell) {
    // Found while the window is made: the splash is still up and the window
    // not yet shown, and the start-up lets events run before it shows it.
    StartupReports.push_back(std::move(tell));
    if (StartupReports.size() == 1 && isVisible())
        QTimer::singleShot(0, this, &TMainF::TellStartupReports);
}

void TMainF::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!StartupReports.empty())
        QTimer::singleShot(0, this, &TMainF::TellStartupReports);
}

void TMainF::TellStartupReports() {
    // One message after the other: each waits for the one before it to close
    // rather than opening inside its event loop, on top of it.
    for (const auto& tell : std::exchange(StartupReports, {}))
        tell();
}

QStringList TMainF::SaveUserData() {
    QStringList failures;
    auto check = [&failures](const std::string& path, const FileOperationResult& r) {
        if (!r.ok)
            failures << QDir::toNativeSeparators(Q(path)) + ": " + Q(r.error);
    };
    for (const HistoryField& field : HistoryFields) {
        std::vector<std::string> items;
        if (auto* combo = findChild<QComboBox*>(field.Control)) {
            for (int i = 0; i < combo->count(); ++i)
                items.push_back(combo->itemText(i).toStdString());
        } else {
            items = History[field.ListName];
        }
        check(HistoryFilePath(*EngineP, field.ListName),
              SaveHistory(*EngineP, field.ListName, items));
    }
    EngineP->SkinName = SkinsP->CurrentName();
    if (!KeepSettingsFile)
        check(SettingsPath(*EngineP), SaveSettings(*EngineP));
    if (!failures.isEmpty()) {
        TVrDialog d;
        d.Title = TrQ("Wystąpił błąd");
        d.Message = msWarning;
        d.Buttons = ButtonSet{btOK};
        d.Text = failures.join("\n");
        d.Execute();
    }
    return failures;
}
