#include "base/FileIo.h"

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(FileIo, AtomicWriteReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir dir;
    std::string path = dir.Path("a.bin");
    ASSERT_TRUE(WriteFileAtomically(path, "first").ok);
    ASSERT_TRUE(WriteFileAtomically(path, std::string("sec\0ond", 7)).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).ok);
    EXPECT_EQ(bytes, std::string("sec\0ond", 7));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Dir()), fs::directory_iterator()), 1);
}

TEST(FileIo, FailuresCarryTheSystemReason) {
    std::string bytes = "kept";
    Result missing = ReadWholeFile("/nonexistent/dir/x.sdn", bytes);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");
    EXPECT_EQ(bytes, "kept");
    EXPECT_FALSE(WriteFileAtomically("/nonexistent/dir/x.sdn", "x").ok);
}

namespace {

fs::perms PermsOf(const std::string& path) {
    return fs::status(path).permissions();
}

} // namespace

TEST(FileIo, ReadingRefusesWhatIsNoRegularFileOfSensibleSize) {
    TempDir scratch;
    const std::string fifo = scratch.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto sparseFile = [&](const char* name, uintmax_t size) {
        const std::string path = scratch.Path(name);
        std::ofstream{path};
        fs::resize_file(path, size);
        return path;
    };
    const std::string big = sparseFile("big.sdn", MaxFileBytes + 1);
    const std::string limit = sparseFile("limit.sdn", MaxFileBytes);
    const struct {
        std::string path;
        bool ok;
        std::string error;
    } cases[] = {
        {fifo, false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {big, false, "the file is larger than 64 MiB"},
        {limit, true, ""},
        {scratch.Dir(), false, "Is a directory"},
    };
    for (const auto& c : cases) {
        std::string bytes = "kept";
        Result read = ReadWholeFile(c.path, bytes);
        EXPECT_EQ(read.ok, c.ok) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_EQ(bytes.size(), c.ok ? static_cast<size_t>(MaxFileBytes) : 4u) << c.path;
    }
}

TEST(FileIo, SavingOverAFileKeepsItsPermissionBits) {
    TempDir scratch;
    const std::string path = scratch.Path("private.sdn");
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok);
    EXPECT_EQ(PermsOf(path), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FileIo, SavingThroughASymbolicLinkUpdatesTheFileItNames) {
    TempDir scratch;
    const std::string target = scratch.Path("target.sdn");
    const std::string link = scratch.Path("link.sdn");
    ASSERT_TRUE(WriteFileAtomically(target, "old").ok);
    fs::create_symlink("target.sdn", link);
    ASSERT_TRUE(WriteFileAtomically(link, "new").ok);
    EXPECT_TRUE(fs::is_symlink(link));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(target, bytes).ok);
    EXPECT_EQ(bytes, "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Dir()), fs::directory_iterator()), 2);
}

TEST(FileIo, LinksInSharedStickyFoldersAreFollowedOnlyForTheirUserOrTheFolderOwner) {
    constexpr unsigned Shared = S_ISVTX | 0777;
    const struct {
        unsigned link, folder, mode, follower;
        bool follow;
    } cases[] = {
        {1001, 0, Shared, 1000, false},        // another user's link in /tmp: a trap
        {1000, 0, Shared, 1000, true},         // the user's own link
        {0, 0, Shared, 1000, true},            // the folder owner's link
        {1001, 0, 0777, 1000, true},           // not sticky: no such rule
        {1001, 0, S_ISVTX | 0775, 1000, true}, // sticky but not writable for all
        {1001, 1002, Shared, 0, false},        // the rule holds for root too
    };
    for (const auto& c : cases)
        EXPECT_EQ(MayFollowSymbolicLink(c.link, c.folder, c.mode, c.follower), c.follow)
            << c.link << " " << c.folder << " " << std::oct << c.mode << " " << c.follower;
}

TEST(FileIo, SavingThroughAnotherUsersLinkInASharedFolderIsRefused) {
    // Needs root to give the link and the folder to other users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a link to another user";
    TempDir scratch;
    const std::string shared = scratch.Path("tmp");
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), S_ISVTX | 0777), 0);
    ASSERT_EQ(::chown(shared.c_str(), 1000, 1000), 0);
    const std::string victim = scratch.Path("own.sdn");
    ASSERT_TRUE(WriteFileAtomically(victim, "mine").ok);
    const std::string link = shared + "/out.ags";
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), 1001, 1001), 0);
    const Result written = WriteFileAtomically(link, "replaced");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, ForeignLinkRefusal);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(victim, bytes).ok);
    EXPECT_EQ(bytes, "mine");
    // The folder owner's link is followed.
    ASSERT_EQ(::lchown(link.c_str(), 1000, 1000), 0);
    EXPECT_TRUE(WriteFileAtomically(link, "replaced").ok);
}

TEST(FileIo, SavingRefusesAFileItsOwnerMarkedReadOnly) {
    TempDir scratch;
    const std::string path = scratch.Path("locked.sdn");
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    Result saved = WriteFileAtomically(path, "new");
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.error, "the file is read-only");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).ok);
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Dir()), fs::directory_iterator()), 1);
}

// A new file gets 0666 less the umask in force when it is written (the
// system applies it as the file is created: nothing reads the mask by
// setting it, which would open every thread's files to the world for that
// moment), and no temporary file stays behind.
TEST(FileIo, NewFilesTakeTheUmaskInForceWhenTheyAreWritten) {
    TempDir dir;
    const mode_t saved = ::umask(022);
    struct Case {
        mode_t mask;
        fs::perms expected;
    };
    const Case cases[] = {
        {022, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read},
        {077, fs::perms::owner_read | fs::perms::owner_write},
        {002, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write | fs::perms::others_read},
    };
    int n = 0;
    for (const Case& c : cases) {
        ::umask(c.mask);
        const std::string atomic = dir.Path("atomic" + std::to_string(n) + ".sdn");
        const std::string fresh = dir.Path("new" + std::to_string(n++) + ".sdn");
        ASSERT_TRUE(WriteFileAtomically(atomic, "a").ok);
        ASSERT_TRUE(WriteNewFile(fresh, "b").ok);
        EXPECT_EQ(PermsOf(atomic), c.expected) << std::oct << c.mask;
        EXPECT_EQ(PermsOf(fresh), c.expected) << std::oct << c.mask;
        EXPECT_EQ(::umask(c.mask), c.mask) << "the mask was changed";
    }
    ::umask(saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Dir()), fs::directory_iterator()), 2 * n);
}
