#include "ui/widgets/PageViewer.h"

#include "pages/Pages.h"
#include "pages/qt/QtSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int FrameWidth = 2;  // px of black around the page
constexpr int ScrollStep = 20; // px per arrow key or scroll-bar arrow

// The page at the zoom in logical pixels, not truncated; 0 x 0 without a
// page set.
QSizeF PageSizeF(const TVrPages* pages, double zoomPxPerMm) {
    if (pages == nullptr)
        return {};
    return QSizeF((pages->Range.X2 - pages->Range.X1) * zoomPxPerMm,
                  (pages->Range.Y2 - pages->Range.Y1) * zoomPxPerMm);
}

// One direction of the layout: the picture's position in the scrolled area
// and the scroll bar's range. Centred (truncated, like every pixel
// position) while the picture and its frame fit the client, else at the
// frame's width with the scroll position kept where it was.
int LayOutAxis(QScrollBar* bar, int clientPx, double pagePx, int picturePx) {
    const int extent = picturePx + 2 * FrameWidth;
    bar->setRange(0, std::max(0, extent - clientPx));
    bar->setPageStep(std::max(1, clientPx));
    bar->setSingleStep(ScrollStep);
    if (clientPx >= extent)
        return std::max(FrameWidth, TruncPx((clientPx - pagePx) * 0.5));
    return FrameWidth;
}

} // namespace

TVrPagesView::TVrPagesView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("View");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Mid);
    viewport()->setBackgroundRole(QPalette::Mid);
    viewport()->setMouseTracking(true); // the move cursor over the picture
    resize(200, 200);
}

TVrPagesView::~TVrPagesView() {
    // The page set is not owned and may live on: leave it unobserved.
    if (Pages != nullptr)
        Pages->OnChange = nullptr;
}

void TVrPagesView::SetZoom(double zoomPxPerMm) {
    ZoomPxPerMm = zoomPxPerMm;
    if (Pages == nullptr)
        Resize();
    else
        PagesChanged();
}

void TVrPagesView::SetVrPages(TVrPages* pages) {
    if (Pages != nullptr)
        Pages->OnChange = nullptr;
    Pages = pages;
    if (Pages == nullptr) {
        ShowPicture = false;
        Bitmap = QImage();
        Resize();
        return;
    }
    Pages->OnChange = [this](TVrPages&) { PagesChanged(); };
    PagesChanged();
}

// Cheap: the page is rendered when the picture is next painted or asked
// for, so the several notifications of one rebuild render it once.
void TVrPagesView::PagesChanged() {
    if (Pages == nullptr)
        return;
    Resize();
    UpdateViewRange();
    ShowPicture = Pages->ActivePage() != -1;
    BitmapStale = true;
    // A whole-page image asked for before is out of date: its memory goes now.
    Bitmap = QImage();
    viewport()->update();
}

// The picture's size follows the page rectangle (which turns with the
// orientation) and the zoom; the frame and the layout follow the picture.
void TVrPagesView::Resize() {
    const QSizeF page = PageSizeF(Pages, ZoomPxPerMm);
    PictureSize = QSize(TruncPx(page.width()), TruncPx(page.height()));
    Layout();
}

void TVrPagesView::Layout() {
    const QSizeF page = PageSizeF(Pages, ZoomPxPerMm);
    const QSize client = viewport()->size();
    PictureAt.setX(
        LayOutAxis(horizontalScrollBar(), client.width(), page.width(), PictureSize.width()));
    PictureAt.setY(
        LayOutAxis(verticalScrollBar(), client.height(), page.height(), PictureSize.height()));
    viewport()->update();
}

QSize TVrPagesView::BitmapSize() const {
    const double ratio = viewport()->devicePixelRatioF();
    return QSize(qRound(PictureSize.width() * ratio), qRound(PictureSize.height() * ratio));
}

// The page set draws its page stretched over ViewRange: the bitmap in device
// pixels, so the drawing is as fine as the screen.
void TVrPagesView::UpdateViewRange() {
    if (Pages == nullptr)
        return;
    const QSize bitmap = BitmapSize();
    Pages->ViewRange = TRange{0, 0, double(bitmap.width()), double(bitmap.height())};
}

const QImage& TVrPagesView::PageImage() {
    const bool ratioChanged =
        !Bitmap.isNull() && Bitmap.devicePixelRatio() != viewport()->devicePixelRatioF();
    if (ShowPicture && (BitmapStale || ratioChanged))
        Render();
    return Bitmap;
}

