// The page viewer on a high-density screen (device pixel ratio 2): the page
// is rendered at the screen's own resolution, so a hairline stays one device
// pixel wide instead of being scaled up to two blurred ones.
#include "pages/Pages.h"
#include "ui/widgets/PageViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

namespace {

TEST(PagesViewHiDpi, RendersAtTheDevicePixelRatio) {
    TVrPages pages;
    TVrPage* page = pages.NewPage();
    page->Line(10, 0, 10, 100); // a vertical hairline at 10 mm
    TVrPagesView view;
    view.resize(1200, 1400);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.devicePixelRatioF(), 2.0);
    view.SetVrPages(&pages);
    view.SetZoom(4.0);

    // Geometry stays in logical pixels; the bitmap and the page set's view
    // rectangle are in device pixels.
    EXPECT_EQ(view.PictureRect().size(), QSize(840, 1188));
    const QImage& image = view.PageImage();
    EXPECT_EQ(image.size(), QSize(1680, 2376));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(pages.ViewRange, (TRange{0, 0, 1680, 2376}));

    const QImage shown = view.viewport()->grab().toImage();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    const QPoint picture = view.PictureRect().topLeft() * 2; // device pixels
    const int row = picture.y() + 200;
    int dark = 0;
    for (int x = picture.x() + 60; x < picture.x() + 100; ++x)
        if (qGray(shown.pixel(x, row)) < 128)
            ++dark;
    EXPECT_EQ(dark, 1); // 10 mm = 80 device pixels from the page's edge
    EXPECT_LT(qGray(shown.pixel(picture.x() + 80, row)), 64);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
