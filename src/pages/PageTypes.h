#pragma once

#include <cstdint>

// Small value types shared by the page engine and its drawing surfaces.

// A colour laid out 0x00BBGGRR: red in the low byte (white 0xFFFFFF, black 0).
using ColorRef = uint32_t;

constexpr ColorRef VrRgb(int red, int green, int blue) {
    return ColorRef(red & 0xFF) | ColorRef(green & 0xFF) << 8 | ColorRef(blue & 0xFF) << 16;
}
constexpr int VrRed(ColorRef c) {
    return int(c & 0xFF);
}
constexpr int VrGreen(ColorRef c) {
    return int(c >> 8 & 0xFF);
}
constexpr int VrBlue(ColorRef c) {
    return int(c >> 16 & 0xFF);
}

// A rectangle of doubles: millimetres for page rectangles and margins,
// device pixels for view rectangles and device margins.
struct TRange {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool operator==(const TRange&) const = default;
};

enum TOrientation : uint8_t { orHorizontal = 0, orVertical = 1 };

// A point or a rectangle in integer device pixels.
struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PixelPoint&) const = default;
};
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

// Text justification flags, one byte; the bit values are part of the
// recorded pages' meaning and never change.
using JustifyFlags = uint8_t;
constexpr JustifyFlags jtTop = 1;
constexpr JustifyFlags jtMiddle = 2;
constexpr JustifyFlags jtBottom = 4;
constexpr JustifyFlags jtLeft = 8;
constexpr JustifyFlags jtCenter = 16;
constexpr JustifyFlags jtRight = 32;
constexpr JustifyFlags jtDefault = jtTop | jtLeft; // 9

// Font style set.
using FontStyleFlags = uint8_t;
constexpr FontStyleFlags fsBold = 1;
constexpr FontStyleFlags fsItalic = 2;
constexpr FontStyleFlags fsUnderline = 4;
constexpr FontStyleFlags fsStrikeOut = 8;

// Pen styles (byte values as recorded).
enum PenStyleCode : uint8_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psClear = 5,
    psInsideFrame = 6,
};

// Brush styles (byte values as recorded).
enum BrushStyleCode : uint8_t {
    bsSolid = 0,
    bsClear = 1,
    bsHorizontal = 2,
    bsVertical = 3,
    bsFDiagonal = 4,
    bsBDiagonal = 5,
    bsCross = 6,
    bsDiagCross = 7,
};

// Millimetres (or any double) to device pixels: truncation toward zero, as
// every conversion in the engine does. Values beyond the int range are
// clamped so that absurd input cannot overflow.
int TruncPx(double value);
