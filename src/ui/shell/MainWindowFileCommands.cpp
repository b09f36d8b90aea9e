// The test file commands of "Plik / badanie": New, Open, Save, Save as, the
// question about unsaved changes, the window title with the file name, and a
// test file named on the command line.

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

void TMainF::OpenArgument(const QStringList& arguments) {
    if (arguments.isEmpty() || !QFileInfo(arguments.first()).isFile())
        return;
    const QString path = arguments.first();
    const FileOperationResult result = LoadTest(*EngineP, path.toStdString());
    if (!result.ok || result.truncated)
        ReportWhenShown(path, result);
}
