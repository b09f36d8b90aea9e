#pragma once

#include "model/SheetOptions.h"
#include "ui/widgets/Captions.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TEngine;
class TVrPages;
class TVrPagesView;

// A layout option check box of the report: its component name, its caption
// and the option of the test it edits. The same names stand on the main
// window's "Układ wydruku" page.
struct ReportOptionBox {
    const char* Name;
    const char* Caption;
    bool TSheetOptions::*Option;
    bool Enabled; // the options that change nothing in the report are shown disabled
};
// The preview's option tabs, by tab: probing chart, shear chart (tests with
// vane tests only), layout.
extern const ReportOptionBox ProbingOptionBoxes[6];
extern const ReportOptionBox ShearOptionBoxes[5];
extern const ReportOptionBox LayoutOptionBoxes[6];

// The report preview: the pages of the current test's report in the page
// viewer, the page list, zoom, the layout options of the test, printing and
// "Drukuj do PDF". Owns the report's page set and rebuilds it whenever
// something that shapes it changes. Modal and maximised.
class TFormOblF : public QDialog, public Translatable {
    Q_OBJECT
public:
    TFormOblF(TEngine& engine, QWidget* parent = nullptr);
    ~TFormOblF() override;

    static constexpr double MinZoom = 1.5; // px per mm
    static constexpr double MaxZoom = 6.5;
    static constexpr double ZoomStep = 0.25;
    static constexpr double WholePageZoom = 3.0;
    static constexpr double RebuildZoom = 4.0;

    // Prepares the window at the page and shows it modally; returns when it
    // closes.
    int ShowPreview(int pageIndex);
    // Everything ShowPreview does before the modal loop: maximised, the
    // check boxes from the test, the report rebuilt, the page made active.
    void Prepare(int pageIndex);
    // Composes the report again, refills the page list and zooms to 4.
    void Rebuild();

    // The zoom commands (also the mouse wheel).
    void ZoomInClick();
    void ZoomOutClick();
    void ZoomAllClick();
    // The print commands.
    void PrintAllClick();
    void PrintCurrentClick();
    void PrintPdfClick();
    void PrinterSetupClick();

    // Prints the listed pages on the chosen printer (the job title and the
    // test's orientation set first); false, with the reason shown, when it
    // could not.
    bool PrintPageList(const std::vector<int>& indices);
    // Writes every page to a PDF file, the same document the command-line
    // tool writes; false, with the reason shown, when it could not.
    bool WritePdf(const QString& path);

    TVrPages& ReportPages() { return *Page; }
    // The printer the print commands use, created when first needed.
    QPrinter& Printer();

    void ApplyLanguage() override;

    // Called with "PL" or "EN" by the language shortcuts, which work while
    // the preview holds the keyboard.
    std::function<void(const char*)> OnSwitchLanguage;

    // A close asked for while a print job or the PDF is being written (the
    // receiver closes the preview for a new sheet) waits for the job: the
    // pages must not be rebuilt under it.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSidePanel(QWidget* panel);
    QWidget* BuildOptionTab(const ReportOptionBox* boxes, int count, const char* name);
    void BuildStatusBar();
    void ShowOptions();
    void OptionClick();
    void PagesClick(int row);
    void ApplyZoom(double zoomPxPerMm);
    void UpdateZoomButtons();
    void ShowPageStatus();
    void ShowProblem(const QString& headline, const QString& detail);
    bool WheelOverWindow(QObject* watched, QEvent* event);

    TEngine& Engine;
    std::unique_ptr<TVrPages> Page;
    std::unique_ptr<QPrinter> PrinterP;
    bool Updating = false;        // the window sets check boxes or fills the list itself
    bool Busy = false;            // a print job or the PDF is being written
    std::optional<int> DoneLater; // a close asked for while Busy
    struct BusyScope {
        explicit BusyScope(TFormOblF& form);
        ~BusyScope();
        TFormOblF& Form;
    };
    int WheelRemainder = 0; // eighths of a degree not yet turned into a zoom step

public:
    // Components by their names (also their Qt object names).
    TVrPagesView* View = nullptr;
    QListWidget* Pages = nullptr;
    QPushButton* ZoomInB = nullptr;
    QPushButton* ZoomOutB = nullptr;
    QPushButton* ZoomAll = nullptr;
    QPushButton* PrintAllButton = nullptr;     // "Drukuj"
    QPushButton* PrintCurrentButton = nullptr; // "Drukuj bieżącą"
    QPushButton* PrintPdfButton = nullptr;     // "Drukuj do PDF"
    QPushButton* PrinterSetupButton = nullptr; // "Ustawienia drukarki"
    QPushButton* BEnd = nullptr;
    QTabWidget* PC = nullptr;
    QWidget* TabProbing = nullptr;
    QWidget* TabShear = nullptr;
    QWidget* TabLayout = nullptr;
    QStatusBar* StatBar = nullptr;
    QLabel* StatPanels[2] = {};
};
