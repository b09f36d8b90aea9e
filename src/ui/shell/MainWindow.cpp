// The main window built: its actions, menus, tool bar, section panel, the
// pages of every section and the status bar. The commands live beside it, one
// file per group (MainWindowFileCommands, MainWindowSession, MainWindowSections,
// MainWindowLanguage, MainWindowPreview, MainWindowEquipment, MainWindowAgsExport).

#include "ui/shell/MainWindow.h"

#include "i18n/Localization.h"
#include "model/Engine.h"
#include "ui/document/Document.h"
#include "ui/document/UndoActions.h"
#include "ui/entry/EntryPages.h"
#include "ui/profile/ProfilePage.h"
#include "ui/readings/ReadingsPage.h"
#include "ui/shell/AboutBox.h"
#include "ui/shell/Artwork.h"
#include "ui/shell/ProgramPaths.h"
#include "ui/shell/QtSkinPlatform.h"
#include "ui/shell/SkinManager.h"
#include "ui/sync/SyncPage.h"
#include "ui/widgets/DeferredIcon.h"
#include "ui/widgets/MessageDialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SectionButtonSize = 112; // px, the picture buttons of the left panel
constexpr int StatusIconSize = 22;     // px, the three icon panels
constexpr int ToolIconSize = 24;       // px, the toolbar's pictures

// The decimal comma for every number the widgets format or parse, whatever
// the desktop's locale: the Polish locale without digit grouping.
void UseDecimalComma() {
    QLocale locale(QLocale::Polish, QLocale::Poland);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

} // namespace

