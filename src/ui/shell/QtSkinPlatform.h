#pragma once

#include "ui/shell/SkinManager.h"

#include <QPalette>

class QStyle;

#include <string>

// Qt has no skins by these names: each scheme is a palette of our own,
// applied to the whole application (Fusion style, which follows the palette
// faithfully). Deactivate returns to the style's standard palette.
class QtSkinPlatform : public SkinPlatform {
public:
    QtSkinPlatform();
    void Activate(const std::string& skinName) override;
    void Deactivate() override;

    bool Active() const { return !ActiveName.empty(); }
    // The skin name last activated ("Cold (internal)"), empty when off.
    const std::string& SkinName() const { return ActiveName; }

    // The palette of a scheme name (with or without " (internal)"); the
    // default palette for an unknown name.
    static QPalette PaletteOf(const std::string& skinName);

    // Fusion as the schemes need it: on the dark schemes Fusion outlines
    // radio buttons and check boxes a shade darker than the window, which
    // leaves an unchecked one all but invisible; a ring of a middle shade
    // between text and window makes it readable.
    static QStyle* MakeStyle();

private:
    std::string ActiveName;
};
