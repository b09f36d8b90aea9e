/*
 * Tests the binary settings file and the history lists that an engine keeps between runs.
 * SettingsBytes builds a file of any chosen version field by field with ByteBuilder. The tests
 * either feed it to DecodeSettings or write it into a TempDir for LoadSettingsFile, then check
 * which engine fields changed. Encoding is compared byte for byte against hand-built defaults.
 * Saving at exit is checked as a three-way merge of the state read at start, the engine's state
 * now and the file on disk, and history lists get the same merge plus checks of their line format
 * and size limits.
 */
#include "files/SettingsFile.h"

#include "ByteBuilder.h"
#include "TempDir.h"
#include "base/FileIo.h"
#include "files/HistoryList.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <chrono>

namespace {

// The identifier is kept as a string so tests can measure it and prepend it. Its 42 bytes fix the
// offsets listed in the cut test.
const std::string Identifier(SettingsFileIdentifier);

// A settings file of any version with non-default values in every field.
std::string SettingsBytes(uint32_t version) {
    ByteBuilder b;
    // Each file starts with the identifier, four version bytes and the data directory. The two
    // option bytes here are the reverse of the defaults (1 then 0), so that loading them shows.
    b.Raw(Identifier).UInt32(version).String("C:\\Stary\\Dane\\").Byte(0).Byte(1);
    // Each block is appended only from the version that added it: 5 adds the evaluation defaults,
    // 6 the scheme name, 7 the water defaults, and 204 the port and the three receiver flags. A
    // version 203 file therefore holds the same fields as a version 7 file.
    if (version >= 5) {
        b.Int16(2).Int32(2).Byte(1).Double(0.5).Double(0.1);
        b.Byte(1).Double(1.3).Double(5).Double(4).Double(3).Double(2).Double(1).String("opis");
    }
    if (version >= 6)
        b.String("Zielony");
    if (version >= 7)
        b.Byte(1).Double(1.1).Double(1.2).Double(1.3);
    if (version >= 204)
        b.Int32(9090).Byte(1).Byte(0).Byte(1);
    return b.Bytes();
}

} // namespace

TEST(SettingsFile, DefaultSettingsAreWrittenByteForByte) {
    TEngine engine("/opt/aq");
    ByteBuilder b;
    b.Raw(Identifier).UInt32(242).String("/opt/aq/Projects/").Byte(1).Byte(0);
    b.Int16(0).Int32(1).Byte(0).Double(NoValue).Double(NoValue);
    b.Byte(0).Double(1.0).Double(6).Double(3).Double(2).Double(1.5).Double(1.25).String("");
    b.String("").Byte(0).Double(1.5).Double(1.5).Double(1.5);
    b.Raw(std::string("\x90\x1F\x00\x00\x00\x01\x00", 7)); // port 8080, then the three flags
    EXPECT_EQ(EncodeSettings(engine), b.Bytes());
}

TEST(SettingsFile, SaveAndLoadRestoreEveryOptionAndTheCurrentTestGetsTheDefaults) {
    TempDir dir;
    TEngine first;
    first.SettingsDir = dir.Dir();
    // Every value set here differs from its default, so it shows both in the bytes and in the
    // engine that loads them.
    first.Settings.FooterByClient = true;
    first.Settings.DefaultNorm = EvaluationNorm::ISO;
    first.Settings.DefaultCorrectMode = CorrectionMode::None;
    first.Settings.DefaultStrict = true;
    first.Settings.DefaultUserCorr.K30_40 = 1.9;
    first.Settings.DefaultWaterCorr.Apply = true;
    first.Settings.SkinName = "Ciemny";
    first.Settings.ServerPort = 9000;
    first.Settings.PreviewOnReceive = true;
    ASSERT_TRUE(SaveSettings(first).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir.Path("Ustawienia.dat"), bytes).ok);
    EXPECT_EQ(bytes, EncodeSettings(first));

    TEngine second;
    second.SettingsDir = dir.Dir();
    ASSERT_TRUE(LoadSettings(second));
    // The compared tail skips the identifier, the four version bytes, the four-byte length and the
    // directory text. The data directory therefore plays no part, and everything after it must
    // match byte for byte.
    EXPECT_EQ(EncodeSettings(second).substr(Identifier.size() + 4 + 4 + second.DataDir.size()),
              bytes.substr(Identifier.size() + 4 + 4 + first.DataDir.size()));
    // Loading also copies the default evaluation settings into the current test's sheet, and that
    // sheet is what these checks read.
    const TSheetOptions& sheet = second.Protocol->Sheet;
    EXPECT_TRUE(sheet.Strict);
    EXPECT_EQ(sheet.CorrectMode, CorrectionMode::None);
    EXPECT_EQ(sheet.Norm, EvaluationNorm::ISO);
    EXPECT_TRUE(sheet.SupportsFVT); // a plain value: the flags are not derived
    EXPECT_DOUBLE_EQ(sheet.UserCorr.K30_40, 1.9);
    EXPECT_TRUE(sheet.WaterCorr.Apply);
    EXPECT_EQ(second.Settings.SkinName, "Ciemny");
}

