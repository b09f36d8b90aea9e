// The composed report pages of the four sample tests under samples/, in
// Polish and in English, compared element by element with reviewed reference
// transcripts in tests/data/golden (one file per sample and language). Any
// change in what the report records - a moved line, another colour, a
// changed text - fails here with a line diff of the transcripts.
//
// After an intended change of the report, write the references anew and
// review their diff before committing it:
//   QUISTRA_UPDATE_GOLDEN=1 build/tests/report/report_golden_tests
// or scripts/update-golden.sh, which builds the test first.

#include "LineDiff.h"
#include "PageTranscript.h"

#include "i18n/Localization.h"
#include "pages/Pages.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct GoldenCase {
    const char* sample;   // test file name without ".sdn"
    const char* language; // "PL" or "EN"
};

// How a failing case names itself in the test output.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.sample << " " << c.language;
}

const GoldenCase Cases[] = {
    {"DPL-piasek-woda", "PL"},
    {"DPL-piasek-woda", "EN"},
    {"DPSH-B", "PL"},
    {"DPSH-B", "EN"},
    {"FVT", "PL"},
    {"FVT", "EN"},
    {"SLVT", "PL"},
    {"SLVT", "EN"},
};

std::string SamplePath(const GoldenCase& c) {
    return std::string(QUISTRA_SAMPLES_DIR) + "/" + c.sample + ".sdn";
}

std::string ReferenceName(const GoldenCase& c) {
    return std::string(c.sample) + "." + c.language + ".txt";
}

std::filesystem::path ReferencePath(const GoldenCase& c) {
    return std::filesystem::path(QUISTRA_TEST_DATA_DIR) / "golden" / ReferenceName(c);
}

bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Loads the sample (which verifies it) and composes its report in the
// language, as the window's preview and the command-line tool do.
std::string ReportTranscript(const GoldenCase& c) {
    TEngine engine;
    const FileOperationResult loaded = engine.LoadTest(SamplePath(c));
    EXPECT_TRUE(loaded.ok) << SamplePath(c) << ": " << loaded.error;
    SetLanguage(c.language);
    TVrPages pages;
    BuildReport(engine, pages);
    SetLanguage("PL");
    return PageSetTranscript(pages);
}

class ReportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, PagesMatchTheReviewedReference) {
    const GoldenCase& c = GetParam();
    const std::string actual = ReportTranscript(c);
    const std::filesystem::path reference = ReferencePath(c);

    const char* update = std::getenv("QUISTRA_UPDATE_GOLDEN");
    if (update != nullptr && *update != '\0') {
        ASSERT_TRUE(WriteFile(reference, actual)) << "cannot write " << reference;
        GTEST_SKIP() << "wrote " << reference << ": review its diff before committing";
    }

    std::string expected;
    ASSERT_TRUE(ReadFile(reference, expected))
        << "no reference " << reference
        << "; write it with QUISTRA_UPDATE_GOLDEN=1 and review it before committing";
    if (actual == expected)
        return;
    const std::filesystem::path written =
        std::filesystem::path(QUISTRA_GOLDEN_ACTUAL_DIR) / ReferenceName(c);
    WriteFile(written, actual);
    ADD_FAILURE() << c.sample << " (" << c.language
                  << ") composes other pages than the reference.\n"
                  << "  reference: " << reference << "\n  this build: " << written << "\n"
                  << LineDiff(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportGolden, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             std::string name =
                                 std::string(info.param.sample) + "_" + info.param.language;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

} // namespace
