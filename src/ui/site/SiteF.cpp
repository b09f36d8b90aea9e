#include "ui/site/SiteF.h"

#include "pages/qt/PageOutput.h"
#include "site/SiteFile.h"
#include "site/SitePages.h"
#include "site/SiteTable.h"
#include "ui/site/SiteTableModel.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/PageViewer.h"
#include "ui/widgets/WorkProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// The grids offered; any other EPSG code may be typed.
const char* const CrsChoices[] = {"EPSG:2180 (PL-1992)", "PL-2000",   "EPSG:2176",
                                  "EPSG:2177",           "EPSG:2178", "EPSG:2179"};

// "EPSG:2180 (PL-1992)" is EPSG:2180: the name up to the first blank.
std::string CrsOfChoice(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.section(' ', 0, 0).toStdString();
}

std::vector<std::string> SplitNumbers(const QString& line) {
    std::vector<std::string> numbers;
    for (const QString& item : line.split(',', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            numbers.push_back(item.trimmed().toStdString());
    return numbers;
}

constexpr double MinZoom = 1.0, MaxZoom = 6.5; // px per mm, as the preview

} // namespace

TSiteF::TSiteF(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("SiteF");
    resize(1180, 760);
    BuildControls();
    ShowOptions();
    ApplyLanguage();
}

TSiteF::~TSiteF() {
    View->SetVrPages(nullptr);
}

void TSiteF::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter);
    splitter->addWidget(BuildOptionsPanel());

    Tabs = new QTabWidget(splitter);
    Tabs->setObjectName("SiteTabs");
    auto* tableTab = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableTab);
    Table = new QTableView(tableTab);
    Table->setObjectName("SiteTable");
    Model = new SiteTableModel(Table);
    Table->setModel(Model);
    // The site's own order until the user sorts: enabling sorting sorts by
    // the indicator, so it points at no column first.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Table->horizontalHeader()->setSortIndicatorShown(true);
    Table->setSortingEnabled(true);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->setVisible(false);
    connect(Table, &QTableView::activated, this, &TSiteF::RowActivated);
    tableLayout->addWidget(Table, 3);
    Issues = new QListWidget(tableTab);
    Issues->setObjectName("SiteIssues");
    tableLayout->addWidget(Issues, 1);
    Tabs->addTab(tableTab, QString());
    Tabs->addTab(BuildPagesTab(), QString());
    splitter->addWidget(Tabs);
    splitter->setStretchFactor(1, 1);
}

