#include "receiver/SheetFileName.h"

#include "TempDir.h"
#include "base/FileIo.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <thread>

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

TEST(SheetFileName, ReceiversSavingIntoOneFolderAtOnceEachKeepTheirSheet) {
    // Two receivers on one folder saving sheets of the same test number in
    // the same second: every sheet must end in a file of its own.
    TempDir dir;
    constexpr int PerThread = 40;
    std::vector<std::thread> receivers;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        receivers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                std::string path;
                const std::string bytes = std::to_string(t) + "/" + std::to_string(i);
                if (!SaveNewSheetFile(dir.Dir(), "S-1", "20260101-120000", bytes, path).ok)
                    ++failures;
            }
        });
    for (std::thread& t : receivers)
        t.join();
    EXPECT_EQ(failures, 0);
    std::set<std::string> contents;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
        ++files;
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes).ok);
        contents.insert(bytes);
        EXPECT_EQ(entry.path().filename().string().rfind("S-1_20260101-120000", 0), 0u);
    }
    EXPECT_EQ(files, 4 * PerThread); // no temporary file left either
    EXPECT_EQ(contents.size(), size_t(4 * PerThread));

    std::string path;
    const Result missing = SaveNewSheetFile(dir.Path("no/such"), "S-1", "x", "b", path);
    EXPECT_FALSE(missing.ok);
}
