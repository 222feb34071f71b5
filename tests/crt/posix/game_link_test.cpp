// Symbolic links inside the game directory count as missing entries: no read, search, copy or
// delete reaches through one to where it points.
#include "platform/crt/command_interpreter.h"
#include "platform/crt/dir_search.h"
#include "platform/crt/dos_path.h"
#include "platform/crt/file_read.h"
#include "tests/support/folder_image.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

namespace {

// More than any file of these tests holds.
constexpr std::size_t kWholeFile = 1 << 20;

namespace fs = std::filesystem;

// A game directory whose SAVES and darkland.lst are links to a folder and a file outside it.
class GameLinkTest : public testing::Test {
protected:
    GameLinkTest() {
        outside.Write("elsewhere/DKSAVE1.SAV", "outside save");
        outside.Write("passwd", "secret");
        game.Enter();
        fs::create_symlink(outside.Root() / "elsewhere", game.Root() / "SAVES");
        fs::create_symlink(outside.Root() / "passwd", game.Root() / "darkland.lst");
        fs::create_symlink(outside.Root() / "passwd", game.Root() / "DKSAVE7.SAV");
    }

    ScratchDirectory outside;
    ScratchDirectory game;
};

TEST_F(GameLinkTest, NoPathResolvesThroughALink) {
    for (const char* path : {"SAVES", ".\\SAVES\\DKSAVE1.SAV", "darkland.lst", "DKSAVE7.SAV"}) {
        EXPECT_FALSE(crt::ResolveDosPath(path)) << path;
        EXPECT_FALSE(crt::ReadFileStart(path, kWholeFile)) << path;
    }
    EXPECT_FALSE(crt::ResolveDosTarget(".\\SAVES\\NEW.SAV"));
    EXPECT_TRUE(crt::FindFiles(".\\SAVES\\DKSAVE*.SAV").empty());
    EXPECT_TRUE(crt::FindFiles(".\\DKSAVE*.SAV").empty());
}

TEST_F(GameLinkTest, APlainEntryBesideALinkOfTheSameNameIsFound) {
    game.Write("saves/DKSAVE2.SAV", "inside save");
    const auto path = crt::ResolveDosPath(".\\SAVES\\DKSAVE2.SAV");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, fs::path("./saves/DKSAVE2.SAV"));
    const auto bytes = crt::ReadFileStart(".\\SAVES\\DKSAVE2.SAV", kWholeFile);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "inside save");
}

TEST_F(GameLinkTest, CommandsChangeNothingWhereALinkPoints) {
    const FolderImage before = ImageOf(outside.Root() / "elsewhere");
    for (const char* line : {"COPY .\\SAVES\\DKSAVE*.??V > NUL", "DEL .\\SAVES\\DKSAVE*.??V > NUL",
                             "COPY .\\SAVES\\DKSAVE1.SAV .\\DKSAVE1.SAV > NUL",
                             "COPY .\\DKSAVE7.SAV .\\DKSAVE8.SAV > NUL"})
        EXPECT_NE(crt::RunCommandLine(line), 0) << line;
    EXPECT_EQ(ImageOf(outside.Root() / "elsewhere"), before);
    EXPECT_EQ(BytesOf(outside.Root() / "passwd"), "secret");
    EXPECT_EQ(EntriesOf(game.Root()),
              (std::set<std::string>{"SAVES", "darkland.lst", "DKSAVE7.SAV"}));
}

}  // namespace
