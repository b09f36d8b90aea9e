#include "ui/readings/ReadingsGrid.h"

#include "ui/readings/ReadingsModel.h"
#include "ui/widgets/Captions.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int IconWidth = 26; // px
constexpr int IconHeight = 17;
constexpr int IconTop = 5;         // px below the header cell's top
constexpr int TitleBottomGap = 10; // px between the title and the cell's bottom

// A rod driven into the ground, with the tip that tells the kind of test:
// the cone of dynamic probing, a vane, or a cone under a vane.
QPixmap PaintIcon(int index) {
    QPixmap pixmap(IconWidth, IconHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor steel(70, 80, 95);
    const QColor ground(150, 110, 60);
    // The ground line and the rod.
    p.setPen(QPen(ground, 1));
    p.drawLine(QPointF(1.5, 4.5), QPointF(24.5, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawRect(QRectF(12, 0, 2, 11));
    auto cone = [&p](double top) {
        QPainterPath path;
        path.moveTo(10, top);
        path.lineTo(16, top);
        path.lineTo(13, top + 5);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto vane = [&p](double top, double height) {
        p.drawRect(QRectF(7, top, 12, height));
        p.setBrush(QColor(230, 235, 240));
        p.drawRect(QRectF(8, top + 1, 4, height - 2));
        p.drawRect(QRectF(14, top + 1, 4, height - 2));
    };
    switch (index) {
    case 0: // the hammer above, the cone below
        p.drawRect(QRectF(9, 0, 8, 2));
        cone(11);
        break;
    case 1: // a vane on the rod
        p.setBrush(QColor(40, 110, 60));
        vane(8, 9);
        break;
    default: // a vane above the cone
        p.setBrush(QColor(150, 70, 40));
        vane(6, 6);
        p.setBrush(steel);
        cone(12);
        break;
    }
    return pixmap;
}

} // namespace

namespace {

constexpr int Padding = 8; // px around a column's title or text

// The width a column asks for: the one of its kind, or its whole title.
int FullWidth(const ReadingsModel& readings, int column) {
    const int kind = readings.ColumnKind(column);
    const int title = QFontMetrics(ReadingsModel::HeaderFont(kind))
                          .horizontalAdvance(readings.ColumnTitle(column));
    return std::max(ReadingsModel::ColumnWidth(kind), title + Padding);
}

} // namespace

QPixmap MsrIcon(int index) {
    static const std::array<QPixmap, 3> icons = {PaintIcon(0), PaintIcon(1), PaintIcon(2)};
    return icons[std::clamp(index, 0, 2)];
}

void ReadingsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const QRect r = option.rect;
    painter->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool selected = option.state & QStyle::State_Selected;
    if (focused || selected) {
        // A one-pixel frame one pixel inside the cell.
        painter->setPen(focused ? QColor(50, 220, 50) : QColor(100, 250, 100));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(1, 1, -2, -2));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(Qt::black);
        painter->drawText(r, Qt::AlignCenter, text);
    }
    painter->restore();
}

QWidget* ReadingsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* editor = new DecimalCommaEdit(parent);
    editor->setObjectName("Tab1Editor");
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(index.data(Qt::FontRole).value<QFont>());
    // Nothing typed is refused while typing: the model refuses on Enter
    // what the column cannot hold, marks the cell and says why, so that no
    // keystroke vanishes unseen ("1.5" becoming 15).
    return editor;
}

void ReadingsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The value without its unit: "12,00", not "12,00 obr/min".
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::EditRole).toString());
}

void ReadingsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // An unchanged text changes nothing and leaves the test unmodified.
    if (!edit || edit->text() == index.data(Qt::EditRole).toString())
        return;
    model->setData(index, edit->text(), Qt::EditRole);
}

ReadingsHeader::ReadingsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setFixedHeight(HeaderHeight);
    setSectionsClickable(false);
    setHighlightSections(false);
}

void ReadingsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || !model())
        return;
    painter->save();
    painter->fillRect(rect, ReadingsModel::FixedColour());
    painter->setPen(QColor(150, 170, 150));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const int icon =
        model()->headerData(logicalIndex, Qt::Horizontal, ReadingsModel::HeaderIconRole).toInt();
    if (icon >= 0) {
        const QPixmap pixmap = MsrIcon(icon);
        painter->drawPixmap(rect.left() + (rect.width() - IconWidth) / 2, rect.top() + IconTop,
                            pixmap);
    }
    const QFont font =
        model()->headerData(logicalIndex, Qt::Horizontal, Qt::FontRole).value<QFont>();
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRect textRect = rect.adjusted(2, 0, -2, -TitleBottomGap);
    const QString title = painter->fontMetrics().elidedText(
        model()->headerData(logicalIndex, Qt::Horizontal).toString(), Qt::ElideRight,
        textRect.width());
    painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignBottom, title);
    painter->restore();
}

ReadingsGrid::ReadingsGrid(QWidget* parent) : QTableView(parent) {
    setObjectName("Tab1");
    setHorizontalHeader(new ReadingsHeader(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new ReadingsDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(true);
}

void ReadingsGrid::setModel(QAbstractItemModel* newModel) {
    QTableView::setModel(newModel);
    auto widths = [this] { ApplyColumnWidths(); };
    connect(newModel, &QAbstractItemModel::columnsInserted, this, widths);
    connect(newModel, &QAbstractItemModel::columnsRemoved, this, widths);
    connect(newModel, &QAbstractItemModel::modelReset, this, widths);
    // The titles change with the language and the probe ("[N20]").
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, widths);
    ApplyColumnWidths();
}

int ReadingsGrid::ContentWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (auto* readings = qobject_cast<ReadingsModel*>(model()))
        for (int column = 0; column < readings->columnCount(); ++column)
            width += FullWidth(*readings, column);
    return width;
}

void ReadingsGrid::ApplyColumnWidths() {
    auto* readings = qobject_cast<ReadingsModel*>(model());
    if (!readings)
        return;
    const int columns = readings->columnCount();
    // What each column needs at least: its title and its widest usual text.
    const auto count = static_cast<size_t>(columns);
    std::vector<int> widths(count), least(count);
    int total = 0, slack = 0;
    for (int column = 0; column < columns; ++column) {
        const int kind = readings->ColumnKind(column);
        const int title = QFontMetrics(ReadingsModel::HeaderFont(kind))
                              .horizontalAdvance(readings->ColumnTitle(column));
        const int text = QFontMetrics(ReadingsModel::CellFont(kind))
                             .horizontalAdvance(readings->WidestCellText(column));
        // A column is at least as wide as its whole title: "Ilość uderzeń
        // [N10]" and "[Nkor]" must both be read to be told apart.
        widths[size_t(column)] = FullWidth(*readings, column);
        least[size_t(column)] = std::min(widths[size_t(column)], std::max(title, text) + Padding);
        total += widths[size_t(column)];
        slack += widths[size_t(column)] - least[size_t(column)];
    }
    // Too narrow for the full widths (the 13 columns of a vane test on a
    // small screen): every column gives up a share of the room it does not
    // need, so that all stay in view; when even that is not enough, the
    // columns keep what they need and the grid scrolls.
    const int missing = total - viewport()->width();
    for (int column = 0; column < columns; ++column) {
        int width = widths[size_t(column)];
        if (missing > 0 && slack > 0) {
            const int spare = width - least[size_t(column)];
            width -= missing >= slack ? spare : int(std::ceil(double(spare) * missing / slack));
        }
        setColumnWidth(column, width);
    }
}

void ReadingsGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    ApplyColumnWidths();
}

QString ReadingsGrid::SelectionText() const {
    const QModelIndexList cells =
        selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty())
        return {};
    int top = cells.first().row(), bottom = top;
    int left = cells.first().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QString text;
    for (int row = top; row <= bottom; ++row) {
        QStringList line;
        for (int column = left; column <= right; ++column) {
            const QModelIndex cell = model()->index(row, column);
            line << (selectionModel()->isSelected(cell) ? cell.data(Qt::EditRole).toString()
                                                        : QString());
        }
        text += line.join('\t') + "\r\n";
    }
    return text;
}

