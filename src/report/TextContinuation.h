#pragma once

#include "i18n/TextLanguage.h"

#include <string>
#include <vector>

class TVrPage;

// Texts the user typed that do not fit their box on the card legibly. A box
// draws a text smaller until it fits; below 6 pt (a 2.2 mm cell) a printed
// text no longer reads, and the box would cut it. Such a text keeps in its
// box as much as reads at that size, followed by a mark naming the page
// where it continues, and is printed whole on that continuation page at
// the end of the report. Nothing the user typed is lost.
//
// The room a text needs is estimated from the average advance of the
// report font's letters, word by word as the box wraps them, on the safe
// side: the box itself still fits what it is given.
class TextContinuation {
public:
    // pageNumber: the number the continuation page will carry.
    TextContinuation(const TextLanguage& language, int pageNumber);

    // The text to print in a box of the given size (mm, as given to
    // TextOutWrapped) in a font of the given style: the text itself when it
    // reads there at 6 pt or more, else its beginning, cut between words,
    // and the mark. The whole text is kept under its label (translated by
    // the caller), once per label.
    std::string Fit(const std::string& label, const std::string& text, double boxWidth,
                    double boxHeight, bool bold);

    bool Empty() const { return entries_.empty(); }
    int PageNumber() const { return pageNumber_; }

    // The continuation page: a title, then each label with its whole text,
    // and the page number line.
    void DrawPage(TVrPage& page, bool portrait, int pageCount) const;

    struct Entry {
        std::string Label;
        std::string Text;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    TextLanguage language_;
    int pageNumber_;
    std::vector<Entry> entries_;
};

// mm: the smallest cell height a printed text still reads at (6 pt).
inline constexpr double LegibleTextHeightMm = 2.2;

// True when the text, wrapped word by word into the box, fits it at the
// given cell height by the estimate above.
bool TextFitsBox(const std::string& text, double boxWidth, double boxHeight, double heightMm,
                 bool bold);
