#include "pages/qt/QtSurface.h"

#include "pages/SymbolFont.h"
#include "pages/qt/QtFonts.h"
#include "pages/qt/QtPictures.h"

#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

QColor ToQColor(ColorRef c) {
    return QColor(VrRed(c), VrGreen(c), VrBlue(c));
}

QPolygon ToQPolygon(const std::vector<PixelPoint>& points) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const PixelPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    return polygon;
}

Qt::PenStyle ToQtPenStyle(uint8_t style) {
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default: // solid and inside-frame
        return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQtBrushStyle(uint8_t style) {
    switch (style) {
    case bsSolid:
        return Qt::SolidPattern;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::BDiagPattern; // rising lines, as printers draw a forward diagonal
    case bsBDiagonal:
        return Qt::FDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

// The cell of a face as printers measure it: ascent and descent from the
// OS/2 table's Windows metrics (usWinAscent, usWinDescent), which is what
// the report's heights mean. Qt's own metrics take the typographic values
// (Tahoma: 0.97 em instead of 1.21 em), so they would draw text 24 % too big.
struct FaceMetrics {
    double cellPerEm = 1.2;
    double ascentPerEm = 1.0;
};

FaceMetrics FaceCell(const QFont& font) {
    static QHash<QString, FaceMetrics> cache;
    static QMutex lock; // pages may be drawn on several threads at once
    QMutexLocker locked(&lock);
    const QString key = font.family() + QLatin1Char(font.bold() ? 'b' : '-') +
                        QLatin1Char(font.italic() ? 'i' : '-');
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont probe(font);
    probe.setPixelSize(1000);
    const QRawFont raw = QRawFont::fromFont(probe);
    const QByteArray os2 = raw.fontTable("OS/2");
    const double unitsPerEm = raw.unitsPerEm();
    FaceMetrics cell;
    if (os2.size() >= 78 && unitsPerEm > 0) {
        const auto* d = reinterpret_cast<const uchar*>(os2.constData());
        const double winAscent = qFromBigEndian<quint16>(d + 74);
        const double winDescent = qFromBigEndian<quint16>(d + 76);
        cell = {(winAscent + winDescent) / unitsPerEm, winAscent / unitsPerEm};
    } else {
        const QFontMetricsF fm(probe);
        if (fm.height() > 0)
            cell = {fm.height() / 1000.0, fm.ascent() / 1000.0};
    }
    if (cell.cellPerEm <= 0.1)
        cell = FaceMetrics{};
    cache.insert(key, cell);
    return cell;
}

double AlignFactor(TextAlign align) {
    return align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1.0 : 0.0;
}

// Pixel sizes of measured text: the smallest whole pixels that hold it.
int CeilPx(double value) {
    return static_cast<int>(std::ceil(value - 1e-6));
}

} // namespace

QtSurface::QtSurface(QPainter& painter) : painter_(painter) {
    RegisterReportFonts();
    font_.Name = "Tahoma";
    font_.Height = 13;
    painter_.setRenderHint(QPainter::Antialiasing, false); // crisp rules, like paper
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

// --- tools -----------------------------------------------------------------

void QtSurface::SetPenColor(ColorRef color) {
    penColor_ = color;
    toolsDirty_ = true;
}
void QtSurface::SetPenStyle(uint8_t style) {
    penStyle_ = style;
    toolsDirty_ = true;
}
void QtSurface::SetPenWidth(int widthPx) {
    penWidth_ = std::max(0, widthPx);
    toolsDirty_ = true;
}
void QtSurface::SetBrushColor(ColorRef color) {
    brushColor_ = color;
    toolsDirty_ = true;
}
void QtSurface::SetBrushStyle(uint8_t style) {
    brushStyle_ = style;
    toolsDirty_ = true;
}

void QtSurface::UseShapeTools() {
    if (toolsDirty_) {
        // Dashed styles exist for thin pens only; a wider pen draws solid.
        const Qt::PenStyle style =
            penWidth_ > 1 && penStyle_ != psClear ? Qt::SolidLine : ToQtPenStyle(penStyle_);
        pen_ = QPen(QBrush(ToQColor(penColor_)), penWidth_, style, Qt::RoundCap, Qt::RoundJoin);
        brush_ = QBrush(ToQColor(brushColor_), ToQtBrushStyle(brushStyle_));
        toolsDirty_ = false;
    }
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
}

void QtSurface::UseTextTools() {
    painter_.setPen(ToQColor(font_.Color));
    painter_.setFont(QtFont());
}

// --- shapes ----------------------------------------------------------------

void QtSurface::FillRect(int left, int top, int right, int bottom) {
    UseShapeTools();
    const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
    painter_.fillRect(r, brush_);
}

void QtSurface::Rectangle(int x1, int y1, int x2, int y2) {
    UseShapeTools();
    // The outline runs on the first and the last pixel inside the rectangle:
    // the right and bottom coordinates are excluded.
    const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)),
                  QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    painter_.drawRect(r.adjusted(0, 0, -1, -1));
}

void QtSurface::RoundRect(int x1, int y1, int x2, int y2, int ellipseWidth, int ellipseHeight) {
    UseShapeTools();
    const QRectF r(QPointF(std::min(x1, x2), std::min(y1, y2)),
                   QPointF(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    painter_.drawRoundedRect(r, ellipseWidth * 0.5, ellipseHeight * 0.5, Qt::AbsoluteSize);
}

void QtSurface::MoveTo(int x, int y) {
    position_ = QPoint(x, y);
}

void QtSurface::LineTo(int x, int y) {
    UseShapeTools();
    const QPoint to(x, y);
    painter_.drawLine(position_, to);
    position_ = to;
}

void QtSurface::Polygon(const std::vector<PixelPoint>& points) {
    UseShapeTools();
    painter_.drawPolygon(ToQPolygon(points));
}

void QtSurface::Polyline(const std::vector<PixelPoint>& points) {
    UseShapeTools();
    painter_.drawPolyline(ToQPolygon(points));
}

void QtSurface::DrawPicture(const NamedPicture& picture, int left, int top, int right, int bottom) {
    painter_.save();
    DrawPagePicture(painter_, picture, QRectF(QPointF(left, top), QPointF(right, bottom)));
    painter_.restore();
}

// --- font ------------------------------------------------------------------

void QtSurface::SetFont(const FontState& font) {
    font_ = font;
    averageWidth_ = 0;
    rotation_ = 0;
    fontDirty_ = true;
}
void QtSurface::SetFontName(const std::string& name) {
    FontState f = font_;
    f.Name = name;
    SetFont(f);
}
void QtSurface::SetFontHeight(int cellHeightPx) {
    FontState f = font_;
    f.Height = cellHeightPx;
    SetFont(f);
}
void QtSurface::SetFontStyle(FontStyleFlags style) {
    FontState f = font_;
    f.Style = style;
    SetFont(f);
}
void QtSurface::SetFontColor(ColorRef color) {
    font_.Color = color;
}
void QtSurface::SetFontWidth(int averageWidthPx) {
    averageWidth_ = std::max(0, averageWidthPx);
    fontDirty_ = true;
}
void QtSurface::SetFontRotation(int tenthsOfDegree) {
    rotation_ = tenthsOfDegree;
}

const QFont& QtSurface::QtFont() {
    if (fontDirty_)
        RebuildFont();
    return qfont_;
}

void QtSurface::RebuildFont() {
    // "Symbol" text is drawn as Greek letters in the ordinary face.
    const std::string& name = IsSymbolFontName(font_.Name) ? std::string() : font_.Name;
    const QString family = ReportFontFamily(name);
    QFont f(family);
    f.setBold(font_.Style & fsBold);
    f.setItalic(font_.Style & fsItalic);
    f.setUnderline(font_.Style & fsUnderline);
    f.setStrikeOut(font_.Style & fsStrikeOut);
    // Unhinted metrics keep the cell height and advances at the size asked
    // for; hinting would round ascent and descent up on their own.
    f.setHintingPreference(QFont::PreferNoHinting);
    // A point size from the device's resolution keeps fractional pixel sizes.
    const FaceMetrics cell = FaceCell(f);
    const double em = std::max(1, font_.Height) / cell.cellPerEm;
    const int dpi = painter_.device() != nullptr ? painter_.device()->logicalDpiY() : 96;
    f.setPointSizeF(em * 72.0 / std::max(1, dpi));
    cellAscent_ = em * cell.ascentPerEm;
    if (averageWidth_ > 0) {
        const double natural = QFontMetricsF(f, painter_.device()).averageCharWidth();
        if (natural > 0)
            f.setStretch(std::clamp(int(std::lround(100.0 * averageWidth_ / natural)), 1, 4000));
    }
    // No ligatures: a PDF stores "fi" drawn as one glyph as one ligature
    // character, and searching "Profil" or "zweryfikował" finds nothing. Qt
    // 6.4 has no switch for OpenType features; its shaper turns the
    // ligatures off for any letter spacing other than none, so the spacing
    // is the smallest step above 100 % that its fixed-point value keeps
    // (1/64 %: a 100 mm line grows by 0.016 mm). PNG and PDF share the font,
    // so both break lines at the same places.
    f.setLetterSpacing(QFont::PercentageSpacing, 100.0 + 1.0 / 64);
    qfont_ = f;
    metrics_.emplace(qfont_, painter_.device());
    fontDirty_ = false;
}

double QtSurface::CellAscent() {
    QtFont();
    return cellAscent_;
}

const QFontMetricsF& QtSurface::Metrics() {
    if (fontDirty_)
        RebuildFont();
    return *metrics_;
}

QString QtSurface::TextFor(const std::string& text) const {
    return QString::fromStdString(IsSymbolFontName(font_.Name) ? SymbolFontToUnicode(text) : text);
}

// --- text ------------------------------------------------------------------

void QtSurface::FillTextBackground(const QRectF& rect) {
    if (brushStyle_ == bsSolid)
        painter_.fillRect(rect, ToQColor(brushColor_));
}

namespace {
// Enough for every distinct text of a long report several times over; a
// document with more (thousands of pages of depths) starts again rather
// than holding every layout it ever made.
constexpr size_t MostLayoutsKept = 4096;
} // namespace

size_t QtSurface::LayoutKeyHash::operator()(const LayoutKey& key) const {
    size_t h = std::hash<std::string>()(key.text);
    const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(key.fontName));
    mix(std::hash<double>()(key.width));
    mix(size_t(key.fontHeight) * 31 + size_t(key.fontStyle) * 7 + size_t(key.wrap));
    mix(size_t(key.averageWidth));
    return h;
}

// Lines are broken by Qt's text layout (at line breaks and, when wrapping,
// between words within the width) and stacked one cell height apart with
// the baseline at the cell's ascent, as printers place them.
QtSurface::LayoutKey QtSurface::KeyFor(const std::string& text, bool wrap, double widthPx) const {
    return {text, wrap, wrap ? widthPx : 0.0, font_.Name, font_.Height, font_.Style, averageWidth_};
}

const QtSurface::Layout& QtSurface::LayOut(const std::string& text, bool wrap, double widthPx) {
    LayoutKey key = KeyFor(text, wrap, widthPx);
    auto found = layouts_.find(key);
    if (found == layouts_.end()) {
        if (layouts_.size() >= MostLayoutsKept) {
            layouts_.clear();
            last_ = nullptr;
        }
        QString s = TextFor(text);
        s.remove(QLatin1Char('\r'));
        s.replace(QLatin1Char('\n'), QChar::LineSeparator);
        Layout made;
        made.layout = std::make_unique<QTextLayout>(s, QtFont(), painter_.device());
        QTextLayout& layout = *made.layout;
        // Kept shaped after endLayout, for the drawing.
        layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? std::max(1.0, widthPx) : 1e9);
            QString part = s.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back() == ' '))
                part.chop(1);
            made.lines.push_back({part, line.naturalTextWidth()});
        }
        layout.endLayout();
        if (made.lines.empty())
            made.lines.push_back({QString(), 0});
        found = layouts_.emplace(std::move(key), std::move(made)).first;
    }
    last_ = &*found;
    return found->second;
}

