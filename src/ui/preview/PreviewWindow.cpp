#include "ui/preview/PreviewWindow.h"

#include "i18n/TextLanguage.h"
#include "model/Engine.h"
#include "pages/Pages.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtPrinter.h"
#include "report/Report.h"
#include "ui/preview/LayerParametersSwitch.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/PageViewer.h"
#include "ui/widgets/WorkProgress.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

const ReportOptionBox ProbingOptionBoxes[6] = {
    {"UProfil", "Profil litologiczny i poziom wody", &TSheetOptions::PrintProfile, true},
    {"UWykres1", "Wykres kolumnowy sondowania", &TSheetOptions::ColumnChart, true},
    {"UWykres2", "Wykres schodkowy sondowania", &TSheetOptions::StepChart, true},
    {"UStanZag", "Stan zagęszczenia gruntu i wsk. ID", &TSheetOptions::PrintDensityState, true},
    {"UWykresID", "Wykres ID", &TSheetOptions::PrintIdChart, true},
    {"UWskaznikIS", "Wskaźnik zagęszczenia gruntu IS", &TSheetOptions::PrintIsIndex, true},
};
const ReportOptionBox ShearOptionBoxes[5] = {
    {"UOpt1", "Wykres ścinania (tau min-max)", &TSheetOptions::PrintShearChart, true},
    {"UOpt2", "Wrażliwość strukturalna IR", &TSheetOptions::PrintIR, true},
    {"UOpt3", "Stopień plastyczności IL (uśredniony)", &TSheetOptions::PrintILMean, true},
    {"UOpt4", "Stopień plastyczności IL min", &TSheetOptions::PrintILMin, true},
    {"UOpt5", "Stopień plastyczności IL max", &TSheetOptions::PrintILMax, true},
};
const ReportOptionBox LayoutOptionBoxes[6] = {
    {"UNaglowek", "Nagłówek", &TSheetOptions::PrintHeader, false},
    {"UWykres", "Wyniki badań - wykres", &TSheetOptions::PrintResultsChart, false},
    {"UTabela", "Osobna tabela odczytów", &TSheetOptions::SeparateReadingsTable, false},
    {"UNaglowekKazda", "Drukuj nagłówek na każdej ze stron", &TSheetOptions::HeaderOnEveryPage,
     true},
    {"UNaglowekMniejszy", "Na następnych mniejszy", &TSheetOptions::SmallerHeaderOnNextPages, true},
    {"UUwagi", "Uwagi / podsumowanie badania", &TSheetOptions::PrintRemarks, true},
};

namespace {

struct OptionTab {
    const ReportOptionBox* Boxes;
    int Count;
};
const OptionTab OptionTabs[] = {
    {ProbingOptionBoxes, 6},
    {ShearOptionBoxes, 5},
    {LayoutOptionBoxes, 6},
};

struct CaptionRow {
    const char* Control;
    const char* Key;
};
const CaptionRow FormCaptions[] = {
    {"ZoomInB", "Przybliż"},
    {"ZoomOutB", "Oddal"},
    {"ZoomAll", "Cała strona"},
    {"PrintAllButton", "Drukuj"},
    {"PrintCurrentButton", "Drukuj bieżącą"},
    {"PrintPdfButton", "Drukuj do PDF"},
    {"PrinterSetupButton", "Ustawienia drukarki"},
    {"BEnd", "Zamknij"},
    {"TabProbing", "Wyniki sondowania - wykres"},
    {"TabShear", "Wyniki ścinania - wykres"},
    {"TabLayout", "Układ"},
};

constexpr int SidePanelWidth = 210; // px
constexpr int ButtonHeight = 30;    // px
constexpr int PageItemHeight = 23;  // px, the page list's lines
constexpr int PageItemFontPx = 19;
constexpr int StatusPanelWidths[2] = {550, 200}; // px
constexpr int WheelNotch = 120; // eighths of a degree: one notch of a common mouse wheel

// The preview shows the report in the language the window shows.
TextLanguage ReportLanguage() {
    return TextLanguage::Current();
}

} // namespace

