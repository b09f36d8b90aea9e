// The site file: what is written reads back, paths relative to the file's
// folder, and a damaged file is refused whole with the line named.

#include "TempDir.h"

#include "base/FileIo.h"
#include "site/SiteFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SiteFile, WritesRelativePathsAndReadsThemBack) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path("site/tests"));
    SiteOptions options;
    options.Title = "Osiedle Zielone, etap II";
    options.Crs = "PL-2000";
    options.ChartByElevation = true;
    options.ChartTests = {"DP-1", "DP-3"};
    options.Paper = psA3;
    options.Orientation = orVertical;
    options.Sections = {{"DP-1", "DP-3", "DP-2"}, {"DP-2", "DP-4"}};
    const std::vector<std::string> tests = {dir.Path("site/tests/DP-1.sdn"), dir.Path("site/DP-2.sdn"),
                                            dir.Path("other/DP-3.sdn")};
    const std::string file = dir.Path("site/teren.aqs");
    ASSERT_TRUE(WriteSiteFile(file, tests, options).ok);

    std::string text;
    ASSERT_TRUE(ReadWholeFile(file, text).ok);
    EXPECT_EQ(text, "Ardelven Quistra site 1\n"
                    "title=Osiedle Zielone, etap II\n"
                    "crs=PL-2000\n"
                    "chart=elevation\n"
                    "chart-tests=DP-1,DP-3\n"
                    "paper=A3\n"
                    "orientation=portrait\n"
                    "test=tests/DP-1.sdn\n"
                    "test=DP-2.sdn\n"
                    "test=../other/DP-3.sdn\n"
                    "section=DP-1,DP-3,DP-2\n"
                    "section=DP-2,DP-4\n");

    const SiteFileResult read = ReadSiteFile(file);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.Contents.TestPaths, tests);
    const SiteOptions& o = read.Contents.Options;
    EXPECT_EQ(o.Title, options.Title);
    EXPECT_EQ(o.Crs, "PL-2000");
    EXPECT_TRUE(o.ChartByElevation);
    EXPECT_EQ(o.ChartTests, options.ChartTests);
    EXPECT_EQ(o.Paper, psA3);
    EXPECT_EQ(o.Orientation, orVertical);
    EXPECT_EQ(o.Sections, options.Sections);
}

TEST(SiteFile, CommentsBlanksAndAByteOrderMarkAreAccepted) {
    const SiteFileResult r = ParseSiteFile("\xEF\xBB\xBF" "Ardelven Quistra site 1\r\n"
                                           "# the north part\r\n\r\n"
                                           "section = DP-1 , DP-2,,\r\n"
                                           "test = a/DP-1.sdn\r\n",
                                           "/data/site");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.Contents.TestPaths, std::vector<std::string>{"/data/site/a/DP-1.sdn"});
    ASSERT_EQ(r.Contents.Options.Sections.size(), 1u);
    EXPECT_EQ(r.Contents.Options.Sections[0], (std::vector<std::string>{"DP-1", "DP-2"}));
    // Defaults for what the file does not name.
    EXPECT_EQ(r.Contents.Options.Paper, psA4);
    EXPECT_EQ(r.Contents.Options.Orientation, orHorizontal);
}

