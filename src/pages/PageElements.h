/*
 * Declares the elements a page records, each with a fixed kind code and the millimetre values
 * needed to replay one operation. Attribute changes derive from ValueElement, which holds one
 * value. Two-corner shapes derive from TwoPointElement, whose Map converts both corners and fails
 * while the mapper is unprepared. Each class overrides Draw, which the page calls in recording
 * order. Elements keep a raw pointer to their page and use it while drawing, so they must not
 * outlive it.
 */
#pragma once

#include "pages/Page.h"

#include <string>
#include <vector>

// The recorded element kinds. Kind codes are fixed (they are shared with
// the formatted-text items) and listed with each class.

// An attribute change holding one value.
template <typename V, uint8_t K> class ValueElement : public TVrPageElement {
public:
    // Lets code compare Kind() with a class without needing an instance; it equals the K given to
    // the base.
    static constexpr uint8_t KindCode = K;
    // The value is taken by value and moved in, so a font name string costs one copy from the
    // caller.
    ValueElement(TVrPage* page, V value) : TVrPageElement(page, K), Value(std::move(value)) {}
    V Value;
};

// Each class inherits ValueElement's constructor, so RecordOn<NAME>(page, value) works with no
// constructor written per class. The macro is undefined after this list, so new value elements
// belong above the undef.
#define QUISTRA_VALUE_ELEMENT(NAME, TYPE, CODE)                                                    \
    class NAME final : public ValueElement<TYPE, CODE> {                                            \
    public:                                                                                        \
        using ValueElement::ValueElement;                                                            \
        void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;                      \
    }

// Codes 5, 7 to 9, 11 and 13 are not used here; existing codes must keep their numbers.
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Name, std::string, 1);
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Style, FontStyleFlags, 2);
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Width, double, 3);  // mm
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Height, double, 4); // mm, cell height
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Color, ColorRef, 6);
// Replayed in tenths of a degree and truncated: 12.35 becomes 123.
QUISTRA_VALUE_ELEMENT(TVrPE_Font_Rotate, double, 10); // degrees
QUISTRA_VALUE_ELEMENT(TVrPE_Pen_Color, ColorRef, 12);
QUISTRA_VALUE_ELEMENT(TVrPE_Pen_Style, uint8_t, 14);
// Scaled by the vertical factor, not the horizontal one.
QUISTRA_VALUE_ELEMENT(TVrPE_Pen_Width, double, 15); // mm
QUISTRA_VALUE_ELEMENT(TVrPE_Brush_Color, ColorRef, 16);
QUISTRA_VALUE_ELEMENT(TVrPE_Brush_Style, uint8_t, 17);
// Replay changes only the page's Justify, never the surface, and it affects the text elements
// replayed after it.
QUISTRA_VALUE_ELEMENT(TVrPE_TextJustify, JustifyFlags, 150);

#undef QUISTRA_VALUE_ELEMENT

// A shape given by two corners, millimetres.
template <uint8_t K> class TwoPointElement : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = K;
    TwoPointElement(TVrPage* page, double x1, double y1, double x2, double y2)
        : TVrPageElement(page, K), X1(x1), Y1(y1), X2(x2), Y2(y2) {}
    // Corners are kept as given and not sorted, so x1 greater than x2 reaches the surface
    // unchanged.
    double X1, Y1, X2, Y2;

protected:
    // Both corners mapped; false when the mapper is not prepared.
    bool Map(const TVrKalibrator& mapper, PixelPoint& p1, PixelPoint& p2) const {
        // With short-circuiting, p2 is left untouched when the first corner fails.
        return mapper.MapPointInt(X1, Y1, p1) && mapper.MapPointInt(X2, Y2, p2);
    }
};

class TVrPE_Rectangle final : public TwoPointElement<100> {
public:
    using TwoPointElement::TwoPointElement;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_FillRect final : public TwoPointElement<103> {
public:
    using TwoPointElement::TwoPointElement;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_Line final : public TwoPointElement<106> {
public:
    using TwoPointElement::TwoPointElement;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_RoundRect final : public TwoPointElement<113> {
public:
    // The ellipse is scaled per axis and truncated: at 4 px/mm, 2.6 mm becomes 10 px.
    TVrPE_RoundRect(TVrPage* page, double x1, double y1, double x2, double y2, double ew, double eh)
        : TwoPointElement(page, x1, y1, x2, y2), EllipseWidth(ew), EllipseHeight(eh) {}
    double EllipseWidth, EllipseHeight; // mm
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_DrawBitmap final : public TwoPointElement<112> {
public:
    TVrPE_DrawBitmap(TVrPage* page, const NamedPicture& picture, double x1, double y1, double x2,
                     double y2)
        : TwoPointElement(page, x1, y1, x2, y2), Picture(picture) {}
    // The caller's picture must outlive every replay of this element.
    const NamedPicture& Picture; // not owned
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_MoveTo final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 109;
    TVrPE_MoveTo(TVrPage* page, double x, double y) : TVrPageElement(page, KindCode), X(x), Y(y) {}
    double X, Y;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

// Draws from the surface's current position, which may be left by an earlier MoveTo or by a Line
// element's end point.
class TVrPE_LineTo final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 110;
    TVrPE_LineTo(TVrPage* page, double x, double y) : TVrPageElement(page, KindCode), X(x), Y(y) {}
    double X, Y;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_PolyLine final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 111;
    TVrPE_PolyLine(TVrPage* page, const PointMm* points, int count, bool closed);
    std::vector<PointMm> Points; // copied
    // True selects a filled Polygon and false selects a Polyline; TVrPage::PolyLine always passes
    // true.
    bool Closed;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

// Drawn unwrapped, anchored at X, Y by the page's Justify as it stands at replay time.
class TVrPE_TextOut final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 101;
    TVrPE_TextOut(TVrPage* page, std::string text, double x, double y)
        : TVrPageElement(page, KindCode), Text(std::move(text)), X(x), Y(y) {}
    std::string Text;
    double X, Y;
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

class TVrPE_TextOutWrapped final : public TVrPageElement {
public:
    static constexpr uint8_t KindCode = 115;
    // The box size comes before the anchor, matching TVrPage::TextOutWrapped. The box extends
    // right and down from the anchor: 30 mm at 4 px/mm is 120 px wide.
    TVrPE_TextOutWrapped(TVrPage* page, std::string text, double boxWidth, double boxHeight,
                         double x, double y)
        : TVrPageElement(page, KindCode), Text(std::move(text)), BoxWidth(boxWidth),
          BoxHeight(boxHeight), X(x), Y(y) {}
    std::string Text;
    double BoxWidth, BoxHeight, X, Y; // mm
    void Draw(DrawingSurface& surface, const TVrKalibrator& mapper) override;
};

// The anchoring shared by the plain text elements: the box measured from
// start with the page's justification, moved so that the recorded point is
// its top/middle/bottom and left/centre/right, then drawn.
void DrawAnchoredTextBox(DrawingSurface& surface, const std::string& text, PixelRect start, bool wordWrap,
                         JustifyFlags justify);