QWidget* TSiteF::BuildOptionsPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("SiteOptionsPanel");
    auto* v = new QVBoxLayout(panel);
    auto button = [&](const char* name, void (TSiteF::*click)()) {
        auto* b = new QPushButton(panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, click);
        v->addWidget(b);
        return b;
    };
    button("SiteAddFiles", &TSiteF::AddFilesClick);
    button("SiteAddFolder", &TSiteF::AddFolderClick);
    button("SiteRemove", &TSiteF::RemoveClick);
    v->addSpacing(8);
    button("SiteOpen", &TSiteF::OpenSiteClick);
    button("SiteSave", &TSiteF::SaveSiteClick);
    v->addSpacing(8);

    auto* form = new QFormLayout;
    // A long label ("Układ współrzędnych") puts its field on the next line.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    TitleEdit = new QLineEdit(panel);
    TitleEdit->setObjectName("SiteTitle");
    connect(TitleEdit, &QLineEdit::editingFinished, this, &TSiteF::Recompose);
    form->addRow(new QLabel(panel), TitleEdit);
    CrsBox = new QComboBox(panel);
    CrsBox->setObjectName("SiteCrs");
    CrsBox->setEditable(true);
    for (const char* choice : CrsChoices)
        CrsBox->addItem(choice);
    connect(CrsBox, &QComboBox::activated, this, &TSiteF::Recompose);
    connect(CrsBox->lineEdit(), &QLineEdit::editingFinished, this, &TSiteF::Recompose);
    form->addRow(new QLabel(panel), CrsBox);
    PaperBox = new QComboBox(panel);
    PaperBox->setObjectName("SitePaper");
    PaperBox->addItems({"A4", "A3"});
    connect(PaperBox, &QComboBox::activated, this, &TSiteF::Recompose);
    form->addRow(new QLabel(panel), PaperBox);
    OrientationBox = new QComboBox(panel);
    OrientationBox->setObjectName("SiteOrientation");
    OrientationBox->addItems({QString(), QString()}); // landscape, portrait: captions by language
    connect(OrientationBox, &QComboBox::activated, this, &TSiteF::Recompose);
    form->addRow(new QLabel(panel), OrientationBox);
    v->addLayout(form);
    ByElevation = new QCheckBox(panel);
    ByElevation->setObjectName("SiteByElevation");
    connect(ByElevation, &QCheckBox::toggled, this, &TSiteF::Recompose);
    v->addWidget(ByElevation);

    auto* sectionsLabel = new QLabel(panel);
    sectionsLabel->setObjectName("SiteSectionsLabel");
    sectionsLabel->setWordWrap(true);
    v->addWidget(sectionsLabel);
    SectionsEdit = new QPlainTextEdit(panel);
    SectionsEdit->setObjectName("SiteSections");
    SectionsEdit->setPlaceholderText("DP-1, DP-3, DP-2");
    v->addWidget(SectionsEdit, 1);
    // Typing a section recomposes once the typing pauses.
    SectionsTimer = new QTimer(this);
    SectionsTimer->setSingleShot(true);
    SectionsTimer->setInterval(600);
    connect(SectionsTimer, &QTimer::timeout, this, &TSiteF::Recompose);
    connect(SectionsEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!Showing)
            SectionsTimer->start();
    });
    panel->setMinimumWidth(230);
    panel->setMaximumWidth(320);
    return panel;
}

QWidget* TSiteF::BuildPagesTab() {
    auto* tab = new QWidget;
    auto* v = new QVBoxLayout(tab);
    auto* bar = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text, auto click) {
        auto* b = new QPushButton(text, tab);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, click);
        bar->addWidget(b);
        return b;
    };
    button("SitePrev", "<", [this] { StepPage(-1); });
    PageNo = new QLabel(tab);
    PageNo->setObjectName("SitePageNo");
    bar->addWidget(PageNo);
    button("SiteNext", ">", [this] { StepPage(1); });
    bar->addSpacing(12);
    button("SiteZoomOut", "-", [this] { StepZoom(-0.5); });
    button("SiteZoomIn", "+", [this] { StepZoom(0.5); });
    bar->addStretch(1);
    button("SitePrint", QString(), [this] { PrintClick(); });
    button("SitePdf", QString(), [this] { PdfClick(); });
    button("SitePng", QString(), [this] { PngClick(); });
    v->addLayout(bar);
    View = new TVrPagesView(tab);
    View->setObjectName("SiteView");
    View->SetVrPages(&Pages);
    View->SetZoom(2.5);
    v->addWidget(View, 1);
    return tab;
}

void TSiteF::ApplyLanguage() {
    const QString title = SiteP ? Q(SiteTitle(*SiteP, TextLanguage::Current())) : QString();
    setWindowTitle(TrQ("Teren") + (title.isEmpty() ? QString() : " - " + title));
    SetCaption(this, "SiteAddFiles", "Dodaj badania…");
    SetCaption(this, "SiteAddFolder", "Dodaj folder…");
    SetCaption(this, "SiteRemove", "Usuń z terenu");
    SetCaption(this, "SiteOpen", "Otwórz teren…");
    SetCaption(this, "SiteSave", "Zapisz teren…");
    SetCaption(this, "SiteByElevation", "Wykres według rzędnej");
    SetCaption(this, "SiteSectionsLabel",
               "Przekroje - numery badań po przecinku, jeden przekrój w wierszu");
    SetCaption(this, "SitePrint", "Drukuj…");
    SetCaption(this, "SitePdf", "Zapisz PDF…");
    SetCaption(this, "SitePng", "Zapisz PNG…");
    auto* form = findChild<QFormLayout*>();
    const char* labels[] = {"Tytuł", "Układ współrzędnych", "Papier", "Orientacja"};
    for (int row = 0; form && row < 4; ++row)
        if (auto* label =
                qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget()))
            label->setText(TrQ(labels[row]));
    OrientationBox->setItemText(0, TrQ("poziomo"));
    OrientationBox->setItemText(1, TrQ("pionowo"));
    Tabs->setTabText(0, TrQ("Tabela"));
    Tabs->setTabText(1, TrQ("Strony"));
    Model->Retranslate();
    // The pages and the messages are composed in the language shown.
    if (SiteP)
        Recompose();
}

