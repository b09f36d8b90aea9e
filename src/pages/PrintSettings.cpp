/*
 * Maps TPrintSettings to and from a printer's job-settings codes and derives the page geometry in
 * printer pixels; reading after writing makes that geometry match the job's paper.
 */
#include "pages/PrintSettings.h"

namespace {
constexpr double InchesPerMm = 0.03937007874015748; // 1 / 25.4
} // namespace

void PaperSizeMm(TPaperSize size, double& widthMm, double& heightMm) {
    switch (size) {
    case psA5:
        widthMm = 148;
        heightMm = 210;
        return;
    case psA3:
        widthMm = 297;
        heightMm = 420;
        return;
    case psA4:
    // Any other size falls back to A4.
    default:
        widthMm = 210;
        heightMm = 297;
        return;
    }
}

void TPrintSettings::ReadFromPrinter(PagePrinter& printer) {
    if (const auto job = printer.JobSettings()) {
        Copies = job->Copies;
        Color = job->ColorMode == 2;
        Orientation = job->Orientation == 1 ? orVertical : orHorizontal;
        Size = job->PaperCode == PaperCodeA3 ? psA3 : job->PaperCode == PaperCodeA5 ? psA5 : psA4;
    }
    ResolutionX = printer.ResolutionX();
    ResolutionY = printer.ResolutionY();
    // Pixels per millimetre: at 600 dpi this is 23.62, so portrait A4 is about 4960.6 x 7015.7
    // pixels.
    const double px = ResolutionX * InchesPerMm;
    const double py = ResolutionY * InchesPerMm;
    double widthMm = 0;
    double heightMm = 0;
    PaperSizeMm(Size, widthMm, heightMm);
    // Landscape swaps the portrait dimensions, so A4 becomes 297 x 210 mm.
    if (Orientation == orHorizontal)
        std::swap(widthMm, heightMm);
    const double W = px * widthMm; // not truncated
    const double H = py * heightMm;
    PrinterName = printer.DeviceName();
    PageRect = {0, 0, W, H};
    // The physical offset goes in X1 and Y1, and the paper's size is kept in X2 and Y2.
    PrinterOffset = {double(printer.PhysicalOffsetX()), double(printer.PhysicalOffsetY()), W, H};
}

void TPrintSettings::WriteToPrinter(PagePrinter& printer) const {
    auto job = printer.JobSettings();
    if (!job)
        return;
    job->Copies = Copies;
    job->ColorMode = Color ? 2 : 1;
    job->Orientation = Orientation == orVertical ? 1 : 2;
    job->PaperCode = Size == psA5 ? PaperCodeA5 : Size == psA3 ? PaperCodeA3 : PaperCodeA4;
    job->Scale = 100;
    // Flags the written fields so SetJobSettings applies them; bits that were already set stay
    // set.
    job->Fields |= jfOrientation | jfPaperSize | jfScale | jfCopies | jfColor;
    printer.SetJobSettings(*job);
}
