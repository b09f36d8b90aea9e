// Start-up and exit: the settings file and history lists read at start and
// saved at exit, the messages kept until the window is shown, and the show,
// close and change events.

#include "ui/shell/MainWindow.h"

#include "base/FileIo.h"
#include "evaluation/Verification.h"
#include "files/HistoryList.h"
#include "files/SettingsFile.h"
#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/entry/EntryPages.h"
#include "ui/profile/ProfilePage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/ProgramPaths.h"
#include "ui/shell/SkinManager.h"
#include "ui/sync/SyncPage.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/LayerParameterSettings.h"
#include "ui/widgets/MessageDialog.h"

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

void TMainF::closeEvent(QCloseEvent* event) {
    if (!ConfirmDiscard()) {
        event->ignore();
        return;
    }
    // Saved here, while the window still stands: a failure is told in a
    // dialog, which must not open from the destructor.
    if (!UserDataSaved) {
        UserDataSaved = true;
        SaveUserData();
    }
    event->accept();
}

void TMainF::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && EngineP) {
        // The pages follow the document's signals; only the status icons may
        // have changed meanwhile (the receiver started or stopped).
        RepaintStatus();
        if (SyncP)
            SyncP->WindowActivated();
    }
}

void TMainF::LoadUserData() {
    // A history box takes its list when its page is built; boxes built
    // already take it now.
    QStringList unreadable;
    for (const HistoryField& field : HistoryFields) {
        const HistoryLoadResult loaded = LoadHistoryList(*EngineP, field.ListName);
        HistoryAsLoaded[field.ListName] = loaded.items;
        if (!loaded.ok) {
            UnreadableHistory.insert(field.ListName);
            unreadable
                << QDir::toNativeSeparators(
                       QFileInfo(Q(HistoryFilePath(*EngineP, field.ListName))).absoluteFilePath()) +
                       ": " + Q(loaded.error);
        }
    }
    if (!unreadable.isEmpty())
        WarnWhenShown(TrQ("Nie można odczytać listy ostatnio wpisanych wartości.") + "\n" +
                      unreadable.join("\n") + "\n" +
                      TrQ("Lista pozostaje pusta, a plik bez zmian."));
    EntryP->ShowHistory(HistoryAsLoaded);
    // Without a settings file the first scheme is both shown and remembered,
    // so what is saved at exit is what the user saw.
    const bool hadSettings = FileExists(SettingsPath(*EngineP));
    const FileOperationResult settings = LoadSettingsFile(*EngineP);
    SettingsAsLoaded = EncodeSettings(*EngineP);
    SkinsP->Select(hadSettings ? EngineP->Settings.SkinName : SkinsP->CurrentName());
    // A cut settings file would be overwritten by the defaults at exit.
    const QString settingsPath = QFileInfo(Q(SettingsPath(*EngineP))).absoluteFilePath();
    if (settings.truncated)
        ReportWhenShown(settingsPath, settings);
    // The reader keeps the defaults and says "ok" for a file it cannot read
    // or that is not a settings file (version 0); the window tells why.
    KeepSettingsFile = hadSettings && (!settings.ok || settings.version == 0);
    if (KeepSettingsFile) {
        // The reader says why it did not take the file.
        const QString why = settings.error == NotASettingsFile
                                ? TrQ("To nie jest plik ustawień programu.")
                                : Q(settings.error);
        const QString text =
            QDir::toNativeSeparators(settingsPath) + "\n" + why + "\n" +
            TrQ("Obowiązują ustawienia domyślne; plik ustawień pozostaje bez zmian.");
        WarnWhenShown(text);
    }
    LoadEquipment();
    if (const QString problem = LoadLayerParameterOptions(*EngineP); !problem.isEmpty())
        WarnWhenShown(problem);
}

void TMainF::ReportWhenShown(const QString& path, const FileOperationResult& result) {
    TellWhenShown([this, path, result] { ReportFailure(path, result); });
}

void TMainF::WarnWhenShown(const QString& text) {
    TellWhenShown([this, text] { Ask::Warning(this, TrQ("Uwaga!"), text); });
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

QStringList TMainF::SaveUserData(bool tell) {
    QStringList failures;
    auto check = [&failures](const std::string& path, const FileOperationResult& r) {
        if (!r.ok)
            failures << QDir::toNativeSeparators(Q(path)) + ": " + Q(r.error);
    };
    for (const HistoryField& field : HistoryFields) {
        if (UnreadableHistory.count(field.ListName))
            continue; // told at start; the file stays as it is
        check(HistoryFilePath(*EngineP, field.ListName),
              SaveHistoryMerged(*EngineP, field.ListName, HistoryAsLoaded[field.ListName],
                                EntryP->HistoryItems(field.ListName)));
    }
    EngineP->Settings.SkinName = SkinsP->CurrentName();
    if (!KeepSettingsFile)
        check(SettingsPath(*EngineP), SaveSettingsMerged(*EngineP, SettingsAsLoaded));
    if (tell && !failures.isEmpty()) {
        Ask::Error(this, TrQ("Wystąpił błąd"), failures.join("\n"));
    }
    return failures;
}
