// zarvik-cli --sort end to end: the demo game sorted intact, the newest save still found, and
// the sorter's refusals on standard error with status 1.
#include "tests/cli/run_cli.h"

#include "tests/support/folder_image.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"
#include "tools/gamewriter/demo_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace fs = std::filesystem;

class CliSortTest : public testing::Test {
protected:
    CliSortTest() { gamewriter::WriteDemoGame(game.Root()); }

    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    gamewriter::GameDirectory game;
    // Without it a sort in a game directory without saves would sort the one the user's
    // settings remember.
    TemporaryHome home;
};

TEST_F(CliSortTest, SortsTheDemoGameKeepingEverySaveAndTheNewest) {
    // Both images are taken before the tool first runs, so any change it makes shows up in the
    // comparisons below.
    const FolderImage saves = ImageOf(game.Saves());
    const FolderImage gameFiles = ImageOf(game.Root());
    const CliRun newestBefore = Run({});
    ASSERT_EQ(newestBefore.status, 0) << newestBefore.err;
    // Guards the comparisons: two empty images would be equal as well.
    ASSERT_EQ(saves.size(), 5u);

    const CliRun sort = Run({"--sort"});
    EXPECT_EQ(sort.status, 0);
    EXPECT_EQ(sort.out, "Save games sorted.\n");
    EXPECT_EQ(sort.err, "");

    EXPECT_EQ(ImageOf(game.Saves()), saves);     // same names, bytes and last-write times
    EXPECT_EQ(ImageOf(game.Root()), gameFiles);  // no copy left behind
    // The newest save is found by write time, so the sort must restore the times as well as the
    // bytes for this output to stay the same.
    EXPECT_EQ(Run({}).out, newestBefore.out);

    EXPECT_EQ(Run({"--sort", "--raw"}).out, "Save games sorted.\r\n");
}

TEST_F(CliSortTest, DryRunPrintsTheCommandsInOrderAndChangesNothing) {
    const FolderImage saves = ImageOf(game.Saves());
    const FolderImage gameFiles = ImageOf(game.Root());
    // The time stands first in the pair, so it decides the order and the name only breaks a tie.
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> newestFirst;
    for (const auto& [name, file] : saves)
        newestFirst.push_back({file.written, name});
    // Sorting through reverse iterators leaves the greatest pair in front: the latest time first
    // and, for equal times, the greater name.
    std::sort(newestFirst.rbegin(), newestFirst.rend());
    std::string copyBack;
    for (const auto& save : newestFirst)
        copyBack += "COPY .\\" + save.second + " .\\SAVES\\" + save.second + " > NUL\n";

    const CliRun run = Run({"--sort", "--dry-run"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The order protects the files: the originals are deleted only after the copies exist, and the
    // copies only after the originals are back. The names are written back newest first.
    EXPECT_EQ(run.out, "COPY .\\SAVES\\DKSAVE*.??V > NUL\n"
                       "DEL .\\SAVES\\DKSAVE*.??V > NUL\n" +
                           copyBack + "DEL .\\DKSAVE*.??V > NUL\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ImageOf(game.Saves()), saves);
    EXPECT_EQ(ImageOf(game.Root()), gameFiles);

    // It refuses as the sort would, with the same message, and still changes nothing.
    gamewriter::WriteFile(game.Root() / "DKSAVE1.SAV", std::vector<std::uint8_t>{1, 2, 3});
    const CliRun refused = Run({"--dry-run", "--sort"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    // Runs the real sort for its message. It must refuse too, or the images compared next would no
    // longer show what the dry run left behind.
    EXPECT_EQ(refused.err, Run({"--sort"}).err);
    EXPECT_EQ(ImageOf(game.Saves()), saves);
}

TEST_F(CliSortTest, DirectoryOptionSortsThere) {
    const FolderImage saves = ImageOf(game.Saves());
    // Starts in the parent directory, so the sort can succeed only if its relative paths are taken
    // from where -C leads.
    const CliRun sort = RunCli({"-C", game.Root().string(), "--sort"}, game.Root().parent_path());
    EXPECT_EQ(sort.status, 0) << sort.err;
    EXPECT_EQ(sort.out, "Save games sorted.\n");
    EXPECT_EQ(ImageOf(game.Saves()), saves);
}

TEST_F(CliSortTest, RefusalsGoToStandardErrorWithStatusOne) {
    gamewriter::WriteFile(game.Root() / "DKSAVE1.SAV", std::vector<std::uint8_t>{1, 2, 3});
    const FolderImage saves = ImageOf(game.Saves());
    const CliRun inTheWay = Run({"--sort"});
    EXPECT_EQ(inTheWay.status, 1);
    EXPECT_EQ(inTheWay.out, "");
    EXPECT_EQ(
        inTheWay.err,
        "zarvik-cli: Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
        "These may be your only copies of those save games: copy any that are missing back "
        "into .\\SAVES\\ first, then move them away and sort again.\n");
    EXPECT_EQ(ImageOf(game.Saves()), saves);

    // The file in the way has to go first, or its refusal could come before the one for missing
    // save games.
    fs::remove(game.Root() / "DKSAVE1.SAV");
    fs::remove_all(game.Saves());
    const CliRun none = Run({"--sort"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    // The message ends with its own line feed; none is added.
    EXPECT_EQ(none.err, "zarvik-cli: No save games found in directory .\\SAVES\\\n");
}

TEST_F(CliSortTest, SortTakesNoSaveGameAndNoSecondCommand) {
    // Status 2 marks a wrong command line, while a refused sort gives 1. Both orders of --sort and
    // a suffix are tried, and --sort given twice counts as a second command.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--sort", "3"}, {"3", "--sort"}, {"--sort", "--list"}, {"--sort", "--sort"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(Run({"--help"}).out.find("--sort"), std::string::npos);
}

}  // namespace
