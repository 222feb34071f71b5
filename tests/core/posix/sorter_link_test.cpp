// A SAVES that is a symbolic link to a folder elsewhere is no save directory: the sort finds
// nothing there and changes nothing where the link points.
#include "core/last_error.h"
#include "core/sorter.h"
#include "tests/core/sorter_game.h"

#include <gtest/gtest.h>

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

}  // namespace
