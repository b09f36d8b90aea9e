#include "ui/profile/ProfileModel.h"

#include "base/Numbers.h"
#include "base/Values.h"
#include "model/GeoProfile.h"
#include "pages/qt/QtFonts.h"
#include "ui/widgets/Captions.h"

#include <QColor>

#include <array>

namespace {

// The two header lines of every column, translation keys.
constexpr std::array<std::array<const char*, 2>, ProfileModel::ColumnCount> HeaderKeys = {{
    {">Głębokość", ">początkowa (p.p.t.)"},
    {">Rodzaj gleby", ">(warstwy)"},
    {">dobrze", ">uziarniona"},
    {">Wsk. U", ">(różnoziarn.)"},
    {">Wsk. CU", ">(jednorodn.)"},
    {">Użyty", ">w badaniu"},
    {">CharakterystykaGruntu1", ">CharakterystykaGruntu2"},
    {">WspKor1", ">WspKor2"},
}};

// The vane-test soil categories by value.
constexpr std::array<const char*, 4> CategoryNames = {"nieznany", "spoisty", "niespoisty",
                                                      "organiczny"};

QString Number(double value, int decimals) {
    return HasValue(value) ? QString::fromStdString(FormatNumber(value, decimals)) : QString();
}

double ParseOr(const QString& text, double fallback) {
    return ParseNumber(text.toStdString()).value_or(fallback);
}

// 0x00BBGGRR as a colour.
QColor LayerColour(int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

bool IsNumberColumn(int column) {
    return column == ProfileModel::ColStart || column == ProfileModel::ColU ||
           column == ProfileModel::ColCU || column == ProfileModel::ColWspKor;
}

// Whether the text starts with the first letter of a translated word.
bool StartsLike(const QString& text, const char* key) {
    const QString word = TrQ(key);
    return !word.isEmpty() && text.startsWith(word.front(), Qt::CaseInsensitive);
}

} // namespace

ProfileModel::ProfileModel(std::function<TGeoProfile*()> profile,
                           std::function<void()> markModified, QObject* parent)
    : QAbstractTableModel(parent), ProfileOf(std::move(profile)),
      MarkModified(std::move(markModified)), ReportedRows(rowCount()) {}

int ProfileModel::rowCount(const QModelIndex& parent) const {
    const TGeoProfile* profile = ProfileOf();
    return parent.isValid() || !profile ? 0 : profile->Count() + 1;
}

int ProfileModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

TGeoProfileItem* ProfileModel::LayerAt(int row) const {
    const TGeoProfile* profile = ProfileOf();
    return profile ? profile->Layer(row) : nullptr;
}

QString ProfileModel::CellText(const TGeoProfileItem& layer, int column) {
    switch (column) {
    case ColStart:
        return HasValue(layer.Start) ? Number(layer.Start, 2) + " m" : TrQ("[wprowadź]");
    case ColName:
        return QString::fromStdString(layer.Name);
    case ColGrading:
        return layer.GradingKnown ? TrQ(layer.WellGraded ? "tak" : "nie") : QString();
    case ColU:
        return Number(layer.U, 4);
    case ColCU:
        return Number(layer.CU, 2);
    case ColUse:
        return QString(layer.ForDP ? "SD " : "") + (layer.ForVane ? "FVT " : "");
    case ColCategory:
        if (const int c = int(layer.Category); c >= 0 && c < int(CategoryNames.size()))
            return TrQ(CategoryNames[size_t(c)]);
        return QString();
    case ColWspKor:
        return Number(layer.WspKor, 2);
    default:
        return QString();
    }
}

QString ProfileModel::EditText(const TGeoProfileItem& layer, int column) {
    // "[wprowadź]" asks for a value; the editor starts empty instead of
    // making the user delete the request first.
    if (column == ColStart)
        return Number(layer.Start, 2);
    return CellText(layer, column);
}

QVariant ProfileModel::data(const QModelIndex& index, int role) const {
    const TGeoProfileItem* layer = LayerAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return layer ? CellText(*layer, index.column()) : QString();
    case Qt::EditRole:
        return layer ? EditText(*layer, index.column()) : QString();
    case Qt::BackgroundRole:
        return layer ? LayerColour(layer->Color) : QColor(Qt::white);
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QFont ProfileModel::GridFace() {
    // Tahoma is the file the report back-end registers when a report or a
    // soil symbol first draws text. Registered only then, the grid would
    // start in Tahoma's stand-in (DejaVu Sans, some 15 % wider, cutting the
    // titles) and change face once the layer editor had drawn a symbol. The
    // grid is made when its page is first shown: this costs the window's
    // start nothing.
    RegisterReportFonts();
    return QFont(QStringLiteral("Tahoma"));
}

QFont ProfileModel::HeaderFont() {
    QFont font = GridFace();
    font.setPointSize(HeaderPoints);
    font.setBold(true);
    return font;
}

QVariant ProfileModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    // The header draws its titles in this font; the header's size hints
    // measure them in it too.
    if (role == Qt::FontRole)
        return HeaderFont();
    if (role != Qt::DisplayRole)
        return {};
    const auto& keys = HeaderKeys[size_t(section)];
    return TrQ(keys[0]) + "\n" + TrQ(keys[1]);
}

Qt::ItemFlags ProfileModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The empty row has no layer to write into; the use and category
    // columns are set in the layer editor.
    if (LayerAt(index.row()) && index.column() != ColUse && index.column() != ColCategory)
        flags |= Qt::ItemIsEditable;
    return flags;
}

