// A SAVES that is a symbolic link to a folder elsewhere is no save directory: the sort finds
// nothing there and changes nothing where the link points.
#include "core/last_error.h"
#include "core/sorter.h"
#include "tests/core/sorter_game.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

namespace fs = std::filesystem;

TEST(SorterLinkTest, ALinkedSaveDirectoryIsNotSorted) {
    const ScratchDirectory elsewhere;
    SorterGame game;
    for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV"})
        elsewhere.Write(name, name);
    fs::remove(game.saves());
    fs::create_symlink(elsewhere.Root(), game.saves());
    const FolderImage before = ImageOf(elsewhere.Root());

    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(), "No save games found in directory .\\SAVES\\\n");
    EXPECT_EQ(ImageOf(elsewhere.Root()), before);
    EXPECT_EQ(ImageOf(game.root()), FolderImage{});
}

// A link of a save's name in the game directory makes its copy fail, naming it; it is neither
// followed nor replaced, and nothing is deleted.
TEST(SorterLinkTest, ALinkNamedLikeASaveInTheGameDirectoryIsNamed) {
    const ScratchDirectory elsewhere;
    elsewhere.Write("target", "the player's own");
    SorterGame game;
    game.Save("DKSAVE1.SAV", "one", LocalTime(2024, 3, 1, 10, 0));
    fs::create_symlink(elsewhere.Root() / "target", game.root() / "DKSAVE1.SAV");
    const FolderImage saves = ImageOf(game.saves());
    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(),
              "Can't sort: .\\SAVES\\DKSAVE1.SAV could not be copied to .\\DKSAVE1.SAV: "
              "its name is taken by a folder, a link or another file.\n"
              "Every save game is still in .\\SAVES\\.");
    EXPECT_EQ(ImageOf(game.saves()), saves);
    EXPECT_TRUE(fs::is_symlink(game.root() / "DKSAVE1.SAV"));
    EXPECT_EQ(BytesOf(elsewhere.Root() / "target"), "the player's own");
}

}  // namespace
