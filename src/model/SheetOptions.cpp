#include "model/SheetOptions.h"

TSheetOptions::TSheetOptions() {
    SetVaneKind(VaneTestKind::None);
    SetNorm(EvaluationNorm::PN);
}

void TSheetOptions::SetNorm(EvaluationNorm value) {
    Norm = value;
    // PN-B-04452 covers probing and both vane tests; the other standards as
    // used here cover dynamic probing only. A code no standard has (from a
    // damaged file) admits nothing.
    const bool all = value == EvaluationNorm::PN;
    const bool dp = value <= EvaluationNorm::User;
    SupportsDP = dp;
    SupportsFVT = all;
    SupportsSLVT = all;
    SupportFlag4 = SupportFlag5 = SupportFlag6 = SupportFlag7 = dp;
    if ((VaneKind == VaneTestKind::FVT && !SupportsFVT) ||
        (VaneKind == VaneTestKind::SLVT && !SupportsSLVT))
        VaneKind = VaneTestKind::None;
}
