#include "soils/SoilSymbols.h"

#include "base/Text.h"
#include "model/GeoProfile.h"
#include "pages/Page.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double LetterHeightMm = 4.0;
constexpr double SubscriptHeightMm = 3.3;
// The Symbol font's pi is a small letter: a 5 mm cell makes it as tall as
// the capitals of a 4 mm one. A subscript pi keeps that ratio to the
// subscript's 3.3 mm, so it is never larger than the letter it follows.
constexpr double PiHeightMm = 5.0;
constexpr double SubscriptPiHeightMm = SubscriptHeightMm * PiHeightMm / LetterHeightMm;
// A subscript reaches about 1 mm below its line: 4.5 mm between lines keep
// it off the accent or dot of a capital below (P_s over Ż).
constexpr double LinePitchMm = 4.5;
constexpr int MaxLines = 10;

// Length of the UTF-8 sequence starting with this byte, so a Polish letter
// is taken as one character and never split.
size_t CharLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    return std::min(n, text.size());
}

// "pi" in any case is the Greek letter, but not at the start of "piasek".
bool PiAt(std::string_view s) {
    return StartsWithIgnoringCase(s, "PI") && !StartsWithIgnoringCase(s, "PIASEK");
}

// The lines of a symbol that the card draws: up to the first empty one, at
// most MaxLines.
std::vector<std::string> DrawnLines(const std::string& name) {
    // Split gives at least one (possibly empty) line.
    std::vector<std::string> lines = Split(name, '#');
    size_t n = 0;
    while (n < size_t(MaxLines) && n < lines.size() && !lines[n].empty())
        ++n;
    lines.resize(std::max<size_t>(n, 1));
    return lines;
}

} // namespace

TFmtText SoilSymbolText(std::string_view s) {
    TFmtText text;
    text.AddHeight(LetterHeightMm);
    bool inSubscript = false;
    while (!s.empty()) {
        if (PiAt(s)) {
            // The letter p of the Symbol font is pi.
            // No blank after it, and the letters after it at their own
            // height again: "G[piz]" reads G with the subscript pi-z.
            text.AddName("Symbol");
            text.AddHeight(inSubscript ? SubscriptPiHeightMm : PiHeightMm);
            text.AddText("p");
            text.AddName("Tahoma");
            text.AddHeight(inSubscript ? SubscriptHeightMm : LetterHeightMm);
            s.remove_prefix(2);
            continue;
        }
        const size_t n = CharLength(s);
        const std::string_view c = s.substr(0, n);
        s.remove_prefix(n);
        if (c == "[") {
            text.AddIndex(fiLower);
            text.AddHeight(SubscriptHeightMm);
            inSubscript = true;
        } else if (c == "]") {
            inSubscript = false;
            text.AddIndex(fiNormal);
            text.AddHeight(LetterHeightMm);
        } else {
            text.AddText(std::string(c));
        }
    }
    return text;
}

void DrawLayerSymbol(const TGeoProfileItem& layer, TVrPage& page, double bandHeightMm,
                     double centreYMm, double xMm, double widthMm) {
    const std::vector<std::string> lines = DrawnLines(layer.Name);
    int n = int(lines.size());
    // The number of lines that fit the band (clamped so that absurd
    // heights cannot overflow).
    const double fit =
        std::clamp(bandHeightMm / LinePitchMm + 0.00001, -1.0, double(MaxLines));
    const int m = static_cast<int>(fit);
    if (m < n)
        n = m;
    if (n == 0)
        n = 1;
    if (n < 0)
        return; // a band of negative height has no room at all
    std::vector<TFmtText> symbol;
    symbol.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        symbol.push_back(SoilSymbolText(lines[size_t(i)]));
    // Lines that fit stand at centreY + 4 i - 2 n + 2, centred on the band.
    page.TextOutFFitted(symbol, LinePitchMm, widthMm, bandHeightMm, xMm, centreYMm);
}

std::string SoilSymbolPlainText(const std::string& name) {
    std::string text;
    for (const std::string& line : DrawnLines(name)) {
        if (!text.empty() && !line.empty())
            text += ' ';
        for (std::string_view s = line; !s.empty();) {
            if (PiAt(s)) {
                text += "\u03c0"; // π
                s.remove_prefix(2);
            } else {
                if (s.front() != '[' && s.front() != ']')
                    text += s.front();
                s.remove_prefix(1);
            }
        }
    }
    return text;
}
