#pragma once

#include "soils/SoilCatalogue.h"

#include <QMenu>

#include <functional>
#include <vector>

class QAction;

// The soil catalogue popup `Grunt1` of the layer editor: three columns
// (made ground, organic, unusual soils and topsoil; mineral soils part I;
// part II), each section under a navy header that cannot be picked. A
// QMenu lays its items in one column, so the columns are one widget inside
// the menu; every entry still has its QAction (its text is the translated
// caption, its data the soil class), and picking closes the menu.
// Arrow keys move within a column (Up/Down) and between columns
// (Left/Right); Enter or Space picks; Escape closes.
class SoilCatalogueMenu : public QMenu {
    Q_OBJECT
public:
    explicit SoilCatalogueMenu(QWidget* parent = nullptr);

    // Replaces the menu's items (as BuildSoilCatalogueMenu lists them).
    void Rebuild(const std::vector<SoilMenuItem>& items);
    // The entries in menu order, without the headers.
    const QList<QAction*>& EntryActions() const { return Entries; }
    // The header widgets in menu order (their captions only set the width).
    QList<QWidget*> Headers() const;
    // Opens under a widget (left edges aligned) without moving the pointer,
    // with the first entry focused for the keyboard.
    void PopupUnder(QWidget* anchor);

    // Called with the picked entry.
    std::function<void(const SoilMenuItem&)> OnPick;

private:
    QWidget* Panel = nullptr;
    QList<QAction*> Entries;
    std::vector<SoilMenuItem> Items;
};
