#include "ui/shell/Artwork.h"

#include "ui/widgets/CachedPicture.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Artwork {

namespace {

struct Tile {
    QColor colour;
    const char* glyph;
};

// Indexed by section - 1: description, profile, readings, report.
const Tile Tiles[] = {
    {QColor(0x2E, 0x6D, 0xA4), "1"},
    {QColor(0x8B, 0x5A, 0x2B), "2"},
    {QColor(0x2E, 0x8B, 0x57), "3"},
    {QColor(0xB0, 0x3A, 0x2E), "4"},
};

// Text of pixelSize pixels in box, drawn with the application's font,
// plain or bold, scaled up to that size. Every other size or weight of a
// font costs a fontconfig match of its own when first used: about two
// million instructions each, more than the whole picture. The
// application's font in both weights is loaded anyway: the window's
// captions use the plain one, the method page's notes the bold one.
void DrawText(QPainter& p, const QRectF& box, int flags, const QString& text, int pixelSize,
              bool bold) {
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    const qreal scale = qreal(pixelSize) / std::max(1, QFontInfo(font).pixelSize());
    p.save();
    p.setFont(font);
    p.translate(box.topLeft());
    p.scale(scale, scale);
    p.drawText(QRectF(0, 0, box.width() / scale, box.height() / scale), flags, text);
    p.restore();
}

} // namespace

QPixmap SectionPicture(int section, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    const Tile& tile = Tiles[qBound(1, section, 4) - 1];
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, tile.colour.lighter(130));
    fill.setColorAt(1, tile.colour.darker(120));
    p.setBrush(fill);
    p.setPen(QPen(tile.colour.darker(160), 1.5));
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), size / 6.0, size / 6.0);
    p.setPen(Qt::white);
    DrawText(p, QRectF(0, 0, size, size), Qt::AlignCenter, tile.glyph, size * 3 / 5, true);
    return pixmap;
}

namespace {

QPixmap PaintStatusPicture(StatusIcon icon, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(2, 2, size - 4, size - 4);
    switch (icon) {
    case StatusIcon::File: {
        // A sheet with a folded corner.
        QPainterPath sheet;
        const qreal l = size * 0.22, r = size * 0.78, t = size * 0.1, b = size * 0.9,
                    fold = size * 0.22;
        sheet.moveTo(l, t);
        sheet.lineTo(r - fold, t);
        sheet.lineTo(r, t + fold);
        sheet.lineTo(r, b);
        sheet.lineTo(l, b);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1.2));
        p.setBrush(QColor(0xF4, 0xF8, 0xFF));
        p.drawPath(sheet);
        p.drawLine(QPointF(r - fold, t), QPointF(r - fold, t + fold));
        p.drawLine(QPointF(r - fold, t + fold), QPointF(r, t + fold));
        break;
    }
    case StatusIcon::Modified:
        // An amber disc with a pencil stroke: changes not yet saved.
        p.setPen(QPen(QColor(0x90, 0x50, 0x00), 1));
        p.setBrush(QColor(0xF0, 0xA0, 0x20));
        p.drawEllipse(box);
        p.setPen(QPen(Qt::white, size / 8.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size * 0.32, size * 0.68), QPointF(size * 0.68, size * 0.32));
        break;
    case StatusIcon::Unmodified:
        // A green disc with a tick.
        p.setPen(QPen(QColor(0x1E, 0x60, 0x2A), 1));
        p.setBrush(QColor(0x3C, 0xA0, 0x50));
        p.drawEllipse(box);
        p.setPen(QPen(Qt::white, size / 9.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPolyline(
            QPolygonF({QPointF(size * 0.3, size * 0.52), QPointF(size * 0.45, size * 0.68),
                       QPointF(size * 0.72, size * 0.34)}));
        break;
    case StatusIcon::Listening:
    case StatusIcon::Stopped: {
        // A mast with waves; grey while the receiver is stopped.
        const bool on = icon == StatusIcon::Listening;
        const QColor c = on ? QColor(0x20, 0x80, 0xC0) : QColor(0x90, 0x90, 0x90);
        p.setPen(QPen(c, size / 10.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(size / 2.0, size * 0.45), QPointF(size / 2.0, size * 0.9));
        p.setBrush(c);
        p.drawEllipse(QPointF(size / 2.0, size * 0.4), size / 12.0, size / 12.0);
        p.setBrush(Qt::NoBrush);
        const QRectF arc(size * 0.2, size * 0.1, size * 0.6, size * 0.6);
        p.drawArc(arc, 30 * 16, 120 * 16);
        if (!on) {
            p.setPen(QPen(QColor(0xC0, 0x30, 0x30), size / 10.0));
            p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
        }
        break;
    }
    }
    return pixmap;
}

// The toolbar pictures are drawn on a 24-unit grid and scaled to the size
// asked for.
constexpr qreal ToolGrid = 24;

const QColor Ink(0x2F, 0x3E, 0x55);
const QColor Paper(0xFB, 0xFC, 0xFF);
const QColor Blue(0x2E, 0x6D, 0xA4);

// A sheet of paper with its top-right corner folded.
void DrawSheet(QPainter& p, const QRectF& r) {
    const qreal fold = r.width() * 0.32;
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawPath(sheet);
    p.drawPolyline(
        QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                   QPointF(r.right(), r.top() + fold)}));
}

// Ruled lines of text on a sheet.
void DrawLines(QPainter& p, qreal left, qreal right, qreal top, int count) {
    p.setPen(QPen(QColor(0x8A, 0x98, 0xAC), 1.2));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 3 * i), QPointF(right, top + 3 * i));
}

