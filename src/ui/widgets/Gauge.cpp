#include "ui/widgets/Gauge.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Frame = 1; // px, the frame on every side

} // namespace

TVrGauge::TVrGauge(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVrGauge::SetRange(int minimum, int maximum) {
    Min = minimum;
    Max = std::max(minimum, maximum);
    SetProgress(Value);
}

void TVrGauge::SetProgress(int value) {
    const int before = FilledWidth();
    Value = std::clamp(value, Min, Max);
    if (FilledWidth() != before && isVisible())
        repaint();
}

QRect TVrGauge::Inside() const {
    return rect().adjusted(Frame, Frame, -Frame, -Frame);
}

int TVrGauge::FilledWidth() const {
    const int width = std::max(0, Inside().width());
    if (Max == Min)
        return Value >= Max ? width : 0;
    // In 64 bits: a range as wide as int's times a width overflows 32.
    const long long done = static_cast<long long>(Value) - Min;
    const long long span = static_cast<long long>(Max) - Min;
    return static_cast<int>(done * width / span);
}

QSize TVrGauge::sizeHint() const {
    return {100, 14};
}

QSize TVrGauge::minimumSizeHint() const {
    return {2 * Frame + 1, 2 * Frame + 1};
}

void TVrGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Dark));
    const QRect inside = Inside();
    const int filled = FilledWidth();
    painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()),
                     colours.color(QPalette::Highlight));
    painter.fillRect(
        QRect(inside.left() + filled, inside.top(), inside.width() - filled, inside.height()),
        colours.color(QPalette::Base));
}
