#pragma once

#include "site/SiteTable.h"

#include <QAbstractTableModel>

#include <vector>

// The site table for a table view: one row per loaded test, the columns of
// SiteColumn, sortable by any of them (numbers as numbers, absent values
// last), in the interface language.
class SiteTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SiteTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Replaces the rows, sorted as the view last asked.
    void SetRows(std::vector<SiteRow> rows);
    const SiteRow* Row(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The captions follow the interface language.
    void Retranslate();

private:
    std::vector<SiteRow> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
