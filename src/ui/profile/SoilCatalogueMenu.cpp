#include "ui/profile/SoilCatalogueMenu.h"
#include "ui/widgets/Captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <memory>

namespace {

const QColor Navy(0, 0, 128);
constexpr int HeaderTextPixels = 16; // font height of the header text
constexpr int HeaderTextLeft = 10;   // px from the left edge
constexpr int HeaderTextTop = 1;     // px below the top edge
constexpr int EntryPadding = 8;      // px left of an entry's text

// A section header: navy, with the section's text in white; its caption
// (padded with blanks) only sets its width.
class CatalogueHeader : public QWidget {
public:
    CatalogueHeader(const SoilMenuItem& item, QWidget* parent)
        : QWidget(parent), Caption(Q(item.Caption)), Text(Q(item.HeaderText)) {
        setObjectName("CatalogueHeader");
        setProperty("HeaderText", Text); // what is drawn, for tests and diagnostics
        setEnabled(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetrics m(font());
        return {m.horizontalAdvance(Caption) + 2 * HeaderTextLeft,
                std::max(m.height(), HeaderTextPixels) + 6};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Navy);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(HeaderTextPixels);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(HeaderTextLeft, HeaderTextTop, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop, Text);
    }

private:
    QString Caption;
    QString Text;
};

// One entry, drawn like a menu item: highlighted under the pointer and
// while it has the keyboard focus.
class CatalogueEntry : public QAbstractButton {
public:
    CatalogueEntry(QAction* action, QWidget* parent) : QAbstractButton(parent) {
        setObjectName("CatalogueEntry");
        setText(action->text());
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
    }
    QSize sizeHint() const override {
        const QFontMetrics m(font());
        return {m.horizontalAdvance(text()) + 3 * EntryPadding, m.height() + 4};
    }
    std::function<void(CatalogueEntry*, int key)> OnArrow;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool lit = underMouse() || hasFocus();
        p.fillRect(rect(), palette().color(lit ? QPalette::Highlight : QPalette::Base));
        p.setPen(palette().color(lit ? QPalette::HighlightedText : QPalette::Text));
        p.drawText(rect().adjusted(EntryPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   text());
    }
    void enterEvent(QEnterEvent* event) override {
        setFocus(Qt::MouseFocusReason); // the pointer and the keyboard agree
        QAbstractButton::enterEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (OnArrow)
                OnArrow(this, event->key());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        default:
            QAbstractButton::keyPressEvent(event);
        }
    }
};

} // namespace

SoilCatalogueMenu::SoilCatalogueMenu(QWidget* parent) : QMenu(parent) {
    setObjectName("Grunt1");
}

QList<QWidget*> SoilCatalogueMenu::Headers() const {
    QList<QWidget*> headers;
    if (Panel)
        headers = Panel->findChildren<QWidget*>("CatalogueHeader");
    return headers;
}

void SoilCatalogueMenu::Rebuild(const std::vector<SoilMenuItem>& items) {
    clear(); // deletes the widget action and with it the old panel
    qDeleteAll(Entries);
    Entries.clear();
    Items = items;

    auto* action = new QWidgetAction(this);
    Panel = new QWidget;
    Panel->setObjectName("CataloguePanel");
    Panel->setAutoFillBackground(true);
    Panel->setBackgroundRole(QPalette::Base);
    auto* row = new QHBoxLayout(Panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    QVBoxLayout* column = nullptr;
    // The entries column by column, for the arrow keys.
    auto columns = std::make_shared<std::vector<std::vector<CatalogueEntry*>>>();

    auto arrow = [columns](CatalogueEntry* from, int key) {
        for (size_t c = 0; c < columns->size(); ++c) {
            const auto& entries = (*columns)[c];
            const auto it = std::find(entries.begin(), entries.end(), from);
            if (it == entries.end())
                continue;
            const size_t r = size_t(it - entries.begin());
            CatalogueEntry* to = nullptr;
            if (key == Qt::Key_Up && r > 0)
                to = entries[r - 1];
            else if (key == Qt::Key_Down && r + 1 < entries.size())
                to = entries[r + 1];
            else if ((key == Qt::Key_Left && c > 0) ||
                     (key == Qt::Key_Right && c + 1 < columns->size())) {
                const auto& next = (*columns)[key == Qt::Key_Left ? c - 1 : c + 1];
                if (!next.empty())
                    to = next[std::min(r, next.size() - 1)];
            }
            if (to)
                to->setFocus(Qt::TabFocusReason);
            return;
        }
    };

    for (size_t i = 0; i < Items.size(); ++i) {
        const SoilMenuItem& item = Items[i];
        if (!column || item.BreakBefore) {
            column = new QVBoxLayout;
            column->setSpacing(0);
            row->addLayout(column);
            columns->emplace_back();
        }
        if (item.IsHeader) {
            column->addWidget(new CatalogueHeader(item, Panel));
            continue;
        }
        auto* entryAction = new QAction(Q(item.Caption), this);
        entryAction->setData(item.Tag);
        connect(entryAction, &QAction::triggered, this, [this, i] {
            const SoilMenuItem picked = Items[i];
            close();
            if (OnPick)
                OnPick(picked);
        });
        Entries << entryAction;
        auto* entry = new CatalogueEntry(entryAction, Panel);
        entry->setEnabled(item.Enabled);
        entry->OnArrow = arrow;
        column->addWidget(entry);
        columns->back().push_back(entry);
    }
    for (int c = 0; c < row->count(); ++c)
        if (auto* l = qobject_cast<QVBoxLayout*>(row->itemAt(c)->layout()))
            l->addStretch();
    action->setDefaultWidget(Panel);
    addAction(action);
}

void SoilCatalogueMenu::PopupUnder(QWidget* anchor) {
    popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (Panel)
        if (auto* first = Panel->findChild<QAbstractButton*>("CatalogueEntry"))
            first->setFocus(Qt::PopupFocusReason);
}
