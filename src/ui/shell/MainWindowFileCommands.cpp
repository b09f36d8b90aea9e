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
#include "ui/document/Document.h"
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

// The dialogs' filter as Qt writes one: "Description (*.sdn)".
QString TestFileFilter() {
    return TrQ("Pliki pomiarów Ardelven Quistra") + " (*.sdn)";
}

} // namespace

QString TMainF::TitleText() const {
    QString title = TrQ(ProductName) + " v." + VersionText + " - ";
    if (DocP->IsNamed())
        return title + "[" + QFileInfo(DocP->FileName()).fileName() + "] ";
    return title + TrQ("niezapisany") + " ";
}

bool TMainF::ConfirmDiscard() {
    if (!DocP->IsModified())
        return true;
    const QString name = DocP->IsNamed() ? QFileInfo(DocP->FileName()).fileName()
                                        : TrQ("niezapisany");
    // The test named first: with several windows open, the user sees which.
    const TVrButton answer =
        Ask::Question(this, TrQ("Uwaga!"),
                      name + "\n" +
                          TrQ("Dane orzeczenia zostały zmodyfikowane, lecz plik nie został "
                              "zapisany!") +
                          "\n" + TrQ("Zapisać?"),
                      ButtonSet{btYes, btNo, btCancel}, btYes);
    switch (answer) {
    case btYes:
        // Go on only when the test is safe on disk: a cancelled Save as or a
        // failed save keeps the window and the test as they were.
        return FileSaveClick();
    case btNo:
        return true;
    default:
        return false;
    }
}

void TMainF::FileNewClick() {
    if (!ConfirmDiscard())
        return;
    DocP->NewTest();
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
    const FileOperationResult result = DocP->Load(path);
    if (!result.ok || result.truncated)
        ReportFailure(path, result);
}

bool TMainF::SaveTo(const QString& path) {
    const FileOperationResult result = DocP->Save(path);
    if (!result.ok) {
        ReportFailure(path, result);
        return false;
    }
    if (result.lossyText) {
        // Saved, but not every character survives the file's code page: say so
        // while the user still has the original text on screen.
        Ask::Warning(this, TrQ("Uwaga!"),
                     QDir::toNativeSeparators(path) + "\n" +
                         TrQ("Niektórych znaków nie da się zapisać w stronie kodowej "
                             "Windows-1250; zapisano je jako znak zapytania."));
    }
    return true;
}

bool TMainF::FileSaveClick() {
    // A test never saved has no file to go to: Save is Save as.
    if (!DocP->IsNamed())
        return FileSaveAsClick();
    return SaveTo(DocP->FileName());
}

bool TMainF::FileSaveAsClick() {
    SaveD->setWindowTitle(TrQ("Zapisz plik pomiaru Ardelven Quistra"));
    SaveD->setNameFilter(TestFileFilter());
    SaveD->selectFile(QString());
    if (SaveD->exec() != QDialog::Accepted || SaveD->selectedFiles().isEmpty())
        return false;
    return SaveTo(SaveD->selectedFiles().first());
}

void TMainF::ReportFailure(const QString& path, const FileOperationResult& result) {
    // Said in the window, not swallowed: the file and the system's reason, or
    // for a loaded file that ends early, that it may be damaged.
    const QString why = result.ok
                            ? TrQ("Plik kończy się przed ostatnim polem i może być uszkodzony; "
                                  "wczytano dane do miejsca uszkodzenia.")
                            : QString::fromStdString(result.error);
    const QString text = QDir::toNativeSeparators(path) + "\n" + why;
    if (result.ok)
        Ask::Warning(this, TrQ("Uwaga!"), text);
    else
        Ask::Error(this, TrQ("Wystąpił problem"), text);
}

void TMainF::OpenArgument(const QStringList& arguments) {
    if (arguments.isEmpty() || !QFileInfo(arguments.first()).isFile())
        return;
    const QString path = arguments.first();
    const FileOperationResult result = DocP->Load(path);
    if (!result.ok || result.truncated)
        ReportWhenShown(path, result);
}
