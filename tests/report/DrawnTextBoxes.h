#pragma once

// Where the texts of a page land when it is drawn with the report font, as
// the PDF and PNG output draw it: every text run's box in page millimetres,
// with the element that drew it. Tests check these boxes against the cells
// the texts belong to and against each other.

#include "pages/Pages.h"

#include <string>
#include <vector>

struct MmBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // page millimetres from the margin origin
    double Width() const { return X2 - X1; }
    double Height() const { return Y2 - Y1; }
};

struct DrawnText {
    std::string Text;
    MmBox Cell;       // the line's cell: its advance wide, ascent plus descent high
    MmBox Ink;        // the glyphs' ink (wrapped texts: their lines' advance wide)
    int Element = -1; // index of the page element that drew it
    ColorRef Color = 0;
    JustifyFlags Justify = jtDefault; // the page's justification for that element
};

// The bounding box of a line, rectangle, polygon or picture.
struct DrawnShape {
    MmBox Box;
    int Element = -1;
};

struct DrawnPage {
    std::vector<DrawnText> Texts;
    std::vector<DrawnShape> Shapes;
};

// Draws page `index` through the Qt surface at pxPerMm and records the
// boxes of every text drawn, rotated with the text, and of every shape.
DrawnPage DrawPageBoxes(TVrPages& pages, int index, double pxPerMm = 10);
// Only the texts.
std::vector<DrawnText> DrawTextBoxes(TVrPages& pages, int index, double pxPerMm = 10);

// True when the boxes overlap by more than `slack` mm in both directions.
bool Overlap(const MmBox& a, const MmBox& b, double slack = 0.05);
// True when `inner` lies inside `outer`, `slack` mm allowed on each side.
bool Inside(const MmBox& inner, const MmBox& outer, double slack = 0.1);

std::string Describe(const DrawnText& text);
