#pragma once

#include <QTableView>

#include <functional>

class ProfileModel;

// The profile grid `Tab2`: one row per layer and an empty row after the
// last. Cells take the layer's colour; typing edits the simple fields, the
// layer editor does the rest:
// - Enter (not editing): on the empty last row adds a layer and moves one
//   row down, on a layer row edits the layer;
// - Enter (editing): confirms the cell, re-sorts the profile, moves one row
//   down (not past the last);
// - Delete (not editing) deletes the row's layer;
// - a right click or a double click edits the layer under the pointer;
// - a "." typed into a number cell becomes ",".
class ProfileGrid : public QTableView {
    Q_OBJECT
public:
    ProfileGrid(ProfileModel* model, QWidget* parent = nullptr);

    static constexpr int HeaderHeight = 30; // px, two caption lines
    static constexpr int RowHeight = 20;    // px

    // The layer commands, wired by the page; each gets the row it is for.
    std::function<void()> OnAdd;
    std::function<void(int row)> OnEdit;
    std::function<void(int row)> OnDelete;

    // Moves the current cell to this row (held within the rows), keeping
    // the column.
    void GoToRow(int row);
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Each column's usual width, or its whole title when that is wider.
    void ApplyColumnWidths();

    ProfileModel* Model;
};
