/*
 * Turns recorded pages into text lines. PageSetTranscript writes one line for the set, then for
 * each page a heading followed by PageTranscript, which writes ElementLine for every element in
 * recording order. ElementLine finds the element's type through a chain of dynamic casts and
 * formats its fields with shared helpers. Mm writes fixed three-decimal numbers, Colour and Quoted
 * write colours and escaped strings, and Flags and Named write bit sets and enumerations. An
 * element or formatted item that no branch recognises is still written with its numeric kind, so
 * nothing disappears from the transcript without a trace.
 */
#include "PageTranscript.h"

#include "pages/FittedFmtLines.h"
#include "pages/FmtText.h"
#include "pages/Page.h"
#include "pages/PageElements.h"
#include "pages/Pages.h"

#include <charconv>
#include <cstdio>

namespace {

// Millimetres (and degrees) with three decimals, independent of the C
// locale; -0.000 is written 0.000 so that a sign that rounds away does not
// show as a change.
std::string Mm(double value) {
    char text[64];
    // std::to_chars ignores the locale, so the decimal point is always ".". In fixed format a huge
    // value such as 1e300 needs far more than 64 characters; the call then fails and the text is
    // "?".
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    if (ec != std::errc())
        return "?";
    std::string s(text, end);
    // For example, -0.0004 rounds to "-0.000" and is rewritten as "0.000". A value of -0.0006
    // still prints as "-0.001".
    if (s == "-0.000")
        s = "0.000";
    return s;
}

// Writes an x and y pair separated by one space, as used for every point in the transcript.
std::string Mm(double x, double y) {
    return Mm(x) + " " + Mm(y);
}

std::string Colour(ColorRef c) {
    char text[16];
    // The whole 32-bit word is printed in hex, for example 0x01000000, so such a value is never
    // mistaken for a colour.
    if ((c >> 24) != 0) // not a plain RGB value: show the stored word
        std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(c));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", VrRed(c), VrGreen(c), VrBlue(c));
    return text;
}

// Escapes the quote character and the backslash with a backslash, writes newline and carriage
// return as \n and \r, and writes every other control byte, such as a tab, as \x09. Bytes of 0x80
// and above pass through unchanged, so multi-byte UTF-8 letters stay readable in the transcript.
std::string Quoted(const std::string& text) {
    std::string s = "\"";
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            s += '\\';
            s += ch;
        } else if (ch == '\n') {
            s += "\\n";
        } else if (ch == '\r') {
            s += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            s += hex;
        } else {
            s += ch;
        }
    }
    return s + "\"";
}

struct FlagName {
    unsigned bit;
    const char* name;
};

// Names are joined with "|" in the order of the list, not in bit order. Bits that no name covers
// are added as one decimal number, so a leftover value of 64 appends "|64". A value of zero gives
// `none`.
std::string Flags(unsigned value, std::initializer_list<FlagName> names, const char* none) {
    std::string s;
    unsigned known = 0;
    for (const FlagName& f : names) {
        known |= f.bit;
        if (value & f.bit)
            s += (s.empty() ? "" : "|") + std::string(f.name);
    }
    // This check runs after the loop, because only then does `known` hold every named bit.
    if (value & ~known)
        s += (s.empty() ? "" : "|") + std::to_string(value & ~known);
    return s.empty() ? none : s;
}

// The vertical flags are listed first, so bottom plus right always prints as "bottom|right".
std::string Justify(JustifyFlags j) {
    return Flags(j,
                 {{jtTop, "top"},
                  {jtMiddle, "middle"},
                  {jtBottom, "bottom"},
                  {jtLeft, "left"},
                  {jtCenter, "center"},
                  {jtRight, "right"}},
                 "none");
}

std::string FontStyle(FontStyleFlags style) {
    return Flags(style,
                 {{fsBold, "bold"},
                  {fsItalic, "italic"},
                  {fsUnderline, "underline"},
                  {fsStrikeOut, "strikeout"}},
                 "regular");
}

// A value is an index into the list of names, so 0 gives the first name. Any value past the end is
// printed in decimal; for example, PenStyle(9) gives "9".
std::string Named(uint8_t value, std::initializer_list<const char*> names) {
    if (value < names.size())
        return *(names.begin() + value);
    return std::to_string(value);
}

