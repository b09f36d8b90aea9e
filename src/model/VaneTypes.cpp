#include "model/VaneTypes.h"

#include <cmath>

namespace {

// mm; indexed by VaneTypeFVT40 .. VaneTypeFVT100. The diameter is half of it.
constexpr double HeightsMm[] = {80, 120, 160, 200};

} // namespace

void SetVaneType(VaneParams& vane, int index) {
    vane.VaneType = static_cast<uint8_t>(index);
    if (index >= VaneTypeFVT40 && index <= VaneTypeFVT100) {
        vane.H = HeightsMm[index - VaneTypeFVT40];
        vane.D = vane.H / 2;
    }
}

int StandardVaneOfSizes(double d, double h) {
    // Sizes are typed in whole millimetres; a hundredth is the same vane.
    constexpr double ToleranceMm = 0.005;
    for (int index = VaneTypeFVT40; index <= VaneTypeFVT100; ++index) {
        const double height = HeightsMm[index - VaneTypeFVT40];
        if (std::fabs(h - height) < ToleranceMm && std::fabs(d - height / 2) < ToleranceMm)
            return index;
    }
    return VaneTypeNone;
}

int VaneTypeForSizes(const VaneParams& vane) {
    if (const int standard = StandardVaneOfSizes(vane.D, vane.H); standard != VaneTypeNone)
        return standard;
    const bool standardChosen = vane.VaneType >= VaneTypeFVT40 && vane.VaneType <= VaneTypeFVT100;
    if (!standardChosen)
        return vane.VaneType; // "[wybierz]" and "INNY" fit any sizes
    // A standard vane whose sizes were typed over is another vane, or none
    // once both sizes are gone.
    return HasValue(vane.D) || HasValue(vane.H) ? VaneTypeOther : VaneTypeNone;
}
