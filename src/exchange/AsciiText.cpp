#include "exchange/AsciiText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// One code point and the ASCII text that replaces it, which may be longer than one character.
struct Replacement {
    char32_t from;
    const char* to;
};

// Sorted by code point. The Latin letters are those of Windows-1250 (the
// code page of the program's files), so every letter a test file can hold
// has a stand-in.
constexpr Replacement Replacements[] = {
    {0x00A0, " "},   {0x00A7, "S"},    {0x00A9, "(c)"}, {0x00AB, "\""}, {0x00AD, "-"},
    {0x00AE, "(R)"}, {0x00B0, "deg"},  {0x00B1, "+/-"}, {0x00B2, "2"},  {0x00B3, "3"},
    {0x00B4, "'"},   {0x00B5, "u"},    {0x00B7, "."},   {0x00BB, "\""}, {0x00C1, "A"},
    {0x00C2, "A"},   {0x00C4, "A"},    {0x00C7, "C"},   {0x00C9, "E"},  {0x00CB, "E"},
    {0x00CD, "I"},   {0x00CE, "I"},    {0x00D3, "O"},   {0x00D4, "O"},  {0x00D6, "O"},
    {0x00D7, "x"},   {0x00DA, "U"},    {0x00DC, "U"},   {0x00DD, "Y"},  {0x00DF, "ss"},
    {0x00E1, "a"},   {0x00E2, "a"},    {0x00E4, "a"},   {0x00E7, "c"},  {0x00E9, "e"},
    {0x00EB, "e"},   {0x00ED, "i"},    {0x00EE, "i"},   {0x00F3, "o"},  {0x00F4, "o"},
    {0x00F6, "o"},   {0x00F7, "/"},    {0x00FA, "u"},   {0x00FC, "u"},  {0x00FD, "y"},
    {0x0102, "A"},   {0x0103, "a"},    {0x0104, "A"},   {0x0105, "a"},  {0x0106, "C"},
    {0x0107, "c"},   {0x010C, "C"},    {0x010D, "c"},   {0x010E, "D"},  {0x010F, "d"},
    {0x0110, "D"},   {0x0111, "d"},    {0x0118, "E"},   {0x0119, "e"},  {0x011A, "E"},
    {0x011B, "e"},   {0x0139, "L"},    {0x013A, "l"},   {0x013D, "L"},  {0x013E, "l"},
    {0x0141, "L"},   {0x0142, "l"},    {0x0143, "N"},   {0x0144, "n"},  {0x0147, "N"},
    {0x0148, "n"},   {0x0150, "O"},    {0x0151, "o"},   {0x0154, "R"},  {0x0155, "r"},
    {0x0158, "R"},   {0x0159, "r"},    {0x015A, "S"},   {0x015B, "s"},  {0x015E, "S"},
    {0x015F, "s"},   {0x0160, "S"},    {0x0161, "s"},   {0x0162, "T"},  {0x0163, "t"},
    {0x0164, "T"},   {0x0165, "t"},    {0x016E, "U"},   {0x016F, "u"},  {0x0170, "U"},
    {0x0171, "u"},   {0x0179, "Z"},    {0x017A, "z"},   {0x017B, "Z"},  {0x017C, "z"},
    {0x017D, "Z"},   {0x017E, "z"},    {0x03BC, "u"},   {0x03C0, "pi"}, {0x03C4, "tau"},
    {0x2013, "-"},   {0x2014, "-"},    {0x2018, "'"},   {0x2019, "'"},  {0x201A, ","},
    {0x201C, "\""},  {0x201D, "\""},   {0x201E, "\""},  {0x2022, "*"},  {0x2026, "..."},
    {0x20AC, "EUR"}, {0x2122, "(TM)"},
};

// StandIn's binary search depends on this order; an entry added out of order fails to compile
// instead of silently never being found.
static_assert(std::is_sorted(std::begin(Replacements), std::end(Replacements),
                             [](const Replacement& a, const Replacement& b) {
                                 return a.from < b.from;
                             }));

// Returns nullptr for a code point that has no entry.
const char* StandIn(char32_t c) {
    auto it = std::lower_bound(std::begin(Replacements), std::end(Replacements), c,
                               [](const Replacement& r, char32_t v) { return r.from < v; });
    return it != std::end(Replacements) && it->from == c ? it->to : nullptr;
}

// The next code point of UTF-8 text; an invalid or cut sequence yields
// nothing and skips one byte.
bool NextCodePoint(std::string_view s, size_t& at, char32_t& c) {
    // Callers keep at below s.size(), so reading the lead byte is in range; the length check below
    // guards the continuation bytes before they are read.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's high bits give the sequence length, as UTF-8 defines it. A continuation byte
    // (10xxxxxx), or any byte from F8 up, gives 0 and is rejected.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || at + length > s.size()) {
        ++at;
        return false;
    }
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms, such as C0 80, which decodes to 0, below the 0x80 that a two-byte
    // sequence needs. Also rejects values beyond Unicode and UTF-16 surrogates.
    static constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < shortest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return false;
    }
    at += length;
    c = value;
    return true;
}

// One line of text (no CR or LF) in ASCII.
void AppendAscii(std::string_view line, AsciiText& out) {
    for (size_t at = 0; at < line.size();) {
        char32_t c = 0;
        if (!NextCodePoint(line, at, c)) {
            out.text += '?';
            out.lossy = true;
            continue;
        }
        // C0 controls, DEL and C1 controls become a space, not '?', and do not mark the text
        // lossy; a tab inside a line thus becomes a space.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            out.text += ' ';
        else if (c < 0x80)
            out.text += static_cast<char>(c);
        else if (const char* to = StandIn(c))
            out.text += to;
        else {
            out.text += '?';
            out.lossy = true;
        }
    }
}

// Only space and tab count as blanks here; other characters are left for AppendAscii to map.
std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

AsciiText ToAsciiLine(std::string_view utf8) {
    AsciiText out;
    size_t start = 0;
    // The "<=" lets the loop run once for empty input and pick up the text after a final line
    // break. A CR LF pair leaves an empty line between its two characters, which is skipped.
    while (start <= utf8.size()) {
        size_t end = utf8.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string_view line = TrimBlanks(utf8.substr(start, end - start));
        if (!line.empty()) {
            // A line that ends a sentence or a clause needs no "; " after it.
            if (!out.text.empty())
                out.text +=
                    std::string_view(".,;:!?").find(out.text.back()) != std::string_view::npos
                        ? " "
                        : "; ";
            AppendAscii(line, out);
        }
        start = end + 1;
    }
    // A line that held only a no-break space or a control character.
    std::string_view trimmed = TrimBlanks(out.text);
    // A line that holds only a no-break space passes TrimBlanks but is mapped to " ", so the
    // joined text is trimmed once more.
    if (trimmed.size() != out.text.size())
        out.text = std::string(trimmed);
    return out;
}
