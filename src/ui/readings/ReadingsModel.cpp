#include "ui/readings/ReadingsModel.h"

#include "base/Numbers.h"
#include "evaluation/BlowCounts.h"
#include "evaluation/DynamicResistance.h"
#include "evaluation/ReadingCell.h"
#include "model/Depth.h"
#include "model/Engine.h"
#include "pages/qt/QtFonts.h"
#include "ui/document/Document.h"
#include "ui/widgets/Captions.h"

#include <QBrush>

#include <algorithm>
#include <cmath>

namespace {

// One column of the grid. The title is the translation of titleKey, or
// titleText as it stands for the titles that are symbols in every language.
struct ColumnSpec {
    const char* titleKey;
    const char* titleText;
    int widthPx;
    bool writable;
    bool computed;
    int textPx; // pixel height of the cell text; 0 = the bold depth column
};

// clang-format off
constexpr ColumnSpec ColumnTable[ColumnKinds] = {
    {"Głębokość",               nullptr,       80,  false, false, 0},
    {">7Ilość uderzeń",         nullptr,       120, true,  false, 18},
    {"Odczyt z klucza dynamo.", nullptr,       180, true,  false, 18},
    {"Ilość uderzeń [Nkor]",    nullptr,       120, false, true,  18},
    {"MMax [Nm]",               nullptr,       90,  true,  false, 18},
    {"MRMax [Nm]",              nullptr,       90,  true,  false, 18},
    {"Prędkość",                nullptr,       80,  true,  false, 13},
    {"Czas do ścięcia",         nullptr,       90,  true,  false, 13},
    {nullptr,                   "tau min-max", 110, false, true,  13},
    {nullptr,                   "IR",          40,  false, true,  13},
    {"ILśr",                    nullptr,       40,  false, true,  13},
    {nullptr,                   "IL min-max",  90,  false, true,  13},
    // The vane correction coefficient mu, as the Greek letter itself.
    {nullptr,                   "\u03bc",      40,  false, true,  15},
    // Symbols, the same in every language.
    {nullptr,                   "r_d [MPa]",   80,  false, true,  13},
    {nullptr,                   "q_d [MPa]",   80,  false, true,  13},
};
// clang-format on

// Tahoma is the file the report back-end registers when a report or a soil
// symbol first draws text. Registered only then, the grid would start in its
// stand-in (DejaVu Sans, some 15 % wider) and change face once the layer
// editor had drawn a symbol; the grid is made when its page is first shown,
// so registering here costs the window's start nothing.
QFont GridFont() {
    RegisterReportFonts();
    return QFont(QStringLiteral("Tahoma"));
}
// A cell that refused what was typed, and a blow count that is unusual.
const QColor RefusedColour(255, 190, 190);
const QColor UnusualColour(255, 215, 140);
constexpr int GridPointSize = 8; // the header and the depth column

// The model's rows: the depth grid, and one more below when the deepest
// reading lies in its last row.
int ModelRows(const TProtocol& test) {
    const int rows = ReadingRowCount(test);
    const double lastRowTop = (rows - 1) * ReadingStep(test) + DepthTolerance;
    for (const TMeasure& reading : test.Measures)
        if (reading.Depth > lastRowTop)
            return std::min(rows + 1, MaxReadingRows);
    return rows;
}

// A depth moved by steps grid steps: a depth on the grid stays exactly on
// it (computed as the grid computes its depths, row x step, so that the
// moved reading is found where a typed one would be); one between two grid
// depths (a CSV import takes them as they stand) moves by the distance.
double MovedDepth(double depth, double step, int steps) {
    const double row = std::round(depth / step);
    if (std::abs(depth - row * step) < DepthTolerance)
        return (row + steps) * step;
    return depth + steps * step;
}

bool ValidColumn(int kind) {
    return kind >= 0 && kind < ColumnKinds;
}

// Two decimals with the decimal comma; empty when absent.
QString TwoDecimals(double value) {
    return HasValue(value) ? Q(FormatNumber(value, 2)) : QString();
}

// Two decimals, or "-" when absent (the computed vane columns).
QString TwoDecimalsOrDash(double value) {
    return HasValue(value) ? Q(FormatNumber(value, 2)) : QStringLiteral("-");
}

// A pair of results as "%3.Nf - %3.Nf" with a point, "-" for an absent one.
QString FixedPointPair(double first, double second, int decimals) {
    auto part = [decimals](double v) {
        return HasValue(v) ? Q(FormatFixedPoint(v, 3, decimals)) : QStringLiteral("-");
    };
    return part(first) + " - " + part(second);
}

QString WithUnit(const QString& value, const QString& unit, bool withUnit) {
    if (!withUnit || value.isEmpty())
        return value;
    return value + " " + unit;
}

} // namespace

