// Telling a game directory from other folders, and the order in which one is found: the
// current directory, the remembered one, then the known places below a temporary home.
#include "core/game_directory.h"
#include "core/game_finder.h"
#include "platform/crt/settings.h"
#include "tests/support/temporary_home.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void MakeFile(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

void MakeGameDirectory(const fs::path& dir, const char* itemList = "darkland.lst",
                       const char* saves = "SAVES") {
    MakeFile(dir / itemList);
    fs::create_directories(dir / saves);
}

// Runs a test in a current directory that is no game directory, below the temporary home.
class GameFinder : public testing::Test {
protected:
    GameFinder() : previous_(fs::current_path()) {
        fs::create_directories(home_.root() / "elsewhere");
        fs::current_path(home_.root() / "elsewhere");
    }
    ~GameFinder() override { fs::current_path(previous_); }

    fs::path Home() const { return home_.root(); }

private:
    TemporaryHome home_;
    fs::path previous_;
};

TEST_F(GameFinder, ChecksTheItemListAndTheSavesFolderInAnyCase) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<const char*> folders;
        GameDirectoryCheck check;
    };
    const Case cases[] = {
        {"dos names", {"DARKLAND.LST"}, {"SAVES"}, GameDirectoryCheck::GameDirectory},
        {"lower case", {"darkland.lst"}, {"saves"}, GameDirectoryCheck::GameDirectory},
        {"no item list", {"darkland.cfg"}, {"SAVES"}, GameDirectoryCheck::NoItemList},
        {"item list a folder", {}, {"SAVES", "DARKLAND.LST"}, GameDirectoryCheck::NoItemList},
        {"no saves", {"DARKLAND.LST"}, {"SAVE"}, GameDirectoryCheck::NoSavesFolder},
        {"saves a file", {"DARKLAND.LST", "SAVES"}, {}, GameDirectoryCheck::NoSavesFolder},
        {"empty", {}, {}, GameDirectoryCheck::NeitherOfTheTwo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Home() / c.name;
        fs::create_directories(dir);
        for (const char* file : c.files)
            MakeFile(dir / file);
        for (const char* folder : c.folders)
            fs::create_directories(dir / folder);
        EXPECT_EQ(CheckGameDirectory(dir.string()), c.check);
    }
    EXPECT_EQ(CheckGameDirectory((Home() / "missing").string()), GameDirectoryCheck::NoFolder);
    MakeFile(Home() / "a file");
    EXPECT_EQ(CheckGameDirectory((Home() / "a file").string()), GameDirectoryCheck::NoFolder);
}

TEST_F(GameFinder, MessageNamesTheFolderAndWhatItLacks) {
    EXPECT_EQ(NotAGameDirectoryMessage("/home/anna/games", GameDirectoryCheck::NoItemList),
              "\"/home/anna/games\" is not a Darklands game directory: it holds no darkland.lst.");
    EXPECT_EQ(NotAGameDirectoryMessage("x", GameDirectoryCheck::NoSavesFolder),
              "\"x\" is not a Darklands game directory: it holds no SAVES folder.");
    EXPECT_EQ(NotAGameDirectoryMessage("x", GameDirectoryCheck::NeitherOfTheTwo),
              "\"x\" is not a Darklands game directory: it holds neither darkland.lst nor a "
              "SAVES folder.");
    EXPECT_EQ(NotAGameDirectoryMessage("x", GameDirectoryCheck::NoFolder),
              "\"x\" is not a Darklands game directory: there is no folder of that name.");
}

TEST_F(GameFinder, CurrentDirectoryComesFirst) {
    MakeGameDirectory(Home() / "elsewhere");
    MakeGameDirectory(Home() / "remembered");
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    ASSERT_TRUE(RememberGameDirectory((Home() / "remembered").string()));
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    EXPECT_EQ(fs::path(found->path), fs::canonical(Home() / "elsewhere"));
    EXPECT_EQ(found->source, GameDirectorySource::Current);
}

TEST_F(GameFinder, RememberedDirectoryComesBeforeTheKnownPlaces) {
    MakeGameDirectory(Home() / "remembered");
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    ASSERT_TRUE(RememberGameDirectory((Home() / "remembered").string()));
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, (Home() / "remembered").string());
    EXPECT_EQ(found->source, GameDirectorySource::Remembered);
}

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
