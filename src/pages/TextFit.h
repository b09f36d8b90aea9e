#pragma once

#include "pages/Surface.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Keeping text inside the box it is given: texts that are too wide or too
// tall are drawn smaller, down to a limit, and what still does not fit is
// cut and ends with an ellipsis. Measuring is done by the drawing surface,
// so the same rules hold on the screen, in the PDF and on the printer.

// The smallest size a text is shrunk to: half the size it asked for, and
// not below a 1.8 mm cell (about 5 pt, letters 1.3 mm high), the smallest
// that still reads on paper. Smaller text would only look like a grey line,
// so from there on the text is cut instead.
inline constexpr double MinTextScale = 0.5;
inline constexpr double MinTextHeightMm = 1.8;

// Marks a text cut to fit (U+2026, one character in the PDF's text).
inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";

// Byte offsets at which the UTF-8 characters of the text end, in order; a
// cut at one of them never splits a Polish letter.
std::vector<size_t> CharEnds(std::string_view text);

// The text cut after `length` bytes, trailing blanks dropped, followed by
// the ellipsis.
std::string CutWithEllipsis(std::string_view text, size_t length);

// The largest n in 0 .. count for which fits(n) holds, found by halving;
// fits(0) is taken to hold. Meant for measures that grow with n, such as
// the width of a prefix.
template <typename Fits> size_t LongestFitting(size_t count, Fits&& fits) {
    size_t lo = 0;
    size_t hi = count;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// The next smaller font height of the shrinking steps (a tenth smaller, at
// least one pixel), not below the limit.
int NextSmallerHeight(int heightPx, int limitPx);

// The smallest height, in pixels, a text asking for heightPx is shrunk to
// on a device of pxPerMm pixels per millimetre; never more than heightPx.
int MinTextHeight(int heightPx, double pxPerMm);

// True when the text has no blank or line break between its characters
// (leading and trailing blanks aside): a number, a code, a single word.
bool IsOneWord(std::string_view text);

struct FittedText {
    std::string Text; // what to draw
    bool Wrap = true; // laid out in lines within the box's width
};

// Fits a text into the box: laid out in lines within box.Width() (a text of
// one word on one line: "3,40" must not break at its comma), and when its
// lines are wider or taller than the box the surface's font is made smaller,
// step by step, down to smallestPx; when even that is too big, the text is
// cut with an ellipsis where the box is full. The surface is left with the
// font height to draw it in.
FittedText FitTextIntoBox(DrawingSurface& surface, const std::string& text, const PixelRect& box,
                          int smallestPx);