void TSiteF::ShowOptions() {
    Showing = true;
    TitleEdit->setText(Q(Options.Title));
    const QString crs = Options.Crs.empty() ? QString(CrsChoices[0]) : Q(Options.Crs);
    const int known = CrsBox->findText(crs);
    if (known >= 0)
        CrsBox->setCurrentIndex(known);
    else
        CrsBox->setEditText(crs);
    PaperBox->setCurrentIndex(Options.Paper == psA3 ? 1 : 0);
    OrientationBox->setCurrentIndex(Options.Orientation == orVertical ? 1 : 0);
    ByElevation->setChecked(Options.ChartByElevation);
    QStringList lines;
    for (const std::vector<std::string>& section : Options.Sections) {
        QStringList numbers;
        for (const std::string& n : section)
            numbers << Q(n);
        lines << numbers.join(", ");
    }
    SectionsEdit->setPlainText(lines.join("\n"));
    Showing = false;
}

void TSiteF::ReadOptions() {
    Options.Title = TitleEdit->text().trimmed().toStdString();
    const std::string crs = CrsOfChoice(CrsBox->currentText());
    Options.Crs = crs == "EPSG:2180" ? std::string() : crs;
    Options.Paper = PaperBox->currentIndex() == 1 ? psA3 : psA4;
    Options.Orientation = OrientationBox->currentIndex() == 1 ? orVertical : orHorizontal;
    Options.ChartByElevation = ByElevation->isChecked();
    Options.Sections.clear();
    for (const QString& line : SectionsEdit->toPlainText().split('\n'))
        if (std::vector<std::string> numbers = SplitNumbers(line); !numbers.empty())
            Options.Sections.push_back(std::move(numbers));
}

void TSiteF::ReloadTests() {
    SiteP = std::make_unique<Site>(LoadSite(Paths, Options));
}

void TSiteF::Recompose() {
    if (Showing)
        return;
    ReadOptions();
    if (!SiteP)
        ReloadTests();
    SiteP->Options = Options;

    std::vector<double> longitudes;
    for (const SiteTest* t : SiteP->LoadedTests())
        if (t->HasPosition())
            longitudes.push_back(t->Test().GpsL);
    const std::string crs = ResolveSiteCrs(Options.Crs, longitudes);
    if (crs != ProjectionCrs) {
        Result made;
        Projection = GridProjection::Create(crs, made);
        ProjectionCrs = crs;
        ProjectionError = made.ok ? QString() : Q(made.error);
    }
    const int active = std::max(0, Pages.ActivePage());
    PageIssues = BuildSitePages(*SiteP, Projection.get(), Pages, TextLanguage::Current());
    Pages.SetActivePage(std::min(active, Pages.Count() - 1));
    Model->SetRows(BuildSiteTable(*SiteP, Projection.get()));
    Table->resizeColumnsToContents();

    Issues->clear();
    for (const QString& text : Messages()) {
        auto* item = new QListWidgetItem(text, Issues);
        item->setForeground(text.startsWith("! ") ? Qt::darkRed : Qt::black);
    }
    const QString title = Q(SiteTitle(*SiteP, TextLanguage::Current()));
    setWindowTitle(TrQ("Teren") + " - " + title);
    ShowPageNumber();
}