ReadingsModel::ReadingsModel(Document& doc, QObject* parent)
    : QAbstractTableModel(parent), Doc(doc), Engine(doc.Engine()), Rows(ModelRows(Test())),
      Kinds(KindsFor(Test())) {
    Columns = int(Kinds.size());
    TranslateTexts();
}

std::vector<int> ReadingsModel::KindsFor(const TProtocol& test) const {
    // The vane columns exist in a test with vane tests (FVT or SLVT).
    const int own = test.Sheet.VaneKind == VaneTestKind::None ? DpColumnCount : VaneColumnCount;
    std::vector<int> kinds;
    for (int kind = 0; kind < own; ++kind)
        kinds.push_back(kind);
    if (Resistance) {
        kinds.push_back(ColRd);
        kinds.push_back(ColQd);
    }
    return kinds;
}

int ReadingsModel::ColumnKind(int column) const {
    return column >= 0 && column < int(Kinds.size()) ? Kinds[size_t(column)] : -1;
}

void ReadingsModel::TranslateTexts() {
    SpeedUnit = TrQ("obr/min");
    Titles.clear();
    for (int column = 0; column < Columns; ++column)
        Titles << ColumnTitle(column);
}

TProtocol& ReadingsModel::Test() const {
    return *Engine.Protocol;
}

int ReadingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows;
}

int ReadingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns;
}

bool ReadingsModel::IsWritable(int column) {
    return ValidColumn(column) && ColumnTable[column].writable;
}

bool ReadingsModel::IsComputed(int column) {
    return ValidColumn(column) && ColumnTable[column].computed;
}

int ReadingsModel::ColumnWidth(int column) {
    return ValidColumn(column) ? ColumnTable[column].widthPx : 0;
}

QFont ReadingsModel::CellFont(int column) {
    QFont font = GridFont();
    if (!ValidColumn(column) || ColumnTable[column].textPx == 0) {
        font.setPointSize(GridPointSize);
        font.setBold(true);
    } else {
        font.setPixelSize(ColumnTable[column].textPx);
    }
    return font;
}

QFont ReadingsModel::HeaderFont(int) {
    QFont font = GridFont();
    font.setPointSize(GridPointSize);
    font.setBold(true);
    return font;
}

QColor ReadingsModel::FixedColour() {
    return QColor(200, 220, 200);
}

QColor ReadingsModel::CellColour(int gridRow, int column) {
    if (IsComputed(column))
        return QColor(220, 240, 220);
    // Pale green at the top, yellow at row 150, light brown at row 300; rows
    // a deep test adds below keep the colour of the last one.
    const double f = std::clamp(gridRow, 0, ReadingRows) / double(ReadingRows);
    double red, green, blue;
    if (f < 0.5) {
        const double t = 2 * f;
        red = (1 - t) * 200 + t * 255;
        green = (1 - t) * 255 + t * 250;
        blue = (1 - t) * 200 + t * 100;
    } else {
        const double t = 2 * (f - 0.5);
        red = (1 - t) * 255 + t * 200;
        green = (1 - t) * 250 + t * 150;
        blue = 100;
    }
    // Each component cut to a whole number.
    return QColor(int(red), int(green), int(blue));
}

