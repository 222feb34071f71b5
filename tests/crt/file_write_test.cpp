// The atomic file write: exact bytes, replacement without leftovers, permissions, links, and
// failures that leave the old file as it was.
#include "platform/crt/file_write.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;
using crt::WriteFileAtomically;
using crt::WriteResult;

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(FileWrite, NewFileHoldsExactlyTheBytes) {
    ScratchDirectory dir;
    dir.Enter();
    const mode_t previous = umask(022);
    const std::string bytes("title\r\n\r\n\xF6\xFC line\r\n\0end", 23);
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), bytes), WriteResult::Written);
    umask(previous);
    EXPECT_EQ(BytesOf(dir.Root() / "out.txt"), bytes);
    EXPECT_EQ(ModeOf(dir.Root() / "out.txt"), 0644u);
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"out.txt"});
}

TEST(FileWrite, NameOfTheLongestLengthIsWritten) {
    ScratchDirectory dir;
    dir.Enter();
    const std::string name = std::string(251, 'q') + ".txt";  // 255 bytes, the most a name holds
    EXPECT_EQ(WriteFileAtomically((dir.Root() / name).string(), "x"), WriteResult::Written);
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{name});
}

TEST(FileWrite, RelativePathIsBelowTheCurrentDirectory) {
    ScratchDirectory dir;
    dir.Enter();
    EXPECT_EQ(WriteFileAtomically("here.txt", "x"), WriteResult::Written);
    EXPECT_EQ(BytesOf(dir.Root() / "here.txt"), "x");
}

TEST(FileWrite, ReplacesALongerFileWholeAndKeepsItsPermissions) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("out.txt", std::string(1000, 'o'));
    fs::permissions(dir.Root() / "out.txt", fs::perms(0640));
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), "second"),
              WriteResult::Written);
    EXPECT_EQ(BytesOf(dir.Root() / "out.txt"), "second");
    EXPECT_EQ(ModeOf(dir.Root() / "out.txt"), 0640u);
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"out.txt"});
}

TEST(FileWrite, ThroughALinkTheLinkedFileIsReplaced) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("real.txt", "old");
    fs::create_symlink("real.txt", dir.Root() / "link.txt");
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "link.txt").string(), "new"), WriteResult::Written);
    EXPECT_TRUE(fs::is_symlink(dir.Root() / "link.txt"));
    EXPECT_EQ(BytesOf(dir.Root() / "real.txt"), "new");
}

TEST(FileWrite, PlacesWhereNoFileCanBeMadeCannotCreate) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("plain.txt", "keep");
    fs::create_directory(dir.Root() / "folder");
    for (const std::string& path : {(dir.Root() / "missing" / "out.txt").string(),
                                    (dir.Root() / "plain.txt" / "out.txt").string(),
                                    (dir.Root() / "folder").string(), std::string()}) {
        EXPECT_EQ(WriteFileAtomically(path, "bytes"), WriteResult::CannotCreate) << path;
    }
    EXPECT_EQ(BytesOf(dir.Root() / "plain.txt"), "keep");
    EXPECT_EQ(EntriesOf(dir.Root()), (std::set<std::string>{"folder", "plain.txt"}));
    EXPECT_TRUE(fs::is_empty(dir.Root() / "folder"));
}

// The folder is open to all, so only the file's own protection stops the write.
TEST(FileWrite, WriteProtectedFileCannotCreate) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("locked.txt", "keep");
    fs::permissions(dir.Root(), fs::perms::all);
    fs::permissions(dir.Root() / "locked.txt", fs::perms(0444));
    {
        const UnprivilegedUser player;
        EXPECT_EQ(WriteFileAtomically((dir.Root() / "locked.txt").string(), "new"),
                  WriteResult::CannotCreate);
    }
    EXPECT_EQ(BytesOf(dir.Root() / "locked.txt"), "keep");
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"locked.txt"});
}

TEST(FileWrite, FailureWhileWritingLeavesTheOldFileAndNoLeftovers) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("out.txt", "the old content");
    {
        const FileSizeLimit limit(8);
        EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), std::string(64, 'n')),
                  WriteResult::WriteFailed);
    }
    EXPECT_EQ(BytesOf(dir.Root() / "out.txt"), "the old content");
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"out.txt"});
}

}  // namespace
