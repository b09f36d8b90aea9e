#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class TVrPages;

// The page viewer: a scroll area that shows the active page of a page set as
// one picture at a zoom in screen pixels per millimetre, inside a 2-pixel
// black frame, centred while it fits and panned by dragging it with the left
// mouse button.
//
// Geometry is in logical (device-independent) pixels, as the zoom is. The
// picture is rendered at the screen's device pixel ratio, so on a
// high-density screen its text is as sharp as the screen allows instead of
// being scaled up. Only the part of the page the viewport shows is rendered,
// when it is painted: a zoom step, a page change or a scroll costs the
// pixels on the screen, not the whole page, which at the largest zooms is
// several times the viewport (the step has to fit in one frame). The several
// change notifications of one rebuild cost one rendering. The whole page as
// one image is rendered only when asked for (PageImage).
class TVrPagesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TVrPagesView(QWidget* parent = nullptr);
    ~TVrPagesView() override;

    // Logical pixels per page millimetre, in both directions.
    double Zoom() const { return ZoomPxPerMm; }
    // Stores the zoom, sizes the picture and the page set's ViewRange to the
    // page at that zoom, and refreshes.
    void SetZoom(double zoomPxPerMm);

    TVrPages* VrPages() const { return Pages; }
    // Shows another page set (not owned; null for none). The viewer becomes
    // the page set's single change observer and leaves the previous one.
    void SetVrPages(TVrPages* pages);

    // The page set's change notification: lays the picture out again and
    // renders the active page before it is next shown.
    void PagesChanged();

    // Where the picture and its frame stand in the scrolled area (before the
    // scroll position is subtracted), logical pixels.
    QRect PictureRect() const { return QRect(PictureAt, PictureSize); }
    QRect FrameRect() const { return QRect(PictureAt - QPoint(2, 2), PictureSize + QSize(4, 4)); }
    // False while there is nothing to show (no page set, no active page).
    bool PictureVisible() const { return ShowPicture; }
    // The extent the scroll bars cover: the picture plus its frame.
    QSize ScrollRange() const { return PictureSize + QSize(4, 4); }
    QPoint ScrollPosition() const;
    void SetScrollPosition(const QPoint& position);

    // The rendered page (device pixels, its device pixel ratio set); renders
    // it first when it is out of date. Null while the picture is hidden.
    const QImage& PageImage();
    // The device pixels the last paint rendered (the exposed part of the
    // picture), for tests and benchmarks.
    qint64 LastPaintedPixels() const { return PaintedPixels; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Resize();
    void Layout();
    // The picture's size in device pixels at the current pixel ratio.
    QSize BitmapSize() const;
    void UpdateViewRange();
    void Render();
    // Renders the part of the picture under rect (viewport, logical px) onto
    // the viewport's painter.
    void PaintPart(QPainter& painter, const QRect& rect);
    // The picture's top-left corner in the viewport, logical pixels.
    QPoint PictureOnScreen() const;

    double ZoomPxPerMm = 1.0;
    TVrPages* Pages = nullptr;
    QSize PictureSize; // logical px: the page at the zoom, truncated
    QPoint PictureAt;  // logical px, in the scrolled area
    bool ShowPicture = false;
    QImage Bitmap; // the one page image
    bool BitmapStale = true;
    qint64 PaintedPixels = 0;
    QImage Part; // the buffer the visible part is rendered into
    bool Dragging = false;
    QPoint DragStart; // mouse position within the picture at the press
};