std::string PenStyle(uint8_t style) {
    return Named(style, {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear", "insideframe"});
}

std::string BrushStyle(uint8_t style) {
    return Named(style, {"solid", "clear", "horizontal", "vertical", "fdiagonal", "bdiagonal",
                         "cross", "diagcross"});
}

// Mode 2 prints as "lower"; it is the same mode that PageProbe flattens to "_".
std::string IndexMode(uint8_t mode) {
    return Named(mode, {"upper", "normal", "lower"});
}

// The items of a formatted text in order: font and size changes by name,
// text runs quoted.
std::string FmtItems(const TFmtText& text) {
    std::string s;
    for (int i = 0; i < text.Count(); ++i) {
        const TFmtTextItem* item = text.Item(i);
        s += ' ';
        if (const auto* name = dynamic_cast<const TFT_Name*>(item))
            s += "name " + Quoted(name->Name);
        else if (const auto* height = dynamic_cast<const TFT_Height*>(item))
            s += "height " + Mm(height->Height);
        else if (const auto* index = dynamic_cast<const TFT_Index*>(item))
            s += "index " + IndexMode(index->Mode);
        else if (const auto* run = dynamic_cast<const TFT_Text*>(item))
            s += Quoted(run->Text);
        else
            s += "item " + std::to_string(item->Kind());
    }
    return s;
}

// The first cast that succeeds decides the line.
std::string ElementLine(const TVrPageElement& e) {
    if (auto* v = dynamic_cast<const TVrPE_Font_Name*>(&e))
        return "font.name " + Quoted(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Font_Style*>(&e))
        return "font.style " + FontStyle(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Font_Width*>(&e))
        return "font.width " + Mm(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Font_Height*>(&e))
        return "font.height " + Mm(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Font_Color*>(&e))
        return "font.color " + Colour(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Font_Rotate*>(&e))
        return "font.rotate " + Mm(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Pen_Color*>(&e))
        return "pen.color " + Colour(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Pen_Style*>(&e))
        return "pen.style " + PenStyle(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Pen_Width*>(&e))
        return "pen.width " + Mm(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Brush_Color*>(&e))
        return "brush.color " + Colour(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_Brush_Style*>(&e))
        return "brush.style " + BrushStyle(v->Value);
    if (auto* v = dynamic_cast<const TVrPE_TextJustify*>(&e))
        return "justify " + Justify(v->Value);
    if (auto* t = dynamic_cast<const TVrPE_TextOut*>(&e))
        return "text " + Mm(t->X, t->Y) + " " + Quoted(t->Text);
    if (auto* w = dynamic_cast<const TVrPE_TextOutWrapped*>(&e))
        return "wrapped " + Mm(w->X, w->Y) + " box " + Mm(w->BoxWidth, w->BoxHeight) + " " +
               Quoted(w->Text);
    if (auto* f = dynamic_cast<const TVrPE_TextOutF*>(&e))
        return "textf " + Mm(f->X, f->Y) + FmtItems(f->Text);
    if (auto* f = dynamic_cast<const FittedFmtLinesElement*>(&e)) {
        // The box and pitch, then each line's items after a "|".
        std::string s = "textf.fitted " + Mm(f->X, f->Y) + " box " + Mm(f->BoxWidth, f->BoxHeight) +
                        " pitch " + Mm(f->LinePitch);
        for (const TFmtText& line : f->Lines)
            s += " |" + FmtItems(line);
        return s;
    }
    if (auto* r = dynamic_cast<const TVrPE_Rectangle*>(&e))
        return "rectangle " + Mm(r->X1, r->Y1) + " " + Mm(r->X2, r->Y2);
    if (auto* r = dynamic_cast<const TVrPE_FillRect*>(&e))
        return "fillrect " + Mm(r->X1, r->Y1) + " " + Mm(r->X2, r->Y2);
    if (auto* r = dynamic_cast<const TVrPE_Line*>(&e))
        return "line " + Mm(r->X1, r->Y1) + " " + Mm(r->X2, r->Y2);
    if (auto* r = dynamic_cast<const TVrPE_RoundRect*>(&e))
        return "roundrect " + Mm(r->X1, r->Y1) + " " + Mm(r->X2, r->Y2) + " ellipse " +
               Mm(r->EllipseWidth, r->EllipseHeight);
    // A bitmap is identified by its picture name only. Its pixels are not written, so changing the
    // image without renaming it changes no line.
    if (auto* b = dynamic_cast<const TVrPE_DrawBitmap*>(&e))
        return "bitmap " + Quoted(b->Picture.Name) + " " + Mm(b->X1, b->Y1) + " " +
               Mm(b->X2, b->Y2);
    if (auto* m = dynamic_cast<const TVrPE_MoveTo*>(&e))
        return "moveto " + Mm(m->X, m->Y);
    if (auto* l = dynamic_cast<const TVrPE_LineTo*>(&e))
        return "lineto " + Mm(l->X, l->Y);
    if (auto* p = dynamic_cast<const TVrPE_PolyLine*>(&e)) {
        // The closed or open flag comes before the points, each written as "(x y)".
        std::string s = p->Closed ? "polyline closed" : "polyline open";
        for (const auto& point : p->Points)
            s += " (" + Mm(point.X, point.Y) + ")";
        return s;
    }
    return "element kind " + std::to_string(e.Kind());
}

// Writes the range as its first corner, then its second.
std::string Rect(const TRange& r) {
    return Mm(r.X1, r.Y1) + " " + Mm(r.X2, r.Y2);
}

} // namespace

// Every element line ends with a newline, so a page with no elements gives an empty string.
std::string PageTranscript(const TVrPage& page) {
    std::string s;
    for (int i = 0; i < page.Count(); ++i) {
        s += ElementLine(*page.Element(i));
        s += '\n';
    }
    return s;
}

std::string PageSetTranscript(const TVrPages& pages) {
    // Only orVertical is written as portrait; any other orientation value is written as landscape.
    std::string s = "pages " + std::to_string(pages.Count()) + ", " +
                    (pages.Orientation() == orVertical ? "portrait" : "landscape") + ", range " +
                    Rect(pages.Range) + ", margins " + Rect(pages.Margins) + "\n";
    for (int i = 0; i < pages.Count(); ++i) {
        const TVrPage& page = *pages.Page(i);
        // Pages are numbered from 1, and the heading carries the page's element count, so an added
        // or removed element also shows in the heading line.
        s += "== page " + std::to_string(i + 1) + " (" + std::to_string(page.Count()) +
             " elements)\n";
        s += PageTranscript(page);
    }
    return s;
}
