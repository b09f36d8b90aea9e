// Captions, item lists and tooltips of the data-entry pages, by the object
// names of their controls. Rows of pages not built yet find no control and
// are skipped; a page applies them when it is built.
#include "ui/entry/EntryPages.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/NumberField.h"

#include <QComboBox>
#include <QWidget>

namespace EntryLists {
// Each item list is one string with its items separated by tabs. The whole string is the key that
// ApplyLanguage passes to SetItems. An item's position is the index the combo box reports, so
// changing the order of items changes what a stored index selects.
const char* const Norms = "PN-B-04452\tInstrukcja Badań Podłoża Gruntowego Budowli Drogowych i "
                          "Mostowych, cz.2\tPN-EN ISO 22476-2 / PN-EN 1997-2\tużytkownika";
// The position of an item is the ProbeKind that BuildProbePage stores, through a cast of the combo
// box index. There are six items, so any ProbeKind from 6 upwards finds no item, and the filler
// shows no selection.
const char* const ProbeTypes =
    "[wybierz]\tSonda typu DPL (SD-10)\tSonda typu DPM (SD-30)\tSonda typu DPH "
    "(SD-50)\tSonda typu DPSH_A (SD-63,5)\tSonda typu DPSH_B (SD-63,5)";
// Two places read this list by position. The FVT combo box turns its index into VaneFVT through
// SetVaneType. SlvtVaneGroup takes the item at VaneSLVT.VaneType out of this same string, so both
// vane pages name a vane type the same way.
const char* const VaneTypes = "[wybierz]\tFVT 40/80\tFVT 60/120\tFVT 80/160\tFVT 100/200\tINNY";
} // namespace EntryLists

