#include "ui/profile/ProfileGrid.h"

#include "ui/profile/ProfileModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

const QColor HeaderFill(200, 220, 200);
const QColor FocusFrame(50, 220, 50);
const QColor SelectedFrame(100, 250, 100);
constexpr int SecondHeaderLineOffset = 16; // px below the first line
constexpr int TitlePadding = 8;            // px beside a whole header line
// Cell text: a character cell of 18 px, about a 15 px em in Tahoma.
constexpr int CellFontPixels = 15;

QFont GridFont() {
    QFont font = ProfileModel::GridFace();
    font.setPointSize(ProfileModel::HeaderPoints);
    return font;
}

bool IsNumberColumn(int column) {
    return column == ProfileModel::ColStart || column == ProfileModel::ColU ||
           column == ProfileModel::ColCU || column == ProfileModel::ColWspKor;
}

// Two caption lines on the grid's green header.
class ProfileHeader : public QHeaderView {
public:
    explicit ProfileHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        painter->save();
        painter->fillRect(rect, HeaderFill);
        painter->setPen(QColor(120, 140, 120));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->setFont(model()->headerData(section, Qt::Horizontal, Qt::FontRole).value<QFont>());
        painter->setPen(Qt::black);
        const QStringList lines =
            model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().split('\n');
        const int lineHeight = painter->fontMetrics().height();
        for (int i = 0; i < lines.size() && i < 2; ++i) {
            const QRect line(rect.left(), rect.top() + i * SecondHeaderLineOffset, rect.width(),
                             lineHeight);
            painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, lines[i]);
        }
        painter->restore();
    }
};

// Layer colour, centred black text, and the green frames of the focused
// and the selected cell instead of a highlight that would hide the colour.
class ProfileCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        QFont font = ProfileModel::GridFace();
        font.setPixelSize(CellFontPixels);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        const QRect inside = option.rect.adjusted(1, 1, -2, -2);
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(FocusFrame);
            painter->drawRect(inside);
        } else if (option.state & QStyle::State_Selected) {
            painter->setPen(SelectedFrame);
            painter->drawRect(inside);
        }
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && IsNumberColumn(index.column())) {
            // Numbers are typed with the decimal comma.
            QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
                if (!text.contains('.'))
                    return;
                const int cursor = line->cursorPosition();
                line->setText(QString(text).replace('.', ','));
                line->setCursorPosition(cursor);
            });
        }
        return editor;
    }
};

} // namespace

ProfileGrid::ProfileGrid(ProfileModel* model, QWidget* parent) : QTableView(parent), Model(model) {
    setObjectName("Tab2");
    setHorizontalHeader(new ProfileHeader(this));
    setModel(model);
    setItemDelegate(new ProfileCellDelegate(this));
    setFont(GridFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(HeaderHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    ApplyColumnWidths();
    // The titles change with the language.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ProfileGrid::ApplyColumnWidths);
}

void ProfileGrid::ApplyColumnWidths() {
    // A column is at least as wide as both lines of its title: "(różnoziarn.)"
    // and "Charakterystyka" are wider than their columns' usual widths.
    const QFontMetrics metrics(ProfileModel::HeaderFont());
    for (int c = 0; c < ProfileModel::ColumnCount; ++c) {
        int title = 0;
        for (const QString& line : model()->headerData(c, Qt::Horizontal).toString().split('\n'))
            title = std::max(title, metrics.horizontalAdvance(line));
        setColumnWidth(c, std::max(ProfileModel::ColumnWidths[c], title + TitlePadding));
    }
}

void ProfileGrid::GoToRow(int row) {
    const int rows = model()->rowCount();
    if (rows == 0)
        return;
    row = std::clamp(row, 0, rows - 1);
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model()->index(row, column));
}

void ProfileGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!Editing() && enter && event->modifiers() == Qt::NoModifier) {
        const int row = currentIndex().isValid() ? currentIndex().row() : 0;
        if (row == model()->rowCount() - 1) {
            if (OnAdd)
                OnAdd();
            GoToRow(row + 1);
        } else if (OnEdit) {
            OnEdit(row);
        }
        event->accept();
        return;
    }
    if (!Editing() && event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        if (OnDelete && currentIndex().isValid())
            OnDelete(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ProfileGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && !Editing()) {
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid()) {
            setCurrentIndex(at);
            if (OnEdit)
                OnEdit(at.row());
        }
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void ProfileGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && !Editing()) {
        setCurrentIndex(at);
        if (OnEdit)
            OnEdit(at.row());
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void ProfileGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter commits the cell (the delegate does so before closing) and
    // asks for the cache to be submitted: then step down and re-sort.
    const bool confirmed = hint == QAbstractItemDelegate::SubmitModelCache;
    QTableView::closeEditor(editor, confirmed ? QAbstractItemDelegate::NoHint : hint);
    if (!confirmed)
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    Model->Normalize();
    GoToRow(row + 1);
}