QString ReadingsModel::ColumnTitle(int column) const {
    const int kind = ColumnKind(column);
    if (!ValidColumn(kind))
        return {};
    const ColumnSpec& entry = ColumnTable[kind];
    if (!entry.titleKey)
        return QString::fromUtf8(entry.titleText);
    switch (kind) {
    case ColBlows:
        return TrQ(entry.titleKey, Test().ProbeType == ProbeKind::DPSHB ? " [N20]" : " [N10]");
    case ColTorque:
        return TrQ(entry.titleKey, " [Nm]");
    default:
        return TrQ(entry.titleKey);
    }
}

QString ReadingsModel::WidestCellText(int column) const {
    switch (ColumnKind(column)) {
    case ColDepth:
        return "00,00 m";
    case ColBlows:
    case ColCorrected:
        return "000";
    case ColSpeed:
        return "00,00 " + SpeedUnit;
    case ColTimeToShear:
        return "00,00 min";
    case ColTau:
        return "0.000 - 0.000 MPa";
    case ColILRange:
        return "0.00 - 0.00";
    default:
        return "00,00";
    }
}

QString ReadingsModel::CellText(int modelRow, int column, bool withUnit) const {
    const int kind = ColumnKind(column);
    if (modelRow < 0 || modelRow >= Rows || !ValidColumn(kind))
        return {};
    const TProtocol& test = Test();
    const double depth = GridRow(modelRow) * ReadingStep(test);
    if (kind == ColDepth)
        return WithUnit(Q(FormatNumber(depth, 2)), "m", withUnit);
    const TMeasure* reading = test.FindReading(depth);
    if (!reading)
        return {};
    switch (kind) {
    case ColBlows:
        return reading->N < 0 ? QString() : QString::number(reading->N);
    case ColTorque:
        return TwoDecimals(reading->Torque);
    case ColCorrected:
        return reading->NKor < 0 ? QString() : QString::number(reading->NKor);
    case ColMMax:
        return TwoDecimals(reading->MMax);
    case ColMRMax:
        return TwoDecimals(reading->MRMax);
    case ColSpeed:
        return WithUnit(TwoDecimals(reading->Speed), SpeedUnit, withUnit);
    case ColTimeToShear:
        return WithUnit(TwoDecimals(reading->TimeToShear), "min", withUnit);
    case ColTau:
        return WithUnit(FixedPointPair(reading->TauRes, reading->TauPeak, 3), "MPa", withUnit);
    case ColIR:
        return TwoDecimalsOrDash(reading->IR);
    case ColILAvg:
        return TwoDecimalsOrDash(reading->ILAvg);
    case ColILRange:
        return FixedPointPair(reading->ILRes, reading->ILPeak, 2);
    case ColMu:
        return TwoDecimalsOrDash(reading->Mu);
    case ColRd:
        return TwoDecimals(ReadingResistance(test, *reading, Engine.Settings.Equipment).RdMPa);
    case ColQd:
        return TwoDecimals(ReadingResistance(test, *reading, Engine.Settings.Equipment).QdMPa);
    default:
        return {};
    }
}

