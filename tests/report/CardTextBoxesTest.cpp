// Every text of every report page, drawn with the report font as the PDF and
// PNG output draw it: it stays on the paper, inside the cell or box it was
// given, and clear of every other text. The reports cover portrait and
// landscape pages with the full, the compact and no header, both footers,
// both languages, long texts and water levels that meet.

#include "DrawnTextBoxes.h"
#include "SampleDocuments.h"

#include "evaluation/Verification.h"
#include "i18n/TextLanguage.h"
#include "pages/FittedFmtLines.h"
#include "pages/PageElements.h"
#include "pages/TextFit.h"
#include "pages/qt/QtFonts.h"
#include "report/CardLayout.h"
#include "report/ProbingCard.h"
#include "report/Report.h"
#include "report/ReportPlan.h"
#include "report/ReportText.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ReportCase {
    const char* name;
    std::function<void(TProtocol&)> build;
    bool footerByClient = false;
};

void WithHeaders(TProtocol& t, bool everyPage, bool smaller) {
    t.Sheet.HeaderOnEveryPage = everyPage;
    t.Sheet.SmallerHeaderOnNextPages = smaller;
}

const std::vector<ReportCase>& Cases() {
    static const std::vector<ReportCase> cases = {
        {"DPL sand", BuildDplSandSample},
        {"DPSH-B", [](TProtocol& t) { BuildDpshbSample(t); }},
        {"FVT", BuildFvtSample},
        {"SLVT", BuildSlvtSample, true},
        {"long texts, compact headers", BuildLongTextSample},
        {"long texts, client's footer, full headers",
         [](TProtocol& t) {
             BuildLongTextSample(t);
             WithHeaders(t, true, false);
         },
         true},
        {"long texts, no headers",
         [](TProtocol& t) {
             BuildLongTextSample(t);
             WithHeaders(t, false, false);
         }},
        {"landscape long texts, compact headers", BuildLandscapeLongTextSample, true},
        {"landscape long texts, full headers",
         [](TProtocol& t) {
             BuildLandscapeLongTextSample(t);
             WithHeaders(t, true, false);
         }},
        {"landscape long texts, no headers",
         [](TProtocol& t) {
             BuildLandscapeLongTextSample(t);
             WithHeaders(t, false, false);
         }},
    };
    return cases;
}

struct Param {
    size_t report;
    bool english;
};

std::string ParamName(const testing::TestParamInfo<Param>& info) {
    std::string name = Cases()[info.param.report].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + (info.param.english ? "_EN" : "_PL");
}

class CardTextBoxes : public testing::TestWithParam<Param> {
protected:
    TProtocol test;
    TVrPages pages;

    void SetUp() override {
        const ReportCase& c = Cases()[GetParam().report];
        TProtocol& t = test;
        c.build(t);
        Verify(t);
        const TextLanguage lang =
            GetParam().english ? TextLanguage::English() : TextLanguage::Polish();
        BuildReport(t, pages, lang, c.footerByClient);
        ASSERT_GE(pages.Count(), 2);
    }

    // The paper in page millimetres with 1.5 mm kept clear along its edges.
    // (The fixed layout of a landscape page with the compact header puts the
    // wrench legend's baseline 2 mm above the paper's bottom edge.)
    MmBox Paper() const {
        const double w = pages.Range.X2 - pages.Range.X1;
        const double h = pages.Range.Y2 - pages.Range.Y1;
        return {-pages.Margins.X1 + 1.5, -pages.Margins.Y1 + 1.5, w - pages.Margins.X1 - 1.5,
                h - pages.Margins.Y1 - 1.5};
    }
};

// The box a wrapped text or a block of fitted lines may fill, placed around
// its anchor as the justification places the text.
MmBox AllowedBox(double x, double y, double w, double h, JustifyFlags j) {
    MmBox b;
    b.X1 = j & jtCenter ? x - w / 2 : j & jtRight ? x - w : x;
    b.Y1 = j & jtMiddle ? y - h / 2 : j & jtBottom ? y - h : y;
    b.X2 = b.X1 + w;
    b.Y2 = b.Y1 + h;
    return b;
}

