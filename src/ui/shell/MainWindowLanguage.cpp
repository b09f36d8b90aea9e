// Language, looks and help: the captions of the main window in the interface
// language, the language switch, the colour scheme command, the manual and
// the About box.

#include "ui/shell/MainWindow.h"

#include "i18n/Localization.h"
#include "ui/document/UndoActions.h"
#include "ui/entry/EntryPages.h"
#include "ui/profile/ProfilePage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/ProgramPaths.h"
#include "ui/shell/SkinManager.h"
#include "ui/sync/SyncPage.h"
#include "ui/widgets/MessageDialog.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace {

struct CaptionRow {
    const char* Control;
    const char* Key;
    const char* Trailer;
};

// Every one-key caption of the main window. Controls the window does not
// have (yet) are skipped by SetCaption.
const CaptionRow MainCaptions[] = {
    // Menus.
    {"FileMenu", "Plik / badanie", ""},
    {"NewFile", "Nowe badanie", ""},
    {"LoadFile", "Załaduj badanie", ""},
    {"SaveFile", "Zapisz badanie", ""},
    {"SaveFileAs", "Zapisz badanie jako", ""},
    {"ExportAgs", "Eksport AGS4…", ""},
    {"SiteWindow", "Teren…", ""},
    {"CloseApp", "Zakończ program", ""},
    {"EditMenu", "Edycja", ""},
    {"About", "O Autorach", ""},
    {"HelpManual", "Pomoc", ""},
    {"Z1", "Zmień wygląd", ""},
    {"AS0", "Bez kolorowania (style wyłączone)", ""},
    // Toolbar.
    {"FileNew", "Nowy", ""},
    {"FileOpen", "Otwórz", ""},
    {"FileSave", "Zapisz", ""},
    {"FileSaveAs", "Zapisz jako ...", ""},
    {"BCalc", "Sprawozdanie", ""},
    {"Help", "Pomoc [F1]", ""},
    {"Credits", "Autorzy", ""},
    // Pages.
    {"TabNorm", "Metoda", ""},
    {"TabDesc", "Opis", ""},
    {"TabLoc", "Lokalizacja", ""},
    {"TabHWSD", "Sprzęt DP", ""},
    {"TabHWFVT", "Sprzęt FVT", ""},
    {"TabHWSLVT", "Sprzęt SLVT", ""},
    {"TabMS", "Pomiar", ""},
    {"TabProf", "Profil litologiczny (gruntu)", ""},
    {"TabUkl", "Układ wydruku", ""},
    {"TabSync", "Synchronizacja", ""},
    {"TabError", "Błędy", ""},
    // Section buttons (both sets; only one is visible).
    {"S1PL", "Dane opisowe", ""},
    {"S1EN", "Dane opisowe", ""},
    {"S3PL", "Pomiar", ""},
    {"S3EN", "Pomiar", ""},
    {"S4PL", "Sprawozdanie", ""},
    {"S4EN", "Sprawozdanie", ""},
};

} // namespace

void TMainF::ApplyLanguage() {
    for (const CaptionRow& row : MainCaptions)
        SetCaption(this, row.Control, row.Key, row.Trailer);
    if (LithologicalProfilePage* profile = ProfilePage.IfMade())
        profile->ApplyLanguage();
    for (const SchemeEntry& scheme : SchemeTable)
        SetCaption(this, scheme.MenuItem, scheme.MenuCaption);
    if (EntryP)
        EntryP->ApplyLanguage();
    if (EditActions)
        EditActions->ApplyLanguage();

    // Two-line captions made of two keys.
    const QString profile = TrQ(">1Profil") + "\n" + TrQ(">1litologiczny");
    for (const char* name : {"S2PL", "S2EN"})
        if (auto* b = findChild<QToolButton*>(name))
            b->setText(profile);
    if (Readings)
        Readings->ApplyLanguage();

    // The language items name themselves in their own language, whatever
    // the interface shows; they are hidden and carry no key to translate.
    findChild<QAction*>("InterfacePL")->setText("Interfejs: PL (polski)");
    findChild<QAction*>("InterfaceEN")->setText("Interface: EN (english)");
    if (SyncP)
        SyncP->ApplyLanguage();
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
    Ask::Warning(this, TrQ("Pomoc"), text);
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
