// The page "Parametry warstw" of the sample tests, in Polish and in English,
// against reviewed transcripts in tests/data/golden (<sample>.layers.<lang>
// .txt), written anew with QUISTRA_UPDATE_GOLDEN=1 like the card's. And the
// switch: the page is there only when the options ask for it.

#include "LineDiff.h"
#include "PageTranscript.h"
#include "SampleDocuments.h"

#include "evaluation/Verification.h"
#include "files/TestFile.h"
#include "i18n/TextLanguage.h"
#include "pages/Pages.h"
#include "report/LayerParametersPage.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct LayerPageCase {
    const char* sample;
    const char* language;
};

void PrintTo(const LayerPageCase& c, std::ostream* out) {
    *out << c.sample << " " << c.language;
}

const LayerPageCase Cases[] = {
    {"DPL-piasek-woda", "PL"},
    {"DPL-piasek-woda", "EN"},
    {"DPSH-B", "PL"},
    {"DPSH-B", "EN"},
    {"FVT", "PL"},
    {"FVT", "EN"},
};

std::filesystem::path ReferencePath(const LayerPageCase& c) {
    return std::filesystem::path(QUISTRA_TEST_DATA_DIR) / "golden" /
           (std::string(c.sample) + ".layers." + c.language + ".txt");
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the page of layer parameters, as the report appends it.
std::string LayerPagesTranscript(const LayerPageCase& c) {
    TEngine engine;
    const FileOperationResult loaded = LoadTest(engine, SampleFilePath(c.sample));
    EXPECT_TRUE(loaded.ok) << loaded.error;
    TVrPages pages;
    pages.SetOrientation(engine.Protocol->Sheet.Portrait ? orVertical : orHorizontal);
    AppendLayerParametersPages(pages, *engine.Protocol, TextLanguage::FromCode(c.language),
                               LayerParameterOptions{});
    return PageSetTranscript(pages);
}

} // namespace

class LayerParametersGolden : public testing::TestWithParam<LayerPageCase> {};

TEST_P(LayerParametersGolden, PageMatchesTheReviewedReference) {
    const LayerPageCase& c = GetParam();
    const std::string actual = LayerPagesTranscript(c);
    const char* update = std::getenv("QUISTRA_UPDATE_GOLDEN");
    if (update && *update) {
        std::ofstream(ReferencePath(c), std::ios::binary | std::ios::trunc) << actual;
        GTEST_SKIP() << "wrote " << ReferencePath(c) << ": review its diff before committing";
    }
    const std::string expected = ReadText(ReferencePath(c));
    ASSERT_FALSE(expected.empty()) << "no reference " << ReferencePath(c);
    EXPECT_EQ(LineDiff(expected, actual), "") << c.sample << " " << c.language;
}

INSTANTIATE_TEST_SUITE_P(Samples, LayerParametersGolden, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<LayerPageCase>& info) {
                             std::string name =
                                 std::string(info.param.sample) + "_" + info.param.language;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

// Off by default: the report is the card alone; switched on, one more page
// follows the card's pages, which stay as they were.
TEST(LayerParametersPage, OnlyWhenSwitchedOnAndAfterTheCard) {
    TEngine engine;
    ASSERT_TRUE(LoadTest(engine, SampleFilePath("DPL-piasek-woda")).ok);
    ASSERT_FALSE(engine.Settings.LayerParameters.PrintLayerParameters);
    TVrPages card;
    BuildReport(engine, card, TextLanguage::Polish());
    engine.Settings.LayerParameters.PrintLayerParameters = true;
    TVrPages withLayers;
    BuildReport(engine, withLayers, TextLanguage::Polish());
    ASSERT_EQ(withLayers.Count(), card.Count() + 1);
    for (int i = 0; i < card.Count(); ++i)
        EXPECT_EQ(PageTranscript(*withLayers.Page(i)), PageTranscript(*card.Page(i))) << i;
    EXPECT_NE(PageTranscript(*withLayers.Page(card.Count())).find("Parametry warstw"),
              std::string::npos);
}

// A profile of more layers than a page holds goes on over further pages,
// every table row above the paper's bottom margin.
TEST(LayerParametersPage, ManyLayersContinueOnTheNextPage) {
    TEngine engine;
    TProtocol& test = *engine.Protocol;
    for (int i = 0; i < 25; ++i)
        test.Profile.AddLayer(std::make_unique<TGeoProfileItem>(i * 1.0, "P", 0));
    test.Profile.End = 25;
    test.Profile.Normalize();
    for (int r = 1; r <= 250; ++r)
        test.AddReading(r * 0.1, 5 + r % 7, NoValue);
    Verify(test);
    TVrPages pages;
    pages.SetOrientation(orVertical);
    AppendLayerParametersPages(pages, test, TextLanguage::Polish(), LayerParameterOptions{});
    ASSERT_GE(pages.Count(), 2);
    for (int i = 0; i < pages.Count(); ++i) {
        std::istringstream lines(PageTranscript(*pages.Page(i)));
        std::string line;
        while (std::getline(lines, line)) {
            double x = 0, y = 0;
            if (std::sscanf(line.c_str(), "text %lf %lf", &x, &y) == 2 ||
                std::sscanf(line.c_str(), "line %*f %*f %lf %lf", &x, &y) == 2) {
                EXPECT_LE(y, 273.0) << "page " << i + 1 << ": " << line;
            }
        }
    }
}
