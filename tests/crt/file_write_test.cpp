// The atomic file write: exact bytes, replacement without leftovers, permissions, links, and
// failures that leave the old file as it was.
#include "platform/crt/file_write.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;
using crt::WriteFileAtomically;
using crt::WriteResult;

TEST(FileWrite, NewFileHoldsExactlyTheBytes) {
    ScratchDirectory dir;
    dir.Enter();
    // The explicit length carries the string past the embedded zero, where it would otherwise end.
    // The 23 includes the literal's own closing zero, so the file ends in a zero byte as well.
    const std::string bytes("title\r\n\r\n\xF6\xFC line\r\n\0end", 23);
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), bytes), WriteResult::Written);
    EXPECT_EQ(BytesOf(dir.Root() / "out.txt"), bytes);
    EXPECT_NE(fs::status(dir.Root() / "out.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
    // The folder's whole listing is compared, so a temporary file left behind would fail the test.
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"out.txt"});
}

// The name has no room to grow: a temporary named by adding to the target's name would pass the
// limit and could not be made.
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

// The old file has 1000 bytes and the new text six, so a write over the old bytes without cutting
// the file would leave a tail.
TEST(FileWrite, ReplacesALongerFileWholeAndKeepsItsPermissions) {
    ScratchDirectory dir;
    dir.Enter();
    dir.Write("out.txt", std::string(1000, 'o'));
    fs::permissions(dir.Root() / "out.txt", fs::perms(0640));
    // As the system keeps them: Windows knows only whether a file is read-only.
    const fs::perms permissions = fs::status(dir.Root() / "out.txt").permissions();
    EXPECT_EQ(WriteFileAtomically((dir.Root() / "out.txt").string(), "second"),
              WriteResult::Written);
    EXPECT_EQ(BytesOf(dir.Root() / "out.txt"), "second");
    EXPECT_EQ(fs::status(dir.Root() / "out.txt").permissions(), permissions);
    EXPECT_EQ(EntriesOf(dir.Root()), std::set<std::string>{"out.txt"});
}

// Four places fail alike: below a missing folder, below a plain file, on a folder itself, and an
// empty path. The result must be CannotCreate, not WriteFailed, as no byte could be written.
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
    // A temporary made inside the folder, rather than beside it, would show here.
    EXPECT_TRUE(fs::is_empty(dir.Root() / "folder"));
}

}  // namespace
