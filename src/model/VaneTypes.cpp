#include "model/VaneTypes.h"

void SetVaneType(VaneParams& vane, int index) {
    vane.VaneType = static_cast<uint8_t>(index);
    // mm; indexed by VaneTypeFVT40 .. VaneTypeFVT100.
    static constexpr double HeightsMm[] = {80, 120, 160, 200};
    if (index >= VaneTypeFVT40 && index <= VaneTypeFVT100) {
        vane.H = HeightsMm[index - VaneTypeFVT40];
        vane.D = vane.H / 2;
    }
}