TEST(SiteFile, DamagedFilesAreRefusedWithTheLine) {
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "not a site file: the file is empty"},
        {"another file", "Brennholt.Formats.ArdelvenQuistra.Protocol\n",
         "not a site file: the first line is not \"Ardelven Quistra site 1\""},
        {"binary", std::string("Ardelven Quistra site 1\n\xF2\x00\x01\xFF", 28),
         "not a site file: not UTF-8 text"},
        {"no equals", "Ardelven Quistra site 1\ntest=a.sdn\nDP-1.sdn\n",
         "line 3: expected key=value, not 'DP-1.sdn'"},
        {"unknown key", "Ardelven Quistra site 1\nscale=500\n", "line 2: unknown entry 'scale'"},
        {"bad paper", "Ardelven Quistra site 1\npaper=A2\n", "line 2: paper expects A4 or A3, not 'A2'"},
        {"bad chart", "Ardelven Quistra site 1\nchart=time\n",
         "line 2: chart expects depth or elevation, not 'time'"},
        {"test without file", "Ardelven Quistra site 1\ntest=\n", "line 2: a test without a file"},
        // Not UTF-8, though a loose check would pass them: an overlong "/",
        // a UTF-16 surrogate, a code point past U+10FFFF, a cut sequence.
        {"overlong", "Ardelven Quistra site 1\ntest=..\xC0\xAF..\xC0\xAF" "a.sdn\n",
         "not a site file: not UTF-8 text"},
        {"surrogate", "Ardelven Quistra site 1\ntitle=\xED\xA0\x80\n", "not a site file: not UTF-8 text"},
        {"past U+10FFFF", "Ardelven Quistra site 1\ntitle=\xF4\x90\x80\x80\n",
         "not a site file: not UTF-8 text"},
        {"cut", "Ardelven Quistra site 1\ntitle=\xE2\x82", "not a site file: not UTF-8 text"},
        // A lone CR ends a line as LF does.
        {"old line ends", "Ardelven Quistra site 1\rtitle=Osiedle\rDP-1.sdn\r",
         "line 3: expected key=value, not 'DP-1.sdn'"},
        {"too large", "Ardelven Quistra site 1\nsection=" + std::string(MaxSiteFileBytes, ','),
         "the file is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        const SiteFileResult r = ParseSiteFile(c.text, "/data");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
        EXPECT_TRUE(r.Contents.TestPaths.empty()) << c.name;
    }
}

TEST(SiteFile, EveryLineBreakEndsALineAndFullUtf8IsRead) {
    // Old Macintosh line ends, a CR LF, a title of two-, three- and
    // four-byte characters, the highest code point.
    const SiteFileResult r = ParseSiteFile("Ardelven Quistra site 1\rtitle=Łódź \xE2\x80\x93 "
                                           "\xF0\x9D\x93\x90 \xF4\x8F\xBF\xBF\r\n"
                                           "paper=A3\rtest=a.sdn",
                                           "/data");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.Contents.Options.Title, "Łódź \xE2\x80\x93 \xF0\x9D\x93\x90 \xF4\x8F\xBF\xBF");
    EXPECT_EQ(r.Contents.Options.Paper, psA3);
    EXPECT_EQ(r.Contents.TestPaths, std::vector<std::string>{"/data/a.sdn"});
}

TEST(SiteFile, PathsTheReaderWouldChangeAreWrittenSoThatTheyReadBack) {
    const struct {
        const char* path;
        const char* written;
    } cases[] = {
        // The reader trims values: a leading blank would name another file.
        {"/data/ DP-1.sdn", "test=./ DP-1.sdn\n"},
        {"/data/\tDP-2.sdn", "test=./\tDP-2.sdn\n"},
        {"/data/a/ DP-3.sdn", "test=a/ DP-3.sdn\n"},
        // The site's own folder (no test file, which loading the site tells)
        // as "." would read back as "/data/".
        {"/data", "test=/data\n"},
        {"/data/", "test=/data/\n"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatSiteFile({c.path}, {}, "/data");
        EXPECT_NE(text.find(c.written), std::string::npos) << c.path << "\n" << text;
        const SiteFileResult r = ParseSiteFile(text, "/data");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.Contents.TestPaths, std::vector<std::string>{c.path}) << c.path;
    }
}

TEST(SiteFile, AMissingFileSaysSo) {
    TempDir dir;
    const SiteFileResult r = ReadSiteFile(dir.Path("none.aqs"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("No such file"), std::string::npos) << r.error;
}

TEST(SiteFile, ALineBreakInATitleStaysOneEntry) {
    SiteOptions options;
    options.Title = "two\nlines";
    const std::string text = FormatSiteFile({}, options, "/data");
    const SiteFileResult r = ParseSiteFile(text, "/data");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.Contents.Options.Title, "two lines");
}

} // namespace