TFormOblF::TFormOblF(TEngine& engine, QWidget* parent)
    : QDialog(parent), Engine(engine), Page(std::make_unique<TVrPages>()) {
    setObjectName("TFormOblF");
    setModal(true);
    setSizeGripEnabled(false);
    resize(1024, 720); // restored size; shown maximised

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(4);
    View = new TVrPagesView(this);
    View->SetVrPages(Page.get());
    top->addWidget(View, 1);
    auto* side = new QWidget(this);
    side->setObjectName("SidePanel");
    side->setFixedWidth(SidePanelWidth);
    BuildSidePanel(side);
    top->addWidget(side);

    PC = new QTabWidget(this);
    PC->setObjectName("PC");
    PC->setUsesScrollButtons(false);
    TabProbing = BuildOptionTab(ProbingOptionBoxes, 6, "TabProbing");
    TabShear = BuildOptionTab(ShearOptionBoxes, 5, "TabShear");
    TabLayout = BuildOptionTab(LayoutOptionBoxes, 6, "TabLayout");
    // The page of layer parameters is a program setting, not a test option.
    AddLayerParametersSwitch(TabLayout, Engine, [this] { Rebuild(); });
    PC->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    BuildStatusBar();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(4);
    column->addLayout(top, 1);
    column->addWidget(PC);
    column->addWidget(StatBar);

    // The language shortcuts of the main window, which cannot reach it while
    // the preview is modal.
    auto addSwitch = [this](const char* name, QKeyCombination key, const char* code) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, [this, code] {
            if (OnSwitchLanguage)
                OnSwitchLanguage(code);
        });
        addAction(action);
    };
    addSwitch("ASwitchPL", Qt::CTRL | Qt::Key_F9, "PL");
    addSwitch("ASwitchEN", Qt::CTRL | Qt::Key_F10, "EN");

    ApplyLanguage();
    UpdateZoomButtons();
}

TFormOblF::~TFormOblF() {
    // The viewer outlives the page set (children go last): part them first.
    View->SetVrPages(nullptr);
}

void TFormOblF::BuildSidePanel(QWidget* panel) {
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    Pages = new QListWidget(panel);
    Pages->setObjectName("Pages");
    QFont font("Tahoma");
    font.setPixelSize(PageItemFontPx);
    Pages->setFont(font);
    Pages->setUniformItemSizes(true);
    connect(Pages, &QListWidget::currentRowChanged, this, &TFormOblF::PagesClick);
    layout->addWidget(Pages, 1);

    auto button = [this, panel, layout](const char* name, auto click) {
        auto* b = new QPushButton(panel);
        b->setObjectName(name);
        b->setMinimumHeight(ButtonHeight);
        // Enter never prints by accident: no button is the dialog's default.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, click);
        layout->addWidget(b);
        return b;
    };
    layout->addSpacing(6);
    ZoomInB = button("ZoomInB", &TFormOblF::ZoomInClick);
    ZoomOutB = button("ZoomOutB", &TFormOblF::ZoomOutClick);
    ZoomAll = button("ZoomAll", &TFormOblF::ZoomAllClick);
    layout->addSpacing(12);
    PrintAllButton = button("PrintAllButton", &TFormOblF::PrintAllClick);
    PrintCurrentButton = button("PrintCurrentButton", &TFormOblF::PrintCurrentClick);
    PrintPdfButton = button("PrintPdfButton", &TFormOblF::PrintPdfClick);
    PrinterSetupButton = button("PrinterSetupButton", &TFormOblF::PrinterSetupClick);
    layout->addSpacing(12);
    BEnd = button("BEnd", &QDialog::reject);
}