// A line of n characters is narrower than n cell heights (no face the
// report uses has an advance near 1.2 em, the cell) and has at most n + 1
// lines; twice that in every direction holds any justification, any fitted
// smaller size and the glyphs' overhang. A turned text or one of a set
// average width (which may stretch the glyphs) is always drawn.
bool QtSurface::TextOutOfSight(const PixelRect& anchor, size_t textBytes) const {
    if (!visiblePart_ || rotation_ != 0 || averageWidth_ > 0)
        return false;
    const qint64 reach = 2 * qint64(std::max(1, font_.Height)) * (qint64(textBytes) + 1);
    if (reach > (qint64(1) << 30))
        return false;
    const QRect around(QPoint(anchor.Left - int(reach), anchor.Top - int(reach)),
                       QPoint(anchor.Right + int(reach), anchor.Bottom + int(reach)));
    return !around.intersects(*visiblePart_);
}

PixelRect QtSurface::MeasureTextBox(const std::string& text, const PixelRect& start,
                                    TextBoxFlags flags) {
    const auto& lines = LayOut(text, flags.WordWrap, start.Width()).lines;
    double widest = 0;
    for (const LaidOutLine& line : lines)
        widest = std::max(widest, line.width);
    return {start.Left, start.Top, start.Left + CeilPx(widest),
            start.Top + static_cast<int>(lines.size()) * font_.Height};
}

