#include "ui/site/SiteTableModel.h"

#include "i18n/TextLanguage.h"
#include "site/SiteText.h"
#include "ui/widgets/Captions.h"

namespace {

// Captions of the columns in the order of SiteColumn; one letter stands as it is.
const char* const Captions[SiteColumnCount] = {
    "Nr badania", "Data", "Sonda", "E", "N", "Rzędna", "Głębokość", "Woda 1", "Woda 2", "Norma",
    "Ocena", "Plik",
};

QString Caption(int column) {
    const char* key = Captions[column];
    return key[1] == 0 ? QString(key) : TrQ(key);
}

} // namespace

void SiteTableModel::SetRows(std::vector<SiteRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    if (sortColumn_ >= 0)
        SortSiteRows(rows_, static_cast<SiteColumn>(sortColumn_), sortOrder_ == Qt::AscendingOrder);
    endResetModel();
}

const SiteRow* SiteTableModel::Row(int row) const {
    return row >= 0 && row < int(rows_.size()) ? &rows_[size_t(row)] : nullptr;
}

int SiteTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int SiteTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : SiteColumnCount;
}

QVariant SiteTableModel::data(const QModelIndex& index, int role) const {
    const SiteRow* r = Row(index.row());
    if (!r)
        return {};
    const auto column = static_cast<SiteColumn>(index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool number = column >= SiteColumn::Easting && column <= SiteColumn::Water2;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::ToolTipRole && column == SiteColumn::File)
        return QString::fromStdString(r->Source->Path);
    if (role != Qt::DisplayRole)
        return {};
    const TextLanguage lang = TextLanguage::Current();
    std::string text;
    switch (column) {
    case SiteColumn::Number: text = r->Number; break;
    case SiteColumn::Date: text = SiteDate(r->Date); break;
    case SiteColumn::Probe: text = r->Probe; break;
    case SiteColumn::Easting: text = r->Grid ? SiteNumber(r->Grid->Easting, 2, lang) : "-"; break;
    case SiteColumn::Northing: text = r->Grid ? SiteNumber(r->Grid->Northing, 2, lang) : "-"; break;
    case SiteColumn::GroundLevel: text = SiteNumber(r->GroundLevel, 2, lang); break;
    case SiteColumn::FinalDepth: text = SiteNumber(r->FinalDepth, 2, lang); break;
    case SiteColumn::Water1: text = SiteNumber(r->Water1, 2, lang); break;
    case SiteColumn::Water2: text = SiteNumber(r->Water2, 2, lang); break;
    case SiteColumn::Standard: text = StandardShortName(r->Norm, lang); break;
    case SiteColumn::Complete: text = lang.Translate(r->Complete ? "pełna" : "niepełna"); break;
    case SiteColumn::File: text = r->File; break;
    }
    return QString::fromStdString(text);
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= SiteColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Caption(section);
}

void SiteTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= SiteColumnCount)
        return;
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged();
    SortSiteRows(rows_, static_cast<SiteColumn>(column), order == Qt::AscendingOrder);
    emit layoutChanged();
}

void SiteTableModel::Retranslate() {
    emit headerDataChanged(Qt::Horizontal, 0, SiteColumnCount - 1);
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, SiteColumnCount - 1));
}
