#include "pages/TextFit.h"

#include <algorithm>
#include <cmath>

std::vector<size_t> CharEnds(std::string_view text) {
    std::vector<size_t> ends;
    ends.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte ends a character unless the next one continues it (10xxxxxx).
        const bool continues =
            i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (!continues)
            ends.push_back(i + 1);
    }
    return ends;
}

std::string CutWithEllipsis(std::string_view text, size_t length) {
    std::string_view kept = text.substr(0, std::min(length, text.size()));
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\n' || kept.back() == '\r'))
        kept.remove_suffix(1);
    return std::string(kept) + std::string(Ellipsis);
}

int NextSmallerHeight(int heightPx, int limitPx) {
    return std::max(limitPx, std::min(heightPx - 1, heightPx * 9 / 10));
}

int MinTextHeight(int heightPx, double pxPerMm) {
    const int half = static_cast<int>(std::ceil(heightPx * MinTextScale));
    const int legible = TruncPx(MinTextHeightMm * pxPerMm);
    return std::max(1, std::min(heightPx, std::max(half, legible)));
}

namespace {

bool FitsBox(DrawingSurface& surface, const std::string& text, const PixelRect& box, bool wrap) {
    TextBoxFlags flags;
    flags.WordWrap = wrap;
    const PixelRect r = surface.MeasureTextBox(text, box, flags);
    return r.Width() <= box.Width() && r.Height() <= box.Height();
}

// More characters than the box can show at the smallest size, however
// narrow the letters (a blank is about a fifth of the cell height wide):
// a text longer than this is cut before it is measured, so that a text of
// any length costs the same few measurements.
size_t MostCharsShown(const PixelRect& box, int smallestHeightPx) {
    const double narrowest = std::max(1.0, 0.15 * smallestHeightPx);
    const double perLine = std::max(0, box.Width()) / narrowest + 2;
    const double lines = std::max(0, box.Height()) / double(std::max(1, smallestHeightPx)) + 1;
    return static_cast<size_t>(std::min(1e6, perLine * lines));
}

} // namespace

bool IsOneWord(std::string_view text) {
    const size_t first = text.find_first_not_of(" ");
    if (first == std::string_view::npos)
        return true;
    const size_t last = text.find_last_not_of(" ");
    return text.substr(first, last - first + 1).find_first_of(" \r\n") == std::string_view::npos;
}

FittedText FitTextIntoBox(DrawingSurface& surface, const std::string& text, const PixelRect& box,
                          int smallestPx) {
    const bool wrap = !IsOneWord(text);
    auto fits = [&](const std::string& shown) { return FitsBox(surface, shown, box, wrap); };
    const int asked = surface.Font().Height;
    const int smallest = std::max(1, std::min(asked, smallestPx));
    const std::vector<size_t> ends = CharEnds(text);
    const size_t most = MostCharsShown(box, smallest);
    const bool tooLong = ends.size() > most;
    if (!tooLong && fits(text))
        return {text, wrap};
    int height = asked;
    if (tooLong) {
        height = smallest;
        surface.SetFontHeight(height);
    } else {
        while (height > smallest) {
            height = NextSmallerHeight(height, smallest);
            surface.SetFontHeight(height);
            if (fits(text))
                return {text, wrap};
        }
    }
    // Even the smallest size is too big: keep what fits, then the ellipsis.
    const size_t count = std::min(ends.size(), most);
    const size_t kept =
        LongestFitting(count, [&](size_t n) { return fits(CutWithEllipsis(text, ends[n - 1])); });
    if (kept == 0)
        return {fits(std::string(Ellipsis)) ? std::string(Ellipsis) : std::string(), wrap};
    return {CutWithEllipsis(text, ends[kept - 1]), wrap};
}
