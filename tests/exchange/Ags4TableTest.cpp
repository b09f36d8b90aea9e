#include "exchange/Ags4Table.h"

#include "base/Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct DecimalCase {
    double value;
    int places;
    const char* text;
};

TEST(Ags4Values, DecimalsAsTheTypeAsks) {
    const DecimalCase cases[] = {
        {0.30000000000000004, 2, "0.30"}, // 3 x 0.1, as the readings grid builds it
        {7.700000000000001, 2, "7.70"},
        {36.5, 0, "37"}, // halves away from zero, not to even
        {-36.5, 0, "-37"},
        {0.145, 2, "0.15"}, // 0.14499999999999999 in doubles, typed as 0.145
        {2.675, 2, "2.68"},
        {-0.001, 2, "0.00"}, // no "-0.00"
        {10, 1, "10.0"},
        {35.68248232, 1, "35.7"},
        {0.5, 0, "1"},
        {231.45, 2, "231.45"},
        {NoValue, 2, ""},
        {std::numeric_limits<double>::quiet_NaN(), 2, ""},
        {std::numeric_limits<double>::infinity(), 0, ""},
        {1e20, 2, ""},
    };
    for (const DecimalCase& c : cases)
        EXPECT_EQ(FormatAgs4Decimal(c.value, c.places), c.text) << c.value << " " << c.places;
    EXPECT_EQ(Ags4DecimalPlaces("2DP"), 2);
    EXPECT_EQ(Ags4DecimalPlaces("0DP"), 0);
    EXPECT_EQ(Ags4DecimalPlaces("2SF"), -1);
    EXPECT_EQ(Ags4DecimalPlaces("X"), -1);
}

TEST(Ags4Values, DegreesMinutesSeconds) {
    // 49.9871234 deg: 0.9871234 x 60 = 59.227404', 0.227404 x 60 = 13.64424".
    EXPECT_EQ(FormatAgs4Dms(49.9871234), "49:59:13.644");
    EXPECT_EQ(FormatAgs4Dms(20.0654321), "20:03:55.556");
    EXPECT_EQ(FormatAgs4Dms(-0.5), "-0:30:00.000");
    // 3599.99996" rounds to a whole minute and carries into the degree.
    EXPECT_EQ(FormatAgs4Dms(10.99999999), "11:00:00.000");
    EXPECT_EQ(FormatAgs4Dms(NoValue), "");
    EXPECT_EQ(FormatAgs4Dms(std::nan("")), "");
}

TEST(Ags4Values, DatesAreIsoAndAbsentWhenNotAboveZero) {
    const DateTime june12 = *EncodeDateTime({2024, 6, 12, 15, 30, 0, 0});
    EXPECT_EQ(FormatAgs4Date(june12), "2024-06-12");
    EXPECT_EQ(FormatAgs4Date(0), "");
    EXPECT_EQ(FormatAgs4Date(-3), "");
}

TEST(Ags4File, QuotesEveryFieldDoublesQuotesEndsLinesWithCrLfAndSkipsEmptyGroups) {
    Ags4Group loca{
        "LOCA", {{"LOCA_ID", "", "ID"}, {"LOCA_GL", "m", "2DP"}, {"LOCA_REM", "", "X"}}, {}};
    bool lossy = false;
    Ags4RowWriter(loca, &lossy)
        .Text("LOCA_ID", "SD-1")
        .Number("LOCA_GL", 231.449)
        .Text("LOCA_REM", "pal \"B\"\r\nłuk");
    Ags4Group empty{"GEOL", {{"LOCA_ID", "", "ID"}}, {}};
    EXPECT_EQ(Ags4FileText({loca, empty}), "\"GROUP\",\"LOCA\"\r\n"
                                           "\"HEADING\",\"LOCA_ID\",\"LOCA_GL\",\"LOCA_REM\"\r\n"
                                           "\"UNIT\",\"\",\"m\",\"\"\r\n"
                                           "\"TYPE\",\"ID\",\"2DP\",\"X\"\r\n"
                                           "\"DATA\",\"SD-1\",\"231.45\",\"pal \"\"B\"\"; luk\"\r\n"
                                           "\r\n");
    EXPECT_FALSE(lossy);
    Ags4RowWriter(loca, &lossy).Text("LOCA_REM", "日");
    EXPECT_TRUE(lossy);
    EXPECT_THROW(Ags4RowWriter(loca, &lossy).Text("LOCA_XXX", "x"), std::invalid_argument);
    EXPECT_THROW(Ags4RowWriter(loca, &lossy).Number("LOCA_REM", 1.0), std::invalid_argument);
}

} // namespace
