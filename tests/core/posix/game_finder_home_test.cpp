// The known places below the home directory, where the finder looks after the current and the
// remembered directory. On Windows the home is the user's profile, which no test can replace.
#include "core/game_finder.h"
#include "tests/core/game_finder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;

namespace {

namespace fs = std::filesystem;

TEST_F(GameFinder, RememberedDirectoryThatIsNoLongerOneIsPassedOver) {
    fs::create_directories(Home() / "remembered" / "SAVES");
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    ASSERT_TRUE(RememberGameDirectory((Home() / "remembered").string()));
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Home() / "dosbox" / "DARKLAND").string());
    EXPECT_EQ(found->source, GameDirectorySource::KnownPlace);
}

TEST_F(GameFinder, EachKnownPlaceDirectlyOrOneLevelDownInAnyCase) {
    const char* const places[] = {
        "dosbox/DARKLAND",
        "DOSBox/darklands",
        "dos/DARKLAND",
        "GOG Games/Darklands",
        "Games/Heroic/Darklands",
        "games/DARKLANDS",
        "Games/Darklands/DARKLAND",
        ".local/share/Steam/steamapps/common/Darklands",
        ".steam/steam/steamapps/common/Darklands/DARKLAND",
        ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Darklands",
        ".wine/drive_c/GOG Games/Darklands",
        ".wine/drive_c/Program Files (x86)/Steam/steamapps/common/Darklands",
        ".wine/drive_c/darkland",
    };
    for (const char* place : places) {
        SCOPED_TRACE(place);
        MakeGameDirectory(Home() / place);
        const auto found = FindGameDirectory();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, (Home() / place).string());
        EXPECT_EQ(found->source, GameDirectorySource::KnownPlace);
        fs::remove_all(Home() / fs::path(place).begin()->string());
    }
}

TEST_F(GameFinder, FirstFolderByNameWinsInsideAPlace) {
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    MakeGameDirectory(Home() / "dosbox" / "zz");
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Home() / "dosbox" / "DARKLAND").string());
}

TEST_F(GameFinder, NothingFoundWithoutAGameDirectoryInThePlaces) {
    EXPECT_FALSE(FindGameDirectory());
    // Two levels down is further than the finder looks, and a folder beside the places is not one.
    MakeGameDirectory(Home() / "dosbox" / "games" / "DARKLAND");
    MakeGameDirectory(Home() / "Darklands");
    fs::create_directories(Home() / "GOG Games" / "Darklands" / "SAVES");
    MakeFile(Home() / ".config" / "zarvik" / "settings");
    EXPECT_FALSE(FindGameDirectory());
}

}  // namespace
