#include "ui/readings/ReadingsPage.h"

#include "base/FileIo.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/Verification.h"
#include "files/FileOperationResult.h"
#include "files/TableExchange.h"
#include "files/TestFile.h"
#include "model/Engine.h"
#include "report/ResultsTable.h"
#include "ui/document/Document.h"
#include "ui/readings/CorrectionPanels.h"
#include "ui/readings/ReadingsGrid.h"
#include "ui/readings/ReadingsModel.h"
#include "ui/widgets/Captions.h"
#include "ui/widgets/MessageDialog.h"
#include "ui/widgets/WorkProgress.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The CSV dialogs' filter as Qt writes one: "Description (*.csv)".
QString CsvFilter() {
    return TrQ("Pliki Excel/CSV") + " (*.csv)";
}

// What a refused line holds, fit for a message: control characters and bytes
// that are not UTF-8 (a UTF-16 file read as bytes, a NUL) shown as \xNN,
// and cut.
QString Quoted(const std::string& text) {
    constexpr size_t MaxShown = 40;
    return "\"" + Q(MessageText(text, MaxShown)) + "\"";
}

} // namespace

ReadingsPage::ReadingsPage(Document& doc, std::function<void(const QString&)> statusText,
                           QWidget* parent)
    : QWidget(parent), Doc(doc), Engine(doc.Engine()), StatusText(std::move(statusText)) {
    setObjectName("ReadingsPage");
    // The page scrolls rather than widen the window: on a 1024 x 768 screen
    // a vane test's grid with both correction panels open does not fit, and
    // a window that grows past the screen loses its edge and its buttons.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Scroll = new QScrollArea(this);
    Scroll->setObjectName("ReadingsScroll");
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setWidgetResizable(true);
    outer->addWidget(Scroll);
    auto* content = new QWidget(Scroll);
    content->setObjectName("ReadingsContent");
    Scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(6, 6, 6, 6);
    BuildExchangeRow(layout);

    Model = new ReadingsModel(Doc, this);
    Tab1 = new ReadingsGrid(content);
    Tab1->setModel(Model);
    connect(Tab1, &ReadingsGrid::PasteRequested, this, [this] { PasteFromClipboard(); });
    connect(Tab1, &ReadingsGrid::InsertRequested, this, &ReadingsPage::InsertReadingAt);
    connect(Tab1, &ReadingsGrid::DeleteRequested, this, &ReadingsPage::DeleteReadingAt);
    connect(Tab1, &ReadingsGrid::ComputedCellTyped, this, [this] {
        StatusText(TrQ("W tej kolumnie nie można pisać - jej wartości podaje program"));
        GridProblemShown = true;
    });
    // Undo and redo change the readings behind the grid.
    connect(&Doc, &Document::ReadingsChanged, this, &ReadingsPage::Refresh);
    connect(Model, &ReadingsModel::CellEdited, this, [this](const QString& problem) {
        // A refusal or warning stays in the status bar until the next edit
        // of the grid goes in without one.
        if (!problem.isEmpty() || GridProblemShown)
            StatusText(problem);
        GridProblemShown = !problem.isEmpty();
    });
    connect(Tab1, &ReadingsGrid::CellsCopied, this, [this](int count) {
        StatusText(TrQ("Skopiowano do schowka komórek") + ": " + QString::number(count));
    });
    Body = new QBoxLayout(QBoxLayout::TopToBottom);
    Body->addWidget(Tab1, 1);
    BuildCorrectionArea(Body);
    Body->addStretch(0);
    layout->addLayout(Body, 1);

    ApplyLanguage();
    Refresh();
}

ReadingsPage::~ReadingsPage() {
    // A cell editor still open commits as the grid goes; what it says then
    // has no status bar left to go to.
    disconnect(Model, nullptr, this, nullptr);
}

