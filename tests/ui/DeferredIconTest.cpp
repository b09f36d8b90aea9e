#include "ui/widgets/DeferredIcon.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QIcon Square(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST(DeferredIconTest, MakesItsPictureOnceWhenFirstDrawnAndCopiesShareIt) {
    int made = 0;
    const QIcon icon = DeferredIcon([&made] {
        ++made;
        return Square(Qt::red);
    });
    const QIcon copy = icon; // as a button keeps one
    QToolButton button;
    button.setIcon(copy);
    button.setIconSize(QSize(16, 16));
    // Made, put on a button and laid out: nothing painted yet.
    (void)button.sizeHint();
    EXPECT_EQ(made, 0);

    const QImage drawn = copy.pixmap(16, 16).toImage();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(drawn.pixelColor(8, 8), QColor(Qt::red));
    // Other sizes, modes and the original icon reuse what was made.
    EXPECT_EQ(icon.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));
    EXPECT_FALSE(icon.pixmap(16, 16, QIcon::Disabled).isNull());
    QImage painted(16, 16, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
    }
    EXPECT_EQ(painted.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(made, 1);
}

TEST(DeferredIconTest, AnEmptyPictureDrawsNothing) {
    const QIcon icon = DeferredIcon([] { return QIcon(); });
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize());
    const QIcon none = DeferredIcon(nullptr);
    EXPECT_TRUE(none.pixmap(16, 16).isNull());
}

} // namespace