int ReadingsGrid::ClearSelection() {
    auto* readings = qobject_cast<ReadingsModel*>(model());
    if (!readings || !selectionModel())
        return 0;
    // One action for the whole block. Only the cells that hold something
    // typed: the depth and the computed columns stay.
    return readings->ClearCells(selectionModel()->selectedIndexes());
}

int ReadingsGrid::CopySelection() {
    const QString text = SelectionText();
    if (text.isEmpty())
        return 0;
    QApplication::clipboard()->setText(text);
    const int count = int(selectionModel()->selectedIndexes().size());
    emit CellsCopied(count);
    return count;
}

void ReadingsGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        emit PasteRequested();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        CopySelection();
        return;
    }
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier && row >= 0) {
        event->accept();
        emit InsertRequested(row);
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier && row >= 0) {
        event->accept();
        emit DeleteRequested(row);
        return;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        ClearSelection();
        return;
    }
    // Tab walks the cells; Ctrl+Tab, or Tab at the last cell, goes on to the
    // page's buttons instead of staying in the grid for ever.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        const bool forward = event->key() == Qt::Key_Tab;
        const QModelIndex current = currentIndex();
        const bool atEnd = model() && current.isValid() &&
                           (forward ? current.row() == model()->rowCount() - 1 &&
                                          current.column() == model()->columnCount() - 1
                                    : current.row() == 0 && current.column() == 0);
        if ((event->modifiers() & Qt::ControlModifier) || atEnd) {
            event->accept();
            QWidget::focusNextPrevChild(forward);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void ReadingsGrid::keyboardSearch(const QString& search) {
    // Keys that start no editor (the cell is computed) would search the
    // rows for the typed text and move there: the user, typing a count in
    // the wrong column, would lose the row.
    if (!search.trimmed().isEmpty())
        emit ComputedCellTyped();
}

void ReadingsGrid::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex cell = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (cell.isValid() && !selectionModel()->isSelected(cell))
        setCurrentIndex(cell);
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    QMenu menu(this);
    menu.setObjectName("Tab1Menu");
    auto add = [&menu](const char* name, const char* key, const QKeySequence& keys) {
        QAction* a = menu.addAction(TrQ(key));
        a->setObjectName(name);
        a->setShortcut(keys);
        // Shown for the user to learn; the grid's own keys do the work.
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    QAction* copy = add("Tab1Copy", "Kopiuj", QKeySequence::Copy);
    QAction* paste = add("Tab1Paste", "Wklej odczyty", QKeySequence::Paste);
    QAction* clear = add("Tab1Clear", "Wyczyść komórki", QKeySequence(Qt::Key_Delete));
    menu.addSeparator();
    QAction* insert =
        add("Tab1Insert", "Wstaw odczyt (niższe w dół)", QKeySequence(Qt::Key_Insert));
    QAction* remove =
        add("Tab1Delete", "Usuń odczyt (niższe w górę)", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    insert->setEnabled(row >= 0);
    remove->setEnabled(row >= 0);
    connect(copy, &QAction::triggered, this, [this] { CopySelection(); });
    connect(paste, &QAction::triggered, this, &ReadingsGrid::PasteRequested);
    connect(clear, &QAction::triggered, this, [this] { ClearSelection(); });
    connect(insert, &QAction::triggered, this, [this, row] { emit InsertRequested(row); });
    connect(remove, &QAction::triggered, this, [this, row] { emit DeleteRequested(row); });
    menu.exec(event->globalPos());
}

void ReadingsGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // Enter (the delegate closes with SubmitModelCache for it alone) moves
    // to the next row, not past the last, ready for the next reading.
    if (hint != QAbstractItemDelegate::SubmitModelCache)
        return;
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < model()->rowCount())
        setCurrentIndex(model()->index(current.row() + 1, current.column()));
}
