#include "report/TextContinuation.h"

#include "pages/Page.h"
#include "pages/TextFit.h"
#include "report/CardLayout.h"
#include "report/ProbingCard.h"
#include "report/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// The average advance of the report font's letters, as a share of the cell
// height (Tahoma: about 0.44 for mixed Polish text, 0.48 in bold, measured
// on the card's notes), taken a little wider so that the estimate errs on
// the side of a continuation rather than of a cut.
constexpr double Advance = 0.5;
constexpr double BoldAdvance = 0.55;
// The pitch of wrapped lines, as a share of the cell height.
constexpr double LineFactor = 1.2;

size_t Chars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The lines the text takes when wrapped word by word into the width, with
// letters of the given advance (mm); line breaks in the text are kept. A
// text of one word is never broken: it takes one line however wide.
struct WrapResult {
    int Lines = 1;
    bool TooWide = false; // a word is wider than the box
};
WrapResult Wrap(std::string_view text, double width, double advance) {
    WrapResult r;
    double x = 0;
    bool lineEmpty = true;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++r.Lines;
            x = 0;
            lineEmpty = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\r' || c == '\t') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '\r' &&
               text[j] != '\t')
            ++j;
        const double w = static_cast<double>(Chars(text.substr(i, j - i))) * advance;
        if (w > width)
            r.TooWide = true;
        if (lineEmpty) {
            x = w;
            lineEmpty = false;
        } else if (x + advance + w <= width) {
            x += advance + w;
        } else {
            ++r.Lines;
            x = w;
        }
        i = j;
    }
    return r;
}

} // namespace

bool TextFitsBox(const std::string& text, double boxWidth, double boxHeight, double heightMm,
                 bool bold) {
    const double advance = (bold ? BoldAdvance : Advance) * heightMm;
    const WrapResult r = Wrap(text, boxWidth, advance);
    if (r.TooWide)
        return false;
    return r.Lines * LineFactor * heightMm <= boxHeight + 1e-9 ||
           (r.Lines == 1 && heightMm <= boxHeight + 1e-9);
}

TextContinuation::TextContinuation(const TextLanguage& language, int pageNumber)
    : language_(language), pageNumber_(pageNumber) {}

std::string TextContinuation::Fit(const std::string& label, const std::string& text,
                                  double boxWidth, double boxHeight, bool bold) {
    if (TextFitsBox(text, boxWidth, boxHeight, LegibleTextHeightMm, bold))
        return text;
    const std::string mark =
        " (" + language_.Translate("ciąg dalszy na str.") + " " + std::to_string(pageNumber_) + ")";
    // The word ends of the text, where it may be cut.
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ' && text[i] != '\n' && text[i] != '\r' &&
            (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n' ||
             text[i + 1] == '\r'))
            ends.push_back(i + 1);
    auto shown = [&](size_t words) {
        return (words == 0 ? std::string() : text.substr(0, ends[words - 1])) +
               std::string(Ellipsis) + mark;
    };
    const size_t words = LongestFitting(ends.size(), [&](size_t n) {
        return TextFitsBox(shown(n), boxWidth, boxHeight, LegibleTextHeightMm, bold);
    });
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Entry& e) { return e.Label == label; });
    if (!known)
        entries_.push_back({label, text});
    return shown(words);
}

void TextContinuation::DrawPage(TVrPage& p, bool portrait, int pageCount) const {
    constexpr double TextHeight = 3.8;
    const double width = (portrait ? CardLayout::PortraitWidth : CardLayout::LandscapeWidth) - 2;
    p.Font.SetName(ReportFont);
    p.Font.SetColor(ClBlack);
    p.Pen.SetColor(ClBlack);
    p.Brush.SetStyle(bsClear);
    p.SetTextJustify(jtTop | jtLeft);
    p.Font.SetStyle(fsBold);
    p.Font.SetHeight(5.0);
    p.TextOut(language_.Translate("Ciąg dalszy tekstów"), 0, 5);
    double y = 15;
    for (const Entry& e : entries_) {
        p.Font.SetStyle(fsBold);
        p.Font.SetHeight(TextHeight);
        p.TextOut(e.Label, 0, y);
        y += TextHeight * LineFactor + 1;
        p.Font.SetStyle(0);
        // Laid out with the measured advance: the box wraps the text itself.
        const int lines = Wrap(e.Text, width, 0.46 * TextHeight).Lines;
        const double box = lines * LineFactor * TextHeight + 1;
        p.TextOutWrapped(e.Text, width, box, 0, y);
        y += box + 4;
    }
    p.Font.SetStyle(fsBold);
    p.Font.SetHeight(PageNumberHeight);
    const PageNumberAnchor at = PageNumberPoint(portrait);
    p.SetTextJustify(at.Justify);
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d / %d", pageNumber_, pageCount);
    p.TextOut(language_.Translate("Strona", " ") + numbers, at.X, at.Y);
}
