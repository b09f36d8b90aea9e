#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QFileDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class ReadingsGrid;
class Document;
class ReadingsModel;
class TEngine;
class UserCorrectionPanel;
class WaterCorrectionPanel;
struct TableImportResult;

// The contents of the readings page "Pomiar" (`TabMS`): the readings grid
// `Tab1` over the current test, the buttons that exchange the reading table
// with spreadsheets (clipboard and CSV, both ways), and the switches and
// panels of the blow-count corrections. Every change of the readings is an
// action of the document's undo history; the page follows the document's
// signal for the readings, after an undo too.
class ReadingsPage : public QWidget {
    Q_OBJECT
public:
    // statusText shows a line in the window's status bar.
    ReadingsPage(Document& doc, std::function<void(const QString&)> statusText,
                 QWidget* parent = nullptr);
    ~ReadingsPage() override;

    // Brings the grid, the switches and the panels in line with the test.
    void Refresh();
    void ApplyLanguage();

    // The commands of the page's buttons (Ctrl+V in the grid pastes too).
    // Each import replaces every reading when it succeeds and changes nothing
    // when it fails, saying which line could not be read.
    bool PasteFromClipboard();
    void CopyToClipboard();
    void ImportCsvClick();
    // Imports the CSV file at path as "Import z pliku CSV" does after its
    // dialog; true when the readings were replaced.
    bool ImportCsvFile(const QString& path);
    // A reading missed or doubled in the field, at a model row of the grid:
    // asks first, then moves the readings below one depth step down (an
    // empty row is inserted) or up (the row's reading goes). True when the
    // readings moved.
    bool InsertReadingAt(int row);
    bool DeleteReadingAt(int row);
    void ExportCsvClick();
    // "Eksport wyników": the results table of the current test (every
    // reading with its derived values, r_d and q_d) to a CSV file the user
    // picks; the format a Polish spreadsheet opens directly.
    void ExportResultsClick();
    // Writes the results table of the current test to path; false (and the
    // user told why) when it cannot be written.
    bool ExportResults(const QString& path);

    // Focuses the grid on the cell that was current, or on the blow count of
    // the first row, so that typed digits go straight into readings.
    void FocusGrid();

    ReadingsModel* Model = nullptr;
    ReadingsGrid* Tab1 = nullptr;
    QCheckBox* CorrectN = nullptr;
    QCheckBox* CorrectN2 = nullptr;
    QPushButton* SetCustomCorrectParams = nullptr;
    QPushButton* WaterPanelButton = nullptr;
    UserCorrectionPanel* CPanel = nullptr;
    WaterCorrectionPanel* CPanel2 = nullptr;
    // Built at their first use: a file dialog costs start-up time.
    QFileDialog* CsvOpenD = nullptr;
    QFileDialog* CsvSaveD = nullptr;
    QFileDialog* ResultsSaveD = nullptr;
    QString LastTableFolder;
    // The dynamic point resistance: the switch of the grid's r_d and q_d
    // columns, the button of the equipment figures, the results export.
    QCheckBox* ShowResistance = nullptr;
    QPushButton* EquipmentButton = nullptr;
    QPushButton* ExportResultsButton = nullptr;

signals:
    // The equipment figures were asked for (the window owns their dialog).
    void EquipmentRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildExchangeRow(QBoxLayout* layout);
    void BuildCorrectionArea(QBoxLayout* layout);
    void BuildResistanceControls();
    // The switches and panels go beside the grid when the page is wide
    // enough for both (a 4-column test, a wide screen), else below it.
    void ArrangeForWidth();
    void Arrange(bool beside, bool panelsInRow);
    void BuildDialogs();
    // The folder the CSV dialogs open in: the one of the table last read or
    // written in this session, else the program's data folder.
    QString TableFolder() const;
    void RememberTableFolder(const QString& path);
    // CorrectN and CorrectN2 behave as a pair of which at most one is on.
    void CorrectionBoxClicked(QCheckBox* box);
    // Takes a correction panel's complaint off the status bar.
    void ClearPanelComplaint();
    // After a successful import: modified, redrawn, counted in the status bar.
    void Imported(const QString& source);
    void ReportImportFailure(const TableImportResult& result, const QString& source);
    void Inform(const QString& title, const QString& text);

    // Runs change as one action of the undo history ("zmianę korekcji
    // liczby uderzeń"), the corrected counts recomputed with it.
    void RecordCorrections(const std::function<void()>& change);
    // Asks, then inserts (insert) or deletes the row and moves the readings
    // below it.
    bool ShiftReadingsAt(int row, bool insert);
    // Shows the first row a paste or an import filled.
    void ShowFirstReading();

    Document& Doc;
    TEngine& Engine;
    std::function<void(const QString&)> StatusText;
    QScrollArea* Scroll = nullptr;   // the page's content, when it is larger than the page
    QBoxLayout* Body = nullptr;      // the grid, then the correction area
    QGridLayout* Switches = nullptr; // CorrectN, CorrectN2 and the panel buttons
    QBoxLayout* Panels = nullptr;    // CPanel and CPanel2
    bool SideBySide = false;
    bool PanelsInRow = true;        // CPanel and CPanel2 side by side
    bool GridProblemShown = false;  // the status bar shows a cell's refusal
    bool PanelProblemShown = false; // ... or a correction panel's
};
