#pragma once

#include "model/Protocol.h"
#include "pages/PageTypes.h"

class TextLanguage;
class TVrPage;
class TextContinuation;

// Records the probing card of the depth interval startDepth .. startDepth +
// metres onto the page: frame, column captions, scales, grid, depth and metre
// labels, the test's data, the notes below the card and the page number
// line. left is the card's left edge, top the Y of its top rule (mm).
// notesLimit is the Y the notes below the card end above: the top of a block
// that follows, or, when negative, 5 mm above the paper's bottom edge, the
// margin most printers cannot print in.
// With more, a coefficient description too long for its note to read
// continues on the continuation page.
void DrawProbingCard(TVrPage& page, const TProtocol& test, const TextLanguage& language,
                     int pageNumber, double left, double top, int pageCount, double startDepth,
                     int metres, double notesLimit = -1, TextContinuation* more = nullptr);

// mm from the page origin: the lowest Y any text of a page may reach, 5 mm
// above the paper's bottom edge (A4, 12 mm origin margin).
double PrintableBottom(bool portrait);

// Where the page number line is anchored, in page millimetres, and how it
// is justified: portrait pages bottom-right, 12 mm from the paper's right
// edge and 7 mm from its bottom edge; landscape pages top-right, above the
// frame of the header or card and right-aligned with it.
struct PageNumberAnchor {
    double X;
    double Y;
    JustifyFlags Justify;
};
PageNumberAnchor PageNumberPoint(bool portrait);
// Text height of the page number line, mm.
inline constexpr double PageNumberHeight = 3.5;

// The identification line below the card: program name, version, and a
// short note that the report was produced by the program.
std::string IdentificationText(bool english);
