#pragma once

#include "pages/FmtText.h"

#include <vector>

// Kind 116: lines of formatted text kept inside a box, as the soil symbols
// of a layer are kept inside their band of the profile column. The lines
// stand LinePitch apart as a block centred on Y; each is anchored at X with
// the page's justification, like TextOutF (upright text only). The box is
// BoxWidth wide (placed around X as the justification places the lines) and
// BoxHeight high around Y; it holds as many lines as whole pitches fit in
// its height. One line is always drawn, smaller in a box lower than a line.
//
// What does not fit is made to fit when drawn, where the surface measures
// the text:
//  1. a line wider than the box is wrapped at its blanks while the box has
//     room for more lines;
//  2. otherwise the lines and their pitch are drawn smaller, in steps, down
//     to MinTextScale of their size, wrapping again at each size;
//  3. what still does not fit is cut: lines below the box are left out and
//     the last one shown ends with an ellipsis, as does any line still too
//     wide (a single word longer than the box).
// Lines that fit at their size are drawn exactly as TextOutF draws them.
class FittedFmtLinesElement final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 116;
    FittedFmtLinesElement(TVrPage* page, std::vector<TFmtText> lines, double linePitch,
                          double boxWidth, double boxHeight, double x, double y)
        : TVrPageElement(page, KindCode), Lines(std::move(lines)), LinePitch(linePitch),
          BoxWidth(boxWidth), BoxHeight(boxHeight), X(x), Y(y) {}
    std::vector<TFmtText> Lines;
    double LinePitch, BoxWidth, BoxHeight, X, Y; // mm
    // The anchor Y of line i while the lines fit at their size and unwrapped:
    // Y + pitch * (i - (count - 1) / 2).
    double LineY(size_t i) const {
        return Y + LinePitch * (double(i) - (double(Lines.size()) - 1) / 2);
    }
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

// The parts of the fitting, for the element and its tests. Widths are device
// pixels measured with the surface's current font.

// The line broken at its blanks into lines no wider than widthPx where the
// blanks allow it; a word longer than widthPx stands alone on its line. Each
// line starts with the font, size and index changes that came before it, so
// it looks as it did in the whole line.
std::vector<TFmtText> WrapFmtText(const TFmtText& line, double widthPx, DrawingSurface& surface,
                                  const TVrKalibrator& mapper);
// The longest beginning of the line that fits widthPx with an ellipsis after
// it (only the ellipsis when nothing does).
TFmtText CutFmtText(const TFmtText& line, double widthPx, DrawingSurface& surface,
                    const TVrKalibrator& mapper);
