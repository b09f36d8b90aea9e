#include "ui/MainF.h"

#include "ui/EntryPages.h"
#include "ui/ReadingsPage.h"
#include "ui/ProfilePage.h"
#include "ui/SkinManager.h"
#include "ui/SyncPage.h"

#include <QAction>
#include <QToolButton>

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
    {"CloseApp", "Zakończ program", ""},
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

    // Two-line captions made of two keys.
    const QString profile = TrQ(">1Profil") + "\n" + TrQ(">1litologiczny");
    for (const char* name : {"S2PL", "S2EN"})
        if (auto* b = findChild<QToolButton*>(name))
            b->setText(profile);
    if (Readings)
        Readings->ApplyLanguage();

    // The language items name themselves in their own language, whatever
    // the interface shows; they are hidden and carry no key to translate.
    findChild<QAction*>("InterfejsPLpolski1")->setText("Interfejs: PL (polski)");
    findChild<QAction*>("InterfaceENenglish1")->setText("Interface: EN (english)");
    if (SyncP)
        SyncP->ApplyLanguage();
}
