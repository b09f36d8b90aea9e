#include "ui/MainF.h"

#include "ui/FormOblF.h"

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