TEST_P(CardTextBoxes, TextsStayOnThePaperInsideTheirBoxesAndApart) {
    for (int page = 0; page < pages.Count(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const TVrPage& p = *pages.Page(page);
        const std::vector<DrawnText> texts = DrawTextBoxes(pages, page);
        ASSERT_FALSE(texts.empty());
        for (const DrawnText& t : texts) {
            EXPECT_TRUE(Inside(t.Ink, Paper(), 0)) << "off the paper: " << Describe(t);
            // The box of its element.
            const TVrPageElement* e = p.Element(t.Element);
            if (auto* w = dynamic_cast<const TVrPE_TextOutWrapped*>(e)) {
                const MmBox allowed = AllowedBox(w->X, w->Y, w->BoxWidth, w->BoxHeight, t.Justify);
                EXPECT_TRUE(Inside(t.Cell, allowed)) << "outside its box: " << Describe(t);
            } else if (auto* f = dynamic_cast<const FittedFmtLinesElement*>(e)) {
                // Across, the soil symbols keep to their column. Down, their
                // lines (one pitch each) keep to the band, a single line
                // shrunk to half size at most; a subscript's descent may
                // reach 1 mm past a line, as it does for a short symbol in a
                // band of its own height.
                const double h = std::max(f->BoxHeight, f->LinePitch * MinTextScale);
                const MmBox allowed = AllowedBox(f->X, f->Y, f->BoxWidth, h, t.Justify);
                EXPECT_TRUE(Inside(t.Ink, {allowed.X1, allowed.Y1 - 1, allowed.X2, allowed.Y2 + 1}))
                    << "outside its band: " << Describe(t);
            }
        }
        // Apart from the texts of other elements. The white copies around a
        // wrench reading are its halo, drawn under it on purpose.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const DrawnText& a = texts[i];
                const DrawnText& b = texts[j];
                if (a.Element == b.Element || a.Color == 0xFFFFFF || b.Color == 0xFFFFFF)
                    continue;
                EXPECT_FALSE(Overlap(a.Ink, b.Ink))
                    << "texts overlap: " << Describe(a) << " and " << Describe(b);
            }
    }
}

// The column captions and scale labels between the frame's top band and
// the card's top rule read as separate words: texts side by side on a line
// leave a blank's width between their letters. The pages with the profile
// caption split over the soil and water parts are among them (a water
// level near the card's top).
TEST_P(CardTextBoxes, CaptionsStandApart) {
    const ReportPlan plan = PlanReport(test);
    // The card pages; a continuation page of long texts may follow them.
    ASSERT_LE(pages.Count(), int(plan.Pages.size()) + 1);
    for (int page = 0; page < int(plan.Pages.size()); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const double top = plan.Pages[size_t(page)].CardTop;
        std::vector<DrawnText> captions;
        for (const DrawnText& t : DrawTextBoxes(pages, page))
            if (t.Ink.Y1 > top - 10 && t.Ink.Y2 < top + 0.5)
                captions.push_back(t);
        ASSERT_GE(captions.size(), 10u);
        for (size_t i = 0; i < captions.size(); ++i)
            for (size_t j = i + 1; j < captions.size(); ++j) {
                const DrawnText& a = captions[i];
                const DrawnText& b = captions[j];
                if (a.Element == b.Element)
                    continue;
                const bool sameLine = a.Ink.Y1 < b.Ink.Y2 && b.Ink.Y1 < a.Ink.Y2;
                if (!sameLine)
                    continue;
                // About a blank of the scale labels' 2.8 mm text; the
                // captions' blank is 1 mm.
                const double gap = std::max(b.Ink.X1 - a.Ink.X2, a.Ink.X1 - b.Ink.X2);
                EXPECT_GE(gap, 0.6) << Describe(a) << " / " << Describe(b);
            }
    }
}

MmBox Inflated(const MmBox& b, double by) {
    return {b.X1 - by, b.Y1 - by, b.X2 + by, b.Y2 + by};
}

