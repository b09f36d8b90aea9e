#pragma once

#include "base/Version.h"
#include "files/FileOperationResult.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/OnDemand.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;
class ProbeEquipmentDialog;
class ReadingsPage;
class TCreditsF;
class TEngine;
class EntryPageSet;
class LithologicalProfilePage;
class TFormOblF;
class QtSkinPlatform;
class TSkinManager;
class TSiteF;
class TSyncPage;
class Document;
class UndoActions;

// The main window: toolbar, section buttons, the page control with the
// test's pages, menus, shortcuts and the status bar. Owns the engine (and
// with it the one current test) and the colour-scheme registry.
class TMainF : public QMainWindow, public Translatable {
    Q_OBJECT
public:
    // applicationDir: where the executable lives (data and manual folders
    // are found beside it). arguments: the command line after the program
    // name; the first, when it names an existing file, is opened as a test.
    TMainF(const QString& applicationDir, const QStringList& arguments, QWidget* parent = nullptr);
    ~TMainF() override;

    static constexpr const char* ProductName = "Ardelven Quistra";
    static constexpr const char* VersionText = ProgramVersion;

    TEngine& Engine() { return *EngineP; }
    // The current test as the pages see it: its signals say what changed.
    Document& Doc() { return *DocP; }
    TSkinManager& Skins() { return *SkinsP; }
    QtSkinPlatform& SkinPlatform() { return *SkinPlatformP; }
    // The data-entry pages; their controls are built when first shown.
    EntryPageSet& EntryPages() { return *EntryP; }

    // True when the current test may be replaced or the window closed; asks
    // about unsaved changes. Yes saves, and goes on only when the test was
    // saved: a cancelled Save as or a failed save answers false.
    bool ConfirmDiscard();
    // Brings the window in line with the test and the language.
    void RefreshWindow();
    // The title and the status bar: the file name and the modified state.
    void ShowDocumentState();
    // Section 1 (description pages, cycling), 2 (profile), 3 (readings); the
    // focus goes to the first field of the page shown.
    void ShowSection(int section);
    // While the window is still hidden (the splash's fixed second): builds
    // the page it opens on, makes the native window and draws the window once
    // into its backing store, so that its first paint on screen finds the
    // widgets polished, their layouts settled, the glyphs of its texts
    // rasterised in the font caches and the store's memory in place.
    void PrepareFirstPaint();
    // Redraws status panel 1..4.
    void DrawStatusPanel(int panel);
    void RepaintStatus();

    // Copies the test into the controls; change events are ignored meanwhile.
    void ShowTest();
    // Pages and controls that depend on the standard and the kind of test.
    void UpdateKindControls();

    // The commands.
    void FileNewClick();
    void FileOpenClick();
    // Both answer whether the test was written.
    bool FileSaveClick();
    bool FileSaveAsClick();
    // The current test as an AGS4 data file, to a file the user picks.
    void ExportAgsClick();
    // The site window: several tests together, made when first opened.
    void SiteWindowClick();
    TSiteF* SiteWindow() const;
    void ShowReport();
    void HelpClick();
    void CreditsClick();
    void ChangeAppearanceClick();
    // The rig figures of the dynamic point resistance r_d, q_d.
    void EquipmentClick();
    // "PL" or "EN"; re-captions everything and refreshes the window.
    void SwitchLanguage(const char* code);

    // The report preview, created when first needed.
    TFormOblF& Preview();
    bool PreviewVisible() const;
    // Opens the preview of the current test at a page, modal: returns when
    // it closes. When it is open already (a sheet received meanwhile), it
    // takes the test's options and rebuilds instead of opening again.
    void OpenPreview(int pageIndex = 0);
    // Rebuilds the open preview (language switch); nothing while it is closed.
    void RebuildPreview();
    void ClosePreview();
    // The report of a sheet just received, after closing a preview of the
    // previous test.
    void ReportForReceivedSheet();

    void ApplyLanguage() override;

    // Saves the history lists and then the settings; failures are returned
    // as lines "file: reason" and, with tell, said in a message.
    QStringList SaveUserData(bool tell = true);

    // The "Synchronizacja" tab and its receiver.
    TSyncPage& Sync() { return *SyncP; }
    // True while the receiver listens.
    bool ReceiverListening() const;

