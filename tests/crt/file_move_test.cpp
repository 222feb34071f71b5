// Moving a checked copy back where its save stood: bytes and last-write time kept, and never
// over another file or for a file that is no longer the one recorded.
#include "platform/crt/file_move.h"
#include "tests/crt/command_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

TEST_F(CommandInterpreterTest, MoveGivesTheFileItsNewNameKeepingBytesAndTime) {
    Save("DKSAVE1.SAV", std::string(70000, 'c'));
    fs::create_directory(dir.Root() / "saves");
    const FileImage copy{BytesOf(dir.Root() / "DKSAVE1.SAV"),
                         WriteTimeOf(dir.Root() / "DKSAVE1.SAV")};
    const auto identity = crt::IdentifyFile(".\\DKSAVE1.SAV");
    ASSERT_TRUE(identity);
    ASSERT_EQ(crt::MoveIfUnchanged(".\\DKSAVE1.SAV", ".\\SAVES\\DKSAVE1.SAV", *identity),
              crt::FileFault::None);
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"saves"});
    EXPECT_EQ(ImageOf(dir.Root() / "saves"), (FolderImage{{"DKSAVE1.SAV", copy}}));
}

TEST_F(CommandInterpreterTest, MoveReplacesNoFileAndMovesNoOtherFile) {
    Save("DKSAVE1.SAV", "copy");
    Save("SAVES/DKSAVE1.SAV", "a newer save");
    const auto identity = crt::IdentifyFile(".\\DKSAVE1.SAV");
    ASSERT_TRUE(identity);
    EXPECT_EQ(crt::MoveIfUnchanged(".\\DKSAVE1.SAV", ".\\SAVES\\DKSAVE1.SAV", *identity),
              crt::FileFault::NameTaken);
    Save("DKSAVE2.SAV", "another");
    EXPECT_EQ(crt::MoveIfUnchanged(".\\DKSAVE2.SAV", ".\\SAVES\\DKSAVE2.SAV", *identity),
              crt::FileFault::Changed);
    EXPECT_EQ(BytesOf(dir.Root() / "SAVES/DKSAVE1.SAV"), "a newer save");
    EXPECT_EQ(BytesOf(dir.Root() / "DKSAVE1.SAV"), "copy");
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{"DKSAVE1.SAV"});
}

}  // namespace
