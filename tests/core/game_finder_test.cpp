// Telling a game directory from other folders, and the order in which one is found: the
// current directory, then the remembered one.
#include "core/game_directory.h"
#include "core/game_finder.h"
#include "tests/core/game_finder_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace core;

namespace {

namespace fs = std::filesystem;

TEST_F(GameFinder, ChecksTheItemListAndTheSavesFolderInAnyCase) {
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<const char*> folders;
        GameDirectoryCheck check;
    };
    // The kind of an entry matters as much as its name: a folder called DARKLAND.LST is no item
    // list, and a file called SAVES is no saves folder. "darkland.cfg" and "SAVE" show that a
    // similar name isn't enough.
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
        // Each case gets a folder of its own, so nothing left by an earlier case can complete a
        // later one.
        const fs::path dir = Home() / c.name;
        fs::create_directories(dir);
        for (const char* file : c.files)
            MakeFile(dir / file);
        for (const char* folder : c.folders)
            fs::create_directories(dir / folder);
        EXPECT_EQ(CheckGameDirectory(dir.string()), c.check);
    }
    EXPECT_EQ(CheckGameDirectory((Home() / "missing").string()), GameDirectoryCheck::NoFolder);
    // A path that exists but is a file gets the same answer as one that doesn't exist.
    MakeFile(Home() / "a file");
    EXPECT_EQ(CheckGameDirectory((Home() / "a file").string()), GameDirectoryCheck::NoFolder);
}

TEST_F(GameFinder, MessageNamesTheFolderAndWhatItLacks) {
    // The message is built from the two arguments alone; none of these folders has to exist.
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
    // "elsewhere" is the current directory that the fixture sets. All three folders are valid game
    // directories, so only the order of the search decides between them.
    MakeGameDirectory(Home() / "elsewhere");
    MakeGameDirectory(Home() / "remembered");
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    // Asserted, because if nothing were remembered the test would pass without a rival to the
    // current directory.
    ASSERT_TRUE(RememberGameDirectory((Home() / "remembered").string()));
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    // The current directory may be reported with symbolic links resolved, so the expected path is
    // resolved too before the two are compared.
    EXPECT_EQ(fs::path(found->path), fs::canonical(Home() / "elsewhere"));
    EXPECT_EQ(found->source, GameDirectorySource::Current);
}

TEST_F(GameFinder, RememberedDirectoryComesBeforeTheKnownPlaces) {
    // The current directory stays without game files here, so the search has to go on to the
    // remembered one.
    MakeGameDirectory(Home() / "remembered");
    MakeGameDirectory(Home() / "dosbox" / "DARKLAND");
    ASSERT_TRUE(RememberGameDirectory((Home() / "remembered").string()));
    const auto found = FindGameDirectory();
    ASSERT_TRUE(found);
    // The remembered path comes back exactly as it was stored, so the texts are compared without
    // resolving anything.
    EXPECT_EQ(found->path, (Home() / "remembered").string());
    EXPECT_EQ(found->source, GameDirectorySource::Remembered);
}

}  // namespace
