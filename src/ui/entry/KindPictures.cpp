#include "ui/entry/KindPictures.h"

#include "evaluation/VaneShear.h"
#include "ui/widgets/CachedPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace KindPictures {

namespace {

// A vane seen from the side: two blades either side of the rod.
void DrawVane(QPainter& p, qreal x, qreal top, qreal height, qreal halfWidth) {
    p.drawRect(QRectF(x - halfWidth, top, 2 * halfWidth, height));
    p.drawLine(QPointF(x, top), QPointF(x, top + height));
}

// A cone pointing down, its base at y.
void DrawCone(QPainter& p, qreal x, qreal y, qreal halfWidth, qreal height) {
    QPainterPath cone;
    cone.moveTo(x - halfWidth, y);
    cone.lineTo(x + halfWidth, y);
    cone.lineTo(x, y + height);
    cone.closeSubpath();
    p.drawPath(cone);
}

QPixmap Paint(VaneTestKind kind, bool chosen, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // The tile: sky over ground.
    const QColor sky = chosen ? QColor(0xDC, 0xEB, 0xF8) : QColor(0xEE, 0xEE, 0xEE);
    const QColor ground = chosen ? QColor(0xC8, 0x9B, 0x64) : QColor(0xC4, 0xC4, 0xC4);
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, sky);
    fill.setColorAt(0.3, sky);
    fill.setColorAt(0.301, ground);
    fill.setColorAt(1, ground.darker(115));
    p.setPen(QPen(chosen ? QColor(0x1F, 0x5F, 0x9F) : QColor(0x9A, 0x9A, 0x9A), chosen ? 2.5 : 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), s / 8, s / 8);

    // The rod with the anvil and the hammer above the ground.
    const QColor steel = chosen ? QColor(0x2B, 0x3A, 0x4A) : QColor(0x80, 0x80, 0x80);
    const qreal x = s / 2;
    p.setPen(QPen(steel, s / 28));
    p.setBrush(steel);
    p.drawRect(QRectF(x - s * 0.08, s * 0.1, s * 0.16, s * 0.1));
    p.drawLine(QPointF(x, s * 0.2), QPointF(x, s * 0.64));

    const QColor tip = chosen ? QColor(0xC0, 0x39, 0x2B) : QColor(0x70, 0x70, 0x70);
    p.setPen(QPen(tip, s / 40));
    switch (kind) {
    case VaneTestKind::FVT:
        // Field vane: the cone goes first, the vane is pushed out below it.
        p.setBrush(steel);
        DrawCone(p, x, s * 0.64, s * 0.06, s * 0.07);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(steel, s / 28));
        p.drawLine(QPointF(x, s * 0.71), QPointF(x, s * 0.76));
        p.setPen(QPen(tip, s / 40));
        p.setBrush(tip.lighter(150));
        DrawVane(p, x, s * 0.76, s * 0.16, s * 0.1);
        break;
    case VaneTestKind::SLVT:
        // Cone-vane tip: the blades sit on the cone itself.
        p.setBrush(tip.lighter(150));
        DrawVane(p, x, s * 0.62, s * 0.14, s * 0.1);
        p.setBrush(steel);
        DrawCone(p, x, s * 0.76, s * 0.06, s * 0.12);
        break;
    default:
        p.setBrush(tip);
        DrawCone(p, x, s * 0.64, s * 0.07, s * 0.14);
        break;
    }
    return pixmap;
}

} // namespace

QPixmap Picture(VaneTestKind kind, bool chosen, int size) {
    // The buttons are given their pictures afresh whenever the kind or the
    // language changes; each picture is painted once.
    const QString key = QStringLiteral("quistra-kind-%1-%2-%3")
                            .arg(static_cast<int>(kind))
                            .arg(chosen ? 1 : 0)
                            .arg(size);
    return CachedPicture(key, [=] { return Paint(kind, chosen, size); });
}

} // namespace KindPictures
