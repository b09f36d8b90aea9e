#include "receiver/SheetFileName.h"

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SheetFileName, TestNumbersFromTheNetworkBecomeSafeBoundedStems) {
    const struct {
        std::string testNumber;
        std::string stem;
    } cases[] = {
        {"S-1", "S-1"},
        {std::string("S-1\0/../../etc", 14), "S-1_.._.._etc"},
        {"a\tb\r\nc\x7F", "abc"},
        {"../..", "_.."},
        {"..", "sheet"},
        {" . hidden", "hidden"},
        {"", "sheet"},
        {std::string("\0\0", 2), "sheet"},
        {"S:1*?", "S;1@@"},
        {std::string(300, 'A'), std::string(100, 'A')},
        // 99 ASCII bytes, then a two-byte letter that would end at byte 101.
        {std::string(99, 'x') + "\xC5\x82" + "z", std::string(99, 'x')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetFileStem(c.testNumber), c.stem) << c.testNumber;
}

TEST(SheetFileName, ATakenNameGetsACounterWhateverTakesIt) {
    TempDir dir;
    const std::string& d = dir.Folder();
    EXPECT_EQ(FreeSheetPath(d, "S-1", "20260101-120000"), d + "/S-1_20260101-120000.sdn");
    std::ofstream(d + "/S-1_20260101-120000.sdn") << "earlier";
    fs::create_directory(d + "/S-1_20260101-120000-2.sdn");
    fs::create_symlink("nowhere", d + "/S-1_20260101-120000-3.sdn");
    EXPECT_EQ(FreeSheetPath(d, "S-1", "20260101-120000"), d + "/S-1_20260101-120000-4.sdn");
    EXPECT_EQ(FreeSheetPath(d, std::string(300, 'B'), "x").size(), d.size() + 1 + 100 + 2 + 4);
}

TEST(SheetFileName, AFolderGivenWithATrailingSlashGetsOneSeparator) {
    TempDir dir;
    const std::string& d = dir.Folder();
    EXPECT_EQ(FreeSheetPath(d + "/", "S-1", "20260101-120000"), d + "/S-1_20260101-120000.sdn");
}