void QtSurface::DrawTextBox(const std::string& text, const PixelRect& box, TextBoxFlags flags) {
    // The box was usually measured just before: draw that layout.
    const bool measured =
        last_ != nullptr &&
        last_->first == KeyFor(text, flags.WordWrap, flags.WordWrap ? last_->first.width : 0.0);
    const Layout& laidOut = measured ? last_->second : LayOut(text, flags.WordWrap, box.Width());
    const auto& lines = laidOut.lines;
    FillTextBackground(QRectF(box.Left, box.Top, box.Width(), box.Height()));
    UseTextTools();
    const double factor = AlignFactor(flags.Align);
    for (size_t i = 0; i < lines.size(); ++i) {
        const double x = box.Left + (box.Width() - lines[i].width) * factor;
        const double baseline = box.Top + double(i) * font_.Height + cellAscent_;
        DrawLaidOutLine(laidOut.layout->lineAt(int(i)), QPointF(x, baseline), lines[i].text);
    }
}

void QtSurface::DrawLaidOutLine(const QTextLine& line, QPointF baseline, const QString& text) {
    // A line keeps its trailing blanks, which an underline or a strike-out
    // would run through: such text is drawn as the trimmed text instead.
    if (!line.isValid() || (font_.Style & (fsUnderline | fsStrikeOut)) != 0) {
        painter_.drawText(baseline, text);
        return;
    }
    line.draw(&painter_, baseline - QPointF(line.x(), line.y() + line.ascent()));
}