// The page number is clear of every other element, texts, rules and boxes
// alike; on a landscape page it stands above the frame that starts the page,
// away from the notes band under the card.
TEST_P(CardTextBoxes, PageNumberIsClearOfEveryOtherElement) {
    const std::string prefix = GetParam().english ? "Page " : "Strona ";
    for (int page = 0; page < pages.Count(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        const DrawnPage drawn = DrawPageBoxes(pages, page);
        std::vector<DrawnText> numbers;
        for (const DrawnText& t : drawn.Texts)
            if (t.Text.rfind(prefix, 0) == 0 && t.Text.find(" / ") != std::string::npos)
                numbers.push_back(t);
        ASSERT_EQ(numbers.size(), 1u);
        const DrawnText& number = numbers[0];
        for (const DrawnText& t : drawn.Texts) {
            if (t.Element != number.Element) {
                EXPECT_FALSE(Overlap(number.Ink, t.Ink)) << Describe(t);
            }
        }
        // Lines are as thick as their pen: 0.1 mm around them.
        for (const DrawnShape& shape : drawn.Shapes)
            EXPECT_FALSE(Overlap(number.Ink, Inflated(shape.Box, 0.1)))
                << "element " << shape.Element << " [" << shape.Box.X1 << " " << shape.Box.Y1
                << " .. " << shape.Box.X2 << " " << shape.Box.Y2 << "]";
        if (!test.Sheet.Portrait) {
            EXPECT_LT(number.Ink.Y2, 5 - 1) << Describe(number);
            EXPECT_LE(number.Ink.X2, 276) << Describe(number);
        }
    }
}

// Both water levels on one card, at the same depth or close together, near
// the card's bottom and deep enough for wide values: each printed value
// stays inside the water part (the right 10 mm of the profile column, its
// rules included) and on the card, clear of the other value (a blank's
// width at least), of the marks and of every other text. A depth printed
// twice is printed once.
TEST(CardWaterLevels, ValuesStayInTheWaterPartAndApart) {
    struct Case {
        const char* name;
        double water1, water2;
        double start;    // m, the card's start depth (5 m shown)
        double maxDepth; // m, the deepest reading: the card is the last page when 5 m from start
        size_t values;
    };
    const Case cases[] = {
        {"the same depth", 1.4, 1.4, 0, 9, 1},
        {"the same printed depth", 1.402, 1.398, 0, 9, 1},
        {"2 cm apart", 1.42, 1.40, 0, 9, 2},
        {"5 cm apart, the second level above", 3.45, 3.40, 0, 9, 2},
        {"10 cm apart", 2.0, 2.1, 0, 9, 2},
        {"deep, the same depth", 12.35, 12.35, 10, 20, 1},
        {"deep, 4 cm apart", 12.30, 12.34, 10, 20, 2},
        {"just above the bottom of a page", 4.95, 4.97, 0, 9, 2},
        {"at the bottom of the last page, 2 cm apart", 5.0, 4.98, 0, 5, 2},
        {"at the bottom of the last page, the same depth", 5.0, 5.0, 0, 5, 1},
        {"at the top of a page", 0.02, 0.05, 0, 9, 2},
    };
    constexpr double Top = 87;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TProtocol t;
        t.Profile.Water1 = k.water1;
        t.Profile.Water2 = k.water2;
        t.MaxDepth = k.maxDepth;
        TVrPages pages;
        pages.Margins = TRange{12, 12, 186, 252};
        TVrPage* page = pages.NewPage();
        page->MeasureByBox = false;
        DrawProbingCard(*page, t, TextLanguage::Polish(), 1, 0, Top, 1, k.start, 5);
        const CardLayout l = ComputeCardLayout(t, 0);
        const MmBox water{l.Profile.Left + 15, Top, l.Profile.Right, Top + 150};
        const MmBox withRules{water.X1 - 0.25, water.Y1, water.X2 + 0.25, water.Y2};
        const DrawnPage drawn = DrawPageBoxes(pages, 0);
        std::vector<DrawnText> values;
        for (const DrawnText& d : drawn.Texts)
            if (d.Color == ClBlue && d.Text.find(',') != std::string::npos && d.Ink.X2 > water.X1 &&
                d.Ink.X1 < water.X2)
                values.push_back(d);
        ASSERT_EQ(values.size(), k.values);
        for (const DrawnText& v : values) {
            EXPECT_TRUE(Inside(v.Ink, withRules, 0)) << Describe(v);
            for (const DrawnText& other : drawn.Texts) {
                if (other.Element != v.Element) {
                    EXPECT_FALSE(Overlap(v.Ink, other.Ink))
                        << Describe(v) << " / " << Describe(other);
                }
            }
            // The marks and level lines: no value on them.
            for (const DrawnShape& shape : drawn.Shapes) {
                if (Inside(shape.Box, water, 0) && shape.Box.Width() > 0.2) {
                    EXPECT_FALSE(Overlap(v.Ink, Inflated(shape.Box, 0.1)))
                        << Describe(v) << " / element " << shape.Element;
                }
            }
        }
        if (values.size() == 2) {
            const MmBox& a = values[0].Ink;
            const MmBox& b = values[1].Ink;
            const double across = std::max(b.X1 - a.X2, a.X1 - b.X2);
            const double down = std::max(b.Y1 - a.Y2, a.Y1 - b.Y2);
            EXPECT_GE(std::max(across, down), 0.6)
                << Describe(values[0]) << " / " << Describe(values[1]);
        }
    }
}

std::vector<Param> AllParams() {
    std::vector<Param> params;
    for (size_t i = 0; i < Cases().size(); ++i)
        for (bool english : {false, true})
            params.push_back({i, english});
    return params;
}

INSTANTIATE_TEST_SUITE_P(Reports, CardTextBoxes, testing::ValuesIn(AllParams()), ParamName);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    RegisterReportFonts();
    return RUN_ALL_TESTS();
}