TEST(SettingsFile, VersionsRestoreOnlyTheFieldsTheyHold) {
    struct {
        uint32_t version;
        bool result;
        EvaluationNorm norm;
        const char* skin;
        double waterX;
        int port;
    } cases[] = {{4, true, EvaluationNorm::PN, "", 1.5, 8080},
                 {5, true, EvaluationNorm::ISO, "", 1.5, 8080},
                 {6, true, EvaluationNorm::ISO, "Zielony", 1.5, 8080},
                 {203, true, EvaluationNorm::ISO, "Zielony", 1.1, 8080},
                 {204, true, EvaluationNorm::ISO, "Zielony", 1.1, 9090},
                 {242, true, EvaluationNorm::ISO, "Zielony", 1.1, 9090},
                 {243, false, EvaluationNorm::PN, "", 1.5, 8080}};
    // Version 4 predates the evaluation block, so the norm stays PN. Water X changes only from
    // version 7 up (203 here), and the port only from 204. Version 243 is newer than 242 and is
    // refused before any field is read, so even the footer flag keeps its default.
    for (const auto& c : cases) {
        TEngine engine("/opt/aq");
        EXPECT_EQ(DecodeSettings(engine, SettingsBytes(c.version)), c.result) << c.version;
        // For every version, the data directory follows the engine root and ignores the path
        // stored in the file.
        EXPECT_EQ(engine.DataDir, "/opt/aq/Projects/") << c.version;
        EXPECT_EQ(engine.Settings.FooterByClient, c.result) << c.version;
        EXPECT_EQ(engine.Settings.DefaultNorm, c.norm) << c.version;
        EXPECT_EQ(engine.Protocol->Sheet.Norm, c.norm) << c.version;
        EXPECT_EQ(engine.Settings.SkinName, c.skin) << c.version;
        EXPECT_DOUBLE_EQ(engine.Protocol->Sheet.WaterCorr.X, c.waterX) << c.version;
        EXPECT_EQ(engine.Settings.ServerPort, c.port) << c.version;
    }
}

TEST(SettingsFile, MissingForeignOrCutFilesKeepTheDefaults) {
    TempDir dir;
    TEngine engine;
    engine.SettingsDir = dir.Dir();
    // A missing file is no error: the load succeeds and every default stays.
    EXPECT_TRUE(LoadSettings(engine));
    EXPECT_TRUE(engine.Settings.ShowLayerEditorWarning);
    EXPECT_TRUE(DecodeSettings(engine, "Brennholt.Formats.ArdelvenQuistra.Profile\xF2"));
    EXPECT_EQ(engine.Settings.ServerPort, 8080);

    const std::string full = SettingsBytes(242);
    // Every prefix of a full version 242 file, from empty up to one byte short, must decode
    // without failing.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        TEngine cutEngine;
        EXPECT_TRUE(DecodeSettings(cutEngine, std::string_view(full).substr(0, cut)));
        EXPECT_FALSE(cutEngine.Settings.PreviewOnReceive) << cut; // the last field never arrives
        // full.size() - 3 is 186, the first cut that holds all four port bytes (182 to 185). Any
        // shorter cut keeps 8080.
        if (cut < full.size() - 3) {
            EXPECT_EQ(cutEngine.Settings.ServerPort, 8080) << cut;
        }
        // A cut inside the scheme name leaves the name empty; it is never set to part of the text.
        EXPECT_TRUE(cutEngine.Settings.SkinName.empty() || cutEngine.Settings.SkinName == "Zielony")
            << "cut " << cut << ": " << cutEngine.Settings.SkinName;
    }
}

