#pragma once

#include "model/SheetOptions.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class Document;
class TProtocol;
struct ProgramSettings;

// The item lists of the pages' drop-down lists: Polish keys, tab-separated,
// in the order of the values they stand for.
namespace EntryLists {
extern const char* const Norms;      // Norm
extern const char* const ProbeTypes; // ProbeType
extern const char* const VaneTypes;  // VaneType of a vane
} // namespace EntryLists

// The five history lists: the combo box holding each and its list name.
struct HistoryField {
    const char* Control;
    const char* ListName;
};
extern const HistoryField HistoryFields[5];
// Entries of each history list, by list name.
using HistoryLists = std::map<std::string, std::vector<std::string>>;

// The empty pages the data-entry controls are built into; the window that
// shows them owns them (its page control), the page set owns what is inside.
struct EntryTabs {
    QWidget* Method = nullptr;      // "Metoda" (TabNorm)
    QWidget* Description = nullptr; // "Opis" (TabDesc)
    QWidget* Location = nullptr;    // "Lokalizacja" (TabLoc)
    QWidget* Probe = nullptr;       // "Sprzęt DP" (TabHWSD)
    QWidget* VaneFVT = nullptr;     // "Sprzęt FVT" (TabHWFVT)
    QWidget* VaneSLVT = nullptr;    // "Sprzęt SLVT" (TabHWSLVT)
    QWidget* Layout = nullptr;      // "Układ wydruku" (TabUkl)

    // The pages in the page control's order.
    std::array<QWidget*, 7> All() const {
        return {Method, Description, Location, Probe, VaneFVT, VaneSLVT, Layout};
    }
};

// The data-entry pages: method, description, location, the three equipment
// pages and the print layout. They edit the document's test (and the footer
// variant of the program's settings), follow the document's signals, and say
// by signal what the window around them should do.
//
// A page's controls are built the first time the page is shown (painting the
// window for the first time builds one page, not seven) and then filled from
// the test. Each control's change stores its own field of the current test and
// tells the document; while the controls are being filled their changes store
// nothing.
//
// Number fields never drop what was typed: text that is not a number, or a
// number outside what the field admits (a latitude of 459), is kept in the
// field and marked with the reason, and the test holds no value for it.
class EntryPageSet : public QObject {
    Q_OBJECT
public:
    EntryPageSet(Document& document, ProgramSettings& settings, const EntryTabs& tabs,
                 QObject* parent = nullptr);

    // Builds the page's controls and fills them, once; pages that are not
    // data-entry pages are left alone.
    void Build(QWidget* page);
    void BuildAll();
    // Builds the pages that will be on screen once the hidden window shows
    // (the current tab of the current section), ahead of their Show event.
    void BuildVisibleTo(const QWidget* window);
    bool IsBuilt(QWidget* page) const { return BuiltPages.count(page) != 0; }

    // Copies the test into the controls of the built pages; text typed into a
    // number field and refused stays there, marked, while the test holds no
    // value for the field. A stored SLVT vane diameter of 80 mm is first
    // corrected to the 40 x 80 mm cone-vane tip, built pages or not.
    void ShowTest();
    // The controls that follow the standard and the kind of test.
    void UpdateKindControls();
    // Captions, item lists and tooltips of the built pages.
    void ApplyLanguage();
    // The history lists the window loaded; built boxes take them at once,
    // boxes built later when they are made.
    void ShowHistory(const HistoryLists& lists);
    // The entries of a history list as they are now: the box's items, or the
    // list given when the box was never built.
    std::vector<std::string> HistoryItems(const std::string& listName) const;

    // Whether the equipment page of a vane test is to be shown: the test is of
    // that kind and its standard admits it.
    bool ShowsVanePage(VaneTestKind kind) const;

    // Why a kind of test cannot be chosen with the test's standard; empty when
    // it can.
    QString KindRefusal(VaneTestKind kind) const;

    // A field of the current test, reached afresh each time: New replaces
    // the test object.
    using TextField = std::function<std::string&(TProtocol&)>;
    using NumberField = std::function<double&(TProtocol&)>;
    using DateField = std::function<std::optional<double>(const TProtocol&)>;
    using DateStore = std::function<void(TProtocol&, const QDate&)>;

    // What a number field admits; Check gives the reason a number is refused,
    // empty when it is taken.
    using NumberCheck = std::function<QString(double)>;

signals:
    // The standard or the kind of test changed: the equipment pages of the
    // vane tests come or go.
    void KindChanged();
    // "Sprzęt do r_d, q_d...": the rig figures of the dynamic point resistance.
    void EquipmentRequested();
    // A line for the status bar: why a typed value was refused; empty once
    // no field is marked any more.
    void StatusText(const QString& text);

protected:
    // A page is built when it is first shown; the kind labels follow the
    // colour scheme.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TProtocol& Test();
    const TProtocol& Test() const;
    bool Filling() const { return FillDepth > 0; }
    // Runs store on the current test and tells the document; false (nothing
    // done) while the controls are being filled.
    bool Store(const std::function<void(TProtocol&)>& store);
    // Registers what fills a control from the test; Build runs it once the
    // page is complete, ShowTest every time.
    void AddFiller(std::function<void()> fill);
    void RunFillers(size_t from);
    // A test replaced (new, loaded, received): every control shows it afresh
    // and the marks of the previous test's fields go.
    void ShowReplacedTest();

    // Bindings: the control shows the field and stores it on every change.
    void BindText(QWidget* control, TextField field);
    void BindNumber(QLineEdit* edit, NumberField field, int decimals, NumberCheck check = {});
    // Reads a number field: the value, or NoValue with the field marked.
    double ReadNumber(QLineEdit* edit, const NumberCheck& check);
    // Shows a stored value, unless the field holds refused text and the test
    // no value for it (then the text stays, marked).
    void ShowNumber(QLineEdit* edit, double value, int decimals);
    void TellMarks(const QString& reason);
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

    Document& Doc;
    ProgramSettings& Settings;
    EntryTabs Tabs;
    std::set<QWidget*> BuiltPages;
    std::vector<std::function<void()>> Fillers;
    int FillDepth = 0;
    // An edit of these pages is being stored: the document's echo of it is
    // not shown back into the control being typed in.
    int StoreDepth = 0;
    HistoryLists History;
    // The number fields that may be marked, with what each admits.
    std::vector<std::pair<QLineEdit*, NumberCheck>> NumberEdits;
    bool AnyMarked() const;

    // Controls the kind of test and the standard show or colour.
    QComboBox* ProbeList = nullptr;
    QWidget* VerificationPanel = nullptr;
    QWidget* FormulaPanel = nullptr;
    QToolButton* KindButtons[3] = {};
    QLabel* KindSupported[3] = {};
    // The twelve layout options, in the order of TabUkl.
    std::vector<QCheckBox*> LayoutBoxes;
};
