// The report: opening the preview window on the verified test, rebuilding it
// after a change and closing it.

#include "ui/shell/MainWindow.h"

#include "evaluation/Verification.h"
#include "model/Engine.h"
#include "report/Report.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/sync/SyncPage.h"
#include "ui/widgets/MessageDialog.h"

#include <QPlainTextEdit>
#include <QTimer>

TFormOblF& TMainF::Preview() {
    // Built when first needed: the window starts without paying for it.
    if (FormOblP == nullptr) {
        FormOblP = new TFormOblF(*EngineP, this);
        FormOblP->OnSwitchLanguage = [this](const char* code) { SwitchLanguage(code); };
    }
    return *FormOblP;
}

bool TMainF::PreviewVisible() const {
    return FormOblP != nullptr && FormOblP->isVisible();
}

void TMainF::OpenPreview(int pageIndex) {
    if (PreviewVisible()) {
        FormOblP->Prepare(pageIndex);
        return;
    }
    Preview().ShowPreview(pageIndex);
    // The preview's options edit the test: show them and the modified mark.
    RefreshWindow();
}

void TMainF::RebuildPreview() {
    if (PreviewVisible())
        FormOblP->Rebuild();
}

void TMainF::ClosePreview() {
    if (PreviewVisible())
        FormOblP->reject();
}

void TMainF::ShowReport() {
    Error->clear();
    const bool valid = Verify(*EngineP->Protocol);
    AddReportProblems(*EngineP->Protocol, TextLanguage::Current());
    if (!valid) {
        Ask::Warning(this, TrQ("Wystąpił problem"), TrQ("Brak danych lub są one nieprawidłowe!"));
    }
    ShowErrors();
    OpenPreview(0);
}

void TMainF::ReportForReceivedSheet() {
    // A preview that shows the previous test is closed first; the new one
    // opens a moment later.
    if (PreviewVisible()) {
        ClosePreview();
        QTimer::singleShot(TSyncPage::PreviewDelayMs, this, &TMainF::ReportForReceivedSheet);
        return;
    }
    ShowReport();
}