QStringList TSiteF::Messages() const {
    QStringList texts;
    if (!ProjectionError.isEmpty())
        texts << "! " + TrQ("Układ współrzędnych") + ": " + ProjectionError;
    if (!SiteP)
        return texts;
    const TextLanguage lang = TextLanguage::Current();
    for (const std::vector<SiteIssue>* list : {&std::as_const(SiteP->Issues), &PageIssues})
        for (const SiteIssue& issue : *list)
            texts << (issue.IsError() ? "! " : "") + Q(DescribeIssue(issue, lang));
    return texts;
}

void TSiteF::ShowPageNumber() {
    PageNo->setText(Pages.Count() == 0
                        ? QString()
                        : TrQ("Strona", " ") +
                              QString("%1 / %2").arg(Pages.ActivePage() + 1).arg(Pages.Count()));
}

void TSiteF::StepPage(int by) {
    Pages.SetActivePage(std::clamp(Pages.ActivePage() + by, 0, std::max(0, Pages.Count() - 1)));
    ShowPageNumber();
}

void TSiteF::StepZoom(double by) {
    View->SetZoom(std::clamp(View->Zoom() + by, MinZoom, MaxZoom));
}

void TSiteF::AddInputs(const QStringList& paths) {
    const bool hadOptions = !Paths.empty() || !SiteFilePath.isEmpty();
    bool tookOptions = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            std::vector<std::string> found;
            for (const QFileInfo& f : QDir(path).entryInfoList({"*.sdn"}, QDir::Files))
                found.push_back(f.filePath().toStdString());
            std::sort(found.begin(), found.end(), NaturalLess);
            Paths.insert(Paths.end(), found.begin(), found.end());
        } else if (info.suffix().compare("aqs", Qt::CaseInsensitive) == 0) {
            const SiteFileResult read = ReadSiteFile(path.toStdString());
            if (!read.ok) {
                ShowProblem(QDir::toNativeSeparators(path) + "\n" + Q(read.error));
                continue;
            }
            Paths.insert(Paths.end(), read.Contents.TestPaths.begin(),
                         read.Contents.TestPaths.end());
            if (!hadOptions && !tookOptions) {
                Options = read.Contents.Options;
                SiteFilePath = path;
                tookOptions = true;
            }
        } else {
            Paths.push_back(path.toStdString());
        }
    }
    if (tookOptions)
        ShowOptions();
    ReloadTests();
    Recompose();
}

bool TSiteF::OpenSiteFile(const QString& path) {
    const SiteFileResult read = ReadSiteFile(path.toStdString());
    if (!read.ok) {
        ShowProblem(QDir::toNativeSeparators(path) + "\n" + Q(read.error));
        return false;
    }
    Paths = read.Contents.TestPaths;
    Options = read.Contents.Options;
    SiteFilePath = path;
    ShowOptions();
    ReloadTests();
    Recompose();
    return true;
}

bool TSiteF::SaveSiteFile(const QString& path) {
    ReadOptions();
    const Result written = WriteSiteFile(path.toStdString(), Paths, Options);
    if (!written.ok) {
        ShowProblem(QDir::toNativeSeparators(path) + "\n" + Q(written.error));
        return false;
    }
    SiteFilePath = path;
    return true;
}

// The PDF is written whole or not at all: a cancel leaves no file (and a
// previous one as it was).
bool TSiteF::WritePdf(const QString& path) {
    Pages.PrintSettings.Title =
        SiteP ? SiteJobTitle(*SiteP, TextLanguage::Current()) : std::string();
    PrintResult result;
    {
        WorkProgress progress(this, TrQ("Zapisywanie…"));
        result = WritePagesToPdf(Pages, path, FileSync::Now, progress.Function());
    }
    if (result.cancelled) {
        Ask::Information(this, TrQ("Zapis przerwany"),
                         TrQ("Nie zapisano pliku") + ":\n" + QDir::toNativeSeparators(path));
        return false;
    }
    if (!result.ok)
        ShowProblem(QDir::toNativeSeparators(path) + "\n" + Q(result.error));
    return result.ok;
}

