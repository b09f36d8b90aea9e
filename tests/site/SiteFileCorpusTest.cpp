// The seed corpus of the site file fuzzer (fuzz/site), replayed through the
// fuzzer's own body on every test run: site files the program wrote or a
// user edited, and the damaged ones; seeds named good-* must be accepted and
// bad-* refused.
#include "SiteFuzzTargets.h"

#include "base/FileIo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SiteFileCorpus, EverySeedIsReadWholeOrRefusedWhole) {
    int seeds = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(std::string(QUISTRA_TEST_DATA_DIR) + "/site/corpus")) {
        const std::string name = entry.path().filename().string();
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes).ok) << name;
        const bool accepted = FuzzSiteFile(bytes);
        if (name.rfind("good-", 0) == 0) {
            EXPECT_TRUE(accepted) << name;
        } else if (name.rfind("bad-", 0) == 0) {
            EXPECT_FALSE(accepted) << name;
        }
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
}
