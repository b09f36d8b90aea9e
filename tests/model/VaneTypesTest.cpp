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

TEST(VaneTypes, TheTypeFollowsTheSizesTyped) {
    struct {
        int type;    // chosen before the sizes were typed
        double d, h; // mm typed
        int result;
    } const cases[] = {
        {VaneTypeFVT60, 60, 120, VaneTypeFVT60},         // still the standard vane
        {VaneTypeFVT60, 50, 120, VaneTypeOther},         // typed over: another vane
        {VaneTypeFVT60, NoValue, NoValue, VaneTypeNone}, // both gone: no type
        {VaneTypeFVT60, NoValue, 120, VaneTypeOther},
        {VaneTypeOther, 80, 160, VaneTypeFVT80}, // the sizes of a standard vane
        {VaneTypeNone, 40, 80, VaneTypeFVT40},
        {VaneTypeNone, 45, 90, VaneTypeNone},
        {VaneTypeOther, 45, 90, VaneTypeOther},
        {VaneTypeFVT100, 100.001, 199.999, VaneTypeFVT100}, // within a hundredth of a mm
        {VaneTypeFVT40, 80, 40, VaneTypeOther},             // diameter and height swapped
    };
    for (const auto& c : cases) {
        VaneParams vane;
        vane.VaneType = static_cast<uint8_t>(c.type);
        vane.D = c.d;
        vane.H = c.h;
        EXPECT_EQ(VaneTypeForSizes(vane), c.result) << c.type << " " << c.d << " x " << c.h;
    }
}

} // namespace