// One file per page, each written whole (QSaveFile) or not at all; a cancel
// between pages keeps the pages written so far and says which they are.
bool TSiteF::WritePng(const QString& folder) {
    const int total = Pages.Count();
    QStringList written;
    WorkProgress progress(this, TrQ("Zapisywanie…"));
    for (int i = 0; i < total; ++i) {
        if (!progress.Report(i, total)) {
            progress.Dialog().hide();
            Ask::Information(this, TrQ("Zapis przerwany"),
                             TrQ("Zapisano plików") +
                                 QString(": %1 / %2").arg(written.size()).arg(total) +
                                 (written.isEmpty() ? QString() : "\n" + written.join("\n")));
            return false;
        }
        const QString path = QDir(folder).filePath(QString("site-%1.png").arg(i + 1));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            !RenderPageToImage(Pages, i, 4.0).save(&file, "PNG") || !file.commit()) {
            progress.Dialog().hide();
            ShowProblem(QDir::toNativeSeparators(path) + "\n" + file.errorString());
            return false;
        }
        written << QDir::toNativeSeparators(path);
    }
    return true;
}

void TSiteF::ShowProblem(const QString& text) {
    // The program's own message dialog, as every window says a problem.
    Ask::Warning(this, TrQ("Wystąpił problem"), text);
}

void TSiteF::RowActivated(const QModelIndex& index) {
    const SiteRow* row = Model->Row(index.row());
    if (row && OnOpenTest)
        OnOpenTest(Q(row->Source->Path));
}

void TSiteF::AddFilesClick() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, TrQ("Dodaj badania…"), QString(),
        TrQ("Pliki badań") + " (*.sdn);;" + TrQ("Pliki terenu") + " (*.aqs)", nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!files.isEmpty())
        AddInputs(files);
}

void TSiteF::AddFolderClick() {
    const QString folder = QFileDialog::getExistingDirectory(this, TrQ("Dodaj folder…"), QString(),
                                                             QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        AddInputs({folder});
}

void TSiteF::RemoveClick() {
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    std::vector<std::string> removed;
    for (const QModelIndex& index : rows)
        if (const SiteRow* row = Model->Row(index.row()))
            removed.push_back(row->Source->Path);
    std::erase_if(Paths, [&](const std::string& p) {
        return std::find(removed.begin(), removed.end(), p) != removed.end();
    });
    ReloadTests();
    Recompose();
}

void TSiteF::OpenSiteClick() {
    const QString path = QFileDialog::getOpenFileName(this, TrQ("Otwórz teren…"), SiteFilePath,
                                                      TrQ("Pliki terenu") + " (*.aqs)", nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        OpenSiteFile(path);
}

void TSiteF::SaveSiteClick() {
    QFileDialog dialog(this, TrQ("Zapisz teren…"), SiteFilePath, TrQ("Pliki terenu") + " (*.aqs)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("aqs");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveSiteFile(dialog.selectedFiles().first());
}

void TSiteF::PrintClick() {
    if (Pages.Count() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Pages.PrintSettings.Title =
        SiteP ? SiteJobTitle(*SiteP, TextLanguage::Current()) : std::string();
    PrintResult result;
    {
        WorkProgress progress(this, TrQ("Drukowanie…"));
        // A print queue takes the job whole or not at all (see the preview).
        if (printer.outputFileName().isEmpty())
            progress.ForbidCancel();
        result = PrintPages(Pages, printer, AllPageIndices(Pages), progress.Function());
    }
    if (result.cancelled)
        return;
    if (!result.ok)
        ShowProblem(TrQ("Nie udało się wydrukować.") + "\n" + Q(result.error));
}

void TSiteF::PdfClick() {
    if (Pages.Count() == 0)
        return;
    QFileDialog dialog(this, TrQ("Zapisz PDF…"), QString(), "PDF (*.pdf)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (SiteP)
        dialog.selectFile(Q(SiteJobTitle(*SiteP, TextLanguage::Current())) + ".pdf");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        WritePdf(dialog.selectedFiles().first());
}

void TSiteF::PngClick() {
    if (Pages.Count() == 0)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, TrQ("Zapisz PNG…"), QString(),
                                                             QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        WritePng(folder);
}
