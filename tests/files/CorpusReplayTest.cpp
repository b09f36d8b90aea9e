#include "CorpusReplay.h"
#include "FileFuzzTargets.h"

#include <gtest/gtest.h>

namespace {

int Replay(const std::string& corpus, bool (*body)(std::string_view)) {
    return ReplayCorpus(std::string(QUISTRA_TEST_DATA_DIR) + "/files/corpus/" + corpus, body);
}

} // namespace

TEST(FuzzCorpus, TestFileSeeds) {
    EXPECT_GE(Replay("test", FuzzTestFile), 3);
}
TEST(FuzzCorpus, ProfileFileSeeds) {
    EXPECT_GE(Replay("profile", FuzzProfileFile), 3);
}
TEST(FuzzCorpus, SettingsFileSeeds) {
    EXPECT_GE(Replay("settings", FuzzSettingsFile), 4);
}
TEST(FuzzCorpus, TableImportSeeds) {
    EXPECT_GE(Replay("table", FuzzTableImport), 3);
}
TEST(FuzzCorpus, LayerParametersStoreSeeds) {
    EXPECT_GE(Replay("layers", FuzzLayerParametersStore), 3);
}
TEST(FuzzCorpus, EquipmentStoreSeeds) {
    EXPECT_GE(Replay("equipment", FuzzEquipmentStore), 3);
}
TEST(FuzzCorpus, HistoryListSeeds) {
    EXPECT_GE(Replay("history", FuzzHistoryList), 3);
}
