#pragma once

#include "pages/Surface.h"

#include <string>
#include <vector>

// A drawing surface that writes every call as one line of text and measures
// text with fixed metrics: each character (byte) is max(1, height / 4)
// pixels wide and a line is the font height high.
class RecordingSurface final : public DrawingSurface {
public:
    std::vector<std::string> Calls;
    FontState CurrentFont{"Tahoma", 40, 0, 0, 1, 0};
    int AverageWidth = 0;
    int Rotation = 0;
    uint8_t Brush = 0;

    static int CharWidth(int height) { return height / 4 > 1 ? height / 4 : 1; }
    // The width of one line of text at a font height.
    static int WidthOf(const std::string& text, int height) {
        return static_cast<int>(text.size()) * CharWidth(height);
    }

    void FillRect(int l, int t, int r, int b) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int ew, int eh) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const std::vector<PixelPoint>& points) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void DrawPicture(const NamedPicture& picture, int l, int t, int r, int b) override;
    void SetPenColor(ColorRef color) override;
    void SetPenStyle(uint8_t style) override;
    void SetPenWidth(int widthPx) override;
    void SetBrushColor(ColorRef color) override;
    void SetBrushStyle(uint8_t style) override;
    uint8_t BrushStyle() const override { return Brush; }
    FontState Font() const override { return CurrentFont; }
    void SetFont(const FontState& font) override;
    void SetFontName(const std::string& name) override;
    void SetFontHeight(int cellHeightPx) override;
    void SetFontStyle(FontStyleFlags style) override;
    void SetFontColor(ColorRef color) override;
    void SetFontWidth(int averageWidthPx) override;
    void SetFontRotation(int tenths) override;
    PixelRect MeasureTextBox(const std::string& text, const PixelRect& start,
                           TextBoxFlags flags) override;
    void DrawTextBox(const std::string& text, const PixelRect& box, TextBoxFlags flags) override;
    PixelPoint TextExtent(const std::string& text) override;
    void TextOutAt(int x, int y, const std::string& text) override;

    // The calls that start with the prefix, e.g. "TextOutAt".
    std::vector<std::string> Matching(const std::string& prefix) const;
};
