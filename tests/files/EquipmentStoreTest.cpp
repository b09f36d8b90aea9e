#include "files/EquipmentStore.h"

#include "TempDir.h"
#include "base/FileIo.h"
#include "files/SettingsFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A set with other figures than the standard's for two probe types.
ProbeEquipmentSet RigSet() {
    ProbeEquipmentSet set;
    set.SetFigures(ProbeKind::DPL, {4.25, 2.5, 0.6});
    set.SetFigures(ProbeKind::DPSHB, {27.0, 7.1, 1.35});
    return set;
}

} // namespace

TEST(EquipmentStore, RoundTripThroughAFileBesideTheSettings) {
    TempDir dir;
    TEngine engine;
    engine.SettingsDir = dir.Dir();
    const std::string path = EquipmentStorePath(engine);
    EXPECT_EQ(path, dir.Dir() + "UstawieniaSprzetu.ini");

    ASSERT_TRUE(SaveEquipmentStore(path, RigSet()).ok);
    ProbeEquipmentSet loaded;
    const EquipmentStoreResult result = LoadEquipmentStore(path, loaded);
    ASSERT_TRUE(result.ok) << EquipmentStoreMessage(result);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(loaded, RigSet());
    EXPECT_EQ(loaded.Figures(ProbeKind::DPSHB), (RigFigures{27.0, 7.1, 1.35}));
    // The settings file is neither written nor needed.
    EXPECT_FALSE(FileExists(SettingsPath(engine)));
}

TEST(EquipmentStore, TheTextAUserCanRead) {
    const std::string text = EncodeEquipmentStore(RigSet());
    EXPECT_EQ(text.substr(0, text.find('\n')), "ArdelvenQuistra.ProbeEquipment 1");
    EXPECT_NE(text.find("[DPL]\nAnvilMassKg = 4.25\nRodMassKgPerM = 2.5\nRodAboveGroundM = 0.6\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[DPSH-A]\nAnvilMassKg = 18\nRodMassKgPerM = 6\nRodAboveGroundM = 1\n"),
              std::string::npos)
        << text;
}

TEST(EquipmentStore, NoStoreMeansTheStandardFigures) {
    TempDir dir;
    ProbeEquipmentSet set;
    const EquipmentStoreResult result = LoadEquipmentStore(dir.Path("none.ini"), set);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(set.IsStandard());
}

TEST(EquipmentStore, AStoreEditedByHand) {
    // A byte-order mark, CR LF, comments, a decimal comma, blanks, and only
    // some figures: the rest keep the standard's values.
    const std::string text = "\xEF\xBB\xBF"
                             "ArdelvenQuistra.ProbeEquipment 1\r\n"
                             "# our DPH rig\r\n"
                             "\r\n"
                             "[ DPH ]\r\n"
                             "  AnvilMassKg=12,5  \r\n";
    ProbeEquipmentSet set;
    const EquipmentStoreResult result = DecodeEquipmentStore(text, set);
    ASSERT_TRUE(result.ok) << EquipmentStoreMessage(result);
    EXPECT_EQ(set.Figures(ProbeKind::DPH), (RigFigures{12.5, 6.0, 1.0}));
    EXPECT_EQ(set.Figures(ProbeKind::DPL), (RigFigures{6.0, 3.0, 1.0}));
}

TEST(EquipmentStore, ADamagedStoreIsRefusedWholeAndSaysWhere) {
    struct Case {
        std::string text;
        int line;
        EquipmentStoreProblem problem;
        std::string message; // a part of the message
    };
    const std::string head = "ArdelvenQuistra.ProbeEquipment 1\n[DPL]\nAnvilMassKg = 5\n";
    const Case cases[] = {
        {"", 1, EquipmentStoreProblem::NotAStore, "line 1: not a probe equipment store"},
        {"[DPL]\nAnvilMassKg = 5\n", 1, EquipmentStoreProblem::NotAStore, "first line must be"},
        {head + "RodMassKgPerM 3\n", 4, EquipmentStoreProblem::Syntax,
         "'RodMassKgPerM 3' is neither"},
        {head + "[DPX]\n", 4, EquipmentStoreProblem::UnknownProbe, "names no probe type"},
        {head + "[DPM\n", 4, EquipmentStoreProblem::Syntax, "is neither"},
        {head + "Anvil = 5\n", 4, EquipmentStoreProblem::UnknownField, "is not a figure"},
        {"ArdelvenQuistra.ProbeEquipment 1\nAnvilMassKg = 5\n", 2,
         EquipmentStoreProblem::UnknownField, "after [PROBE]"},
        {head + "AnvilMassKg = 6\n", 4, EquipmentStoreProblem::Duplicate, "second time"},
        // A second section of the same probe gives nothing twice either.
        {head + "[DPM]\n[DPL]\nAnvilMassKg = 7\n", 6, EquipmentStoreProblem::Duplicate,
         "second time"},
        // What the line holds reaches the message quoted.
        {head + "Anvil\x1B[2J = 5\n", 4, EquipmentStoreProblem::UnknownField,
         "'Anvil\\x1B[2J = 5'"},
        {head + "RodMassKgPerM = 3 kg\n", 4, EquipmentStoreProblem::NotANumber, "holds no number"},
        {head + "RodMassKgPerM = nan\n", 4, EquipmentStoreProblem::NotANumber, "no number"},
        {head + "RodAboveGroundM = -1\n", 4, EquipmentStoreProblem::OutOfRange,
         "rod above ground 0-20 m"},
        {head + "AnvilMassKg2 = 1e300\n", 4, EquipmentStoreProblem::UnknownField, "not a figure"},
        {head + "[DPM]\nAnvilMassKg = 1e300\n", 5, EquipmentStoreProblem::OutOfRange,
         "out of range"},
    };
    for (const Case& c : cases) {
        ProbeEquipmentSet set = RigSet();
        const EquipmentStoreResult result = DecodeEquipmentStore(c.text, set);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.badLine, c.line) << c.text;
        EXPECT_EQ(result.problem, c.problem) << c.text;
        const std::string message = EquipmentStoreMessage(result);
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // The lines before the bad one (DPL's anvil 5 kg) are not taken.
        EXPECT_EQ(set, RigSet()) << c.text;
    }
}