TEST(SettingsFile, AFileThatIsThereButNotTakenSaysWhy) {
    TempDir dir;
    const std::string path = dir.Path("Ustawienia.dat");
    TEngine missing;
    missing.SettingsDir = dir.Dir();
    FileOperationResult result = LoadSettingsFile(missing);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, ""); // nothing there: nothing to say

    // These twelve bytes do not begin with the identifier. The result stays ok with version 0, but
    // its error carries NotASettingsFile, so the caller can say why the file was ignored.
    ASSERT_TRUE(WriteFileAtomically(path, std::string("PK\3\4 archive", 12)).ok);
    TEngine foreign;
    foreign.SettingsDir = dir.Dir();
    result = LoadSettingsFile(foreign);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.version, 0u);
    EXPECT_EQ(result.error, NotASettingsFile);
    EXPECT_EQ(foreign.Settings.ServerPort, 8080);
}

TEST(SettingsFile, ACutFileOfThisVersionLoadsAsFarAsItGoesAndSaysSo) {
    // SettingsBytes(242) is 189 bytes: the identifier 0-41, the version 42-45,
    // the data directory 46-63, the two options 64-65, the evaluation
    // defaults 66-145, the scheme name 146-156, the water defaults 157-181,
    // the port 182-185 and the three receiver flags 186-188.
    const std::string full = SettingsBytes(242);
    ASSERT_EQ(full.size(), 189u);
    struct {
        size_t cut;
        uint32_t version; // 0: no version read
        bool truncated;
        bool footerByClient;
        const char* skin;
        int port;
        bool previewOnReceive;
    } cases[] = {
        {42, 0, false, false, "", 8080, false},  // the identifier alone: not a settings file
        {44, 0, false, false, "", 8080, false},  // in the version: which one cannot be told
        {46, 242, true, false, "", 8080, false}, // the version, no field
        {60, 242, true, false, "", 8080, false}, // in the data directory
        {66, 242, true, true, "", 8080, false},  // the two options
        {150, 242, true, true, "", 8080, false}, // in the scheme name
        {157, 242, true, true, "Zielony", 8080, false},
        {186, 242, true, true, "Zielony", 9090, false},
        {188, 242, true, true, "Zielony", 9090, false}, // all but the last flag
        {189, 242, false, true, "Zielony", 9090, true}, // whole
    };
    TempDir dir;
    for (const auto& c : cases) {
        // Each case overwrites the same file with a longer prefix and loads it into a fresh
        // engine.
        ASSERT_TRUE(WriteFileAtomically(dir.Path("Ustawienia.dat"), full.substr(0, c.cut)).ok);
        TEngine engine;
        engine.SettingsDir = dir.Dir();
        const FileOperationResult result = LoadSettingsFile(engine);
        EXPECT_TRUE(result.ok) << c.cut;
        // The truncated flag is set only after the version has been read and the data then stops
        // short. A 42 or 44 byte prefix holds no version, so it is not called truncated.
        EXPECT_EQ(result.version, c.version) << c.cut;
        EXPECT_EQ(result.truncated, c.truncated) << c.cut;
        EXPECT_EQ(engine.Settings.FooterByClient, c.footerByClient) << c.cut;
        EXPECT_EQ(engine.Settings.SkinName, c.skin) << c.cut;
        EXPECT_EQ(engine.Settings.ServerPort, c.port) << c.cut;
        EXPECT_EQ(engine.Settings.PreviewOnReceive, c.previewOnReceive) << c.cut;
    }
}

