#include "DrawnTextBoxes.h"

#include "pages/Page.h"
#include "pages/SymbolFont.h"
#include "pages/qt/PageOutput.h"
#include "pages/qt/QtSurface.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// Passes every call on to the Qt surface and notes where text goes, in
// device pixels.
class BoxRecordingSurface final : public DrawingSurface {
public:
    BoxRecordingSurface(QtSurface& inner, QPaintDevice* device) : inner_(inner), device_(device) {}

    struct PixelBox {
        double x1, y1, x2, y2;
    };
    struct PixelText {
        std::string text;
        PixelBox cell, ink;
        int element;
        ColorRef color;
    };
    std::vector<PixelText> Texts;
    int Element = -1;
    std::vector<JustifyFlags> Justify; // per element

    std::vector<std::pair<PixelBox, int>> Shapes;

    void FillRect(int l, int t, int r, int b) override {
        Shape(l, t, r, b);
        inner_.FillRect(l, t, r, b);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Shape(x1, y1, x2, y2);
        inner_.Rectangle(x1, y1, x2, y2);
    }
    void RoundRect(int x1, int y1, int x2, int y2, int ew, int eh) override {
        Shape(x1, y1, x2, y2);
        inner_.RoundRect(x1, y1, x2, y2, ew, eh);
    }
    void MoveTo(int x, int y) override {
        at_ = {x, y};
        inner_.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        Shape(at_.X, at_.Y, x, y);
        at_ = {x, y};
        inner_.LineTo(x, y);
    }
    void Polygon(const std::vector<PixelPoint>& p) override {
        Shape(p);
        inner_.Polygon(p);
    }
    void Polyline(const std::vector<PixelPoint>& p) override {
        Shape(p);
        inner_.Polyline(p);
    }
    void DrawPicture(const NamedPicture& picture, int l, int t, int r, int b) override {
        Shape(l, t, r, b);
        inner_.DrawPicture(picture, l, t, r, b);
    }
    void SetPenColor(ColorRef c) override { inner_.SetPenColor(c); }
    void SetPenStyle(uint8_t s) override { inner_.SetPenStyle(s); }
    void SetPenWidth(int w) override { inner_.SetPenWidth(w); }
    void SetBrushColor(ColorRef c) override { inner_.SetBrushColor(c); }
    void SetBrushStyle(uint8_t s) override { inner_.SetBrushStyle(s); }
    uint8_t BrushStyle() const override { return inner_.BrushStyle(); }
    FontState Font() const override { return inner_.Font(); }
    void SetFont(const FontState& f) override {
        inner_.SetFont(f);
        rotation_ = 0;
    }
    void SetFontName(const std::string& n) override {
        inner_.SetFontName(n);
        rotation_ = 0;
    }
    void SetFontHeight(int h) override {
        inner_.SetFontHeight(h);
        rotation_ = 0;
    }
    void SetFontStyle(FontStyleFlags s) override {
        inner_.SetFontStyle(s);
        rotation_ = 0;
    }
    void SetFontColor(ColorRef c) override { inner_.SetFontColor(c); }
    void SetFontWidth(int w) override { inner_.SetFontWidth(w); }
    void SetFontRotation(int tenths) override {
        inner_.SetFontRotation(tenths);
        rotation_ = tenths;
    }
    PixelRect MeasureTextBox(const std::string& text, const PixelRect& start,
                             TextBoxFlags flags) override {
        return inner_.MeasureTextBox(text, start, flags);
    }
    PixelPoint TextExtent(const std::string& text) override { return inner_.TextExtent(text); }

    // The box the lines are drawn in (measured for them just before, as
    // wide as the widest line); the ink from the first line's highest glyph
    // to the last line's lowest.
    void DrawTextBox(const std::string& text, const PixelRect& box, TextBoxFlags flags) override {
        if (!IsBlank(text)) {
            const PixelBox cell{double(box.Left), double(box.Top), double(box.Right),
                                double(box.Bottom)};
            const QRectF glyphs = Glyphs(text);
            const double ascent = inner_.CellAscent();
            const double lastLine = box.Height() - inner_.Font().Height;
            const PixelBox ink{cell.x1, box.Top + ascent + glyphs.top(), cell.x2,
                               box.Top + lastLine + ascent + glyphs.bottom()};
            Texts.push_back({text, cell, ink, Element, inner_.Font().Color});
        }
        inner_.DrawTextBox(text, box, flags);
    }

