#pragma once

#include <string>
#include <string_view>

// Text for exchange files that allow ASCII only (AGS4 and the like).
//
// Polish letters lose their diacritics (ą -> a, ł -> l, Ż -> Z), as Polish
// text is written where no diacritics are available; the other Latin letters
// of Windows-1250 and the typographic marks a user types or pastes (dashes,
// curly quotes, the degree sign, no-break space) get their usual ASCII
// stand-ins. Anything else becomes "?" and the text is marked lossy, so the
// caller can say that a character did not survive.
struct AsciiText {
    std::string text;
    bool lossy = false;
};

// The text in ASCII, on one line: its lines (CR, LF or CR LF separated) are
// trimmed and the non-empty ones joined with "; ", or with a blank after a
// line that ends in a punctuation mark; tabs and other control characters
// become blanks. Malformed UTF-8 counts as lossy.
AsciiText ToAsciiLine(std::string_view utf8);
