// COPY where POSIX decides: permission bits kept, names told apart by case, and a link as the
// source of a copy.
#include "tests/crt/command_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The source has no write bit for anyone, which a newly made file would normally have for its
// owner, so the bits must come from the source. The copy must still be filled although its final
// mode forbids writing.
TEST_F(CommandInterpreterTest, CopyOfOneFileKeepsPermissions) {
    Save("DKSAVE3.SAV", std::string(150000, '\x7f') + "tail");
    fs::permissions(dir.Root() / "DKSAVE3.SAV", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir.Root() / "saves");

    ASSERT_EQ(crt::RunCommandLine("COPY .\\DKSAVE3.SAV .\\SAVES\\DKSAVE3.SAV > NUL"), 0);

    ExpectCopy("DKSAVE3.SAV", "saves/DKSAVE3.SAV");
    EXPECT_EQ(fs::status(dir.Root() / "saves/DKSAVE3.SAV").permissions(),
              fs::perms::owner_read | fs::perms::group_read);
}

// The wildcard form copies into the current directory. Both names match the pattern, and folding
// their case when writing would let one copy replace the other.
TEST_F(CommandInterpreterTest, NamesThatDifferOnlyInCaseStayApart) {
    Save("SAVES/DKSAVE1.SAV", "upper");
    Save("SAVES/dksave1.sav", "lower");
    ASSERT_EQ(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_EQ(EntriesOf(dir.Root()), (Names{"SAVES", "DKSAVE1.SAV", "dksave1.sav"}));
    ExpectCopy("SAVES/DKSAVE1.SAV", "DKSAVE1.SAV");
    ExpectCopy("SAVES/dksave1.sav", "dksave1.sav");
}

TEST_F(CommandInterpreterTest, CopyTakesANameThatDiffersOnlyInCase) {
    Save("DKSAVE1.SAV", "new");
    Save("saves/dksave1.sav", "another file on this system");
    // The folder is found in any case; the file's own name is taken as written.
    ASSERT_EQ(crt::RunCommandLine("COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE1.SAV > NUL"), 0);
    // Two entries show that the copy made a new file instead of replacing the one whose name
    // differs in case.
    EXPECT_EQ(EntriesOf(dir.Root() / "saves"), (Names{"DKSAVE1.SAV", "dksave1.sav"}));
    ExpectCopy("DKSAVE1.SAV", "saves/DKSAVE1.SAV");
    EXPECT_EQ(BytesOf(dir.Root() / "saves/dksave1.sav"), "another file on this system");
}

// The link leads to a plain file that could be copied, yet the command must report failure and
// leave the target folder empty.
TEST_F(CommandInterpreterTest, ALinkToAFileBesideIsNoSourceToCopy) {
    Save("DKSAVE1.SAV", "one");
    fs::create_directory(dir.Root() / "SAVES");
    fs::create_symlink(dir.Root() / "DKSAVE1.SAV", dir.Root() / "LINK.SAV");
    EXPECT_NE(crt::RunCommandLine("COPY .\\LINK.SAV .\\SAVES\\LINK.SAV > NUL"), 0);
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{});
}

}  // namespace