// The check boxes in columns of two, so the options take little height
// from the page.
QWidget* TFormOblF::BuildOptionTab(const ReportOptionBox* boxes, int count, const char* name) {
    auto* tab = new QWidget;
    tab->setObjectName(name);
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(tab);
        box->setObjectName(boxes[i].Name);
        box->setEnabled(boxes[i].Enabled);
        connect(box, &QCheckBox::toggled, this, &TFormOblF::OptionClick);
        grid->addWidget(box, i % 2, i / 2);
    }
    grid->setColumnStretch((count + 1) / 2, 1);
    PC->addTab(tab, QString());
    return tab;
}

void TFormOblF::BuildStatusBar() {
    StatBar = new QStatusBar(this);
    StatBar->setObjectName("StatBar");
    StatBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(StatBar);
        panel->setObjectName(QString("StatPanel%1").arg(i + 1));
        panel->setMinimumWidth(StatusPanelWidths[i]);
        StatBar->addWidget(panel, i == 0 ? 1 : 0);
        StatPanels[i] = panel;
    }
}

void TFormOblF::ApplyLanguage() {
    setWindowTitle(TrQ("Podgląd orzeczenia"));
    for (const CaptionRow& row : FormCaptions)
        SetCaption(this, row.Control, row.Key);
    for (const OptionTab& tab : OptionTabs)
        for (int i = 0; i < tab.Count; ++i)
            SetCaption(this, tab.Boxes[i].Name, tab.Boxes[i].Caption);
    ShowPageStatus();
}

int TFormOblF::ShowPreview(int pageIndex) {
    Prepare(pageIndex);
    return exec();
}

void TFormOblF::Prepare(int pageIndex) {
    setWindowState(windowState() | Qt::WindowMaximized);
    ShowOptions();
    setWindowTitle(TrQ("Podgląd orzeczenia"));
    StatPanels[0]->clear();
    Rebuild();
    Page->SetActivePage(pageIndex);
    Updating = true;
    Pages->setCurrentRow(Page->ActivePage());
    Updating = false;
    View->SetZoom(View->Zoom());
    ShowPageStatus();
}

void TFormOblF::ShowOptions() {
    const TSheetOptions& sheet = Engine.Protocol->Sheet;
    Updating = true;
    for (const OptionTab& tab : OptionTabs)
        for (int i = 0; i < tab.Count; ++i)
            if (auto* box = findChild<QCheckBox*>(tab.Boxes[i].Name))
                box->setChecked(sheet.*tab.Boxes[i].Option);
    // The shear options only mean something for tests with vane tests.
    PC->setTabVisible(PC->indexOf(TabShear), sheet.HasVaneTests());
    Updating = false;
}

void TFormOblF::Rebuild() {
    BuildReport(Engine, *Page, ReportLanguage());
    Updating = true;
    Pages->clear();
    for (int i = 0; i < Page->Count(); ++i) {
        auto* item = new QListWidgetItem(TrQ("Strona", " ") + QString::number(i + 1), Pages);
        item->setSizeHint(QSize(0, PageItemHeight));
    }
    Pages->setCurrentRow(0);
    Updating = false;
    View->SetZoom(RebuildZoom);
    // The buttons follow the zoom here too, or a rebuild from zoom 6.5 would
    // leave "Przybliż" disabled at 4.
    UpdateZoomButtons();
    ShowPageStatus();
}

void TFormOblF::OptionClick() {
    if (Updating)
        return;
    TSheetOptions& sheet = Engine.Protocol->Sheet;
    for (const OptionTab& tab : OptionTabs)
        for (int i = 0; i < tab.Count; ++i)
            if (auto* box = findChild<QCheckBox*>(tab.Boxes[i].Name))
                sheet.*tab.Boxes[i].Option = box->isChecked();
    Engine.MarkModified();
    Rebuild();
}

void TFormOblF::PagesClick(int row) {
    if (Updating || row < 0)
        return;
    Page->SetActivePage(row);
    View->SetZoom(View->Zoom());
    ShowPageStatus();
}

void TFormOblF::ApplyZoom(double zoomPxPerMm) {
    View->SetZoom(zoomPxPerMm);
    UpdateZoomButtons();
}

