// The atomic file write where POSIX decides: the mode of a new file, a symbolic link, a file
// the user may not write, and a write cut off by the file size limit.
#include "platform/crt/file_write.h"
#include "tests/support/folder_image.h"
#include "tests/support/posix/file_size_limit.h"
#include "tests/support/posix/unprivileged_user.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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

TEST(FileWrite, NewFileTakesTheModeTheUmaskLeaves) {
    ScratchDirectory dir;
    dir.Enter();
    const mode_t previous = umask(022);
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), "bytes"),
              WriteResult::Written);
    umask(previous);
    EXPECT_EQ(ModeOf(dir.Root() / "out.txt"), 0644u);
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
