#include "LineDiff.h"

#include <gtest/gtest.h>

namespace {

struct DiffCase {
    const char* what;
    const char* expected;
    const char* actual;
    const char* diff; // without the "--- expected" / "+++ actual" lines
};

const DiffCase Cases[] = {
    {"equal texts", "a\nb\n", "a\nb\n", ""},
    {"one line changed between others", "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
     "1\n2\n3\n4\nX\n6\n7\n8\n9\n", "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+X\n 6\n 7\n 8\n"},
    {"a line inserted at the start", "a\nb\n", "new\na\nb\n", "@@ -1,2 +1,3 @@\n+new\n a\n b\n"},
    {"a line removed at the end", "a\nb\nc\n", "a\nb\n", "@@ -1,3 +1,2 @@\n a\n b\n-c\n"},
    {"two changes far apart make two hunks", "x\n1\n2\n3\n4\n5\n6\n7\n8\ny\n",
     "X\n1\n2\n3\n4\n5\n6\n7\n8\nY\n",
     "@@ -1,4 +1,4 @@\n-x\n+X\n 1\n 2\n 3\n@@ -7,4 +7,4 @@\n 6\n 7\n 8\n-y\n+Y\n"},
    {"a missing final line end", "a\nb\n", "a\nb",
     "(the texts differ only in the line end of the last line)\n"},
};

TEST(LineDiff, ShowsChangedLinesWithContext) {
    for (const DiffCase& c : Cases) {
        const std::string diff = LineDiff(c.expected, c.actual);
        const std::string body = std::string(c.diff);
        EXPECT_EQ(diff, body.empty() ? "" : "--- expected\n+++ actual\n" + body) << c.what;
    }
}

TEST(LineDiff, LimitsTheLinesShown) {
    std::string expected, actual;
    for (int i = 0; i < 50; ++i) {
        expected += "line " + std::to_string(i) + "\n";
        actual += "LINE " + std::to_string(i) + "\n";
    }
    const std::string diff = LineDiff(expected, actual, 10);
    EXPECT_NE(diff.find("-line 0\n"), std::string::npos);
    EXPECT_EQ(diff.find("line 49"), std::string::npos);
    EXPECT_NE(diff.find("... 90 more diff lines not shown"), std::string::npos) << diff;
}

} // namespace