void TFormOblF::ZoomInClick() {
    if (View->Zoom() < MaxZoom)
        ApplyZoom(View->Zoom() + ZoomStep);
    else
        UpdateZoomButtons();
}

void TFormOblF::ZoomOutClick() {
    if (View->Zoom() > MinZoom)
        ApplyZoom(View->Zoom() - ZoomStep);
    else
        UpdateZoomButtons();
}

void TFormOblF::ZoomAllClick() {
    ApplyZoom(WholePageZoom);
}

void TFormOblF::UpdateZoomButtons() {
    ZoomInB->setEnabled(View->Zoom() < MaxZoom);
    ZoomOutB->setEnabled(View->Zoom() > MinZoom);
}

void TFormOblF::ShowPageStatus() {
    if (Page->Count() == 0) {
        StatPanels[1]->clear();
        return;
    }
    StatPanels[1]->setText(TrQ("Strona", " ") +
                           QString("%1 / %2").arg(Page->ActivePage() + 1).arg(Page->Count()));
}

// The mouse wheel zooms wherever it turns over the window: away from the
// user zooms in, towards the user zooms out. Fine-grained wheels and
// touchpads report fractions of a notch; they are added up, so a step
// needs the turn of one notch. Events without vertical movement (a tilted
// wheel, the start and end of a touchpad gesture) change nothing.
bool TFormOblF::WheelOverWindow(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta == 0)
        return false;
    if ((delta > 0) != (WheelRemainder > 0))
        WheelRemainder = 0;
    WheelRemainder += delta;
    while (WheelRemainder >= WheelNotch) {
        WheelRemainder -= WheelNotch;
        ZoomInClick();
    }
    while (WheelRemainder <= -WheelNotch) {
        WheelRemainder += WheelNotch;
        ZoomOutClick();
    }
    return true;
}