namespace {
// Line breaks make a layout of several lines; such a text keeps the plain
// painter calls, which draw it as one.
bool OneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos &&
           text.find("\xE2\x80\xA8") == std::string::npos; // U+2028 line separator
}
} // namespace

QTextLine QtSurface::Shape(const std::string& text) {
    return LayOut(text, false, 0).layout->lineAt(0);
}

// The advance of a line includes its trailing blanks, as the font metrics'
// advance does.
PixelPoint QtSurface::TextExtent(const std::string& text) {
    const QTextLine line = OneLine(text) ? Shape(text) : QTextLine();
    const double advance =
        line.isValid() ? line.horizontalAdvance() : Metrics().horizontalAdvance(TextFor(text));
    return {int(std::lround(advance)), font_.Height};
}

void QtSurface::TextOutAt(int x, int y, const std::string& text) {
    const QString s = TextFor(text);
    const QTextLine line = OneLine(text) ? Shape(text) : QTextLine();
    const double advance =
        line.isValid() ? line.horizontalAdvance() : Metrics().horizontalAdvance(s);
    const QRectF cell(0, 0, advance, font_.Height);
    UseTextTools();
    if (rotation_ == 0) {
        FillTextBackground(cell.translated(x, y));
        DrawLaidOutLine(line, QPointF(x, y + cellAscent_), s);
        return;
    }
    painter_.save();
    painter_.translate(x, y);
    painter_.rotate(-rotation_ / 10.0); // counter-clockwise on the page
    FillTextBackground(cell);
    // Turned text keeps the text call: its glyphs are placed a shade
    // differently from the laid-out ones, and it is rare.
    painter_.drawText(QPointF(0, cellAscent_), s);
    painter_.restore();
}