    // The title the window shows now.
    QString TitleText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    // "Edycja": undo and redo of the document's edits.
    void BuildEditMenu();
    void BuildToolBar();
    void BuildSectionPanel();
    void BuildPages();
    void BuildReadingsPage();
    void BuildStatusBar();
    // The file dialogs and the About box are made when first used.
    QFileDialog* MakeFileDialog(bool save);
    TCreditsF* MakeCredits();
    LithologicalProfilePage* MakeProfilePage();
    void LoadUserData();
    // The equipment store beside the settings file; a damaged one is told.
    void LoadEquipment();
    ProbeEquipmentDialog* MakeEquipmentDialog();
    TSiteF* MakeSiteWindow();
    // A test chosen in the site window, loaded as "Załaduj badanie" would.
    void OpenTestFromSite(const QString& path);
    void OpenArgument(const QStringList& arguments);
    QAction* MakeAction(const char* name, const QKeySequence& shortcut = {});
    QWidget* AddPage(const char* name);
    void SetPageVisible(QWidget* page, bool visible);
    bool SaveTo(const QString& path);
    void ReportFailure(const QString& path, const FileOperationResult& result);
    void ReportWhenShown(const QString& path, const FileOperationResult& result);
    void TellWhenShown(std::function<void()> tell);
    void WarnWhenShown(const QString& text);
    void TellStartupReports();
    void ShowErrors();
    // The first field of the current page takes the focus.
    void FocusCurrentPage();
    // A hidden page made current (Ctrl+Tab) gives way to the next one shown.
    void SkipHiddenPage(int index);

public:
    // Components by their names (also their Qt object names).
    QTabWidget* PC = nullptr;
    QWidget* TabNorm = nullptr;
    QWidget* TabDesc = nullptr;
    QWidget* TabLoc = nullptr;
    QWidget* TabHWSD = nullptr;
    QWidget* TabHWFVT = nullptr;
    QWidget* TabHWSLVT = nullptr;
    QWidget* TabMS = nullptr;
    QWidget* TabProf = nullptr;
    // The contents of TabProf, built when the tab is first shown.
    TOnDemand<LithologicalProfilePage> ProfilePage{[this] { return MakeProfilePage(); }};
    QWidget* TabUkl = nullptr;
    QWidget* TabSync = nullptr;
    QWidget* TabError = nullptr;
    ReadingsPage* Readings = nullptr; // the contents of TabMS
    QPlainTextEdit* Error = nullptr;
    TOnDemand<QFileDialog> OpenD{[this] { return MakeFileDialog(false); }};
    TOnDemand<QFileDialog> SaveD{[this] { return MakeFileDialog(true); }};
    // The About box.
    TOnDemand<TCreditsF> CreditsP{[this] { return MakeCredits(); }};
    TOnDemand<ProbeEquipmentDialog> EquipmentD{[this] { return MakeEquipmentDialog(); }};
    TOnDemand<TSiteF> SiteW{[this] { return MakeSiteWindow(); }};
    QMenu* PopupIntf = nullptr;
    QLabel* StatusPanels[4] = {};
    // [0] the Polish set S1PL..S4PL, [1] the English set S1EN..S4EN.
    QWidget* SectionSets[2] = {};
    QToolButton* SectionButtons[2][4] = {};

private:
    QString ApplicationDir;
    std::unique_ptr<TEngine> EngineP;
    Document* DocP = nullptr;
    UndoActions* EditActions = nullptr;
    std::unique_ptr<TSkinManager> SkinsP;
    std::unique_ptr<QtSkinPlatform> SkinPlatformP;
    // The user data are saved once, when the window closes.
    bool UserDataSaved = false;
    EntryPageSet* EntryP = nullptr;
    TFormOblF* FormOblP = nullptr;
    TSyncPage* SyncP = nullptr;
    int Section = 1;
    int ShownPage = -1; // the index of the page current before, for SkipHiddenPage
    // The history lists and the settings as this run read them: saving at
    // exit puts what this run changed onto what another window may have
    // saved meanwhile, instead of writing over it.
    std::map<std::string, std::vector<std::string>> HistoryAsLoaded;
    std::string SettingsAsLoaded;
    // History lists that were there but could not be read (too large, no
    // permission): never written back, or the empty list would replace the
    // user's entries. Told once at start.
    std::set<std::string> UnreadableHistory;
    // What was found while starting (damaged or refused files), told once the
    // window is up.
    std::vector<std::function<void()>> StartupReports;
    // The settings file was there but could not be taken (a newer version,
    // another kind of file, unreadable): it is left as it is at exit rather
    // than replaced by the defaults this session ran with.
    bool KeepSettingsFile = false;
};
