// The round steps of the site's scales and axes.

#include "site/SitePageKit.h"

#include <gtest/gtest.h>

namespace {

TEST(SitePageKit, NiceStepIsTheNextOfTheSeries) {
    const struct {
        double x, step;
    } cases[] = {{0.3, 0.5}, {0.25, 0.25}, {1, 1}, {1.01, 2}, {2.2, 2.5}, {23, 25}, {40, 50},
                 {100, 100}, {333, 500}, {6000, 10000}, {0, 1}, {-5, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NiceStep(c.x), c.step) << c.x;
}

TEST(SitePageKit, LabelsShowTheirStepExactly) {
    EXPECT_EQ(StepDecimals(5), 0);
    EXPECT_EQ(StepDecimals(0.5), 1);
    EXPECT_EQ(StepDecimals(0.2), 1);
    EXPECT_EQ(StepDecimals(0.25), 2);
}

} // namespace
