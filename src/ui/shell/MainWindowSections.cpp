// The sections of the main window: switching between them (with the
// verification run that a switch starts), copying the test into the pages,
// the conformity errors page and the status bar.

#include "ui/shell/MainWindow.h"

#include "evaluation/Verification.h"
#include "files/TextLines.h"
#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/entry/EntryPages.h"
#include "ui/profile/ProfilePage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/Artwork.h"
#include "ui/sync/SyncPage.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

void TMainF::SetPageVisible(QWidget* page, bool visible) {
    PC->setTabVisible(PC->indexOf(page), visible);
}

void TMainF::SkipHiddenPage(int index) {
    // Ctrl+Tab and Ctrl+Shift+Tab walk over hidden tabs as well: a hidden
    // page would show under the tab of another. Go on in the same direction
    // to the next page shown.
    const int count = PC->count();
    if (index < 0 || PC->isTabVisible(index) || count == 0) {
        ShownPage = index;
        return;
    }
    const bool back =
        ShownPage >= 0 && (index == ShownPage - 1 || (ShownPage == 0 && index == count - 1));
    for (int step = 1; step < count; ++step) {
        const int next = (index + (back ? count - step : step)) % count;
        if (PC->isTabVisible(next)) {
            PC->setCurrentIndex(next);
            return;
        }
    }
}

void TMainF::PrepareFirstPaint() {
    EntryP->BuildVisibleTo(this);
    // Drawn into the window's own backing store: the store is new memory,
    // which the system hands over a page at a time as it is first written,
    // and that was half of the first paint's time. A maximised window is
    // shown filling the screen's free area less its frame, but under a
    // window manager the frame is known only once the window is on screen,
    // and without one the window keeps its own size. So the store is drawn
    // at the larger of the two sizes first, then at the one expected: X keeps
    // the larger memory for a store that shrinks and reuses it when the
    // window's real size shows, and the platforms that take new memory for
    // every new size find the expected size ready.
    create();
    QBackingStore* const store = backingStore();
    const QWindow* const window = windowHandle();
    if (store == nullptr || window == nullptr)
        return;
    const QSize shown = isMaximized()
                            ? screen()->availableGeometry().size().shrunkBy(window->frameMargins())
                            : size();
    if (shown.isEmpty())
        return;
    auto drawAt = [this, store](const QSize& storeSize) {
        const QRegion whole(QRect(QPoint(), storeSize));
        store->resize(storeSize);
        store->beginPaint(whole);
        render(store->paintDevice());
        store->endPaint();
    };
    const QSize larger = shown.expandedTo(size());
    if (larger != shown)
        drawAt(larger);
    drawAt(shown);
}

void TMainF::ShowSection(int section) {
    Section = section;
    for (auto& set : SectionButtons)
        set[section - 1]->setChecked(true);
    // Rearranging the pages of a hidden control avoids flicker.
    PC->setVisible(false);
    QWidget* const sectionOnePages[] = {TabNorm, TabDesc, TabLoc, TabHWSD, TabHWFVT, TabHWSLVT};
    switch (section) {
    case 1: {
        for (QWidget* page : {TabNorm, TabDesc, TabLoc, TabHWSD, TabUkl})
            SetPageVisible(page, true);
        // The vane equipment pages follow the kind of test and the standard
        // (UpdateKindControls below).
        SetPageVisible(TabMS, false);
        SetPageVisible(TabProf, false);
        // Pressing the button again walks through the description pages.
        QWidget* current = PC->currentWidget();
        QWidget* next = current == TabNorm   ? TabDesc
                        : current == TabDesc ? TabLoc
                        : current == TabLoc  ? TabHWSD
                                             : TabNorm;
        PC->setCurrentWidget(next);
        break;
    }
    case 2:
        for (QWidget* page : sectionOnePages)
            SetPageVisible(page, false);
        SetPageVisible(TabMS, false);
        SetPageVisible(TabProf, true);
        SetPageVisible(TabUkl, true);
        PC->setCurrentWidget(TabProf);
        break;
    case 3:
        for (QWidget* page : sectionOnePages)
            SetPageVisible(page, false);
        SetPageVisible(TabProf, false);
        SetPageVisible(TabMS, true);
        SetPageVisible(TabUkl, true);
        PC->setCurrentWidget(TabMS);
        RefreshWindow();
        break;
    default:
        break;
    }
    Error->clear();
    Verify(*EngineP->Protocol);
    ShowErrors();
    UpdateKindControls();
    PC->setVisible(true);
    // After the controls of a page built just now are shown: a layout shows
    // the widgets added to a visible page a moment later.
    QTimer::singleShot(0, this, &TMainF::FocusCurrentPage);
}