    // The cell at (x, y), turned about that corner counter-clockwise.
    void TextOutAt(int x, int y, const std::string& text) override {
        if (!IsBlank(text)) {
            const double w = inner_.TextExtent(text).X;
            const double h = inner_.Font().Height;
            const QRectF g = Glyphs(text).translated(0, inner_.CellAscent());
            Texts.push_back({text, Turned(x, y, {0, 0, w, h}),
                             Turned(x, y, {g.left(), g.top(), g.right(), g.bottom()}), Element,
                             inner_.Font().Color});
        }
        inner_.TextOutAt(x, y, text);
    }

private:
    static bool IsBlank(const std::string& text) {
        return text.find_first_not_of(" ") == std::string::npos;
    }
    // The glyphs' ink of one line, relative to its start on the baseline.
    QRectF Glyphs(const std::string& text) {
        const std::string shown =
            IsSymbolFontName(inner_.Font().Name) ? SymbolFontToUnicode(text) : text;
        return QFontMetricsF(inner_.QtFont(), device_)
            .tightBoundingRect(QString::fromStdString(shown));
    }
    // A box given relative to (x, y), turned with the text about that point.
    PixelBox Turned(int x, int y, const PixelBox& b) const {
        if (rotation_ == 900) // running upwards
            return {x + b.y1, y - b.x2, x + b.y2, y - b.x1};
        if (rotation_ == -900 || rotation_ == 2700) // running downwards
            return {x - b.y2, y + b.x1, x - b.y1, y + b.x2};
        return {x + b.x1, y + b.y1, x + b.x2, y + b.y2};
    }
    void Shape(int x1, int y1, int x2, int y2) {
        Shapes.push_back({{double(std::min(x1, x2)), double(std::min(y1, y2)),
                           double(std::max(x1, x2)), double(std::max(y1, y2))},
                          Element});
    }
    void Shape(const std::vector<PixelPoint>& points) {
        if (points.empty())
            return;
        int x1 = points[0].X, y1 = points[0].Y, x2 = x1, y2 = y1;
        for (const PixelPoint& p : points) {
            x1 = std::min(x1, p.X), y1 = std::min(y1, p.Y);
            x2 = std::max(x2, p.X), y2 = std::max(y2, p.Y);
        }
        Shape(x1, y1, x2, y2);
    }
    QtSurface& inner_;
    QPaintDevice* device_;
    int rotation_ = 0;
    PixelPoint at_;
};

} // namespace

std::vector<DrawnText> DrawTextBoxes(TVrPages& pages, int index, double pxPerMm) {
    return DrawPageBoxes(pages, index, pxPerMm).Texts;
}

DrawnPage DrawPageBoxes(TVrPages& pages, int index, double pxPerMm) {
    TVrPage* page = pages.Page(index);
    if (page == nullptr)
        return {};
    const QSize size = PageSizeAtZoom(pages, pxPerMm);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface qt(painter);
    BoxRecordingSurface surface(qt, &image);

    // The page rectangle over the image, as the PNG output maps it.
    TVrKalibrator mapper;
    mapper.Calibration = clCompToComp;
    mapper.Source = pages.Range;
    mapper.SourceMargins = pages.Margins;
    mapper.Dest = TRange{0, 0, double(size.width()), double(size.height())};
    mapper.Prepare();
    surface.SetPenColor(0);
    surface.SetPenWidth(0);
    page->Justify = jtDefault;
    page->Font.Rotate = 0;
    for (int i = 0; i < page->Count(); ++i) {
        surface.Element = i;
        surface.Justify.push_back(page->Justify);
        page->Element(i)->Draw(surface, mapper);
    }

    DrawnPage out;
    const double kx = mapper.Kx(), ky = mapper.Ky();
    auto mm = [&](const BoxRecordingSurface::PixelBox& b) {
        return MmBox{b.x1 / kx - pages.Margins.X1, b.y1 / ky - pages.Margins.Y1,
                     b.x2 / kx - pages.Margins.X1, b.y2 / ky - pages.Margins.Y1};
    };
    for (const auto& t : surface.Texts)
        out.Texts.push_back({t.text, mm(t.cell), mm(t.ink), t.element, t.color,
                             surface.Justify[size_t(t.element)]});
    for (const auto& [box, element] : surface.Shapes)
        out.Shapes.push_back({mm(box), element});
    return out;
}

bool Overlap(const MmBox& a, const MmBox& b, double slack) {
    return a.X1 < b.X2 - slack && b.X1 < a.X2 - slack && a.Y1 < b.Y2 - slack && b.Y1 < a.Y2 - slack;
}

bool Inside(const MmBox& inner, const MmBox& outer, double slack) {
    return inner.X1 >= outer.X1 - slack && inner.X2 <= outer.X2 + slack &&
           inner.Y1 >= outer.Y1 - slack && inner.Y2 <= outer.Y2 + slack;
}

std::string Describe(const DrawnText& t) {
    char box[96];
    std::snprintf(box, sizeof box, " [%.2f %.2f .. %.2f %.2f] element %d", t.Ink.X1, t.Ink.Y1,
                  t.Ink.X2, t.Ink.Y2, t.Element);
    return "\"" + t.Text + "\"" + box;
}