namespace {

// One row pairs a control's object name with the key given to SetCaption, TrQ or SetItems.
struct CaptionRow {
    // Looked up with findChild in each built page in turn. The search goes by object name, so a
    // row reaches every control in the page that carries this name.
    const char* Control;
    const char* Key;
};

// The rows are grouped by page. FVT and SLVT have twin controls under different names, so the same
// caption key appears twice, once for each control.
const CaptionRow EntryCaptions[] = {
    // "Metoda".
    {"NormGroup", "WYMAGANIA NORMOWE"},
    {"NormLabel", "Norma stosowana do badań i obliczeń"},
    {"VerificationPanel", "Sposób weryfikacji zgodności z normą"},
    {"Ver1", "ścisły - weryfikacja każdego warunku"},
    {"Ver2", "uproszczony"},
    {"FormulaPanel", "Parametry wzoru użytkownika"},
    {"FormulaLabel", "I[D] = A * log10(N) + B"},
    {"KindGroup", "TYP BADANIA"},
    {"SupportedLabel", "Zakres dostępnych badań"},
    {"Type1Supported", "SD/DP"},
    {"Type2Supported", "SD/DP+FVT"},
    {"Type3Supported", "SLVT"},
    // "Opis".
    {"OrderGroup", "ZAMÓWIENIE"},
    {"ZleceniodawcaLabel", "Zleceniodawca"},
    {"NumerZamowieniaLabel", "Numer zamówienia"},
    {"NumerSondowaniaLabel", "Numer sondowania"},
    {"DataSondowaniaLabel", "Data sondowania"},
    {"DataSondowaniaToday", "Dziś"},
    {"HeaderGroup", "DANE NAGŁÓWKA"},
    {"NrTematuLabel", "Numer tematu"},
    {"MiejscowoscLabel", "Miejscowość"},
    {"DataLabel", "Data"},
    {"DataToday", "Dziś"},
    {"WykonawcaLabel", "Wykonawca"},
    {"DrukujLogo", "Drukuj logo / pieczątkę"},
    {"FooterGroup", "DANE STOPKI"},
    {"BadalLabel", "Badanie wykonał"},
    {"OpracowalLabel", "Opracował i zweryfikował"},
    {"UwagiLabel", "Uwagi"},
    {"BottomGroup", "Sposób drukowania stopki"},
    {"Bottom1", "badający"},
    {"Bottom2", "zleceniodawca"},
    {"PageNumberGroup", "Zmiana nr stron"},
    {"StartPageNumberLabel", "Numer pierwszej strony"},
    {"EndPageNumberLabel", "Liczba stron"},
    // "Lokalizacja". B is the geodetic latitude and L the longitude, as
    // the field device sends them and the report prints them ("BL").
    {"SiteGroup", "LOKALIZACJA - OPIS"},
    {"MiejsceLabel", "Miejsce sondowania"},
    {"GpsGroup", "Współrzędne miejsca badania / pozycja GPS (w układzie WGS84)"},
    {"GPSBLabel", "B (szer. geogr.)"},
    {"GPSLLabel", "L (dłg. geogr.)"},
    {"GPSHLabel", "Wysokość n.p.m."},
    {"AddDescGroup", "Dodatkowy opis miejsca sondowania"},
    // "Sprzęt DP".
    {"ProbeGroup", "SPRZĘT SD/DP"},
    {"NumerUrzLabel", "Numer urządzenia"},
    {"TypSondyLabel", "Typ sondy"},
    {"EquipmentFigures", "Sprzęt do r_d, q_d..."},
    // "Sprzęt FVT" and "Sprzęt SLVT".
    {"VaneFVTGroup", "PARAMETRY KRZYŻAKA"},
    {"TypKrzyzakaFVTLabel", "Używany typ krzyżaka"},
    {"SrednicaKrzyzakaFVTLabel", "Średnica"},
    {"WysokoscKrzyzakaFVTLabel", "Wysokość"},
    {"WrenchFVTGroup", "PARAMETRY KLUCZA DYNAMOMETRYCZNEGO dla pomiaru FVT"},
    {"NumerFVTLabel", "Oznaczenie klucza dynamometrycznego"},
    {"ZakresFVTLabel", "Zakres pomiarowy"},
    {"DoklFVTLabel", "Dokładność pomiaru klucza"},
    {"FVTKalDataLabel", "Data ostatniej kalibracji"},
    {"FVTKalDataToday", "Dziś"},
    {"MountFVTGroup", "MOCOWANIE KLUCZA DYNAMOMETRYCZNEGO"},
    {"MocKluczFVT1", "w osi żerdzi"},
    {"MocKluczFVT2", "poza osią żerdzi"},
    {"WspKorFVTLabel", "Współczynnik korekcyjny"},
    {"WrenchSLVTGroup", "PARAMETRY KLUCZA DYNAMOMETRYCZNEGO dla pomiaru SLVT"},
    {"NumerSLVTLabel", "Oznaczenie klucza dynamometrycznego"},
    {"ZakresSLVTLabel", "Zakres pomiarowy"},
    {"DoklSLVTLabel", "Dokładność pomiaru klucza"},
    {"SLVTKalDataLabel", "Data ostatniej kalibracji"},
    {"SLVTKalDataToday", "Dziś"},
    {"MountSLVTGroup", "MOCOWANIE KLUCZA DYNAMOMETRYCZNEGO"},
    {"MocKluczSLVT1", "w osi żerdzi"},
    {"MocKluczSLVT2", "poza osią żerdzi"},
    {"WspKorSLVTLabel", "Współczynnik korekcyjny"},
    {"VaneSLVTGroup", "PARAMETRY KRZYŻAKA"},
    {"TypKrzyzakaSLVTLabel", "Używany typ krzyżaka"},
    {"SrednicaSLVTLabel", "Średnica"},
    {"WysokoscSLVTLabel", "Wysokość"},
    // "Układ wydruku".
    {"OptionsGroup", "Układ wydruku"},
    {"UNaglowek", "Nagłówek"},
    {"UNaglowekKazda", "Drukuj nagłówek na każdej ze stron"},
    {"UNaglowekMniejszy", "Na następnych mniejszy"},
    {"UWykres", "Wyniki badań - wykres"},
    {"UTabela", "Osobna tabela odczytów"},
    {"UUwagi", "Uwagi / podsumowanie badania"},
    {"UProfil", "Profil litologiczny i poziom wody"},
    {"UWykres1", "Wykres kolumnowy sondowania"},
    {"UWykres2", "Wykres schodkowy sondowania"},
    {"UStanZag", "Stan zagęszczenia gruntu i wsk. ID"},
    {"UWykresID", "Wykres ID"},
    {"UWskaznikIS", "Wskaźnik zagęszczenia gruntu IS"},
    {"LayoutGroup", "Układ"},
    {"LayoutAuto", "automatycznie"},
    {"LayoutVertical", "pionowo"},
    {"LayoutHorizontal", "poziomo"},
};

// Applied with setToolTip to any QWidget found under the name; a name that finds nothing is passed
// over by the null check.
const CaptionRow EntryTooltips[] = {
    {"Ver1", "Wymagane wypełnienie profilu gruntowego i opisanie wszystkich parametrów dla każdej "
             "warstwy gruntu"},
    {"Ver2", "Określenie profilu gruntowego nie jest wymagane"},
};

// The key here is a whole tab-separated list from EntryLists, not a single caption.
const CaptionRow EntryItems[] = {
    {"Norm", EntryLists::Norms},
    {"TypSondy", EntryLists::ProbeTypes},
    {"TypKrzyzakaFVT", EntryLists::VaneTypes},
};

// The kind-of-test buttons carry three-line captions.
struct KindCaption {
    const char* Control;
    // One key per caption line, passed to SetCaption3 in this order.
    const char* Keys[3];
};

const KindCaption KindCaptions[] = {
    {"Type1", {">MTITLE1-1", "", ">MTITLE1-3"}},
    {"Type2", {">MTITLE2-1", ">MTITLE2-2", ">MTITLE2-3"}},
    {"Type3", {">MTITLE3-1", ">MTITLE3-2", ">MTITLE3-3"}},
};

} // namespace