TEST(SettingsFile, OlderVersionsEndEarlyByDesignAndANewerOneIsRefused) {
    struct {
        uint32_t version;
        bool ok;
        bool truncated;
    } cases[] = {{4, true, false}, {203, true, false}, {241, true, false}, {243, false, false}};
    TempDir dir;
    for (const auto& c : cases) {
        // Each file lacks its last byte: only the current version can tell.
        const std::string bytes = SettingsBytes(c.version);
        ASSERT_TRUE(
            WriteFileAtomically(dir.Path("Ustawienia.dat"), bytes.substr(0, bytes.size() - 1)).ok);
        TEngine engine;
        engine.SettingsDir = dir.Dir();
        // Versions 4, 203 and 241 are older and end where their own layout ends, so a missing last
        // byte is not flagged. Version 243 fails with ok false and a message, and LoadSettings
        // then returns false as well.
        const FileOperationResult result = LoadSettingsFile(engine);
        EXPECT_EQ(result.ok, c.ok) << c.version;
        EXPECT_EQ(result.version, c.version) << c.version;
        EXPECT_EQ(result.truncated, c.truncated) << c.version;
        EXPECT_EQ(result.error.empty(), c.ok) << c.version;
        EXPECT_EQ(LoadSettings(engine), c.ok) << c.version;
    }
}

TEST(SettingsFile, UnwritableSettingsAreReported) {
    TEngine engine;
    // A directory that does not exist makes the save fail, and the result must carry a message.
    engine.SettingsDir = "/nonexistent-quistra-dir/";
    FileOperationResult result = SaveSettings(engine);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

TEST(HistoryList, SavesWindows1250LinesWithCrLfAndLoadsThemBack) {
    TempDir dir;
    TEngine engine(dir.Dir());
    engine.DataDir = dir.Dir();
    // Before anything is saved, the list file is absent and loads as an empty list.
    EXPECT_EQ(LoadHistory(engine, "Badal"), std::vector<std::string>{});
    const std::vector<std::string> items = {"Łódź", "Jan Kowalski", ""};
    ASSERT_TRUE(SaveHistory(engine, "Badal", items).ok);
    std::string bytes;
    // The file is Ustawienia_ plus the list name plus .cfg in the data directory. Each entry, the
    // empty one included, ends in CR LF, and the text is stored as Windows-1250.
    ASSERT_TRUE(ReadWholeFile(dir.Path("Ustawienia_Badal.cfg"), bytes).ok);
    EXPECT_EQ(bytes, "\xA3\xF3\x64\x9F\r\nJan Kowalski\r\n\r\n");
    // The final CR LF closes the last entry and adds no new one, so the trailing empty item comes
    // back exactly once.
    EXPECT_EQ(LoadHistory(engine, "Badal"), items);
    EXPECT_EQ(HistoryFilePath(engine, "NumerSondy"), dir.Dir() + "Ustawienia_NumerSondy.cfg");
}

TEST(HistoryList, AcceptsLfOrCrEndingsAndReportsAnUnwritableFile) {
    TempDir dir;
    TEngine engine;
    engine.DataDir = dir.Dir();
    ASSERT_TRUE(WriteFileAtomically(dir.Path("Ustawienia_Miejsce.cfg"), "a\nb\rc").ok);
    // A lone LF or a lone CR also ends an entry, and text after the last break is still an entry.
    EXPECT_EQ(LoadHistory(engine, "Miejsce"), (std::vector<std::string>{"a", "b", "c"}));
    engine.DataDir = dir.Dir() + "missing/";
    EXPECT_FALSE(SaveHistory(engine, "Miejsce", {"x"}).ok);
}

TEST(HistoryList, AListThatCannotBeReadIsNeverWrittenBack) {
    TempDir dir;
    TEngine engine;
    engine.DataDir = dir.Dir();
    const std::string path = HistoryFilePath(engine, "NumerZamowienia");
    // Over the read limit: a sparse file, so the test costs no disk.
    {
        std::ofstream big(path, std::ios::binary);
        big << "Z-1\r\n";
    }
    std::filesystem::resize_file(path, MaxFileBytes + 1);
    // The load finds the file but refuses it by size. It returns no items and names the 64 MiB
    // limit in its error.
    const HistoryLoadResult loaded = LoadHistoryList(engine, "NumerZamowienia");
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.found);
    EXPECT_NE(loaded.error.find("64 MiB"), std::string::npos) << loaded.error;
    EXPECT_TRUE(loaded.items.empty());
    // Saving at exit refuses to put the empty list in its place.
    const FileOperationResult saved =
        SaveHistoryMerged(engine, "NumerZamowienia", loaded.items, {"Z-2"});
    // The merged save fails, and the file keeps its oversized length. The run's one new entry
    // therefore cannot replace a list that was never read.
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(std::filesystem::file_size(path), uintmax_t(MaxFileBytes + 1));

    // A missing list is no failure, and is written with what the run has.
    const HistoryLoadResult none = LoadHistoryList(engine, "Badal");
    EXPECT_TRUE(none.ok);
    EXPECT_FALSE(none.found);
    // With an empty base and no file, the merge writes just the run's entries.
    ASSERT_TRUE(SaveHistoryMerged(engine, "Badal", {}, {"Jan"}).ok);
    EXPECT_EQ(LoadHistory(engine, "Badal"), std::vector<std::string>{"Jan"});
}