void TVrPagesView::Render() {
    BitmapStale = false;
    // The previous page goes before the next is allocated: one page image at
    // a time, even at the largest zoom.
    Bitmap = QImage();
    UpdateViewRange();
    const QSize size = BitmapSize();
    if (Pages == nullptr || size.isEmpty())
        return;
    Bitmap = QImage(size, QImage::Format_RGB32);
    {
        QPainter painter(&Bitmap);
        QtSurface surface(painter);
        Pages->RenderPageOnto(Pages->ActivePage(), surface, Pages->ViewRange);
    }
    Bitmap.setDevicePixelRatio(viewport()->devicePixelRatioF());
}

QPoint TVrPagesView::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TVrPagesView::SetScrollPosition(const QPoint& position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QPoint TVrPagesView::PictureOnScreen() const {
    return PictureAt - ScrollPosition();
}

void TVrPagesView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Mid));
    if (Pages == nullptr)
        return;
    const QPoint at = PictureOnScreen();
    painter.fillRect(QRect(at - QPoint(FrameWidth, FrameWidth),
                           PictureSize + QSize(2 * FrameWidth, 2 * FrameWidth)),
                     Qt::black);
    PaintedPixels = 0;
    if (!ShowPicture)
        return;
    const QRect picture(at, PictureSize);
    for (const QRect& rect : event->region())
        PaintPart(painter, rect.intersected(picture));
}

// The page set draws the whole page stretched over ViewRange; the painter is
// moved so that only the part under rect lands in a rect-sized image, and the
// raster engine clips the rest away. Offsets are whole device pixels, so the
// part looks exactly like the same part of the whole page.
void TVrPagesView::PaintPart(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty() || Pages == nullptr)
        return;
    UpdateViewRange();
    const double ratio = viewport()->devicePixelRatioF();
    const QPoint within = rect.topLeft() - PictureOnScreen();
    const QPoint from(qRound(within.x() * ratio), qRound(within.y() * ratio));
    const QSize size(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    // The buffer is kept from paint to paint and only ever grows: a new one
    // of a few megabytes for every zoom step (the exposed part changes size
    // with the picture while the page is narrower than the viewport) costs
    // more in fresh memory pages, faulted in and zeroed by the kernel, than
    // the drawing itself. The part is a window onto its top-left corner.
    // Sized for the whole viewport at once, so a zoom sweep does not grow it
    // step by step.
    if (Part.width() < size.width() || Part.height() < size.height()) {
        const QSize viewportPx(qRound(viewport()->width() * ratio),
                               qRound(viewport()->height() * ratio));
        Part = QImage(Part.size().expandedTo(size).expandedTo(viewportPx), QImage::Format_RGB32);
    }
    QImage part(Part.bits(), size.width(), size.height(), Part.bytesPerLine(),
                QImage::Format_RGB32);
    {
        QPainter partPainter(&part);
        partPainter.translate(-from);
        QtSurface surface(partPainter);
        // Only the text near the part is laid out: at the largest zooms the
        // page is several times the window.
        surface.ShowOnly(QRect(from, size));
        Pages->RenderPageOnto(Pages->ActivePage(), surface, Pages->ViewRange);
    }
    // Drawn at the device pixel ratio, so that its device pixels land 1:1.
    painter.drawImage(QRectF(rect), part);
    PaintedPixels += qint64(size.width()) * size.height();
}

void TVrPagesView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Layout();
}

void TVrPagesView::mousePressEvent(QMouseEvent* event) {
    const QPoint within = event->position().toPoint() - PictureOnScreen();
    if (event->button() == Qt::LeftButton && ShowPicture &&
        QRect(QPoint(0, 0), PictureSize).contains(within)) {
        Dragging = true;
        DragStart = within;
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

// The positions are taken within the picture, which moves with the scroll:
// scrolling by the difference keeps the page under the mouse.
void TVrPagesView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint within = event->position().toPoint() - PictureOnScreen();
    const bool overPicture = ShowPicture && QRect(QPoint(0, 0), PictureSize).contains(within);
    viewport()->setCursor(overPicture || Dragging ? Qt::SizeAllCursor : Qt::ArrowCursor);
    if (Dragging && (event->buttons() & Qt::LeftButton)) {
        SetScrollPosition(ScrollPosition() + DragStart - within);
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TVrPagesView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Dragging = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void TVrPagesView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}