TMainF::TMainF(const QString& applicationDir, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), ApplicationDir(applicationDir) {
    setObjectName("TMainF");
    resize(1100, 760);
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildSectionPanel();
    BuildPages();
    BuildStatusBar();

    // Polish section buttons; the colour-scheme registry.
    SectionSets[0]->setVisible(true);
    SectionSets[1]->setVisible(false);
    SkinsP = std::make_unique<TSkinManager>();
    SkinsP->RegisterSchemes();
    SkinPlatformP = std::make_unique<QtSkinPlatform>();
    SkinsP->LinkPlatform(SkinPlatformP.get());
    // Language (the one active since start-up: only this window needs
    // its captions), decimal comma, application title.
    ApplyLanguage();
    UseDecimalComma();
    QApplication::setApplicationName(TrQ(ProductName));
    // The engine with an empty test; repaint the status bar whenever the
    // test becomes modified.
    EngineP = std::make_unique<TEngine>(ApplicationDir.toStdString());
    DocP = new Document(*EngineP, this);
    // The title and the status bar follow the modified state and the file
    // name; a replaced test is shown afresh on every page.
    connect(DocP, &Document::StateChanged, this, &TMainF::ShowDocumentState);
    connect(DocP, &Document::TestReplaced, this, &TMainF::RefreshWindow);
    BuildEditMenu();
    // The data-entry pages build their controls when first shown; they keep
    // them, and say what the window has to do.
    EntryP =
        new EntryPageSet(*DocP, EngineP->Settings,
                         {TabNorm, TabDesc, TabLoc, TabHWSD, TabHWFVT, TabHWSLVT, TabUkl}, this);
    connect(EntryP, &EntryPageSet::KindChanged, this, &TMainF::UpdateKindControls);
    connect(EntryP, &EntryPageSet::EquipmentRequested, this, &TMainF::EquipmentClick);
    connect(EntryP, &EntryPageSet::StatusText, StatusPanels[3], &QLabel::setText);
    // The receiver, its log empty.
    SyncP = new TSyncPage(*DocP, TabSync, this);
    SyncP->ConfirmReplace = [this] { return ConfirmDiscard(); };
    connect(SyncP, &TSyncPage::listeningChanged, this, [this] { DrawStatusPanel(3); });
    connect(SyncP, &TSyncPage::readingsWanted, this, [this] { ShowSection(3); });
    connect(SyncP, &TSyncPage::reportWanted, this, &TMainF::ReportForReceivedSheet);
    // The readings page costs start-up time: it is built when first shown.
    connect(PC, &QTabWidget::currentChanged, this, &TMainF::SkipHiddenPage);
    connect(PC, &QTabWidget::currentChanged, this, [this] {
        if (PC->currentWidget() == TabMS && !Readings)
            BuildReadingsPage();
    });
    // Installed, the user's folders replace those beside the executable.
    UseProgramPaths(*EngineP, ApplicationDir);
    // The data directory normally ships with the program; create it when
    // missing so the dialogs start there and the history lists can be saved.
    QDir().mkpath(QString::fromStdString(EngineP->DataDir));
    // (The file dialogs start in DataDir when they are made.)
    RefreshWindow();
    // Section 1, starting on "Metoda".
    ShowSection(1);
    PC->setCurrentWidget(TabNorm);
    // History lists, settings, then the test named on the command line, so
    // that the test's own evaluation settings win over the defaults.
    LoadUserData();
    OpenArgument(arguments);
    // The window shows what was loaded, maximised.
    RefreshWindow();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TMainF::~TMainF() {
    // Stop listening first: no sheet may arrive while the window goes.
    delete SyncP;
    SyncP = nullptr;
    // A window destroyed without being closed (the session ends) still keeps
    // the user's lists and settings; there is no window left to tell.
    if (!UserDataSaved)
        SaveUserData(false);
    // The pages and the document refer to the engine: they go first.
    delete DocP;
    DocP = nullptr;
    SkinsP.reset();
    EngineP.reset();
}

QAction* TMainF::MakeAction(const char* name, const QKeySequence& shortcut) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void TMainF::BuildActions() {
    using Artwork::ToolIcon;
    struct ToolAction {
        const char* name;
        ToolIcon icon;
        std::function<void()> command;
    };
    const ToolAction tools[] = {
        {"FileNew", ToolIcon::New, [this] { FileNewClick(); }},
        {"FileOpen", ToolIcon::Open, [this] { FileOpenClick(); }},
        {"FileSave", ToolIcon::Save, [this] { FileSaveClick(); }},
        {"FileSaveAs", ToolIcon::SaveAs, [this] { FileSaveAsClick(); }},
        {"BCalc", ToolIcon::Report, [this] { ShowReport(); }},
        {"Help", ToolIcon::Help, [this] { HelpClick(); }},
        {"Credits", ToolIcon::Credits, [this] { CreditsClick(); }},
    };
    for (const ToolAction& t : tools) {
        QAction* a = MakeAction(t.name);
        a->setIcon(DeferredIcon(
            [icon = t.icon] { return QIcon(Artwork::ToolPicture(icon, ToolIconSize)); }));
        connect(a, &QAction::triggered, this, t.command);
    }

    // Keyboard-only actions.
    for (int section = 1; section <= 3; ++section) {
        const QByteArray name = "A" + QByteArray::number(section);
        QAction* a = MakeAction(name.constData(), QKeySequence(Qt::Key_F1 + section));
        connect(a, &QAction::triggered, this, [this, section] { ShowSection(section); });
        addAction(a);
    }
    QAction* calc = MakeAction("ACalc", QKeySequence(Qt::Key_F5));
    connect(calc, &QAction::triggered, this, &TMainF::ShowReport);
    addAction(calc);
    QAction* pl = MakeAction("ASwitchPL", QKeySequence(Qt::CTRL | Qt::Key_F9));
    connect(pl, &QAction::triggered, this, [this] { SwitchLanguage("PL"); });
    addAction(pl);
    QAction* en = MakeAction("ASwitchEN", QKeySequence(Qt::CTRL | Qt::Key_F10));
    connect(en, &QAction::triggered, this, [this] { SwitchLanguage("EN"); });
    addAction(en);
}

void TMainF::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QString());
    file->setObjectName("FileMenu");
    struct MenuEntry {
        const char* name;
        QKeySequence shortcut;
        std::function<void()> command;
    };
    const MenuEntry fileItems[] = {
        {"NewFile", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { FileNewClick(); }},
        {"LoadFile", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { FileOpenClick(); }},
        {nullptr, {}, nullptr},
        // Save works on a test never saved too: it asks for a file first.
        {"SaveFile", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { FileSaveClick(); }},
        {"SaveFileAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { FileSaveAsClick(); }},
        {nullptr, {}, nullptr},
        {"ExportAgs", {}, [this] { ExportAgsClick(); }},
        {"SiteWindow", {}, [this] { SiteWindowClick(); }},
        {nullptr, {}, nullptr},
    };
    for (const MenuEntry& item : fileItems) {
        if (!item.name) {
            file->addSeparator();
            continue;
        }
        QAction* a = MakeAction(item.name, item.shortcut);
        connect(a, &QAction::triggered, this, item.command);
        file->addAction(a);
    }
    QAction* closeApp = MakeAction("CloseApp");
    connect(closeApp, &QAction::triggered, this, &QWidget::close);
    file->addAction(closeApp);

    const MenuEntry topItems[] = {
        {"About", {}, [this] { CreditsClick(); }},
        {"HelpManual", QKeySequence(Qt::Key_F1), [this] { HelpClick(); }},
        {"Z1", {}, [this] { ChangeAppearanceClick(); }},
    };
    for (const MenuEntry& item : topItems) {
        QAction* a = MakeAction(item.name, item.shortcut);
        connect(a, &QAction::triggered, this, item.command);
        bar->addAction(a);
    }
    QAction* pl = MakeAction("InterfacePL");
    connect(pl, &QAction::triggered, this, [this] { SwitchLanguage("PL"); });
    QAction* en = MakeAction("InterfaceEN");
    connect(en, &QAction::triggered, this, [this] { SwitchLanguage("EN"); });
    for (QAction* hidden : {pl, en}) {
        hidden->setVisible(false);
        bar->addAction(hidden);
    }

    // The colour-scheme popup: the seven schemes, a separator, styling off.
    PopupIntf = new QMenu(this);
    PopupIntf->setObjectName("PopupIntf");
    for (const SchemeEntry& scheme : SchemeTable) {
        QAction* a = MakeAction(scheme.MenuItem);
        const std::string name = scheme.Name;
        connect(a, &QAction::triggered, this, [this, name] { SkinsP->Select(name); });
        PopupIntf->addAction(a);
    }
    PopupIntf->addSeparator();
    QAction* off = MakeAction("AS0");
    connect(off, &QAction::triggered, this, [this] { SkinsP->Select(std::string()); });
    PopupIntf->addAction(off);
}

