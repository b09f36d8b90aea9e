// "Eksport AGS4…" of the File menu: the current test as an AGS4 data file.

#include "ui/shell/MainWindow.h"

#include "base/FileIo.h"
#include "base/Text.h"
#include "evaluation/Verification.h"
#include "exchange/Ags4Export.h"
#include "i18n/Translate.h"
#include "model/Engine.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {

// The file name the dialog proposes: the test file's name, else the test
// number, with ".ags".
QString ProposedName(const TEngine& engine) {
    if (!engine.FileName.empty())
        return QFileInfo(Q(engine.FileName)).completeBaseName() + ".ags";
    const std::string number = Trim(engine.Protocol->TestNumber);
    return Q(MakeFileNameSafe(number.empty() ? Translate("badanie") : number)) + ".ags";
}

} // namespace

void TMainF::ExportAgsClick() {
    // Composed before the file is chosen: a test the format cannot take is
    // said at once, not after the user picked a name.
    Ags4Options options;
    options.Produced = NowDateTime();
    options.Language = TextLanguage::Current();
    const std::string name = EngineP->FileName.empty()
                                 ? std::string()
                                 : QFileInfo(Q(EngineP->FileName)).fileName().toStdString();
    // With the rig's figures the user keeps for the dynamic point resistance.
    const Ags4Source source{EngineP->Protocol.get(), name,
                            EngineP->Settings.Equipment.For(EngineP->Protocol->ProbeType)};
    // The export evaluates a copy; the window verifies its own test too, so
    // the errors it shows are those of what is written.
    Verify(*EngineP->Protocol);
    ShowErrors();
    const Ags4Export out = ExportAgs4({&source, 1}, options);
    if (!out.ok) {
        Ask::Error(this, TrQ("Wystąpił problem"), Q(out.error));
        return;
    }

    auto* dialog = findChild<QFileDialog*>("AgsSaveD");
    if (!dialog) {
        dialog = new QFileDialog(this);
        dialog->setObjectName("AgsSaveD");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix("ags");
        dialog->setDirectory(EngineP->FileName.empty() ? Q(EngineP->DataDir)
                                                       : QFileInfo(Q(EngineP->FileName)).path());
    }
    dialog->setWindowTitle(TrQ("Eksport badania do pliku AGS4"));
    dialog->setNameFilter(TrQ("Pliki AGS4") + " (*.ags)");
    dialog->selectFile(ProposedName(*EngineP));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString path = dialog->selectedFiles().first();

    const Result written = WriteFileAtomically(path.toStdString(), out.Text);
    if (!written.ok) {
        Ask::Error(this, TrQ("Wystąpił problem"),
                   QDir::toNativeSeparators(path) + "\n" + Q(written.error));
        return;
    }
    StatusPanels[3]->setText(TrQ("Zapisano plik AGS4") + ": " + QFileInfo(path).fileName());
    if (!out.Warnings.empty()) {
        QStringList lines;
        for (const std::string& w : out.Warnings)
            lines << Q(w);
        Ask::Warning(this, TrQ("Uwaga!"), QDir::toNativeSeparators(path) + "\n" + lines.join("\n"));
    }
}