void ProfileModel::SetGradingFromText(TGeoProfileItem& layer, const QString& text) {
    if (text.isEmpty()) {
        layer.GradingKnown = false;
        return;
    }
    layer.GradingKnown = true;
    // "T"/"N" are the Polish answers; the answers of the interface language
    // count too, so an English "yes" does not leave the old answer standing.
    if (text == "0" || text.startsWith('N', Qt::CaseInsensitive) || StartsLike(text, "nie"))
        layer.WellGraded = false;
    else if (text == "1" || text.startsWith('T', Qt::CaseInsensitive) || StartsLike(text, "tak"))
        layer.WellGraded = true;
}

bool ProfileModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TGeoProfileItem* layer = LayerAt(index.row());
    if (role != Qt::EditRole || !layer || !(flags(index) & Qt::ItemIsEditable))
        return false;
    QString text = value.toString();
    if (IsNumberColumn(index.column()))
        text = text.trimmed();
    if (text == EditText(*layer, index.column()))
        return true;
    const int column = index.column();
    auto write = [&] {
        switch (column) {
        case ColStart:
            layer->Start = ParseOr(text, NoValue);
            break;
        case ColName:
            layer->Name = text.toStdString();
            break;
        case ColGrading:
            SetGradingFromText(*layer, text);
            break;
        case ColU:
            layer->U = ParseOr(text, NoValue);
            break;
        case ColCU:
            layer->CU = ParseOr(text, NoValue);
            break;
        case ColWspKor:
            layer->WspKor = ParseOr(text, 1.0);
            break;
        default:
            return false;
        }
        MarkModified();
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
        // A new top re-sorts the layers, within the same action.
        if (column == ColStart)
            Normalize();
        return true;
    };
    return Record ? Record(write) : write();
}

void ProfileModel::Normalize() {
    if (!ProfileOf())
        return;
    emit layoutAboutToBeChanged();
    // Which layer each kept index pointed at, to find it again after sorting.
    const QModelIndexList before = persistentIndexList();
    std::vector<const TGeoProfileItem*> layers;
    layers.reserve(size_t(before.size()));
    for (const QModelIndex& i : before)
        layers.push_back(LayerAt(i.row()));
    Profile().Normalize();
    QModelIndexList after;
    for (qsizetype k = 0; k < before.size(); ++k) {
        int row = before[k].row(); // the empty row stays the empty row
        if (layers[size_t(k)])
            for (int r = 0; r < Profile().Count(); ++r)
                if (Profile().Layer(r) == layers[size_t(k)])
                    row = r;
        after << index(row, before[k].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    // Sizes of the neighbours may have changed; every cell may show another layer.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ProfileModel::Reload() {
    // Only a new row count needs a reset; otherwise the views keep their
    // current cell and scroll position and just redraw.
    if (rowCount() != ReportedRows) {
        beginResetModel();
        ReportedRows = rowCount();
        endResetModel();
    } else if (ReportedRows > 0) {
        emit dataChanged(index(0, 0), index(ReportedRows - 1, ColumnCount - 1));
    }
}

void ProfileModel::Recaption() {
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}
