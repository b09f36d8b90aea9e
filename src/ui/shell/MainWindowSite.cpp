// "Teren…" of the File menu: the site window, several tests together. A row
// opened there opens its test here, as "Załaduj badanie" would.

#include "ui/shell/MainWindow.h"

#include "ui/document/Document.h"
#include "ui/site/SiteF.h"

TSiteF* TMainF::MakeSiteWindow() {
    auto* site = new TSiteF(this);
    site->OnOpenTest = [this](const QString& path) { OpenTestFromSite(path); };
    return site;
}

void TMainF::SiteWindowClick() {
    TSiteF* site = SiteW.Get();
    site->show();
    site->raise();
    site->activateWindow();
}

void TMainF::OpenTestFromSite(const QString& path) {
    if (!ConfirmDiscard())
        return;
    const FileOperationResult result = DocP->Load(path);
    raise();
    activateWindow();
    if (!result.ok || result.truncated)
        ReportFailure(path, result);
}

TSiteF* TMainF::SiteWindow() const {
    return SiteW.IfMade();
}
