#include "CorpusReplay.h"

#include "base/FileIo.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

int ReplayCorpus(const std::string& folder, const std::function<bool(std::string_view)>& body) {
    int seeds = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(entry.path().string(), bytes).ok) << name;
        const bool accepted = body(bytes);
        if (name.rfind("good-", 0) == 0) {
            EXPECT_TRUE(accepted) << name;
        } else if (name.rfind("bad-", 0) == 0) {
            EXPECT_FALSE(accepted) << name;
        }
        ++seeds;
    }
    return seeds;
}
