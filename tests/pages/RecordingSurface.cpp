/*
 * Records drawing calls as text instead of drawing them. Each drawing or state call appends one
 * line of the form "Name(arg,arg,...)" to Calls, so a test can compare the exact sequence a page
 * produced, and Matching picks out the lines of one kind. The font setters keep CurrentFont,
 * AverageWidth and Rotation so that Font(), TextOutAt and the measuring methods see the state set
 * before them. Text is measured with the fixed metrics of CharWidth and WidthOf, not with a real
 * font.
 */
#include "RecordingSurface.h"

#include <algorithm>
#include <sstream>

namespace {
// Builds one recorded line by streaming each argument after a separator. For example,
// Line("MoveTo", 3, 4) gives "MoveTo(3,4)" and a call with no arguments gives "Name()". Text
// arguments are written as they are, so a text holding commas shows its commas unchanged.
template <typename... A> std::string Line(const char* name, const A&... args) {
    std::ostringstream out;
    out << name << '(';
    const char* sep = "";
    ((out << sep << args, sep = ","), ...);
    out << ')';
    return out.str();
}
std::string Points(const std::vector<PixelPoint>& points) {
    std::string s;
    for (const PixelPoint& p : points)
        s += (s.empty() ? "" : " ") + std::to_string(p.X) + ":" + std::to_string(p.Y);
    return s;
}
const char* AlignName(TextBoxFlags f) {
    // Any alignment other than Center or Right is recorded as "L".
    return f.Align == TextAlign::Center ? "C" : f.Align == TextAlign::Right ? "R" : "L";
}
} // namespace

void RecordingSurface::FillRect(int l, int t, int r, int b) {
    Calls.push_back(Line("FillRect", l, t, r, b));
}
void RecordingSurface::Rectangle(int x1, int y1, int x2, int y2) {
    Calls.push_back(Line("Rectangle", x1, y1, x2, y2));
}
void RecordingSurface::RoundRect(int x1, int y1, int x2, int y2, int ew, int eh) {
    Calls.push_back(Line("RoundRect", x1, y1, x2, y2, ew, eh));
}
void RecordingSurface::MoveTo(int x, int y) {
    Calls.push_back(Line("MoveTo", x, y));
}
void RecordingSurface::LineTo(int x, int y) {
    Calls.push_back(Line("LineTo", x, y));
}
void RecordingSurface::Polygon(const std::vector<PixelPoint>& points) {
    Calls.push_back(Line("Polygon", Points(points)));
}
void RecordingSurface::Polyline(const std::vector<PixelPoint>& points) {
    Calls.push_back(Line("Polyline", Points(points)));
}
void RecordingSurface::DrawPicture(const NamedPicture& picture, int l, int t, int r, int b) {
    Calls.push_back(Line("DrawPicture", picture.Name, l, t, r, b));
}
void RecordingSurface::SetPenColor(ColorRef color) {
    Calls.push_back(Line("PenColor", color));
}
void RecordingSurface::SetPenStyle(uint8_t style) {
    // The cast to int makes the style print as a number rather than as a character.
    Calls.push_back(Line("PenStyle", int(style)));
}
void RecordingSurface::SetPenWidth(int widthPx) {
    Calls.push_back(Line("PenWidth", widthPx));
}
void RecordingSurface::SetBrushColor(ColorRef color) {
    Calls.push_back(Line("BrushColor", color));
}
void RecordingSurface::SetBrushStyle(uint8_t style) {
    // Kept so that BrushStyle() returns the last style set.
    Brush = style;
    Calls.push_back(Line("BrushStyle", int(style)));
}
void RecordingSurface::SetFont(const FontState& font) {
    CurrentFont = font;
    // Setting the whole font, or its name, height or style, clears the average width and rotation
    // back to 0. SetFontColor leaves both as they are.
    AverageWidth = 0;
    Rotation = 0;
    Calls.push_back(Line("SetFont", font.Name, font.Height));
}
void RecordingSurface::SetFontName(const std::string& name) {
    CurrentFont.Name = name;
    AverageWidth = 0;
    Rotation = 0;
    Calls.push_back(Line("FontName", name));
}
void RecordingSurface::SetFontHeight(int h) {
    CurrentFont.Height = h;
    AverageWidth = 0;
    Rotation = 0;
    Calls.push_back(Line("FontHeight", h));
}
void RecordingSurface::SetFontStyle(FontStyleFlags style) {
    CurrentFont.Style = style;
    AverageWidth = 0;
    Rotation = 0;
    Calls.push_back(Line("FontStyle", int(style)));
}
void RecordingSurface::SetFontColor(ColorRef color) {
    CurrentFont.Color = color;
    Calls.push_back(Line("FontColor", color));
}
void RecordingSurface::SetFontWidth(int w) {
    AverageWidth = w;
    Calls.push_back(Line("FontWidth", w));
}
void RecordingSurface::SetFontRotation(int tenths) {
    Rotation = tenths;
    Calls.push_back(Line("FontRotation", tenths));
}

// Wraps greedily at blanks when WordWrap is set. A lineWidth of -1 means no word is on the current
// line yet, and each blank between words costs one character width. Example at height 16 (cw 4) in
// a 40 px start: "aaaa bbbb" gives 16+4+16=36, then "cccc" would make 56, so that line closes at
// 36 and "cccc" starts a second line, giving a result 36 wide and 32 high. A word wider than the
// start stays whole on its own line. A blank paragraph counts as a line of width 0.
PixelRect RecordingSurface::MeasureTextBox(const std::string& text, const PixelRect& start,
                                          TextBoxFlags flags) {
    const int h = CurrentFont.Height;
    const int cw = CharWidth(h);
    int widest = 0;
    int lines = 0;
    std::istringstream in(text);
    std::string paragraph;
    while (std::getline(in, paragraph)) {
        if (!flags.WordWrap) {
            widest = std::max(widest, WidthOf(paragraph, h));
            ++lines;
            continue;
        }
        // Greedy wrapping at blanks within the start rectangle's width.
        std::istringstream words(paragraph);
        std::string word;
        int lineWidth = -1;
        while (words >> word) {
            const int w = WidthOf(word, h);
            if (lineWidth >= 0 && lineWidth + cw + w <= start.Width()) {
                lineWidth += cw + w;
            } else {
                if (lineWidth >= 0)
                    widest = std::max(widest, lineWidth), ++lines;
                lineWidth = w;
            }
        }
        widest = std::max(widest, std::max(lineWidth, 0));
        ++lines;
    }
    // Empty text yields no paragraph from getline, yet it still measures as one line of the font
    // height.
    lines = std::max(lines, 1);
    return {start.Left, start.Top, start.Left + widest, start.Top + lines * h};
}

void RecordingSurface::DrawTextBox(const std::string& text, const PixelRect& box,
                                    TextBoxFlags flags) {
    Calls.push_back(Line("DrawTextBox", text, box.Left, box.Top, box.Right, box.Bottom,
                         AlignName(flags), flags.WordWrap ? "wrap" : "nowrap"));
}

PixelPoint RecordingSurface::TextExtent(const std::string& text) {
    return {WidthOf(text, CurrentFont.Height), CurrentFont.Height};
}

void RecordingSurface::TextOutAt(int x, int y, const std::string& text) {
    // The height and rotation in force at the time of the call are recorded, e.g.
    // "TextOutAt(ab,246,242,11,0)".
    Calls.push_back(Line("TextOutAt", text, x, y, CurrentFont.Height, Rotation));
}

std::vector<std::string> RecordingSurface::Matching(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    return out;
}