TEST(HistoryList, AListOverAMebibyteIsRefusedAndKept) {
    TempDir dir;
    TEngine engine;
    engine.DataDir = dir.Dir();
    const std::string path = HistoryFilePath(engine, "Badal");
    // Line breaks alone: each an empty entry of tens of bytes in memory.
    const std::string lines(MaxHistoryFileBytes + 1, '\n');
    ASSERT_TRUE(WriteFileAtomically(path, lines).ok);
    const HistoryLoadResult loaded = LoadHistoryList(engine, "Badal");
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.error, "the file is larger than 1 MiB");
    EXPECT_TRUE(loaded.items.empty());
    EXPECT_FALSE(SaveHistoryMerged(engine, "Badal", loaded.items, {"Jan"}).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).ok);
    EXPECT_EQ(bytes, lines);

    // At the limit the list is read.
    ASSERT_TRUE(WriteFileAtomically(path, std::string(MaxHistoryFileBytes, '\n')).ok);
    const HistoryLoadResult full = LoadHistoryList(engine, "Badal");
    EXPECT_TRUE(full.ok) << full.error;
    // Each of the MaxHistoryFileBytes line feeds ends one empty entry, so the item count equals
    // the byte count.
    EXPECT_EQ(full.items.size(), MaxHistoryFileBytes);
}

TEST(HistoryList, TwoWindowsSavingAtExitKeepEachOthersEntries) {
    const struct {
        std::vector<std::string> base, mine, disk, merged;
    } cases[] = {
        // The other added C and saved first; this run added D.
        {{"A", "B"}, {"D", "A", "B"}, {"C", "A", "B"}, {"D", "A", "B", "C"}},
        // The other removed B; this run did not touch it.
        {{"A", "B"}, {"A", "B"}, {"A"}, {"A"}},
        // This run removed A; the other still has it: it stays removed.
        {{"A", "B"}, {"B"}, {"A", "B", "C"}, {"B", "C"}},
        // Nobody else saved: this run's list as it is.
        {{"A"}, {"B", "A"}, {"A"}, {"B", "A"}},
    };
    // The arguments are base (the list the run loaded), mine (the list it holds now) and disk (the
    // list saved meanwhile). The result keeps mine's order and appends disk entries missing from
    // base. It drops entries that are in base but gone from disk, and entries this run removed
    // stay removed.
    for (const auto& c : cases)
        EXPECT_EQ(MergeHistory(c.base, c.mine, c.disk), c.merged);

    TempDir dir;
    TEngine engine;
    engine.DataDir = dir.Dir();
    ASSERT_TRUE(SaveHistory(engine, "Miejsce", {"C", "A"}).ok);
    // The disk holds C, A; the run loaded A and now holds D, A. C was added by another window, so
    // it is appended after the run's list.
    ASSERT_TRUE(SaveHistoryMerged(engine, "Miejsce", {"A"}, {"D", "A"}).ok);
    EXPECT_EQ(LoadHistory(engine, "Miejsce"), (std::vector<std::string>{"D", "A", "C"}));
}