void TMainF::BuildEditMenu() {
    // After "Plik / badanie", before the items of the menu bar itself.
    auto* edit = new QMenu(this);
    edit->setObjectName("EditMenu");
    edit->setTitle(TrQ("Edycja"));
    EditActions = new UndoActions(DocP->Undo(), this);
    edit->addAction(EditActions->Undo);
    edit->addAction(EditActions->Redo);
    menuBar()->insertMenu(findChild<QAction*>("About"), edit);
}

void TMainF::BuildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName("ToolBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(ToolIconSize, ToolIconSize));
    for (const char* name :
         {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "BCalc", "Help", "Credits"}) {
        QAction* a = findChild<QAction*>(name);
        bar->addAction(a);
        // The tool button carries the component's name too.
        if (QWidget* button = bar->widgetForAction(a))
            button->setObjectName(QString(name) + "Button");
    }
    addToolBar(Qt::TopToolBarArea, bar);
}

void TMainF::BuildSectionPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName("SectionPanel");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    const char* suffixes[2] = {"PL", "EN"};
    // Both sets show the same pictures: painted once, when first shown.
    QIcon pictures[4];
    for (int i = 0; i < 4; ++i)
        pictures[i] = DeferredIcon([i] { return QIcon(Artwork::SectionPicture(i + 1, 48)); });
    for (int set = 0; set < 2; ++set) {
        auto* box = new QWidget(panel);
        box->setObjectName(QString("Sections") + suffixes[set]);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        auto* group = new QButtonGroup(box);
        group->setExclusive(true);
        for (int i = 0; i < 4; ++i) {
            auto* b = new QToolButton(box);
            b->setObjectName(QString("S%1%2").arg(i + 1).arg(suffixes[set]));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setIcon(pictures[i]);
            b->setIconSize(QSize(48, 48));
            b->setFixedSize(SectionButtonSize, SectionButtonSize - 16);
            b->setAutoRaise(false);
            const int section = i + 1;
            if (section <= 3) {
                // Buttons 1-3 are a radio group; 4 is a plain button.
                b->setCheckable(true);
                group->addButton(b, section);
                connect(b, &QToolButton::clicked, this, [this, section] { ShowSection(section); });
            } else {
                connect(b, &QToolButton::clicked, this, &TMainF::ShowReport);
            }
            layout->addWidget(b);
            SectionButtons[set][i] = b;
        }
        layout->addStretch();
        panelLayout->addWidget(box);
        SectionSets[set] = box;
    }
    auto* central = new QWidget(this);
    central->setObjectName("Central");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(panel);
    PC = new QTabWidget(central);
    PC->setObjectName("PC");
    row->addWidget(PC, 1);
    setCentralWidget(central);
}

