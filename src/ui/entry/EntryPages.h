#pragma once

#include "model/SheetOptions.h"
#include <QObject>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class TMainF;
class TProtocol;

// The item lists of the pages' drop-down lists: Polish keys, tab-separated,
// in the order of the values they stand for.
namespace EntryLists {
extern const char* const Norms;      // Norm
extern const char* const ProbeTypes; // ProbeType
extern const char* const VaneTypes;  // VaneType of a vane
} // namespace EntryLists

// The data-entry pages of the main window: "Metoda" (TabNorm), "Opis"
// (TabDesc), "Lokalizacja" (TabLoc), "Sprzęt DP" (TabHWSD), "Sprzęt FVT"
// (TabHWFVT), "Sprzęt SLVT" (TabHWSLVT) and "Układ wydruku" (TabUkl).
//
// A page's controls are built the first time the page is shown (painting the
// window for the first time builds one page, not seven) and then filled from
// the test; ShowTest fills the pages built so far. Each control's
// change stores its own field of the current test and marks the test
// modified; while the controls are being filled their changes store nothing.
class EntryPageSet : public QObject {
public:
    explicit EntryPageSet(TMainF& main);

    // Builds the page's controls and fills them, once; pages that are not
    // data-entry pages are left alone.
    void Build(QWidget* page);
    void BuildAll();
    bool IsBuilt(QWidget* page) const { return BuiltPages.count(page) != 0; }

    // Copies the test into the controls of the built pages. A stored SLVT
    // vane diameter of 80 mm is first corrected to the 40 x 80 mm cone-vane
    // tip, built pages or not.
    void ShowTest();
    // The controls that follow the standard and the kind of test.
    void UpdateKindControls();
    // Captions, item lists and tooltips of the built pages.
    void ApplyLanguage();
    // The history lists the window holds go into the built history boxes.
    void ShowHistory();

    // A field of the current test, reached afresh each time: New replaces
    // the test object.
    using TextField = std::function<std::string&(TProtocol&)>;
    using NumberField = std::function<double&(TProtocol&)>;
    using DateField = std::function<std::optional<double>(const TProtocol&)>;
    using DateStore = std::function<void(TProtocol&, const QDate&)>;

protected:
    // A page is built when it is first shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TProtocol& Test();
    bool Filling() const { return FillDepth > 0; }
    // Runs store on the current test and marks it modified; false (nothing
    // done) while the controls are being filled.
    bool Store(const std::function<void(TProtocol&)>& store);
    // Registers what fills a control from the test; Build runs it once the
    // page is complete, ShowTest every time.
    void AddFiller(std::function<void()> fill);
    void RunFillers(size_t from);

    // Bindings: the control shows the field and stores it on every change.
    void BindText(QWidget* control, TextField field);
    void BindNumber(QLineEdit* edit, NumberField field, int decimals);
    QComboBox* MakeHistory(QWidget* parent, const char* control, const char* nextField,
                           TextField field);
    // A date picker with its "Dziś" button; the button stores today at once.
    QWidget* DateWithToday(QWidget* parent, const char* pickerName, const char* todayName,
                           DateField value, DateStore store);

    void BuildMethodPage(QWidget* page);
    void BuildDescriptionPage(QWidget* page);
    void BuildLocationPage(QWidget* page);
    void BuildProbePage(QWidget* page);
    void BuildVanePage(QWidget* page, bool slvt);
    void BuildLayoutPage(QWidget* page);
    QWidget* WrenchGroup(QWidget* parent, bool slvt);
    QWidget* MountingGroup(QWidget* parent, bool slvt);
    QWidget* FvtVaneGroup(QWidget* parent);
    QWidget* SlvtVaneGroup(QWidget* parent);

    void ChooseKind(VaneTestKind kind);
    void ShowKindControls();

    TMainF& Main;
    std::set<QWidget*> BuiltPages;
    std::vector<std::function<void()>> Fillers;
    int FillDepth = 0;

    // Controls the kind of test and the standard show or colour.
    QWidget* VerificationPanel = nullptr;
    QWidget* FormulaPanel = nullptr;
    QToolButton* KindButtons[3] = {};
    QLabel* KindSupported[3] = {};
    // The twelve layout options, in the order of TabUkl.
    std::vector<QCheckBox*> LayoutBoxes;
};
