#include "PageProbe.h"
#include "SampleDocuments.h"

#include "files/TestFile.h"
#include "pages/Pages.h"
#include "report/Report.h"

#include <gtest/gtest.h>

namespace {

struct SampleFile {
    const char* name;
    int pages;
    TOrientation orientation;
};

// The sample tests under samples/ as the program saved them: loading verifies
// them, and their reports keep the page counts of the tests they were built
// from.
TEST(SampleFiles, LoadAndBuildTheirReports) {
    const SampleFile files[] = {{"DPL-piasek-woda", 5, orVertical},
                                {"DPSH-B", 5, orVertical},
                                {"FVT", 3, orHorizontal},
                                {"SLVT", 3, orHorizontal}};
    for (const SampleFile& f : files) {
        TEngine engine;
        const std::string path = SampleFilePath(f.name);
        const FileOperationResult loaded = LoadTest(engine, path);
        ASSERT_TRUE(loaded.ok) << path << ": " << loaded.error;
        TVrPages pages;
        BuildReport(engine, pages, TextLanguage::Polish());
        EXPECT_EQ(pages.Count(), f.pages) << f.name;
        EXPECT_EQ(pages.Orientation(), f.orientation) << f.name;
        EXPECT_TRUE(HasText(ProbePage(*pages.Page(0)), "KARTA SONDOWANIA")) << f.name;
    }
}

} // namespace
