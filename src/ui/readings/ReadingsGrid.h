#pragma once

#include "ui/widgets/DecimalCommaEdit.h"

#include <QHeaderView>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>

// The three 26 x 17 pixel header icons of the readings grid, in this order:
// dynamic probing, field vane test, cone-vane probe.
QPixmap MsrIcon(int index);

// Draws the cells of the readings grid (fill by depth, focus and selection
// frames, the column's font) and edits them with a DecimalCommaEdit; the
// model refuses what the column cannot hold. Empty text clears the cell.
class ReadingsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

// The header row: fixed colour, the kind-of-test icon above the title, the
// title in bold with its bottom 10 pixels above the cell's bottom.
class ReadingsHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 50; // px

    explicit ReadingsHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// The readings grid `Tab1` as a spreadsheet: typing into a cell starts
// editing it, Enter stores the value and moves one row down, Escape drops the
// edit, Ctrl+V pastes a table (the page decides what that means), Ctrl+C
// copies the selected cells as tab-separated lines, Delete and Backspace
// empty them; Ctrl+Tab, or Tab at the last cell, leaves the grid. Insert
// asks for an empty row at the current one (the readings below move one
// depth step down), Ctrl+Delete for the current row to go (they move up);
// the page asks the user and does it. Ctrl+Insert and Shift+Delete are
// left alone: they copy and cut on many desktops. The context menu holds
// the same commands. Typing into a computed column goes nowhere (the view
// would otherwise jump to a row whose text starts with the key).
class ReadingsGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 20; // px

    explicit ReadingsGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The texts of the selected cells (without units), one line per row of
    // the selection's bounding box, cells separated by tabs, each line ended
    // by CR LF; cells of the box outside the selection are empty.
    QString SelectionText() const;
    // Copies SelectionText to the clipboard; the number of cells copied.
    int CopySelection();
    // Delete and Backspace: empties the selected cells that hold a typed
    // value; the number of cells cleared.
    int ClearSelection();

    // The width the columns ask for, with the frame and the scroll bar.
    int ContentWidth() const;

signals:
    void PasteRequested();
    void CellsCopied(int count);
    // Insert or delete a reading at this model row, shifting those below.
    void InsertRequested(int row);
    void DeleteRequested(int row);
    // A key typed into a column the program computes.
    void ComputedCellTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    // Gives every column its width; a view narrower than the columns takes
    // the room from the columns that do not need all of theirs.
    void ApplyColumnWidths();
};