void TMainF::FocusCurrentPage() {
    // The page's first field, as Tab would reach it: typing can start at
    // once after F2, F3 or F4 rather than on the section button.
    QWidget* page = PC->currentWidget();
    // A page that put the focus somewhere of its own (the readings grid) keeps it.
    if (!page || page->isAncestorOf(QApplication::focusWidget()))
        return;
    // The chain runs through the whole window, in the order Tab follows; a
    // page's controls need not come right after the page.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void TMainF::ShowErrors() {
    // The verification separates its lines with CR LF.
    Error->setPlainText(QString::fromStdString(FieldToEditorText(EngineP->Protocol->Errors)));
    // Every verification is followed by its errors: the layer parameters
    // under the profile follow it here too.
    if (LithologicalProfilePage* profile = ProfilePage.IfMade())
        profile->RefreshLayerParameters();
}

void TMainF::ShowTest() {
    ShowErrors();
    EntryP->ShowTest();
}

void TMainF::UpdateKindControls() {
    const bool sectionOne = Section == 1;
    // The equipment pages of the vane tests follow the kind of test, where
    // the standard admits it.
    SetPageVisible(TabHWFVT, sectionOne && EntryP->ShowsVanePage(VaneTestKind::FVT));
    SetPageVisible(TabHWSLVT, sectionOne && EntryP->ShowsVanePage(VaneTestKind::SLVT));
    EntryP->UpdateKindControls();
}

bool TMainF::ReceiverListening() const {
    return SyncP && SyncP->IsListening();
}

void TMainF::RepaintStatus() {
    for (int panel = 1; panel <= 4; ++panel)
        DrawStatusPanel(panel);
}

void TMainF::DrawStatusPanel(int panel) {
    if (panel < 1 || panel > 4)
        return;
    QLabel* label = StatusPanels[panel - 1];
    using Artwork::StatusIcon;
    // The icon shown, by name, so the state can be read back ("" = none).
    auto draw = [label](StatusIcon icon, const char* name) {
        label->setPixmap(Artwork::StatusPicture(icon, 18));
        label->setProperty("IconName", QString(name));
    };
    auto empty = [label] {
        label->clear();
        label->setProperty("IconName", QString());
    };
    const bool modified = EngineP->IsModified();
    switch (panel) {
    case 1:
        if (EngineP->IsNamed() && !modified)
            draw(StatusIcon::File, "file");
        else
            empty();
        break;
    case 2:
        if (modified)
            draw(StatusIcon::Modified, "modified");
        else
            draw(StatusIcon::Unmodified, "unmodified");
        break;
    case 3:
        if (ReceiverListening())
            draw(StatusIcon::Listening, "listening");
        else
            draw(StatusIcon::Stopped, "stopped");
        break;
    default:
        // Panel 4 holds the text the pages put there; nothing is drawn over it.
        break;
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
    // Every field of the test in its control.
    ShowTest();
    if (Readings)
        Readings->Refresh();
    if (LithologicalProfilePage* profile = ProfilePage.IfMade())
        profile->ShowProfile();
    ShowDocumentState();
    UpdateKindControls();
}

void TMainF::ShowDocumentState() {
    setWindowTitle(TitleText());
    RepaintStatus();
}
