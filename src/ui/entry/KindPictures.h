#pragma once

#include "model/SheetOptions.h"

#include <QPixmap>

// The pictures of the three kind-of-test buttons, painted at run time: a
// probe rod with a cone (dynamic probing), with a vane below the cone (field
// vane test) or a cone carrying vane blades (cone-vane probe). A chosen kind
// is drawn in colour on a light tile, the others in grey.
namespace KindPictures {

// size in pixels.
QPixmap Picture(VaneTestKind kind, bool chosen, int size);

} // namespace KindPictures