void ReadingsPage::BuildExchangeRow(QBoxLayout* layout) {
    // The title above the four buttons: in one row they need more than a
    // 1024-pixel screen leaves beside the section buttons.
    auto* title = new QLabel(this);
    title->setObjectName("ReadingsTitle");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    struct ExchangeButton {
        const char* name;
        QStyle::StandardPixmap icon;
        void (ReadingsPage::*command)();
    };
    const ExchangeButton buttons[] = {
        {"ImportClipboard", QStyle::SP_ArrowDown, nullptr},
        {"ExportClipboard", QStyle::SP_ArrowUp, &ReadingsPage::CopyToClipboard},
        {"ImportCsv", QStyle::SP_DialogOpenButton, &ReadingsPage::ImportCsvClick},
        {"ExportCsv", QStyle::SP_DialogSaveButton, &ReadingsPage::ExportCsvClick},
    };
    for (const ExchangeButton& b : buttons) {
        auto* button = new QPushButton(style()->standardIcon(b.icon), QString(), this);
        button->setObjectName(b.name);
        if (b.command)
            connect(button, &QPushButton::clicked, this, b.command);
        else
            connect(button, &QPushButton::clicked, this, [this] { PasteFromClipboard(); });
        row->addWidget(button);
    }
    row->addStretch();
    layout->addLayout(row);
}

void ReadingsPage::BuildCorrectionArea(QBoxLayout* layout) {
    CorrectN = new QCheckBox(this);
    CorrectN->setObjectName("CorrectN");
    CorrectN2 = new QCheckBox(this);
    CorrectN2->setObjectName("CorrectN2");
    SetCustomCorrectParams = new QPushButton(this);
    SetCustomCorrectParams->setObjectName("SetCustomCorrectParams");
    WaterPanelButton = new QPushButton(this);
    WaterPanelButton->setObjectName("WaterPanelButton");
    connect(CorrectN, &QCheckBox::clicked, this, [this] { CorrectionBoxClicked(CorrectN); });
    connect(CorrectN2, &QCheckBox::clicked, this, [this] { CorrectionBoxClicked(CorrectN2); });

    BuildResistanceControls();

    CPanel = new UserCorrectionPanel(Engine, this);
    CPanel2 = new WaterCorrectionPanel(Engine, this);
    connect(SetCustomCorrectParams, &QPushButton::clicked, CPanel, &CorrectionPanel::Toggle);
    connect(WaterPanelButton, &QPushButton::clicked, CPanel2, &CorrectionPanel::Toggle);
    for (CorrectionPanel* panel :
         {static_cast<CorrectionPanel*>(CPanel), static_cast<CorrectionPanel*>(CPanel2)}) {
        panel->Apply = [this](const std::function<void()>& store) { RecordCorrections(store); };
        connect(panel, &CorrectionPanel::Accepted, this, &ReadingsPage::ClearPanelComplaint);
        connect(panel, &CorrectionPanel::Refused, this, [this] {
            StatusText(TrQ("Popraw wartości zaznaczone na czerwono"));
            PanelProblemShown = true;
        });
        // The complaint goes with the fault, not with the next message.
        connect(panel, &CorrectionPanel::FaultsCleared, this, &ReadingsPage::ClearPanelComplaint);
    }

    auto* area = new QVBoxLayout;
    Switches = new QGridLayout;
    Switches->setHorizontalSpacing(18);
    area->addLayout(Switches);
    Panels = new QBoxLayout(QBoxLayout::LeftToRight);
    Panels->addWidget(CPanel, 0, Qt::AlignTop | Qt::AlignLeft);
    Panels->addWidget(CPanel2, 0, Qt::AlignTop | Qt::AlignLeft);
    Panels->addStretch();
    area->addLayout(Panels);
    area->addStretch();
    layout->addLayout(area);
    Arrange(false, true);
}

