#pragma once

#include <QPixmap>

// The pictures of the three kind-of-test buttons, painted at run time: a
// probe rod with a cone (dynamic probing), with a vane below the cone (field
// vane test) or a cone carrying vane blades (cone-vane probe). A chosen kind
// is drawn in colour on a light tile, the others in grey.
namespace KindPictures {

// kind: 0 "SD/DP", 1 "SD/DP + FVT", 2 "SLVT" (VaneKind); size in pixels.
QPixmap Picture(int kind, bool chosen, int size);

} // namespace KindPictures