void DrawFloppy(QPainter& p, const QRectF& r) {
    const qreal u = r.width() / 18;
    QPainterPath body;
    body.moveTo(r.left(), r.top());
    body.lineTo(r.right() - 3 * u, r.top());
    body.lineTo(r.right(), r.top() + 3 * u);
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    p.setPen(QPen(Blue.darker(150), 1.2));
    p.setBrush(Blue);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xD0, 0xDA)); // shutter
    p.drawRect(QRectF(r.left() + 4 * u, r.top() + 1 * u, 9 * u, 5 * u));
    p.setBrush(Blue.darker(130));
    p.drawRect(QRectF(r.left() + 9.5 * u, r.top() + 2 * u, 2 * u, 3 * u));
    p.setBrush(Paper); // label
    p.drawRect(QRectF(r.left() + 3 * u, r.top() + 9 * u, 12 * u, 8 * u));
}

void DrawDisc(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 20, 20));
}

} // namespace

QPixmap StatusPicture(StatusIcon icon, int size) {
    // Asked for on every change of the test: painted once per look.
    const QString key = QString("quistra-status-%1-%2").arg(int(icon)).arg(size);
    return CachedPicture(key, [=] { return PaintStatusPicture(icon, size); });
}

QPixmap ToolPicture(ToolIcon icon, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / ToolGrid, size / ToolGrid);
    switch (icon) {
    case ToolIcon::New:
        DrawSheet(p, QRectF(4.5, 2.5, 14, 19));
        // A green badge with a plus: a new, empty test.
        p.setPen(QPen(QColor(0x1E, 0x60, 0x2A), 1));
        p.setBrush(QColor(0x3C, 0xA0, 0x50));
        p.drawEllipse(QPointF(17, 17), 5.5, 5.5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 14), QPointF(17, 20));
        p.drawLine(QPointF(14, 17), QPointF(20, 17));
        break;
    case ToolIcon::Open: {
        const QColor folder(0xE0, 0xB0, 0x48);
        p.setPen(QPen(folder.darker(160), 1.2));
        p.setBrush(folder.darker(115));
        p.drawPath([] {
            QPainterPath back;
            back.moveTo(2.5, 5.5);
            back.lineTo(9, 5.5);
            back.lineTo(11, 7.5);
            back.lineTo(19.5, 7.5);
            back.lineTo(19.5, 19.5);
            back.lineTo(2.5, 19.5);
            back.closeSubpath();
            return back;
        }());
        p.setBrush(folder);
        p.drawPolygon(QPolygonF(
            {QPointF(5.5, 10.5), QPointF(22.5, 10.5), QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
        break;
    }
    case ToolIcon::Save:
        DrawFloppy(p, QRectF(3, 3, 18, 18));
        break;
    case ToolIcon::SaveAs:
        DrawFloppy(p, QRectF(2, 2, 15, 15));
        // A pencil: saved under another name.
        p.setPen(QPen(QColor(0x70, 0x50, 0x20), 1));
        p.setBrush(QColor(0xF0, 0xC0, 0x40));
        p.drawPolygon(QPolygonF({QPointF(21.5, 12), QPointF(23, 13.5), QPointF(15, 21.5),
                                 QPointF(12.5, 22.5), QPointF(13.5, 20)}));
        break;
    case ToolIcon::Report:
        DrawSheet(p, QRectF(3.5, 2.5, 14, 19));
        DrawLines(p, 6, 12, 8, 4);
        // A magnifier over the sheet: the report preview.
        p.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18.5, 18.5), QPointF(22, 22));
        p.setPen(QPen(Ink, 1.6));
        p.setBrush(QColor(0xD8, 0xE8, 0xF8, 200));
        p.drawEllipse(QPointF(15.5, 15.5), 4.5, 4.5);
        break;
    case ToolIcon::Help: {
        DrawDisc(p, Blue);
        QPainterPath mark;
        mark.moveTo(9, 9.5);
        mark.cubicTo(9, 5.5, 15, 5.5, 15, 9.5);
        mark.cubicTo(15, 12, 12, 12, 12, 14.5);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 17.5), 1.4, 1.4);
        break;
    }
    case ToolIcon::Credits:
        DrawDisc(p, Blue);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 7.5), 1.6, 1.6);
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 11), QPointF(12, 17.5));
        break;
    }
    return pixmap;
}

QPixmap Banner(bool english, const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x1D, 0x3D, 0x5C));
    sky.setColorAt(0.62, QColor(0x3E, 0x6E, 0x94));
    sky.setColorAt(0.63, QColor(0x8A, 0x6A, 0x44));
    sky.setColorAt(1, QColor(0x5C, 0x44, 0x2A));
    p.fillRect(pixmap.rect(), sky);
    // A probe rod driven into the ground.
    const int rodX = size.width() - size.width() / 6;
    p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 4));
    p.drawLine(rodX, size.height() / 5, rodX, size.height() - 12);
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawRect(rodX - 12, size.height() / 5 - 16, 24, 16);
    p.setPen(Qt::white);
    DrawText(p, QRectF(20, 12, size.width() - 40, size.height() / 3),
             Qt::AlignLeft | Qt::AlignVCenter, "Ardelven Quistra", size.height() / 6, true);
    DrawText(p, QRectF(22, 12 + size.height() / 3, size.width() - 40, size.height() / 5),
             Qt::AlignLeft | Qt::AlignTop,
             english ? "Dynamic probing and vane tests" : "Sondowania dynamiczne i badania FVT",
             size.height() / 14, false);
    return pixmap;
}

} // namespace Artwork
