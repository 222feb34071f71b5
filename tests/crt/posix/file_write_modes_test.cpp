// The atomic file write where POSIX decides: the mode of a new file, a symbolic link, a file
// the user may not write, a write cut off by the file size limit, and the leftovers of one
// cut off by a kill.
#include "platform/crt/file_write.h"
#include "tests/support/folder_image.h"
#include "tests/support/posix/file_size_limit.h"
#include "tests/support/posix/unprivileged_user.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A process that has ended, reaped, so its number names no process.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A write cut off by a kill leaves its temporary; the next write into that folder removes it,
// and nothing else: not a running process's temporary, a folder, or a name only like one.
TEST(FileWrite, RemovesTheTemporariesOfWritesCutOffAndNothingElse) {
    ScratchDirectory dir;
    dir.Enter();
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getpid());
    for (const std::string& name :
         {".zarvik-save-" + ended + "-0", ".zarvik-save-" + ended + "-99",
          ".zarvik-save-" + running + "-0", ".zarvik-save-" + ended + "-0.txt",
          ".zarvik-save-0" + ended + "-0", std::string("notes.txt")})
        dir.Write(name, "part of an export");
    fs::create_directory(dir.Root() / (".zarvik-save-" + ended + "-1"));
    fs::create_symlink("notes.txt", dir.Root() / (".zarvik-save-" + ended + "-2"));
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), "new"), WriteResult::Written);
    EXPECT_EQ(
        EntriesOf(dir.Root()),
        (std::set<std::string>{".zarvik-save-" + running + "-0", ".zarvik-save-" + ended + "-0.txt",
                               ".zarvik-save-0" + ended + "-0", ".zarvik-save-" + ended + "-1",
                               ".zarvik-save-" + ended + "-2", "notes.txt", "out.txt"}));
}

}  // namespace