// Every change below runs with FillDepth raised, as every programmatic refill in these pages does.
// Code that checks Filling() therefore treats new item texts and captions as a refill, not as user
// input.
void EntryPageSet::ApplyLanguage() {
    // Re-captioning changes nothing in the test (item lists keep their
    // index, a combo box getting its first item selects it). The search
    // stays inside the pages: other windows of the program reuse some names.
    ++FillDepth;
    for (QWidget* page : BuiltPages) {
        // Every caption row is tried on every built page; SetCaption gets the page and the name
        // and does the search itself.
        for (const CaptionRow& row : EntryCaptions)
            SetCaption(page, row.Control, row.Key);
        for (const CaptionRow& row : EntryTooltips)
            if (auto* control = page->findChild<QWidget*>(row.Control))
                control->setToolTip(TrQ(row.Key));
        // findChild may return null here when the page lacks that combo box; SetItems receives the
        // pointer as it is.
        for (const CaptionRow& row : EntryItems)
            SetItems(page->findChild<QComboBox*>(row.Control), row.Key);
        // The kind buttons are looked up as plain QObject, since SetCaption3 takes a QObject.
        for (const KindCaption& kind : KindCaptions)
            SetCaption3(page->findChild<QObject*>(kind.Control), kind.Keys[0], kind.Keys[1],
                        kind.Keys[2]);
    }
    // The reasons of refused values, and the kind buttons' tooltips, in the
    // new language.
    for (const auto& [edit, check] : NumberEdits)
        if (NumberFieldMarked(edit))
            ReadNumber(edit, check);
    // Runs after the refused numbers have been read again, still inside the raised FillDepth.
    ShowKindControls();
    // Lowered only after ShowKindControls, so its changes to the kind controls are also made as a
    // refill.
    --FillDepth;
}
