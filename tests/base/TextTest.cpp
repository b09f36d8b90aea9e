#include "base/Text.h"

#include <gtest/gtest.h>

TEST(Text, GetTokenFields) {
    struct Case {
        const char* text;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"a:b:c", 0, "a"}, {"a:b:c", 1, "b"}, {"a:b:c", 2, "c"},
        {"a:b:c", 3, ""},  {"a:b:c", -1, ""}, {"", 0, ""},
        {"abc", 0, "abc"}, {"x::y", 1, ""},   {"P[d]#Pg", 1, "Pg"},
    };
    for (const Case& c : cases) {
        char sep = std::string(c.text).find('#') != std::string::npos ? '#' : ':';
        EXPECT_EQ(GetToken(c.text, sep, c.index), c.expected) << c.text << " " << c.index;
    }
}

TEST(Text, ReplaceCharAndFileNameSafety) {
    EXPECT_EQ(ReplaceChar("a#b#c", '#', '\n'), "a\nb\nc");
    EXPECT_EQ(MakeFileNameSafe("a*b<c>d?e/f\\g|h:i\"j"), "a@b@c@d@e_f_g_h;i'j");
    EXPECT_EQ(MakeFileNameSafe("S-1 Łódź"), "S-1 Łódź");
}

TEST(Text, PrefixesWithAndWithoutCase) {
    EXPECT_TRUE(StartsWith("P[d]", "P["));
    EXPECT_FALSE(StartsWith("p[d]", "P["));
    EXPECT_TRUE(StartsWithIgnoringCase("piasek", "PI"));
    EXPECT_TRUE(StartsWithIgnoringCase("Symbol", "symbol"));
    EXPECT_FALSE(StartsWithIgnoringCase("P", "PI"));
    EXPECT_FALSE(StartsWithIgnoringCase("ps", "PI"));
}

TEST(Text, TrimSplitUpper) {
    EXPECT_EQ(Trim("  x y\r\n"), "x y");
    EXPECT_EQ(Split("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ToUpperPolish("piasek żółty ąę"), "PIASEK ŻÓŁTY ĄĘ");
}

TEST(Text, MessageTextQuotesWhatATerminalWouldObeyAndCutsLongTexts) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        size_t max;
        std::string shown;
    } cases[] = {
        {"Łódź 0,5", 80, "Łódź 0,5"},
        {"a\0b"s, 80, "a\\x00b"},
        {"\x1B[2Jx", 80, "\\x1B[2Jx"},
        {"tab\there\r\n", 80, "tab\\x09here\\x0D\\x0A"},
        {"\xFF\xFE", 80, "\\xFF\\xFE"},          // not UTF-8
        {"\xC3", 80, "\\xC3"},                   // cut sequence
        {"\xC0\xAF", 80, "\\xC0\\xAF"},          // overlong "/"
        {"\xED\xA0\x80", 80, "\\xED\\xA0\\x80"}, // a surrogate
        {"\xC2\x9B"
         "1m",
         80, "\\xC2\\x9B1m"}, // C1 control sequence introducer
        {"abcdef", 3, "abc..."},
        {"ąęćźż", 2, "ąę..."}, // characters, not bytes
        {std::string(100000, 'x'), 10, "xxxxxxxxxx..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageText(c.text, c.max), c.shown) << c.shown;
}
