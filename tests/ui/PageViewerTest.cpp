#include "ui/widgets/PageViewer.h"

#include "pages/Pages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Sizes the viewer so that its client area (the viewport, inside the scroll
// bars the content needs) is exactly the given size.
void SetClientSize(TVrPagesView& view, QSize client) {
    for (int attempt = 0; attempt < 4 && view.viewport()->size() != client; ++attempt) {
        const QSize bars = view.size() - view.viewport()->size();
        view.resize(client + bars);
        QApplication::processEvents();
    }
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

struct GeometryCase {
    const char* name;
    double pageWidthMm;
    double zoom;
    QSize client;
    QRect picture; // in the scrolled area
    QRect frame;
    QSize scrollRange;
};

TEST(PagesView, PictureFrameAndScrollRangeFollowTheZoomAndTheClient) {
    const GeometryCase cases[] = {
        // A4 at zoom 4: the bitmap, the frame two pixels around it.
        {"A4 zoom 4",
         210,
         4.0,
         {2000, 2000},
         {580, 406, 840, 1188},
         {578, 404, 844, 1192},
         {844, 1192}},
        // 630 x 891 in 1000 x 700: centred across, scrolled down from the top.
        {"A4 zoom 3 in 1000 x 700",
         210,
         3.0,
         {1000, 700},
         {185, 2, 630, 891},
         {183, 0, 634, 895},
         {634, 895}},
        // 630.75 px wide: truncated to 630, the frame 634.
        {"fractional width",
         210.25,
         3.0,
         {1000, 1000},
         {184, 54, 630, 891},
         {182, 52, 634, 895},
         {634, 895}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TVrPages pages;
        pages.Range.X2 = c.pageWidthMm;
        pages.NewPage();
        TVrPagesView view;
        view.show();
        SetClientSize(view, c.client);
        ASSERT_EQ(view.viewport()->size(), c.client);
        view.SetVrPages(&pages);
        view.SetZoom(c.zoom);
        SetClientSize(view, c.client);
        ASSERT_EQ(view.viewport()->size(), c.client);
        EXPECT_EQ(view.PictureRect(), c.picture);
        EXPECT_EQ(view.FrameRect(), c.frame);
        EXPECT_EQ(view.ScrollRange(), c.scrollRange);
        EXPECT_TRUE(view.PictureVisible());
        EXPECT_EQ(view.PageImage().size(), c.picture.size());
        EXPECT_EQ(pages.ViewRange,
                  (TRange{0, 0, double(c.picture.width()), double(c.picture.height())}));
        // Only what does not fit scrolls.
        EXPECT_EQ(view.horizontalScrollBar()->maximum(),
                  std::max(0, c.scrollRange.width() - c.client.width()));
        EXPECT_EQ(view.verticalScrollBar()->maximum(),
                  std::max(0, c.scrollRange.height() - c.client.height()));
    }
}

TEST(PagesView, WithoutAnActivePageOnlyTheFrameShows) {
    TVrPages pages; // no page: ActivePage -1
    TVrPagesView view;
    view.SetVrPages(&pages);
    view.SetZoom(4.0);
    EXPECT_FALSE(view.PictureVisible());
    EXPECT_TRUE(view.PageImage().isNull());
    EXPECT_EQ(view.FrameRect().size(), QSize(844, 1192));

    pages.NewPage(); // the notification shows the first page
    EXPECT_TRUE(view.PictureVisible());
    EXPECT_EQ(view.PageImage().size(), QSize(840, 1188));
    pages.Clear();
    EXPECT_FALSE(view.PictureVisible());
}

TEST(PagesView, PictureTurnsWithThePageSet) {
    TVrPages pages;
    pages.NewPage();
    TVrPagesView view;
    view.SetVrPages(&pages);
    view.SetZoom(4.0);
    pages.SetOrientation(orHorizontal); // notifies even while buffering
    EXPECT_EQ(view.PictureRect().size(), QSize(1188, 840));
    EXPECT_EQ(view.PageImage().size(), QSize(1188, 840));
    EXPECT_EQ(pages.ViewRange, (TRange{0, 0, 1188, 840}));
}

TEST(PagesView, DraggingThePageLeftScrollsRight) {
    TVrPages pages;
    pages.NewPage();
    TVrPagesView view;
    view.show();
    SetClientSize(view, {400, 300});
    view.SetVrPages(&pages);
    view.SetZoom(4.0);
    view.SetScrollPosition({100, 100});
    ASSERT_EQ(view.ScrollPosition(), QPoint(100, 100));

    QWidget* viewport = view.viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, {185, 150}, Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, {170, 150}, Qt::NoButton, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, {170, 150}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view.ScrollPosition(), QPoint(130, 100));

    // Moving without the button held scrolls nothing.
    SendMouse(viewport, QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(view.ScrollPosition(), QPoint(130, 100));
}

TEST(PagesView, ZoomKeepsTheScrollPositionAndRendersTheActivePage) {
    TVrPages pages;
    pages.NewPage()->Brush.SetColor(VrRgb(0, 0, 255));
    pages.Page(0)->FillRect(0, 0, 10, 10); // 0 .. 39 px at zoom 4
    TVrPagesView view;
    view.show();
    SetClientSize(view, {400, 300});
    view.SetVrPages(&pages);
    view.SetZoom(4.0);
    view.SetScrollPosition({50, 60});
    view.SetZoom(4.25);
    EXPECT_EQ(view.ScrollPosition(), QPoint(50, 60));
    EXPECT_EQ(view.PictureRect().size(), QSize(892, 1262));
    const QImage& image = view.PageImage();
    ASSERT_EQ(image.size(), QSize(892, 1262));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(60, 60), QColor(255, 255, 255));
}

// Only what the viewport shows is rendered, and it is the same pixels as
// the same part of the whole page: text, lines and fills, scrolled or not.
TEST(PagesView, PaintsOnlyTheVisiblePartAndItMatchesTheWholePage) {
    TVrPages pages;
    TVrPage* page = pages.NewPage();
    page->Brush.SetColor(VrRgb(0, 0, 255));
    page->FillRect(20, 30, 60, 45);
    page->Font.SetName("Tahoma");
    page->Font.SetHeight(4.0);
    for (int row = 0; row < 20; ++row)
        page->TextOut("Głębokość " + std::to_string(row) + " m", 15, 20 + row * 6.5);
    // Texts that reach far from their anchor (right- and bottom-justified,
    // centred, wrapped in a box), some anchored outside the parts shown and
    // drawn into them: the viewer, which skips text out of sight, must not
    // skip these.
    page->SetTextJustify(jtRight | jtBottom);
    for (int i = 0; i < 12; ++i)
        page->TextOut("Wykres stopnia zagęszczenia " + std::to_string(i), 40 + i * 14, 40 + i * 19);
    page->SetTextJustify(jtCenter | jtMiddle);
    for (int i = 0; i < 12; ++i)
        page->TextOutWrapped("Opis warstwy gruntu zawijany w ramce " + std::to_string(i), 40, 14,
                             20 + i * 13, 30 + i * 21);
    page->Line(10, 10, 150, 250);
    TVrPagesView view;
    view.show();
    SetClientSize(view, {300, 240});
    view.SetVrPages(&pages);
    view.SetZoom(6.5);
    for (const QPoint scroll : {QPoint(0, 0), QPoint(57, 133), QPoint(301, 777)}) {
        view.SetScrollPosition(scroll);
        const QPixmap shown = view.viewport()->grab();
        const qint64 viewportPixels = qint64(view.viewport()->width()) * view.viewport()->height();
        EXPECT_GT(view.LastPaintedPixels(), 0);
        EXPECT_LE(view.LastPaintedPixels(), viewportPixels) << scroll.x() << "," << scroll.y();
        // The picture's part under the viewport, taken from the whole page.
        const QRect visible =
            QRect(view.PictureRect().topLeft() - view.ScrollPosition(), view.PictureRect().size())
                .intersected(view.viewport()->rect());
        const QImage whole = view.PageImage();
        const QImage expected =
            whole.copy(visible.translated(view.ScrollPosition() - view.PictureRect().topLeft()));
        const QImage actual = shown.toImage().convertToFormat(QImage::Format_RGB32).copy(visible);
        EXPECT_EQ(actual, expected) << scroll.x() << "," << scroll.y();
        EXPECT_LT(view.LastPaintedPixels(), qint64(whole.width()) * whole.height() / 4);
    }
}

TEST(PagesView, LeavesThePageSetUnobservedWhenDestroyed) {
    TVrPages pages;
    {
        TVrPagesView view;
        view.SetVrPages(&pages);
        EXPECT_TRUE(bool(pages.OnChange));
    }
    EXPECT_FALSE(bool(pages.OnChange));
    pages.NewPage(); // no observer left to call
}

} // namespace