void ReadingsPage::BuildResistanceControls() {
    ShowResistance = new QCheckBox(this);
    ShowResistance->setObjectName("ShowResistance");
    EquipmentButton = new QPushButton(this);
    EquipmentButton->setObjectName("EquipmentButton");
    ExportResultsButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    ExportResultsButton->setObjectName("ExportResults");
    connect(ShowResistance, &QCheckBox::toggled, this, [this](bool on) {
        Model->ShowResistance(on);
        Tab1->setMaximumWidth(Tab1->ContentWidth());
        ArrangeForWidth();
    });
    connect(EquipmentButton, &QPushButton::clicked, this, &ReadingsPage::EquipmentRequested);
    connect(ExportResultsButton, &QPushButton::clicked, this, &ReadingsPage::ExportResultsClick);
}

void ReadingsPage::Arrange(bool beside, bool panelsInRow) {
    SideBySide = beside;
    PanelsInRow = panelsInRow;
    // Beside the grid: the switches, then the open panels, in one column.
    // Below it: each switch beside the button of the other panel, the open
    // panels side by side.
    // The r_d and q_d switch, the equipment and the results export follow
    // in a column of their own (below) or under the rest (beside).
    for (QWidget* w :
         {static_cast<QWidget*>(CorrectN), static_cast<QWidget*>(CorrectN2),
          static_cast<QWidget*>(WaterPanelButton), static_cast<QWidget*>(SetCustomCorrectParams),
          static_cast<QWidget*>(ShowResistance), static_cast<QWidget*>(EquipmentButton),
          static_cast<QWidget*>(ExportResultsButton)})
        Switches->removeWidget(w);
    Switches->addWidget(CorrectN, 0, 0);
    Switches->addWidget(CorrectN2, 1, 0);
    Switches->addWidget(WaterPanelButton, beside ? 2 : 0, beside ? 0 : 1, Qt::AlignLeft);
    Switches->addWidget(SetCustomCorrectParams, beside ? 3 : 1, beside ? 0 : 1, Qt::AlignLeft);
    // Below the grid in two columns, not four: four of these texts side by
    // side are wider than a 1024-pixel screen.
    Switches->addWidget(ShowResistance, beside ? 4 : 2, 0);
    Switches->addWidget(EquipmentButton, beside ? 5 : 3, 0, Qt::AlignLeft);
    Switches->addWidget(ExportResultsButton, beside ? 6 : 2, beside ? 0 : 1, Qt::AlignLeft);
    Body->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    Panels->setDirection(panelsInRow ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Below, the grid takes the height; beside, the room the grid's columns
    // leave goes to the trailing space.
    Body->setStretch(2, beside ? 1 : 0);
    Tab1->setMinimumWidth(beside ? Tab1->ContentWidth() : 0);
}

void ReadingsPage::ArrangeForWidth() {
    int side = 0;
    for (QWidget* w :
         {static_cast<QWidget*>(CPanel), static_cast<QWidget*>(CPanel2),
          static_cast<QWidget*>(CorrectN), static_cast<QWidget*>(CorrectN2),
          static_cast<QWidget*>(WaterPanelButton), static_cast<QWidget*>(SetCustomCorrectParams),
          static_cast<QWidget*>(ShowResistance), static_cast<QWidget*>(EquipmentButton),
          static_cast<QWidget*>(ExportResultsButton)})
        side = std::max(side, w->sizeHint().width());
    const QMargins margins = Scroll->widget()->layout()->contentsMargins();
    // The page's own width: the scroll area's viewport follows it only once
    // the layout has run, after this resize.
    const int room = width() - margins.left() - margins.right();
    const bool beside = Tab1->ContentWidth() + Body->spacing() + side <= room;
    // Below the grid the two panels go side by side where they fit, else
    // one under the other (the page scrolls) rather than past the screen.
    const bool panelsInRow =
        !beside &&
        CPanel->sizeHint().width() + Panels->spacing() + CPanel2->sizeHint().width() <= room;
    if (beside != SideBySide || panelsInRow != PanelsInRow ||
        (beside && Tab1->minimumWidth() != Tab1->ContentWidth()))
        Arrange(beside, panelsInRow);
}

void ReadingsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeForWidth();
}

