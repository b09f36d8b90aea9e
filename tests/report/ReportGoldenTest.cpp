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
#include "SampleDocuments.h"

#include "files/TestFile.h"
#include "i18n/Localization.h"
#include "i18n/TextLanguage.h"
#include "pages/Pages.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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
    return SampleFilePath(c.sample);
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

// Loads the sample as the window and the command-line tool do (loading
// verifies it).
void LoadSample(const GoldenCase& c, TEngine& engine) {
    const FileOperationResult loaded = LoadTest(engine, SamplePath(c));
    ASSERT_TRUE(loaded.ok) << SamplePath(c) << ": " << loaded.error;
}

std::string Compose(const TEngine& engine, const TextLanguage& language) {
    TVrPages pages;
    BuildReport(engine, pages, language);
    return PageSetTranscript(pages);
}

std::string ReportTranscript(const GoldenCase& c) {
    TEngine engine;
    LoadSample(c, engine);
    return Compose(engine, TextLanguage::FromCode(c.language));
}

std::string Reference(const GoldenCase& c) {
    std::string text;
    EXPECT_TRUE(ReadFile(ReferencePath(c), text)) << "no reference " << ReferencePath(c);
    return text;
}

// QUISTRA_UPDATE_GOLDEN set: the references are being written, not compared.
bool UpdatingReferences() {
    const char* update = std::getenv("QUISTRA_UPDATE_GOLDEN");
    return update != nullptr && *update != '\0';
}

class ReportGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, PagesMatchTheReviewedReference) {
    const GoldenCase& c = GetParam();
    const std::string actual = ReportTranscript(c);
    const std::filesystem::path reference = ReferencePath(c);

    if (UpdatingReferences()) {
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

// The report takes its language from its caller: the interface language
// that SetLanguage chose for the process does not leak into it.
TEST(ReportLanguage, InterfaceLanguageDoesNotReachTheReport) {
    if (UpdatingReferences())
        GTEST_SKIP() << "the references are being written";
    const GoldenCase polish{"FVT", "PL"}, english{"FVT", "EN"};
    TEngine engine;
    LoadSample(polish, engine);
    SetLanguage("EN");
    const std::string polishPages = Compose(engine, TextLanguage::Polish());
    SetLanguage("PL");
    const std::string englishPages = Compose(engine, TextLanguage::English());
    EXPECT_EQ(LineDiff(Reference(polish), polishPages), "");
    EXPECT_EQ(LineDiff(Reference(english), englishPages), "");
}

// Two threads compose the same test at the same time, one starting in
// Polish and one in English, each switching language every round, so that
// at every moment a Polish and an English report of it are being composed
// side by side (as the batch renderer's workers do). Every result must equal
// the reference of its language.
TEST(ReportLanguage, PolishAndEnglishSideBySide) {
    if (UpdatingReferences())
        GTEST_SKIP() << "the references are being written";
    constexpr int Rounds = 4;
    for (const char* sample : {"DPL-piasek-woda", "SLVT"}) {
        const GoldenCase polish{sample, "PL"}, english{sample, "EN"};
        const std::string references[2] = {Reference(polish), Reference(english)};
        TEngine engine;
        LoadSample(polish, engine);

        // What each thread composed differently from the reference, as diffs.
        std::string mismatches[2];
        auto worker = [&](int thread) {
            for (int round = 0; round < Rounds; ++round) {
                const int lang = (thread + round) % 2; // 0 Polish, 1 English
                const std::string pages =
                    Compose(engine, lang == 0 ? TextLanguage::Polish() : TextLanguage::English());
                if (pages != references[lang])
                    mismatches[thread] += std::string(sample) + (lang == 0 ? " PL" : " EN") +
                                          " round " + std::to_string(round) + ":\n" +
                                          LineDiff(references[lang], pages, 40);
            }
        };
        std::thread first(worker, 0), second(worker, 1);
        first.join();
        second.join();
        EXPECT_EQ(mismatches[0], "");
        EXPECT_EQ(mismatches[1], "");
    }
}

} // namespace