QWidget* TMainF::AddPage(const char* name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    PC->addTab(page, QString());
    return page;
}

void TMainF::BuildPages() {
    TabNorm = AddPage("TabNorm");
    TabDesc = AddPage("TabDesc");
    TabLoc = AddPage("TabLoc");
    TabHWSD = AddPage("TabHWSD");
    TabHWFVT = AddPage("TabHWFVT");
    TabHWSLVT = AddPage("TabHWSLVT");
    TabMS = AddPage("TabMS");
    TabProf = AddPage("TabProf");
    BuildOnFirstShow(TabProf, [this] { ProfilePage.Get(); });
    TabUkl = AddPage("TabUkl");
    TabSync = AddPage("TabSync");
    TabError = AddPage("TabError");

    auto addMemo = [](QWidget* page, const char* name) {
        auto* layout = new QVBoxLayout(page);
        auto* memo = new QPlainTextEdit(page);
        memo->setObjectName(name);
        memo->setReadOnly(true);
        layout->addWidget(memo);
        return memo;
    };
    Error = addMemo(TabError, "Error");
}

void TMainF::BuildReadingsPage() {
    // It shows the engine's test and reports in status panel 4.
    Readings = new ReadingsPage(
        *DocP, [this](const QString& text) { StatusPanels[3]->setText(text); }, TabMS);
    auto* layout = new QVBoxLayout(TabMS);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Readings);
    connect(Readings, &ReadingsPage::EquipmentRequested, this, &TMainF::EquipmentClick);
}

void TMainF::BuildStatusBar() {
    QStatusBar* status = statusBar();
    status->setObjectName("Status");
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(status);
        panel->setObjectName(QString("StatusPanel%1").arg(i + 1));
        panel->setAutoFillBackground(true);
        panel->setBackgroundRole(QPalette::Window);
        if (i < 3) {
            panel->setFixedSize(StatusIconSize, StatusIconSize);
            panel->setAlignment(Qt::AlignCenter);
            status->addWidget(panel);
        } else {
            status->addWidget(panel, 1);
        }
        StatusPanels[i] = panel;
    }
}

QFileDialog* TMainF::MakeFileDialog(bool save) {
    // Qt's own dialog: the same on every desktop and drivable in tests.
    auto* d = new QFileDialog(this);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setObjectName(save ? "SaveD" : "OpenD");
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix("sdn");
    d->setDirectory(QString::fromStdString(EngineP->DataDir));
    return d;
}

LithologicalProfilePage* TMainF::MakeProfilePage() {
    auto* page = new LithologicalProfilePage(*DocP, TabProf);
    page->ShowProfile();
    return page;
}

TCreditsF* TMainF::MakeCredits() {
    auto* credits = new TCreditsF(this);
    credits->ShowPicture(CurrentLanguage() != "PL");
    return credits;
}
