// The seed corpus of the site file fuzzer (fuzz/site), replayed through the
// fuzzer's own body on every test run: site files the program wrote or a
// user edited, and the damaged ones; seeds named good-* must be accepted and
// bad-* refused.
#include "CorpusReplay.h"
#include "SiteFuzzTargets.h"

#include <gtest/gtest.h>

TEST(SiteFileCorpus, EverySeedIsReadWholeOrRefusedWhole) {
    EXPECT_GE(ReplayCorpus(std::string(QUISTRA_TEST_DATA_DIR) + "/site/corpus", FuzzSiteFile), 5);
}