QVariant ReadingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    const int kind = ColumnKind(column);
    switch (role) {
    case Qt::DisplayRole:
        return CellText(index.row(), column, true);
    case Qt::EditRole:
        return CellText(index.row(), column, false);
    case Qt::BackgroundRole:
        if (CellRefused(index.row(), column))
            return QBrush(RefusedColour);
        if (kind == ColBlows && !CellProblem(index.row(), column).isEmpty())
            return QBrush(UnusualColour);
        return QBrush(kind == ColDepth ? FixedColour() : CellColour(GridRow(index.row()), kind));
    case Qt::ToolTipRole: {
        const QString problem = CellProblem(index.row(), column);
        return problem.isEmpty() ? QVariant() : QVariant(problem);
    }
    case Qt::FontRole:
        return CellFont(kind);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

const ReadingsModel::Refusal* ReadingsModel::FindRefusal(int modelRow, int kind) const {
    for (const Refusal& r : Refusals)
        if (r.row == modelRow && r.kind == kind)
            return &r;
    return nullptr;
}

void ReadingsModel::ForgetRefusal(int modelRow, int kind) {
    std::erase_if(Refusals, [&](const Refusal& r) { return r.row == modelRow && r.kind == kind; });
}

void ReadingsModel::ClearRefusals() {
    Refusals.clear();
}

bool ReadingsModel::CellRefused(int modelRow, int column) const {
    const Refusal* r = FindRefusal(modelRow, ColumnKind(column));
    // A refusal is about the value the cell kept: once that changed (another
    // edit, an import, another test) it no longer applies.
    return r && r->kept == CellText(modelRow, column, false);
}

QString ReadingsModel::CellProblem(int modelRow, int column) const {
    const int kind = ColumnKind(column);
    if (CellRefused(modelRow, column))
        return FindRefusal(modelRow, kind)->reason;
    if (kind == ColBlows) {
        const TMeasure* reading = Test().FindReading(GridRow(modelRow) * ReadingStep(Test()));
        if (reading && reading->N > UnusualBlowCount(Test()))
            return TrQ("Nietypowo duża liczba uderzeń - sprawdź odczyt") + " (" + TrQ("ponad") +
                   " " + QString::number(UnusualBlowCount(Test())) + ")";
    }
    return {};
}

bool ReadingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int kind = ColumnKind(index.column());
    if (!index.isValid() || role != Qt::EditRole || !IsWritable(kind))
        return false;
    const int row = index.row();
    const std::string text = value.toString().toStdString();
    if (!Doc.Record(Document::Part::Readings, "wpisanie odczytu",
                    [&] { return WriteCell(row, kind, text); })) {
        // Nothing stored: the cell keeps its value and says why.
        ForgetRefusal(row, kind);
        QString reason;
        if (kind == ColBlows && CheckBlowCount(Test(), text) == BlowCountCheck::AboveLimit)
            reason = TrQ("Liczba uderzeń większa niż 1000");
        else if (kind == ColBlows)
            reason = TrQ("Liczba uderzeń musi być liczbą całkowitą, co najmniej 0");
        else
            reason = TrQ("To nie jest liczba");
        reason += " (\"" + value.toString().trimmed() + "\"). " +
                  TrQ("Komórka zachowała poprzednią wartość.");
        Refusals.push_back({row, kind, reason, CellText(row, index.column(), false)});
        emit dataChanged(index, index);
        emit CellEdited(reason);
        return false;
    }
    ForgetRefusal(row, kind);
    // A blow count changes its own NKor, a vane torque every vane result:
    // draw everything again.
    Refresh();
    emit CellEdited(CellProblem(row, index.column()));
    return true;
}

bool ReadingsModel::WriteCell(int modelRow, int kind, const std::string& text) {
    TProtocol& test = Test();
    const int gridRow = GridRow(modelRow);
    // SetReadingCell writes the rows of the test's grid only; the empty row
    // below it joins the grid by holding a reading.
    TMeasure* added = nullptr;
    if (gridRow > ReadingRowCount(test) && gridRow <= MaxReadingRows)
        added = test.AddReading(gridRow * ReadingStep(test), -1, NoValue);
    if (SetReadingCell(test, gridRow, kind, text))
        return true;
    if (added)
        test.RemoveReading(added);
    return false;
}

int ReadingsModel::ClearCells(const QModelIndexList& cells) {
    int cleared = 0;
    Doc.Record(Document::Part::Readings, "wyczyszczenie komórek", [&] {
        for (const QModelIndex& cell : cells) {
            const int kind = ColumnKind(cell.column());
            if (!IsWritable(kind) || CellText(cell.row(), cell.column(), false).isEmpty())
                continue;
            if (WriteCell(cell.row(), kind, std::string())) {
                ForgetRefusal(cell.row(), kind);
                ++cleared;
            }
        }
        return cleared > 0;
    });
    if (cleared > 0) {
        Refresh();
        emit CellEdited(QString());
    }
    return cleared;
}

