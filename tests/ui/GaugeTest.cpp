// The splash window's gauge: how much of it is filled for a progress, what it
// paints, and that it shows a new progress at once.
#include "ui/widgets/Gauge.h"
#include "ui/shell/SplashWindow.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QTest>

#include <climits>

namespace {

struct FillCase {
    int Minimum, Maximum, Value;
    int Width;          // px, frame included
    int ExpectedFilled; // px inside the one-pixel frame
    int ExpectedValue;
};

TEST(VrGauge, FillsInProportionWithinTheFrameAndKeepsTheProgressInRange) {
    const FillCase cases[] = {
        {0, 100, 0, 102, 0, 0},
        {0, 100, 10, 102, 10, 10},
        {0, 100, 100, 102, 100, 100},
        {0, 100, 10, 482, 48, 10},         // the splash's gauge at 10
        {0, 100, -5, 102, 0, 0},           // below the range
        {0, 100, 250, 102, 100, 100},      // above it
        {20, 40, 30, 102, 50, 30},         // a range not starting at 0
        {5, 5, 5, 102, 100, 5},            // an empty range is full
        {INT_MIN, INT_MAX, 0, 102, 50, 0}, // no overflow over the widest range
        {0, 100, 50, 2, 0, 50},            // no room inside the frame
    };
    for (const FillCase& c : cases) {
        TVrGauge gauge;
        gauge.resize(c.Width, 14);
        gauge.SetRange(c.Minimum, c.Maximum);
        gauge.SetProgress(c.Value);
        EXPECT_EQ(gauge.Progress(), c.ExpectedValue) << c.Minimum << ".." << c.Maximum;
        EXPECT_EQ(gauge.FilledWidth(), c.ExpectedFilled)
            << c.Value << " of " << c.Minimum << ".." << c.Maximum << " in " << c.Width;
    }
}

TEST(VrGauge, ARangeTurnedRoundIsEmptyAndTheProgressFollowsANewRange) {
    TVrGauge gauge;
    gauge.SetRange(10, 0);
    EXPECT_EQ(gauge.Minimum(), 10);
    EXPECT_EQ(gauge.Maximum(), 10);
    gauge.SetRange(0, 100);
    gauge.SetProgress(80);
    gauge.SetRange(0, 50);
    EXPECT_EQ(gauge.Progress(), 50);
}

TEST(VrGauge, PaintsTheFrameTheFilledPartAndTheRest) {
    TVrGauge gauge;
    QPalette colours = gauge.palette();
    colours.setColor(QPalette::Dark, Qt::black);
    colours.setColor(QPalette::Highlight, Qt::blue);
    colours.setColor(QPalette::Base, Qt::white);
    gauge.setPalette(colours);
    gauge.resize(102, 14);
    gauge.SetProgress(25);
    const QImage picture = gauge.grab().toImage();
    ASSERT_EQ(picture.width(), 102);
    EXPECT_EQ(picture.pixelColor(0, 7), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(50, 0), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(101, 13), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(1, 7), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(25, 7), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(26, 7), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(100, 7), QColor(Qt::white));
}

class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& count) : Count(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }

private:
    int& Count;
};

// The splash moves its gauge while the main window is being made, when no
// events are served: the new progress is on screen when the call returns.
TEST(VrGauge, AVisibleGaugePaintsTheNewProgressAtOnce) {
    TStarterF splash(false);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_NE(splash.Bar, nullptr);
    EXPECT_EQ(splash.Bar->Minimum(), 0);
    EXPECT_EQ(splash.Bar->Maximum(), 100);
    EXPECT_EQ(splash.Bar->Progress(), 0);
    int paints = 0;
    PaintCounter counter(paints);
    splash.Bar->installEventFilter(&counter);
    splash.Bar->SetProgress(10);
    EXPECT_EQ(paints, 1);
    splash.Bar->SetProgress(10); // nothing new to show
    EXPECT_EQ(paints, 1);
    splash.Bar->SetProgress(100);
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(splash.Bar->FilledWidth(), splash.Bar->width() - 2);
}

} // namespace
