#pragma once

#include "pages/Surface.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

// The page drawing surface over a QPainter: the same code draws on a QImage
// (screen), a QPdfWriter and a QPrinter. Coordinates are the painter's device
// pixels. The font height asked for is the character cell height (ascent +
// descent, the printer metrics of the face), so the em size is derived from
// the face's own cell-to-em ratio; text boxes are laid out by Qt's text
// layout and their lines stacked one cell apart. The painter must stay active
// while the surface is used.
class QtSurface final : public DrawingSurface {
public:
    explicit QtSurface(QPainter& painter);

    void FillRect(int left, int top, int right, int bottom) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const std::vector<PixelPoint>& points) override;
    void Polyline(const std::vector<PixelPoint>& points) override;
    void DrawPicture(const NamedPicture& picture, int left, int top, int right,
                     int bottom) override;

    void SetPenColor(ColorRef color) override;
    void SetPenStyle(uint8_t style) override;
    void SetPenWidth(int widthPx) override;
    void SetBrushColor(ColorRef color) override;
    void SetBrushStyle(uint8_t style) override;
    uint8_t BrushStyle() const override { return brushStyle_; }

    FontState Font() const override { return font_; }
    void SetFont(const FontState& font) override;
    void SetFontName(const std::string& name) override;
    void SetFontHeight(int cellHeightPx) override;
    void SetFontStyle(FontStyleFlags style) override;
    void SetFontColor(ColorRef color) override;
    void SetFontWidth(int averageWidthPx) override;
    void SetFontRotation(int tenthsOfDegree) override;

    PixelRect MeasureTextBox(const std::string& text, const PixelRect& start,
                             TextBoxFlags flags) override;
    bool TextOutOfSight(const PixelRect& anchor, size_t textBytes) const override;
    // The part of the page the painter's device shows, in the surface's
    // pixels: text wholly outside it is not laid out (TextOutOfSight).
    // Without it every text is drawn.
    void ShowOnly(const QRect& part) { visiblePart_ = part; }
    void DrawTextBox(const std::string& text, const PixelRect& box, TextBoxFlags flags) override;
    PixelPoint TextExtent(const std::string& text) override;
    void TextOutAt(int x, int y, const std::string& text) override;

    // The Qt font the current state resolves to, and the distance in pixels
    // from the top of a text's cell to its baseline (for tests and
    // diagnostics).
    const QFont& QtFont();
    double CellAscent();

private:
    std::optional<QRect> visiblePart_;
    struct LaidOutLine {
        QString text;
        double width; // px
    };
    // What a layout depends on: the text, the wrapping width (none without
    // wrapping) and what the Qt font is built from. The colour, the
    // rotation and the position do not change it.
    struct LayoutKey {
        std::string text;
        bool wrap = false;
        double width = 0; // px, wrapped text only
        std::string fontName;
        int fontHeight = 0;
        FontStyleFlags fontStyle = 0;
        int averageWidth = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        size_t operator()(const LayoutKey& key) const;
    };
    struct Layout {
        std::unique_ptr<QTextLayout> layout; // shaped, kept for the drawing
        std::vector<LaidOutLine> lines;
    };
    // Laid out once per surface: a report's pages repeat most of their texts
    // (the header on every page, the same counts and units down the table),
    // and shaping was a fifth of a report's PDF.
    const Layout& LayOut(const std::string& text, bool wrap, double widthPx);
    // The key of a text in the current font (a width only when wrapping).
    LayoutKey KeyFor(const std::string& text, bool wrap, double widthPx) const;
    // A one-line text laid out for both its width and its drawing.
    QTextLine Shape(const std::string& text);
    // Draws a line of a layout with its start on the baseline point. The
    // layout has shaped the text already: its glyphs are drawn as they are,
    // where drawing the line's text (or the line itself) would shape it
    // again (a fifth of the time of a report's PDF went to that).
    void DrawLaidOutLine(const QTextLine& line, QPointF baseline, const QString& text);
    void RebuildFont();
    const QFontMetricsF& Metrics();
    QString TextFor(const std::string& text) const;
    void UseShapeTools();
    void UseTextTools();
    void FillTextBackground(const QRectF& rect);

    QPainter& painter_;
    QPen pen_;
    QBrush brush_;
    ColorRef penColor_ = 0;
    uint8_t penStyle_ = 0;
    int penWidth_ = 0;
    ColorRef brushColor_ = 0xFFFFFF;
    uint8_t brushStyle_ = 0;
    bool toolsDirty_ = true;
    FontState font_;
    int averageWidth_ = 0;
    int rotation_ = 0; // tenths of a degree, counter-clockwise
    bool fontDirty_ = true;
    QFont qfont_;
    std::optional<QFontMetricsF> metrics_;
    double cellAscent_ = 0; // px from the cell's top to the baseline
    using Layouts = std::unordered_map<LayoutKey, Layout, LayoutKeyHash>;
    Layouts layouts_;
    // The layout measured last: the box drawn next is usually that text's,
    // drawn as measured even when the box came out narrower than the width
    // it was measured in.
    const Layouts::value_type* last_ = nullptr;
    QPoint position_;
};
