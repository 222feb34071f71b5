// The atomic file write: exact bytes, replacement without leftovers, permissions, links, and
// failures that leave the old file as it was.
#include "platform/crt/file_write.h"
#include "scratch_dir.h"
#include "tests/support/file_size_limit.h"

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

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(FileWrite, NewFileHoldsExactlyTheBytes) {
    ScratchDir dir;
    const mode_t previous = umask(022);
    const std::string bytes("title\r\n\r\n\xF6\xFC line\r\n\0end", 23);
    EXPECT_EQ(WriteFileAtomically((dir.root() / "out.txt").string(), bytes), WriteResult::Written);
    umask(previous);
    EXPECT_EQ(ReadBytes(dir.root() / "out.txt"), bytes);
    EXPECT_EQ(ModeOf(dir.root() / "out.txt"), 0644u);
    EXPECT_EQ(Entries(dir.root()), std::set<std::string>{"out.txt"});
}

TEST(FileWrite, NameOfTheLongestLengthIsWritten) {
    ScratchDir dir;
    const std::string name = std::string(251, 'q') + ".txt";  // 255 bytes, the most a name holds
    EXPECT_EQ(WriteFileAtomically((dir.root() / name).string(), "x"), WriteResult::Written);
    EXPECT_EQ(Entries(dir.root()), std::set<std::string>{name});
}

TEST(FileWrite, RelativePathIsBelowTheCurrentDirectory) {
    ScratchDir dir;
    EXPECT_EQ(WriteFileAtomically("here.txt", "x"), WriteResult::Written);
    EXPECT_EQ(ReadBytes(dir.root() / "here.txt"), "x");
}

TEST(FileWrite, ReplacesALongerFileWholeAndKeepsItsPermissions) {
    ScratchDir dir;
    dir.Write("out.txt", std::string(1000, 'o'));
    fs::permissions(dir.root() / "out.txt", fs::perms(0640));
    EXPECT_EQ(WriteFileAtomically((dir.root() / "out.txt").string(), "second"),
              WriteResult::Written);
    EXPECT_EQ(ReadBytes(dir.root() / "out.txt"), "second");
    EXPECT_EQ(ModeOf(dir.root() / "out.txt"), 0640u);
    EXPECT_EQ(Entries(dir.root()), std::set<std::string>{"out.txt"});
}

TEST(FileWrite, ThroughALinkTheLinkedFileIsReplaced) {
    ScratchDir dir;
    dir.Write("real.txt", "old");
    fs::create_symlink("real.txt", dir.root() / "link.txt");
    EXPECT_EQ(WriteFileAtomically((dir.root() / "link.txt").string(), "new"), WriteResult::Written);
    EXPECT_TRUE(fs::is_symlink(dir.root() / "link.txt"));
    EXPECT_EQ(ReadBytes(dir.root() / "real.txt"), "new");
}

TEST(FileWrite, PlacesWhereNoFileCanBeMadeCannotCreate) {
    ScratchDir dir;
    dir.Write("plain.txt", "keep");
    fs::create_directory(dir.root() / "folder");
    for (const std::string& path : {(dir.root() / "missing" / "out.txt").string(),
                                    (dir.root() / "plain.txt" / "out.txt").string(),
                                    (dir.root() / "folder").string(), std::string()}) {
        EXPECT_EQ(WriteFileAtomically(path, "bytes"), WriteResult::CannotCreate) << path;
    }
    EXPECT_EQ(ReadBytes(dir.root() / "plain.txt"), "keep");
    EXPECT_EQ(Entries(dir.root()), (std::set<std::string>{"folder", "plain.txt"}));
    EXPECT_TRUE(fs::is_empty(dir.root() / "folder"));
}

TEST(FileWrite, WriteProtectedFileCannotCreate) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes any file whatever its permissions";
    ScratchDir dir;
    dir.Write("locked.txt", "keep");
    fs::permissions(dir.root() / "locked.txt", fs::perms(0444));
    EXPECT_EQ(WriteFileAtomically((dir.root() / "locked.txt").string(), "new"),
              WriteResult::CannotCreate);
    EXPECT_EQ(ReadBytes(dir.root() / "locked.txt"), "keep");
}

TEST(FileWrite, FailureWhileWritingLeavesTheOldFileAndNoLeftovers) {
    ScratchDir dir;
    dir.Write("out.txt", "the old content");
    {
        const FileSizeLimit limit(8);
        EXPECT_EQ(WriteFileAtomically((dir.root() / "out.txt").string(), std::string(64, 'n')),
                  WriteResult::WriteFailed);
    }
    EXPECT_EQ(ReadBytes(dir.root() / "out.txt"), "the old content");
    EXPECT_EQ(Entries(dir.root()), std::set<std::string>{"out.txt"});
}

}  // namespace
