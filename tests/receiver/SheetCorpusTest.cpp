// The seed corpus of the sheet fuzzer: real sheets made from the sample tests
// and the hostile ones that once cost a sheet (a 300-character test number,
// a NUL in it, depths of 1e308, -5 and NaN, a count of 2147483647), replayed
// on every test run with the fuzzer's checks.
#include "model/Depth.h"
#include "model/Protocol.h"
#include "receiver/SheetDecoder.h"
#include "receiver/SheetFileName.h"

#include "base/FileIo.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(SheetCorpus, EverySeedDecodesConsistentlyAndGetsAUsableFileName) {
    int seeds = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(std::string(QUISTRA_TEST_DATA_DIR) + "/receiver/corpus")) {
        const std::string name = entry.path().filename().string();
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes).ok) << name;
        const DecodedSheet sheet = DecodeSheet(bytes);
        EXPECT_EQ(sheet.EndMarkerOk, name.rfind("good-", 0) == 0) << name;
        EXPECT_LE(sheet.Records.size(), sheet.RecordCount) << name;
        TProtocol protocol;
        ApplySheet(protocol, sheet);
        EXPECT_EQ(protocol.Measures.Count(), sheet.ReadingCount()) << name;
        // The rule of the table import: no depth outside 0-200 m is stored.
        for (const TMeasure& reading : protocol.Measures)
            EXPECT_TRUE(DepthInRange(reading.Depth)) << name << ": " << reading.Depth;
        const std::string stem = SheetFileStem(protocol.TestNumber);
        EXPECT_FALSE(stem.empty()) << name;
        EXPECT_LE(stem.size(), MaxSheetStemBytes) << name;
        EXPECT_EQ(stem.find_first_of(std::string("/\0", 2)), std::string::npos) << name;
        ++seeds;
    }
    EXPECT_GE(seeds, 9);
}