bool ReadingsModel::InsertReading(int modelRow) {
    TProtocol& test = Test();
    const double step = ReadingStep(test);
    const double depth = GridRow(modelRow) * step;
    const bool inserted = Doc.Record(Document::Part::Readings, "wstawienie odczytu", [&] {
        bool moved = false;
        for (const TMeasure& reading : test.Measures)
            if (reading.Depth > depth - DepthTolerance) {
                // The grid ends at MaxReadingRows: nothing may be pushed out.
                if (MovedDepth(reading.Depth, step, 1) > MaxReadingRows * step + DepthTolerance)
                    return false;
                moved = true;
            }
        if (!moved)
            return false;
        for (TMeasure& reading : test.Measures)
            if (reading.Depth > depth - DepthTolerance)
                reading.Depth = MovedDepth(reading.Depth, step, 1);
        // The top half-metre and water corrections go by depth.
        CorrectAllBlows(test);
        return true;
    });
    if (inserted) {
        Refusals.clear(); // they were about cells that now hold other readings
        Refresh();
    }
    return inserted;
}

bool ReadingsModel::DeleteReading(int modelRow) {
    TProtocol& test = Test();
    const double step = ReadingStep(test);
    const double depth = GridRow(modelRow) * step;
    const bool deleted = Doc.Record(Document::Part::Readings, "usunięcie odczytu", [&] {
        std::vector<const TMeasure*> doomed;
        bool moved = false;
        for (const TMeasure& reading : test.Measures) {
            if (std::abs(reading.Depth - depth) < DepthTolerance)
                doomed.push_back(&reading);
            else if (reading.Depth > depth)
                moved = true;
        }
        if (doomed.empty() && !moved)
            return false;
        for (const TMeasure* reading : doomed)
            test.RemoveReading(reading);
        for (TMeasure& reading : test.Measures)
            if (reading.Depth > depth)
                reading.Depth = MovedDepth(reading.Depth, step, -1);
        CorrectAllBlows(test);
        return true;
    });
    if (deleted) {
        Refusals.clear();
        Refresh();
    }
    return deleted;
}

Qt::ItemFlags ReadingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsWritable(ColumnKind(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? CellText(section, ColDepth) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return section >= 0 && section < Titles.size() ? Titles[section] : ColumnTitle(section);
    case Qt::FontRole:
        return HeaderFont(ColumnKind(section));
    case HeaderIconRole: {
        // DP over the blow-count columns and the point resistance, the vane
        // kind's icon over the vane columns.
        const int kind = ColumnKind(section);
        if ((kind >= ColBlows && kind <= ColCorrected) || kind == ColRd || kind == ColQd)
            return 0;
        if (kind > ColCorrected && kind <= ColMu)
            return Test().Sheet.VaneKind == VaneTestKind::SLVT ? 2 : 1;
        return -1;
    }
    default:
        return {};
    }
}

void ReadingsModel::ShowResistance(bool shown) {
    if (shown == Resistance)
        return;
    Resistance = shown;
    Refresh();
}

void ReadingsModel::Refresh() {
    const TProtocol& test = Test();
    const std::vector<int> kinds = KindsFor(test);
    // Columns come and go at the end (the vane columns of a DP test without
    // r_d and q_d, or those two); any other change rebuilds the header.
    const size_t common = std::min(kinds.size(), Kinds.size());
    const bool sharedStart = std::equal(kinds.begin(), kinds.begin() + long(common), Kinds.begin());
    const int columns = int(kinds.size());
    if (!sharedStart) {
        beginResetModel();
        Kinds = kinds;
        Columns = columns;
        endResetModel();
    } else if (columns > Columns) {
        beginInsertColumns({}, Columns, columns - 1);
        Kinds = kinds;
        Columns = columns;
        endInsertColumns();
    } else if (columns < Columns) {
        beginRemoveColumns({}, columns, Columns - 1);
        Kinds = kinds;
        Columns = columns;
        endRemoveColumns();
    }
    const int rows = ModelRows(test);
    if (rows > Rows) {
        beginInsertRows({}, Rows, rows - 1);
        Rows = rows;
        endInsertRows();
    } else if (rows < Rows) {
        beginRemoveRows({}, rows, Rows - 1);
        Rows = rows;
        endRemoveRows();
    }
    TranslateTexts();
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
    emit dataChanged(index(0, 0), index(Rows - 1, Columns - 1));
}