void ReadingsPage::BuildDialogs() {
    if (CsvOpenD)
        return;
    CsvOpenD = new QFileDialog(this);
    CsvOpenD->setObjectName("CsvOpenD");
    CsvOpenD->setAcceptMode(QFileDialog::AcceptOpen);
    CsvOpenD->setFileMode(QFileDialog::ExistingFile);
    CsvSaveD = new QFileDialog(this);
    CsvSaveD->setObjectName("CsvSaveD");
    CsvSaveD->setAcceptMode(QFileDialog::AcceptSave);
    CsvSaveD->setFileMode(QFileDialog::AnyFile);
    ResultsSaveD = new QFileDialog(this);
    ResultsSaveD->setObjectName("ResultsSaveD");
    ResultsSaveD->setAcceptMode(QFileDialog::AcceptSave);
    ResultsSaveD->setFileMode(QFileDialog::AnyFile);
    for (QFileDialog* d : {CsvOpenD, CsvSaveD, ResultsSaveD}) {
        // Qt's own dialog, like the window's test-file dialogs; the save
        // dialog asks before it overwrites a file.
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setDefaultSuffix("csv");
    }
}

// A field engineer's tables sit together (a card reader, a project folder),
// rarely in the program's data folder: the next dialog opens where the last
// one took or left a table.
QString ReadingsPage::TableFolder() const {
    return LastTableFolder.isEmpty() ? Q(Engine.DataDir) : LastTableFolder;
}

void ReadingsPage::RememberTableFolder(const QString& path) {
    LastTableFolder = QFileInfo(path).absolutePath();
}

void ReadingsPage::ApplyLanguage() {
    SetCaption(this, "ReadingsTitle", "POMIAR - ODCZYTY Z SONDY");
    SetCaption(this, "ImportClipboard", "Import ze schowka (wklej z Excela)");
    SetCaption(this, "ExportClipboard", "Eksport do schowka (kopiuj do Excela)");
    SetCaption(this, "ImportCsv", "Import z pliku CSV");
    SetCaption(this, "ExportCsv", "Eksport do pliku CSV");
    SetCaption(CorrectN, "Współczynnik korekcyjny wg IBPG");
    CorrectN->setToolTip(
        TrQ("Zgodnie z Instrukcją Badań Podłoża Gruntowego, cz.II, rodział 2.2.3.1"));
    SetCaption(CorrectN2, "Współczynnik korekcyjny wg parametrów użytkownika");
    SetCaption(SetCustomCorrectParams, "Ustaw/sprawdź parametry współczynnika");
    SetCaption(WaterPanelButton, "Współczynnik korekcyjny ze względu na ZW (wodę)");
    SetCaption(ShowResistance, "Pokaż opór dynamiczny r_d i q_d");
    SetCaption(EquipmentButton, "Sprzęt do r_d, q_d...");
    SetCaption(ExportResultsButton, "Eksport wyników");
    ExportResultsButton->setToolTip(
        TrQ("Zapisz tabelę wyników wszystkich odczytów do pliku CSV (Excel)"));
    CPanel->ApplyLanguage();
    CPanel2->ApplyLanguage();
    Model->Refresh();
    ArrangeForWidth();
}

void ReadingsPage::Refresh() {
    Model->Refresh();
    Tab1->setMaximumWidth(Tab1->ContentWidth());
    ArrangeForWidth();
    const TSheetOptions& sheet = Engine.Protocol->Sheet;
    CorrectN->setChecked(sheet.CorrectMode == CorrectionMode::Ibpg);
    CorrectN2->setChecked(sheet.CorrectMode == CorrectionMode::User);
    ShowResistance->setChecked(Model->ResistanceShown());
    CPanel->ShowTest();
    CPanel2->ShowTest();
}

void ReadingsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the page control has finished switching pages.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            FocusGrid();
    });
}

void ReadingsPage::FocusGrid() {
    if (!Tab1->currentIndex().isValid())
        Tab1->setCurrentIndex(Model->index(0, ColBlows));
    Tab1->setFocus(Qt::OtherFocusReason);
}

void ReadingsPage::ClearPanelComplaint() {
    if (!PanelProblemShown)
        return;
    PanelProblemShown = false;
    StatusText(QString());
}

void ReadingsPage::CorrectionBoxClicked(QCheckBox* box) {
    // At most one of the pair is on: IBPG (1), the user's coefficients (2),
    // or neither (0).
    QCheckBox* other = box == CorrectN ? CorrectN2 : CorrectN;
    if (box->isChecked())
        other->setChecked(false);
    const CorrectionMode mode = CorrectN->isChecked()    ? CorrectionMode::Ibpg
                                : CorrectN2->isChecked() ? CorrectionMode::User
                                                         : CorrectionMode::None;
    RecordCorrections([this, mode] { Engine.Protocol->Sheet.CorrectMode = mode; });
}

void ReadingsPage::RecordCorrections(const std::function<void()>& change) {
    Doc.Record(Document::Part::Readings, "zmianę korekcji liczby uderzeń", [&] {
        change();
        CorrectAllBlows(*Engine.Protocol);
        return true;
    });
}

void ReadingsPage::Imported(const QString& source) {
    Model->ClearRefusals();
    Refresh();
    ShowFirstReading();
    QString text =
        TrQ("Wczytano odczytów") + ": " + QString::number(Engine.Protocol->Measures.Count());
    if (!source.isEmpty())
        text += " (" + source + ")";
    StatusText(text);
}

void ReadingsPage::ShowFirstReading() {
    // The grid shows the first imported row, wherever it was scrolled to.
    const TProtocol& test = *Engine.Protocol;
    double shallowest = -1;
    for (int i = 0; i < test.Measures.Count(); ++i) {
        const double depth = test.Measures.Get(i)->Depth;
        if (shallowest < 0 || depth < shallowest)
            shallowest = depth;
    }
    if (shallowest >= 0) {
        const int row = std::clamp(int(std::lround(shallowest / ReadingStep(test))) - 1, 0,
                                   Model->rowCount() - 1);
        const QModelIndex cell = Model->index(row, ColBlows);
        Tab1->setCurrentIndex(cell);
        Tab1->scrollTo(cell, QAbstractItemView::PositionAtTop);
    }
}

bool ReadingsPage::InsertReadingAt(int row) {
    return ShiftReadingsAt(row, true);
}

bool ReadingsPage::DeleteReadingAt(int row) {
    return ShiftReadingsAt(row, false);
}

bool ReadingsPage::ShiftReadingsAt(int row, bool insert) {
    const double step = ReadingStep(*Engine.Protocol);
    const QString depth = Q(FormatNumber(ReadingsModel::GridRow(row) * step, 2)) + " m";
    const QString by = " " + Q(FormatNumber(step, 2)) + " m.";
    const QString question =
        insert ? TrQ("Wstawić pusty wiersz na głębokości") + " " + depth + "?\n" +
                     TrQ("Odczyty od tej głębokości w dół przesuną się niżej o") + by
               : TrQ("Usunąć wiersz na głębokości") + " " + depth + "?\n" +
                     TrQ("Odczyty poniżej przesuną się wyżej o") + by;
    if (Ask::Question(this, TrQ(insert ? "Wstawienie odczytu" : "Usunięcie odczytu"), question,
                      {btYes, btNo}, btYes) != btYes)
        return false;
    if (!(insert ? Model->InsertReading(row) : Model->DeleteReading(row))) {
        StatusText(TrQ("Od tej głębokości w dół nie ma odczytów do przesunięcia") + " (" + depth +
                   ")");
        return false;
    }
    StatusText(
        TrQ(insert ? "Wstawiono pusty wiersz na głębokości" : "Usunięto wiersz na głębokości") +
        " " + depth);
    Tab1->setCurrentIndex(Model->index(row, ColBlows));
    return true;
}