TEST(EquipmentStore, AnUnreadableStoreSaysWhyAndIsLeftAlone) {
    TempDir dir;
    // A directory where the store should be: it exists but is no file.
    const std::string path = dir.Path("UstawieniaSprzetu.ini");
    std::filesystem::create_directory(path);
    ProbeEquipmentSet set = RigSet();
    const EquipmentStoreResult result = LoadEquipmentStore(path, set);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(EquipmentStoreMessage(result), "cannot read: Is a directory");
    EXPECT_EQ(set, RigSet());
}

TEST(EquipmentStore, ASecondSectionOfAProbeMayGiveTheFiguresTheFirstLeftOut) {
    ProbeEquipmentSet set;
    const EquipmentStoreResult result =
        DecodeEquipmentStore("ArdelvenQuistra.ProbeEquipment 1\n[DPL]\nAnvilMassKg = 5\n[DPM]\n"
                             "AnvilMassKg = 17\n[DPL]\nRodMassKgPerM = 2.5\n",
                             set);
    ASSERT_TRUE(result.ok) << EquipmentStoreMessage(result);
    EXPECT_EQ(set.Figures(ProbeKind::DPL), (RigFigures{5, 2.5, 1}));
}

TEST(EquipmentStore, TwoWindowsSavingKeepEachOthersChanges) {
    TempDir dir;
    const std::string path = dir.Path("UstawieniaSprzetu.ini");
    ProbeEquipmentSet start; // both windows started with the standard's figures
    ASSERT_TRUE(SaveEquipmentStore(path, start).ok);

    // A saves DPL anvil 7.
    ProbeEquipmentSet a = start;
    a.SetFigures(ProbeKind::DPL, {7, 3, 1});
    ASSERT_TRUE(SaveEquipmentStoreMerged(path, start, a).ok);
    // B, started before, changes only DPM.
    ProbeEquipmentSet b = start;
    b.SetFigures(ProbeKind::DPM, {16, 6, 1});
    const EquipmentMergeResult saved = SaveEquipmentStoreMerged(path, start, b);
    ASSERT_TRUE(saved.ok) << saved.error;
    ProbeEquipmentSet onDisk;
    ASSERT_TRUE(LoadEquipmentStore(path, onDisk).ok);
    EXPECT_EQ(onDisk.Figures(ProbeKind::DPL), (RigFigures{7, 3, 1}));
    EXPECT_EQ(onDisk.Figures(ProbeKind::DPM), (RigFigures{16, 6, 1}));
    EXPECT_EQ(saved.merged, onDisk);

    // B, still from its old start, now sets DPL's anvil to 5: A's 7 would be
    // lost without a word, so nothing is written and the figure is named.
    ProbeEquipmentSet c = start;
    c.SetFigures(ProbeKind::DPL, {5, 3, 1});
    const EquipmentMergeResult refused = SaveEquipmentStoreMerged(path, start, c);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("DPL AnvilMassKg (now 7)"), std::string::npos) << refused.error;
    ProbeEquipmentSet still;
    ASSERT_TRUE(LoadEquipmentStore(path, still).ok);
    EXPECT_EQ(still, onDisk);

    // The same value on both sides is no conflict; a missing or damaged store
    // takes what the user accepted.
    ProbeEquipmentSet same = start;
    same.SetFigures(ProbeKind::DPL, {7, 3, 1});
    EXPECT_TRUE(SaveEquipmentStoreMerged(path, start, same).ok);
    ASSERT_TRUE(WriteFileAtomically(path, "damaged").ok);
    EXPECT_TRUE(SaveEquipmentStoreMerged(path, start, c).ok);
    ASSERT_TRUE(LoadEquipmentStore(path, still).ok);
    EXPECT_EQ(still, c);
}
