#include "model/VaneTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(VaneTypes, StandardVanesBringTheirSizesOthersKeepThem) {
    struct {
        int index;
        double d, h; // mm, expected after choosing index on a 50 x 110 vane
    } const cases[] = {
        {VaneTypeNone, 50, 110},  {VaneTypeFVT40, 40, 80},    {VaneTypeFVT60, 60, 120},
        {VaneTypeFVT80, 80, 160}, {VaneTypeFVT100, 100, 200}, {VaneTypeOther, 50, 110},
    };
    for (const auto& c : cases) {
        VaneParams vane;
        vane.D = 50;
        vane.H = 110;
        SetVaneType(vane, c.index);
        EXPECT_EQ(vane.VaneType, c.index);
        EXPECT_EQ(vane.D, c.d) << c.index;
        EXPECT_EQ(vane.H, c.h) << c.index;
    }
}

TEST(VaneTypes, OtherAfterAStandardVaneKeepsItsSizes) {
    VaneParams vane;
    SetVaneType(vane, VaneTypeFVT60);
    SetVaneType(vane, VaneTypeOther);
    EXPECT_EQ(vane.VaneType, VaneTypeOther);
    EXPECT_EQ(vane.D, 60);
    EXPECT_EQ(vane.H, 120);
}

} // namespace