void ReadingsPage::Inform(const QString& title, const QString& text) {
    Ask::Warning(this, title, text);
}

void ReadingsPage::ReportImportFailure(const TableImportResult& result, const QString& source) {
    QString text;
    if (result.badLine > 0) {
        const QString where = result.problem == TableRowProblem::DepthOutOfRange
                                  ? TrQ("Głębokość poza zakresem 0 - 200 m w wierszu")
                              : result.problem == TableRowProblem::TooManyBlows
                                  ? TrQ("Liczba uderzeń większa niż 1000 w wierszu")
                              : result.problem == TableRowProblem::NegativeBlows
                                  ? TrQ("Liczba uderzeń mniejsza od zera w wierszu")
                                  : TrQ("Nie można odczytać głębokości w wierszu");
        text = TrQ(TableFormatMessage) + "\n" + where + " " + QString::number(result.badLine) +
               ": " + Quoted(result.badText);
    } else if (result.readingsOverLimit > 0) {
        text = TrQ("Za dużo odczytów w tabeli") + ": " + QString::number(result.readingsOverLimit) +
               "\n" + TrQ("Plik badania pomieści najwyżej") + " " +
               QString::number(result.readingLimit) + " (" +
               QString::number(MaxFileBytes / (1024 * 1024)) + " MiB)";
    } else if (!result.error.empty()) {
        text = TrQ("Nie można odczytać pliku") + "\n" + source + "\n" + Q(result.error);
    } else {
        text = TrQ("Brak odczytów do wczytania");
    }
    text += "\n" + TrQ("Odczyty badania nie zostały zmienione.");
    Inform(TrQ("Informacja"), text);
}

bool ReadingsPage::PasteFromClipboard() {
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) {
        StatusText(TrQ("Schowek nie zawiera tekstu"));
        return false;
    }
    // More readings than a test file keeps would make a test that cannot be
    // saved and read back: refused here, before the readings change.
    TableImportResult result;
    Doc.Record(Document::Part::Readings, "wklejenie odczytów", [&] {
        result = ImportClipboard(*Engine.Protocol, text.toStdString(), ReadingsThatFit(Engine));
        return result.ok;
    });
    if (!result.ok) {
        ReportImportFailure(result, QString());
        return false;
    }
    Imported(QString());
    return true;
}

void ReadingsPage::CopyToClipboard() {
    // The same lines as the CSV export, with tabs: a spreadsheet splits them
    // into its columns.
    QApplication::clipboard()->setText(Q(ReadingsTableText(*Engine.Protocol, '\t')));
    StatusText(TrQ("Skopiowano do schowka odczytów") + ": " +
               QString::number(Engine.Protocol->Measures.Count()));
}

void ReadingsPage::ImportCsvClick() {
    BuildDialogs();
    CsvOpenD->setWindowTitle(TrQ("Załaduj tabelę z pliku CSV (Excel)"));
    CsvOpenD->setNameFilter(CsvFilter());
    CsvOpenD->setDirectory(TableFolder());
    CsvOpenD->selectFile(QString());
    const bool accepted = CsvOpenD->exec() == QDialog::Accepted;
    // The file name's completion list is a window of its own: it would stay
    // over the page when the name was typed and confirmed with Enter.
    for (QCompleter* completer : CsvOpenD->findChildren<QCompleter*>())
        if (completer->popup())
            completer->popup()->hide();
    if (!accepted || CsvOpenD->selectedFiles().isEmpty())
        return;
    RememberTableFolder(CsvOpenD->selectedFiles().first());
    ImportCsvFile(CsvOpenD->selectedFiles().first());
}