// Closing the window saves every list: one the disk holds already is not
// written again (its time stamp stays), a changed one is.
TEST(HistoryList, AnUnchangedListIsNotWrittenAgain) {
    TempDir dir;
    TEngine engine;
    engine.DataDir = dir.Dir();
    const std::string path = HistoryFilePath(engine, "Miejsce");
    ASSERT_TRUE(SaveHistory(engine, "Miejsce", {"Kraków", "Wieliczka"}).ok);
    // The time stamp is set a day back, so any rewrite would leave a newer one and the equality
    // check would fail.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(path, old);
    const std::vector<std::string> same = {"Kraków", "Wieliczka"};
    // Mine equals base, so the run changed nothing and no write happens.
    ASSERT_TRUE(SaveHistoryMerged(engine, "Miejsce", same, same).ok);
    EXPECT_EQ(std::filesystem::last_write_time(path), old);
    // Another window added an entry meanwhile: the disk's list is kept, as is.
    ASSERT_TRUE(SaveHistory(engine, "Miejsce", {"Kraków", "Wieliczka", "Bochnia"}).ok);
    std::filesystem::last_write_time(path, old);
    ASSERT_TRUE(SaveHistoryMerged(engine, "Miejsce", same, same).ok);
    // The disk list differs from the run's, but an unchanged run still leaves the file untouched.
    EXPECT_EQ(std::filesystem::last_write_time(path), old);
    EXPECT_EQ(LoadHistory(engine, "Miejsce"),
              (std::vector<std::string>{"Kraków", "Wieliczka", "Bochnia"}));
    // This run changed its list: written.
    ASSERT_TRUE(
        SaveHistoryMerged(engine, "Miejsce", same, {"Niepołomice", "Kraków", "Wieliczka"}).ok);
    // Once mine differs from base, the merge writes the run's list first, then the entry only the
    // disk had.
    EXPECT_NE(std::filesystem::last_write_time(path), old);
    EXPECT_EQ(LoadHistory(engine, "Miejsce"),
              (std::vector<std::string>{"Niepołomice", "Kraków", "Wieliczka", "Bochnia"}));
}

TEST(SettingsFile, TwoWindowsSavingAtExitKeepEachOthersChanges) {
    TempDir dir;
    TEngine a;
    a.SettingsDir = dir.Dir();
    ASSERT_TRUE(SaveSettings(a).ok);
    TEngine b;
    b.SettingsDir = dir.Dir();
    // Both engines load the same freshly saved defaults, so their bases are equal.
    ASSERT_TRUE(LoadSettingsFile(a).ok);
    ASSERT_TRUE(LoadSettingsFile(b).ok);
    const std::string baseA = EncodeSettings(a);
    const std::string baseB = EncodeSettings(b);

    a.Settings.ServerPort = 9090;
    a.Settings.DefaultUserCorr.Description = "rig 2";
    // Engine a changes two settings and saves first. Engine b then changes a different setting
    // against its older base.
    ASSERT_TRUE(SaveSettingsMerged(a, baseA).ok);
    b.Settings.FooterByClient = true;
    const FileOperationResult saved = SaveSettingsMerged(b, baseB);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(b.Settings.ServerPort, 9090); // the engine takes what it kept

    TEngine check;
    check.SettingsDir = dir.Dir();
    ASSERT_TRUE(LoadSettingsFile(check).ok);
    EXPECT_EQ(check.Settings.ServerPort, 9090);
    EXPECT_EQ(check.Settings.DefaultUserCorr.Description, "rig 2");
    EXPECT_TRUE(check.Settings.FooterByClient);

    // The same setting changed on both sides, to different values: refused,
    // and the file keeps what the other saved.
    TEngine c;
    c.SettingsDir = dir.Dir();
    // baseC predates a's save, so c's base holds port 8080 while the file now holds 9090. Setting
    // 7070 is a second, different change to the same setting.
    const std::string baseC = baseA;
    ASSERT_TRUE(DecodeSettings(c, baseC));
    c.Settings.ServerPort = 7070;
    const FileOperationResult refused = SaveSettingsMerged(c, baseC);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("ServerPort"), std::string::npos) << refused.error;
    ASSERT_TRUE(LoadSettingsFile(check).ok);
    EXPECT_EQ(check.Settings.ServerPort, 9090);

    // Without a file the settings are simply written.
    std::filesystem::remove(SettingsPath(c));
    // With no file there is nothing to merge against, so the save goes through.
    EXPECT_TRUE(SaveSettingsMerged(c, baseC).ok);
}
