#include "soils/SoilSymbols.h"

#include "model/GeoProfile.h"
#include "pages/FittedFmtLines.h"
#include "pages/Pages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The items of a formatted text as one line: "H4 Tahoma-text ...".
std::string Items(const TFmtText& text) {
    std::ostringstream out;
    for (int i = 0; i < text.Count(); ++i) {
        const TFmtTextItem* item = text.Item(i);
        out << (i ? " " : "");
        switch (item->Kind()) {
        case 1:
            out << "N:" << static_cast<const TFT_Name*>(item)->Name;
            break;
        case 4:
            out << "H" << static_cast<const TFT_Height*>(item)->Height;
            break;
        case 11:
            out << "I" << int(static_cast<const TFT_Index*>(item)->Mode);
            break;
        case 101:
            out << "'" << static_cast<const TFT_Text*>(item)->Text << "'";
            break;
        }
    }
    return out.str();
}

TEST(SoilSymbolText, BuildsSubscriptsAndPi) {
    struct Case {
        const char* line;
        const char* items;
    };
    const Case cases[] = {
        {"G[pz]", "H4 'G' I2 H3.3 'p' 'z' I1 H4"},
        {"P[d]", "H4 'P' I2 H3.3 'd' I1 H4"},
        {"PI[p]", "H4 N:Symbol H5 'p' N:Tahoma H4 I2 H3.3 'p' I1 H4"},
        // A subscript pi is no taller than the subscript letters call for,
        // and what follows it keeps the subscript's height, without a gap.
        {"I[pi]", "H4 'I' I2 H3.3 N:Symbol H4.125 'p' N:Tahoma H3.3 I1 H4"},
        {"G[piz]", "H4 'G' I2 H3.3 N:Symbol H4.125 'p' N:Tahoma H3.3 'z' I1 H4"},
        // The word "piasek" is plain letters; "pisząca" starts with pi, and
        // the Polish letter stays one character.
        {"Piasek", "H4 'P' 'i' 'a' 's' 'e' 'k'"},
        {"pisząca", "H4 N:Symbol H5 'p' N:Tahoma H4 's' 'z' 'ą' 'c' 'a'"},
        // Ending inside a subscript simply stays there.
        {"P[d", "H4 'P' I2 H3.3 'd'"},
        {"", "H4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Items(SoilSymbolText(c.line)), c.items) << c.line;
}

TEST(SoilSymbolPlainText, TheLinesTheCardDrawsAsOneCell) {
    const std::pair<const char*, const char*> cases[] = {
        {"P[d]", "Pd"},
        {"G[pz]#mw", "Gpz mw"},
        {"I[pi]", "I\u03c0"},
        {"Piasek#pisząca", "Piasek \u03c0sząca"},
        // Lines after the first empty one are not drawn, so not written.
        {"Ps##ukryty", "Ps"},
        {"", ""},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(SoilSymbolPlainText(name), text) << name;
}

struct LayerFixture : ::testing::Test {
    TVrPages Pages;
    TVrPage* Page = Pages.NewPage();

    // The anchors (y) of the recorded symbol lines as drawn when they fit.
    std::vector<double> LineYs() const {
        std::vector<double> ys;
        for (int i = 0; i < Page->Count(); ++i)
            if (auto* e = dynamic_cast<FittedFmtLinesElement*>(Page->Element(i)))
                for (size_t k = 0; k < e->Lines.size(); ++k)
                    ys.push_back(e->LineY(k));
        return ys;
    }
};

// 4.5 mm apart: a subscript stays off the accent of a capital below.
TEST_F(LayerFixture, LinesAreCentredFourAndAHalfMillimetresApart) {
    TGeoProfileItem layer(0, "P[d]#G[pz]#Gp", 0);
    DrawLayerSymbol(layer, *Page, 20, 100, 50, 14);
    EXPECT_EQ(LineYs(), (std::vector<double>{95.5, 100, 104.5}));
    auto* symbol = dynamic_cast<FittedFmtLinesElement*>(Page->Element(0));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->X, 50);
    EXPECT_EQ(symbol->BoxWidth, 14);
    EXPECT_EQ(symbol->BoxHeight, 20);
    EXPECT_EQ(Items(symbol->Lines[0]), "H4 'P' I2 H3.3 'd' I1 H4");
    EXPECT_EQ(layer.Name, "P[d]#G[pz]#Gp");
}

TEST_F(LayerFixture, TheBandLimitsTheLines) {
    struct Case {
        const char* name;
        double band;
        size_t lines;
    };
    const Case cases[] = {
        {"P[d]##G", 40, 1},                      // lines after an empty one are left out
        {"A#B#C", 8, 1},                         // 8 mm holds one 4.5 mm line
        {"A#B#C", 3, 1},                         // still one line
        {"A#B#C", 9, 2},                         // 9 / 4.5 + 0.00001 = 2
        {"1#2#3#4#5#6#7#8#9#10#11#12", 200, 10}, // at most ten
        {"", 20, 1},                             // an empty name records one empty line
    };
    for (const Case& c : cases) {
        Page->Clear();
        TGeoProfileItem layer(0, c.name, 0);
        DrawLayerSymbol(layer, *Page, c.band, 100, 0, 14);
        EXPECT_EQ(LineYs().size(), c.lines) << c.name << " in " << c.band << " mm";
    }
    // Ten lines around y 100: from 79.75 to 120.25.
    EXPECT_EQ(LineYs().size(), 1u);
    Page->Clear();
    TGeoProfileItem twelve(0, "1#2#3#4#5#6#7#8#9#10#11#12", 0);
    DrawLayerSymbol(twelve, *Page, 200, 100, 0, 14);
    EXPECT_DOUBLE_EQ(LineYs().front(), 79.75);
    EXPECT_DOUBLE_EQ(LineYs().back(), 120.25);
}

TEST_F(LayerFixture, NegativeOrHugeBandsDoNotBreak) {
    TGeoProfileItem layer(0, "A#B", 0);
    DrawLayerSymbol(layer, *Page, -50, 100, 0, 14);
    EXPECT_TRUE(LineYs().empty());
    DrawLayerSymbol(layer, *Page, 1e300, 100, 0, 14);
    EXPECT_EQ(LineYs().size(), 2u);
}

} // namespace