bool ReadingsPage::ImportCsvFile(const QString& path) {
    TableImportResult result;
    Doc.Record(Document::Part::Readings, "import odczytów z pliku CSV", [&] {
        // A table of a million lines takes a few seconds: the gauge, and a
        // cancel that keeps the readings as they were (no step in the history).
        WorkProgress progress(this, TrQ("Wczytywanie tabeli…"));
        result = ImportCsv(*Engine.Protocol, path.toStdString(), ReadingsThatFit(Engine),
                           progress.Function());
        return result.ok;
    });
    if (result.cancelled) {
        StatusText(TrQ("Import przerwany - odczyty bez zmian"));
        return false;
    }
    if (!result.ok) {
        ReportImportFailure(result, QDir::toNativeSeparators(path));
        return false;
    }
    Imported(QFileInfo(path).fileName());
    return true;
}

void ReadingsPage::ExportCsvClick() {
    BuildDialogs();
    CsvSaveD->setWindowTitle(TrQ("Zapisz tabelę do pliku CSV (Excel)"));
    CsvSaveD->setNameFilter(CsvFilter());
    CsvSaveD->setDirectory(TableFolder());
    CsvSaveD->selectFile(QString());
    if (CsvSaveD->exec() != QDialog::Accepted || CsvSaveD->selectedFiles().isEmpty())
        return;
    const QString path = CsvSaveD->selectedFiles().first();
    RememberTableFolder(path);
    const FileOperationResult result = ExportCsv(*Engine.Protocol, path.toStdString());
    if (!result.ok) {
        Inform(TrQ("Wystąpił problem"), QDir::toNativeSeparators(path) + "\n" + Q(result.error));
        return;
    }
    StatusText(TrQ("Zapisano odczytów") + ": " +
               QString::number(Engine.Protocol->Measures.Count()) + " (" +
               QFileInfo(path).fileName() + ")");
}

void ReadingsPage::ExportResultsClick() {
    BuildDialogs();
    ResultsSaveD->setWindowTitle(TrQ("Zapisz tabelę wyników do pliku CSV (Excel)"));
    ResultsSaveD->setNameFilter(CsvFilter());
    ResultsSaveD->setDirectory(TableFolder());
    // The test's number, when it has one, names the file.
    ResultsSaveD->selectFile(Q(MakeFileNameSafe(Trim(Engine.Protocol->TestNumber))));
    if (ResultsSaveD->exec() != QDialog::Accepted || ResultsSaveD->selectedFiles().isEmpty())
        return;
    RememberTableFolder(ResultsSaveD->selectedFiles().first());
    ExportResults(ResultsSaveD->selectedFiles().first());
}

bool ReadingsPage::ExportResults(const QString& path) {
    TProtocol& test = *Engine.Protocol;
    // The window's own number format: the decimal comma, ";" between fields.
    ResultsTable table(ResultsTableFormat{}, TextLanguage::Current(), Engine.Settings.Equipment);
    const std::string fileName =
        Engine.FileName.empty() ? std::string()
                                : QFileInfo(Q(Engine.FileName)).completeBaseName().toStdString();
    table.AddTest(test, ResultsTableLabel(test, fileName));
    // The table evaluated a copy; verified here too, the grid shows what it wrote.
    Verify(test);
    Refresh();
    const Result written = WriteFileAtomically(path.toStdString(), table.Text());
    if (!written.ok) {
        Inform(TrQ("Wystąpił problem"), TrQ("Nie udało się zapisać tabeli wyników.") + "\n" +
                                            QDir::toNativeSeparators(path) + "\n" +
                                            Q(written.error));
        return false;
    }
    StatusText(TrQ("Zapisano wierszy wyników") + ": " + QString::number(table.RowCount()) + " (" +
               QFileInfo(path).fileName() + ")");
    return true;
}