bool TFormOblF::eventFilter(QObject* watched, QEvent* event) {
    if (WheelOverWindow(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TFormOblF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Captions given to the tabs while the window was closed (a language
    // switch between two previews) leave Qt's tab bar with the widths of the
    // captions before: the new ones were cut at both ends. Given again now
    // that the bar is shown, they are measured anew.
    for (int i = 0; i < PC->count(); ++i)
        PC->setTabText(i, PC->tabText(i));
    qApp->installEventFilter(this);
}

void TFormOblF::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    WheelRemainder = 0;
    QDialog::hideEvent(event);
}

TFormOblF::BusyScope::BusyScope(TFormOblF& form) : Form(form) {
    Form.Busy = true;
}

TFormOblF::BusyScope::~BusyScope() {
    Form.Busy = false;
    if (Form.DoneLater) {
        const int result = *Form.DoneLater;
        Form.DoneLater.reset();
        // Once the job's own code has returned.
        QTimer::singleShot(0, &Form, [form = &Form, result] { form->done(result); });
    }
}

void TFormOblF::done(int result) {
    if (Busy) {
        DoneLater = result;
        return;
    }
    QDialog::done(result);
}

QPrinter& TFormOblF::Printer() {
    if (!PrinterP) {
        PrinterP = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Page millimetres are measured from the paper's corner, so an A4
        // page prints at physical scale.
        PrinterP->setFullPage(true);
    }
    return *PrinterP;
}

void TFormOblF::ShowProblem(const QString& headline, const QString& detail) {
    Ask::Error(this, TrQ("Wystąpił problem"),
               detail.isEmpty() ? headline : headline + "\n" + detail);
}

bool TFormOblF::PrintPageList(const std::vector<int>& indices) {
    QPrinter& printer = Printer();
    // Without a print system Qt falls back to a PDF printer that has no file.
    const bool toFile = !printer.outputFileName().isEmpty();
    if (!toFile &&
        (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())) {
        ShowProblem(TrQ("Nie znaleziono drukarki."),
                    TrQ("Wybierz drukarkę w ustawieniach drukarki albo zapisz wydruk jako PDF."));
        return false;
    }
    // What is printed is what the button says (every page, or the current
    // one): a page range or "current page" picked in the printer settings
    // would otherwise go to the print system with the job, which then prints
    // a range of its own choosing or fails a one-page job outright.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    printer.setFromTo(0, 0);
    Page->PrintSettings.Title = ReportJobTitle(*Engine.Protocol, ReportLanguage());
    // The paper, copies and colour the user chose in the printer settings are
    // read first, so that writing the test's orientation keeps them.
    {
        QtPrinter binding(printer);
        Page->PrintSettings.ReadFromPrinter(binding);
    }
    PrintResult result;
    {
        // A report of many pages takes a while: the gauge, and a cancel that
        // aborts the job. Qt hands a job to the print queue when it ends
        // and cannot abort it: there the gauge has no cancel, which would
        // only cut the job short.
        BusyScope busy(*this);
        WorkProgress progress(this, TrQ("Drukowanie…"));
        if (!toFile)
            progress.ForbidCancel();
        result = PrintPages(*Page, printer, indices, progress.Function());
    }
    if (result.cancelled) {
        StatPanels[0]->setText(TrQ("Wydruk przerwany"));
        return false;
    }
    // A job the print engine could not hand over (the queue refused it)
    // leaves the printer in its error state: a failure, not "sent".
    if (result.ok && printer.printerState() == QPrinter::Error) {
        result.ok = false;
        result.error = TrQ("Drukarka odrzuciła zadanie.").toStdString();
    }
    if (!result.ok) {
        ShowProblem(TrQ("Nie udało się wydrukować."), QString::fromStdString(result.error));
        return false;
    }
    const QString where =
        toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    StatPanels[0]->setText(TrQ("Wysłano do drukarki") + ": " + where);
    return true;
}

void TFormOblF::PrintAllClick() {
    PrintPageList(AllPageIndices(*Page));
}

void TFormOblF::PrintCurrentClick() {
    const int row = Pages->currentRow();
    if (row < 0)
        return;
    PrintPageList({row});
}

bool TFormOblF::WritePdf(const QString& path) {
    // The document the command-line tool writes: A4 in the report's
    // orientation whatever paper the printer is set to; the printer's
    // settings come back afterwards.
    const TPrintSettings printerSettings = Page->PrintSettings;
    Page->PrintSettings = TPrintSettings();
    Page->PrintSettings.Title = ReportJobTitle(*Engine.Protocol, ReportLanguage());
    PrintResult result;
    {
        BusyScope busy(*this);
        WorkProgress progress(this, TrQ("Zapisywanie…"));
        result = WritePagesToPdf(*Page, path, FileSync::Now, progress.Function());
    }
    Page->PrintSettings = printerSettings;
    if (result.cancelled) {
        StatPanels[0]->setText(TrQ("Zapis przerwany") + ". " + TrQ("Nie zapisano pliku") + ".");
        return false;
    }
    if (!result.ok) {
        ShowProblem(TrQ("Nie udało się zapisać pliku PDF."),
                    QDir::toNativeSeparators(path) + "\n" + QString::fromStdString(result.error));
        return false;
    }
    StatPanels[0]->setText(TrQ("Zapisano plik PDF") + ": " + QDir::toNativeSeparators(path));
    return true;
}

void TFormOblF::PrintPdfClick() {
    QFileDialog dialog(this, TrQ("Drukuj do PDF"), Q(Engine.DataDir));
    dialog.setObjectName("SavePdfD");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(TrQ("Pliki PDF") + " (*.pdf)");
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(Q(ReportJobTitle(*Engine.Protocol, ReportLanguage())) + ".pdf");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    WritePdf(dialog.selectedFiles().first());
}

void TFormOblF::PrinterSetupClick() {
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PSD");
    dialog.setWindowTitle(TrQ("Ustawienia drukarki"));
    // Only the printer, its paper and copies: what is printed is chosen by
    // the print buttons.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    // The dialog confirms the settings; it does not print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(TrQ("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QtPrinter binding(printer);
    Page->PrintSettings.ReadFromPrinter(binding);
}
