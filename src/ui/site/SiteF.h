#pragma once

#include "pages/Pages.h"
#include "site/GridProjection.h"
#include "site/Site.h"
#include "ui/widgets/Captions.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QPlainTextEdit;
class QPrinter;
class QTabWidget;
class QTableView;
class QTimer;
class SiteTableModel;
class TVrPagesView;

// The site window ("Teren"): several tests together. The user adds test
// files, folders or a site file; the window shows the table of the tests
// (sortable; opening a row opens that test in the main window), what is
// wrong with the site, and its pages - plan, comparison chart,
// cross-sections - zoomed and printed as in the report preview, or written
// as PDF and PNG. The options (grid, chart by elevation, paper, sections)
// are kept in a site file (*.aqs).
class TSiteF : public QWidget, public Translatable {
    Q_OBJECT
public:
    explicit TSiteF(QWidget* parent = nullptr);
    ~TSiteF() override;

    // Opens a test in the main window; set by the main window.
    std::function<void(const QString& path)> OnOpenTest;

    void ApplyLanguage() override;
    // Adds tests: test files, folders (their *.sdn files) and site files
    // (their tests; the options of the first when the site had none).
    void AddInputs(const QStringList& paths);
    // Replaces the site by a site file's; false (and the site kept) when
    // the file cannot be read.
    bool OpenSiteFile(const QString& path);
    bool SaveSiteFile(const QString& path);
    bool WritePdf(const QString& path);
    bool WritePng(const QString& folder);
    // Reads the options from the controls, reloads what changed and
    // composes the pages again.
    void Recompose();

    const Site* CurrentSite() const { return SiteP.get(); }
    TVrPages& SitePages() { return Pages; }
    SiteTableModel* TableModel() const { return Model; }
    QStringList Messages() const;

private:
    void BuildControls();
    QWidget* BuildOptionsPanel();
    QWidget* BuildPagesTab();
    void ShowOptions();
    void ReadOptions();
    void ReloadTests();
    void ShowPageNumber();
    void ShowProblem(const QString& text);
    void RowActivated(const QModelIndex& index);
    void AddFilesClick();
    void AddFolderClick();
    void RemoveClick();
    void OpenSiteClick();
    void SaveSiteClick();
    void PrintClick();
    void PdfClick();
    void PngClick();
    void StepPage(int by);
    void StepZoom(double by);

    std::vector<std::string> Paths;
    SiteOptions Options;
    std::unique_ptr<Site> SiteP;
    std::unique_ptr<GridProjection> Projection;
    std::string ProjectionCrs; // what Projection was made for
    std::vector<SiteIssue> PageIssues;
    QString ProjectionError;
    QString SiteFilePath;
    TVrPages Pages;

    QTabWidget* Tabs = nullptr;
    QTableView* Table = nullptr;
    SiteTableModel* Model = nullptr;
    QListWidget* Issues = nullptr;
    TVrPagesView* View = nullptr;
    QLabel* PageNo = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QComboBox* CrsBox = nullptr;
    QCheckBox* ByElevation = nullptr;
    QComboBox* PaperBox = nullptr;
    QComboBox* OrientationBox = nullptr;
    QPlainTextEdit* SectionsEdit = nullptr;
    QTimer* SectionsTimer = nullptr;
    bool Showing = false; // the controls are being filled: no recomposing
};
