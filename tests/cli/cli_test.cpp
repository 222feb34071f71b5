// zarvik-cli end to end: output bytes in UTF-8 and raw, the commands, -C and exit statuses.
#include "tests/cli/run_cli.h"

#include "core/export_text.h"
#include "core/quest_reader.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/temporary_home.h"
#include "tests/support/write_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace core;

namespace {

using gamewriter::AnnaSave;
using gamewriter::LocalTime;

// The line end follows the last line too, as in the tool's output; an empty list gives an empty
// text.
std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

// The example's quest list as the export writes it: title, an empty line, the rest.
std::vector<std::string> AnnaExport() {
    // The insertion point after the title needs a list of at least one line.
    auto lines = gamewriter::AnnaQuestList();
    lines.insert(lines.begin() + 1, "");
    return lines;
}

// Two save games stand ready, DKSAVE3 written thirteen hours after DKSAVE12. The newest therefore
// has the smaller number, and a choice by number instead of by time would fail the tests that give
// no suffix.
class CliTest : public testing::Test {
protected:
    CliTest() {
        game.WriteItemList(gamewriter::ExampleItems());
        Write("DKSAVE3.SAV", AnnaSave(), {1996, 5, 4, 12, 0, 0});
        gamewriter::SaveGame older = AnnaSave();
        older.saveName = "Older";
        // Keeping two events leaves just the first quest, the return of the Silver Cup, so the two
        // save games also differ in their lists.
        older.events.resize(2);
        Write("DKSAVE12.SAV", older, {1996, 5, 3, 23, 0, 0});
    }

    // The stamp is set after WriteSave returns the path, because writing the file renews its time.
    void Write(const std::string& name, const gamewriter::SaveGame& save, LocalTime time) {
        gamewriter::SetLastWriteTime(game.WriteSave(name, save), time);
    }

    CliRun Run(const std::vector<std::string>& args) { return RunCli(args, game.Root()); }

    gamewriter::GameDirectory game;
    // Without it a game directory the user's settings remember would stand in for a missing one.
    TemporaryHome home;
};

TEST_F(CliTest, PrintsTheNewestQuestListAsUtf8) {
    const CliRun run = Run({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Joined(AnnaExport(), "\n"));
    EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, RawGivesTheExportBytes) {
    const CliRun run = Run({"--raw"});
    EXPECT_EQ(run.status, 0);
    // The same lines as in the UTF-8 test with only the line ends changed, since the example's
    // texts read the same in both encodings.
    EXPECT_EQ(run.out, Joined(AnnaExport(), "\r\n"));
}

TEST_F(CliTest, ConvertsCp1252ToUtf8UnlessRaw) {
    gamewriter::SaveGame save = AnnaSave();
    // The game's { and | become the code page 1252 bytes F6 and FC in raw output, while 80 and 9F
    // pass through as they are. In UTF-8 these two become the euro sign and Ÿ.
    save.saveName = "J{rg \x80\x9F";
    save.locationText = "L|beck";
    // Without events the output is only the title and the empty line after it.
    save.events.clear();
    game.WriteSave("DKSAVE5.SAV", save);
    // The literal is split because a hex escape takes as many hex digits as follow: in "\xFCbeck"
    // it would swallow the b, e and c as well.
    const std::string title = "Quests for DKSAVE5.SAV: J\xF6rg \x80\x9F L\xFC"
                              "beck 1401/4/2 hour 14";
    EXPECT_EQ(Run({"5", "--raw"}).out, title + "\r\n\r\n");
    EXPECT_EQ(Run({"5"}).out, "Quests for DKSAVE5.SAV: J\u00F6rg \u20AC\u0178 L\u00FC"
                              "beck 1401/4/2 hour 14\n\n");
}

// A line feed in a game text ends a line in the export file as every line end does; a carriage
// return stays. On a terminal the export's CR LF line ends become LF.
TEST_F(CliTest, LineEndsInAGameTextAsInTheExport) {
    struct Case {
        const char* saveName;
        const char* raw;
        const char* utf8;
    };
    // In the second case the raw output turns the line feed of "\r\n" into CR LF and keeps the
    // carriage return before it, giving "\r\r\n". The UTF-8 output then shortens that CR LF to a
    // line feed, which leaves "\r\n" again. Carriage returns with no line feed after them stay
    // untouched in both.
    const std::vector<Case> cases = {
        {"Two\nLines", "Two\r\nLines", "Two\nLines"},
        {"A\rB\r\nC\r", "A\rB\r\r\nC\r", "A\rB\r\nC\r"},
    };
    for (const Case& c : cases) {
        gamewriter::SaveGame save = AnnaSave();
        save.saveName = c.saveName;
        save.events.clear();
        game.WriteSave("DKSAVE5.SAV", save);
        const std::string title = "Quests for DKSAVE5.SAV: ";
        EXPECT_EQ(Run({"5", "--raw"}).out, title + c.raw + " Ulm 1401/4/2 hour 14\r\n\r\n");
        EXPECT_EQ(Run({"5"}).out, title + c.utf8 + " Ulm 1401/4/2 hour 14\n\n");
    }
}

// A list far longer than one block of output comes out whole and in order.
TEST_F(CliTest, LongListsComeOutWhole) {
    gamewriter::SaveGame save = AnnaSave();
    // Holds copies of three events, one for each quest of the example, so clearing the list
    // afterwards does not touch them.
    const std::vector<gamewriter::Event> kinds = {save.events[1], save.events[3], save.events[5]};
    save.events.clear();
    for (int i = 0; i < 3000; ++i)
        save.events.push_back(kinds[i % kinds.size()]);
    game.WriteSave("DKSAVE5.SAV", save);
    // The path opened next is relative to the game directory, so this has to come first.
    game.Enter();
    ASSERT_TRUE(OpenSaveGame(".\\SAVES\\DKSAVE5.SAV", "5"));
    QuestList list{TitleLine()};
    // Shows that the three kinds repeated in turn give one quest for each event, so the expected
    // list is complete before the tool's output is measured against it.
    ASSERT_EQ(AppendQuestLines(list), 3000);
    const CliRun raw = Run({"5", "--raw"});
    EXPECT_EQ(raw.status, 0);
    // About 67 bytes for each of the 3000 quests; the bound makes sure the output really is long,
    // whatever the comparison below says.
    EXPECT_GT(raw.out.size(), 200000u);
    // The expected bytes come from the core functions called in this process, so any loss or
    // reordering on the tool's way to its output shows.
    EXPECT_EQ(raw.out, ExportText(list));
}

TEST_F(CliTest, SuffixChoosesTheSaveGame) {
    const CliRun run = Run({"12"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Quests for DKSAVE12.SAV: Older Ulm 1401/4/2 hour 14\n\n"
                       "  1: Return Silver Cup to Fugger at Ulm by 1402/03/15 \n \n");

    // This suffix starts with a dash and would be read as an option; "--" ends the options, so
    // that -1 is taken as a save game.
    game.WriteSave("DKSAVE-1.SAV", AnnaSave());
    const CliRun dash = Run({"--raw", "--", "-1"});
    EXPECT_EQ(dash.status, 0);
    // The first 28 characters reach just into the save name: 11 for "Quests for ", 12 for the file
    // name, 2 for ": " and 3 for "Ann".
    EXPECT_EQ(dash.out.substr(0, 28), "Quests for DKSAVE-1.SAV: Ann");
}

// Newest first whatever order the directory keeps: the days of these stamps follow neither the
// names nor the order the files were made in.
TEST_F(CliTest, ListPrintsOneLinePerSaveGameNewestFirst) {
    // DKSAVE0 gets day 3, DKSAVE1 day 5 and so on, so DKSAVE3 with day 6 leads the expected list.
    // It overwrites the fixture's DKSAVE3, while DKSAVE12 stays and comes last.
    const int days[] = {3, 5, 1, 6, 2, 4};
    for (int i = 0; i < 6; ++i) {
        gamewriter::SaveGame save = AnnaSave();
        save.saveName = "Day" + std::to_string(days[i]);
        Write("DKSAVE" + std::to_string(i) + ".SAV", save, {1997, 1, days[i], 12, 0, 0});
    }
    std::vector<std::string> expected;
    for (const char* line : {" DKSAVE3.SAV: Day6", " DKSAVE1.SAV: Day5", " DKSAVE5.SAV: Day4",
                             " DKSAVE0.SAV: Day3", " DKSAVE4.SAV: Day2", " DKSAVE2.SAV: Day1"})
        expected.push_back(line + std::string(" Ulm 1401/4/2  hour 14"));
    expected.push_back(" DKSAVE12.SAV: Older Ulm 1401/4/2  hour 14");  // of 1996

    const CliRun run = Run({"--list"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Joined(expected, "\n"));
    EXPECT_EQ(Run({"--list", "--raw"}).out, Joined(expected, "\r\n"));
}

// Two saves written within the same two seconds share a DOS stamp: the one written later is the
// newest and stands first, whichever the directory yields first.
TEST_F(CliTest, OfTwoSavesOfOneStampTheLaterWrittenIsTheNewest) {
    using namespace std::chrono_literals;
    gamewriter::SaveGame later = AnnaSave();
    later.saveName = "Later";
    game.WriteSave("DKSAVE5.SAV", later);
    // 2024-03-01 10:30:40 UTC, an even second wherever the zone is whole minutes from it.
    const crt::WriteTime step{1'709'289'040s};
    // Each file is the later one once, so neither a fixed order by name nor the directory's own
    // order can pass both rounds.
    for (const auto& [first, second] :
         {std::pair{"DKSAVE3.SAV", "DKSAVE5.SAV"}, std::pair{"DKSAVE5.SAV", "DKSAVE3.SAV"}}) {
        SetWriteTime(game.Saves() / first, step + 200ms);
        SetWriteTime(game.Saves() / second, step + 1700ms);
        // One side has to be a std::string; comparing two char pointers would compare addresses,
        // not names.
        const std::string newest = second == std::string("DKSAVE5.SAV") ? "Later" : "Anna";
        const CliRun run = Run({});
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
                  "Quests for " + std::string(second) + ": " + newest + " Ulm 1401/4/2 hour 14");
        const CliRun list = Run({"--list"});
        EXPECT_EQ(list.out.substr(0, list.out.find(':')), " " + std::string(second));
    }
}

// Windows Explorer's copy of a save game, the newest file, is no save game of its own.
TEST_F(CliTest, ACopyNamedByExplorerIsNoSaveGame) {
    // Its stamp of 1999 is later than those of the fixture, so it would be chosen and listed first
    // if the name were accepted.
    Write("DKSAVE3 - Copy.SAV", AnnaSave(), {1999, 1, 1, 12, 0, 0});
    const CliRun newest = Run({});
    EXPECT_EQ(newest.status, 0);
    EXPECT_EQ(newest.err, "");
    EXPECT_EQ(newest.out, Joined(AnnaExport(), "\n"));
    const CliRun list = Run({"--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.find("Copy"), std::string::npos);
    // Two line feeds stand for the fixture's two save games and nothing more.
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 2);
}

TEST_F(CliTest, DirectoryOption) {
    // The runs start outside the game directory, so they find the save games only through the
    // option. The last set goes into SAVES and back with "..", which works only if each -C starts
    // from where the one before led.
    const std::filesystem::path elsewhere = game.Root().parent_path();
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"-C", game.Root().string()},
             {"--directory", game.Root().string()},
             {"--directory=" + game.Root().string()},
             {"-C" + game.Root().string()},
             {"-C", game.Root().string(), "-C", "SAVES", "-C", ".."},  // each relative to the last
         }) {
        const CliRun run = RunCli(args, elsewhere);
        EXPECT_EQ(run.status, 0) << args.back();
        EXPECT_EQ(run.out, Joined(AnnaExport(), "\n")) << args.back();
    }
    const CliRun missing = Run({"-C", "no such directory"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "zarvik-cli: Couldn't change to the directory \"no such directory\".\n");
}

// Binary mode keeps the bytes as they are on Windows too. A file that can't be opened gives an
// empty text, on which the substr(1, 3) of the PNG checks throws, so a missing picture fails the
// test.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The map's file is named as the other paths of the command line are: from where -C leads.
TEST_F(CliTest, TheMapGoesWhereItsNameLeadsFromTheDirectoryOfMinusC) {
    const ScratchDirectory elsewhere;
    // The test game has no map file, so the tool draws a plain map and says so on standard error;
    // the run still counts as a success with status 0.
    const std::string schematic = "zarvik-cli: drew a schematic map: The game directory holds no "
                                  "\"DARKLAND.MAP\".\n";
    const CliRun named =
        RunCli({"-C", game.Root().string(), "--map", "quests.svg", "12"}, elsewhere.Root());
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, "");
    EXPECT_EQ(named.err, schematic);
    // The run started in this directory, so a map here would mean that the name was resolved
    // before -C took effect.
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Root() / "quests.svg"));
    const std::string svg = ReadFile(game.Root() / "quests.svg");
    EXPECT_NE(svg.find("<title>Quests for DKSAVE12.SAV: Older Ulm"), std::string::npos);

    // Starts in SAVES and goes up one level, so the name leads back into SAVES. Resolved from the
    // starting directory, it would point to SAVES/SAVES.
    const CliRun fromSaves = RunCli({"-C", "..", "--map", "SAVES/quests.png"}, game.Saves());
    EXPECT_EQ(fromSaves.status, 0);
    // A PNG file begins with the byte 89 followed by the letters PNG, hence three characters from
    // position 1.
    EXPECT_EQ(ReadFile(game.Saves() / "quests.png").substr(1, 3), "PNG");
    // An absolute name is not affected by the current directory, and the ending is accepted in
    // capitals as well.
    const std::filesystem::path absolute = elsewhere.Root() / "quests.PNG";
    EXPECT_EQ(Run({"--map", absolute.string()}).status, 0);
    EXPECT_EQ(ReadFile(absolute).substr(1, 3), "PNG");
}

TEST_F(CliTest, FailuresPrintTheReasonAndExitWithOne) {
    const CliRun unknown = Run({"9"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "zarvik-cli: Couldn't open \".\\SAVES\\DKSAVE9.SAV\".\n");

    // The save game itself is still there, so the failure below comes from the missing item list
    // alone.
    std::filesystem::remove(game.Root() / "darkland.lst");
    const CliRun noItems = Run({"3"});
    EXPECT_EQ(noItems.status, 1);
    EXPECT_EQ(noItems.err, "zarvik-cli: Couldn't open \"darkland.lst\".\n");

    // A game directory without save games.
    game.WriteItemList(gamewriter::ExampleItems());
    // The item list has just been written again, so the missing save games are the only reason
    // left to fail. The directory is made anew but stays empty.
    std::filesystem::remove_all(game.Saves());
    std::filesystem::create_directory(game.Saves());
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--list"}, {"--raw"}}) {
        const CliRun none = Run(args);
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(none.out, "");
        // The message names DKSAVE0.SAV even though no suffix was given and the search was for any
        // save game.
        EXPECT_EQ(none.err, "zarvik-cli: Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).\n");
    }
}

// A save game cut short, as a half-written one or a cut copy is, is never shown as if whole.
TEST_F(CliTest, ASaveGameCutShortIsAFailure) {
    const std::vector<std::uint8_t> whole = gamewriter::SaveGameBytes(AnnaSave());
    const std::size_t half = whole.size() / 2;
    game.WriteSaveBytes("DKSAVE3.SAV", std::span(whole).first(half));
    // Keeps the cut file the newer of the two, so the runs without a suffix meet it as well. They
    // must fail and not fall back to DKSAVE12.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1996, 5, 4, 12, 0, 0});
    const std::string message =
        "zarvik-cli: The savegame \".\\SAVES\\DKSAVE3.SAV\" ends early: it has " +
        std::to_string(half) + " of its " + std::to_string(whole.size()) + " bytes.\n";
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"3"}, {"--raw", "3"}, {"--json"}, {"--json", "3"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 1) << args.size();
        EXPECT_EQ(run.out, "") << args.size();
        EXPECT_EQ(run.err, message) << args.size();
    }
    // The cut file harms only itself; the other save game is still shown.
    EXPECT_EQ(Run({"12"}).status, 0);

    const CliRun list = Run({"--list"});
    EXPECT_EQ(list.status, 0);
    // The list is milder than the quest list: it keeps the cut save game, whose header still lies
    // within the first half, adds the lengths in brackets and ends with status 0.
    EXPECT_EQ(list.out, " DKSAVE3.SAV: Anna Ulm 1401/4/2  hour 14  (ends early: " +
                            std::to_string(half) + " of its " + std::to_string(whole.size()) +
                            " bytes)\n DKSAVE12.SAV: Older Ulm 1401/4/2  hour 14\n");
}

// Under Wine the Linux device is reached through drive Z: as well.
TEST_F(CliTest, AFailedWriteIsAFailure) {
    // Writing to /dev/full fails as on a full disk, although opening it works; the tool therefore
    // has to check its writes to notice.
    const CliRun run = RunCli({}, game.Root(), "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zarvik-cli: could not write the output\n");
}

// One line naming the problem, then the pointer to the help; never the whole help.
TEST_F(CliTest, BadUsageNamesTheProblemAndExitsWithTwo) {
    const std::string suffixProblem = "a save game is named by its one or two suffix characters";
    const std::string oneCommand =
        "only one of SUFFIX, --list, --sort, --changes, --help and --version";
    const std::string scaleProblem = "--map-scale takes a whole number from 1 to 8, not ";
    const std::string mapCommand = "--map goes with SUFFIX, not with --list, --changes or --sort";
    const std::string mapAlone = "--map writes a file, not also --json, --raw or --order";
    // Each entry pairs a command line with the exact problem text. Where two commands clash, the
    // message names the later one: "1", "2" complains of 2, and "-V", "-h" of -h. A suffix before
    // --changes is accepted, so in "3", "--changes", "--list" only --list is too much.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"--raw=1"}, "unknown option --raw=1"},
        {{"-hV"}, "unknown option -hV"},
        {{"1", "2"}, oneCommand + ", not also 2"},
        {{"--list", "3"}, oneCommand + ", not also 3"},
        {{"3", "--list"}, oneCommand + ", not also --list"},
        {{"--list", "--help"}, oneCommand + ", not also --help"},
        {{"-V", "-h"}, oneCommand + ", not also -h"},
        {{"--json", "--raw"}, "--json is UTF-8 text, not also --raw"},
        {{"--sort", "--json"}, "--json goes with SUFFIX, --list or --changes, not with --sort"},
        {{"--dry-run"}, "--dry-run goes with --sort only"},
        {{"--changes", "1", "2"}, oneCommand + ", not also 2"},
        {{"3", "--changes", "--list"}, oneCommand + ", not also --list"},
        {{"--sort", "--changes"}, oneCommand + ", not also --changes"},
        {{"--order"}, "--order needs due, near or game"},
        {{"--order", "soon"}, "--order is due, near or game, not \"soon\""},
        {{"--order="}, "--order is due, near or game, not \"\""},
        {{"--order=Due"}, "--order is due, near or game, not \"Due\""},
        {{"--list", "--order", "due"}, "--order goes with a quest list only"},
        {{"--order=near", "--changes"}, "--order goes with a quest list only"},
        {{"--list", "--dry-run"}, "--dry-run goes with --sort only"},
        {{"-C"}, "-C needs a directory"},
        {{"--directory"}, "--directory needs a directory"},
        {{"-C", ""}, "the directory name is empty"},
        {{"--directory="}, "the directory name is empty"},
        {{"123"}, suffixProblem + ", not by \"123\""},
        {{""}, suffixProblem + ", not by \"\""},
        {{"a/"}, suffixProblem + ", not by \"a/\""},
        {{"\\x"}, suffixProblem + ", not by \"\\x\""},
        {{"--map"}, "--map needs a file name"},
        {{"--map", "3"}, "--map writes a file whose name ends in .svg or .png, not \"3\""},
        {{"--map=map.txt"}, "--map writes a file whose name ends in .svg or .png, not \"map.txt\""},
        {{"--map", ".svgx"}, "--map writes a file whose name ends in .svg or .png, not \".svgx\""},
        {{"--map", "a.svg", "--map", "b.png"}, "only one --map, not also b.png"},
        {{"--map", "a.svg", "--list"}, mapCommand},
        {{"--sort", "--map", "a.svg"}, mapCommand},
        {{"--map", "a.svg", "--json"}, mapAlone},
        {{"--raw", "--map", "a.png"}, mapAlone},
        {{"--map", "a.svg", "--changes"}, mapCommand},
        {{"--order=due", "--map", "a.svg"}, mapAlone},
        {{"--map-all"}, "--map-all goes with --map FILE"},
        {{"--map-scale", "2"}, "--map-scale goes with --map FILE"},
        {{"--map", "a.svg", "--map-scale"}, "--map-scale needs a number"},
        {{"--map", "a.svg", "--map-scale", "0"}, scaleProblem + "\"0\""},
        {{"--map", "a.svg", "--map-scale=9"}, scaleProblem + "\"9\""},
        {{"--map", "a.svg", "--map-scale", "+2"}, scaleProblem + "\"+2\""},
        {{"--map", "a.svg", "--map-scale", "2x"}, scaleProblem + "\"2x\""},
        {{"--map", "a.svg", "--map-scale="}, scaleProblem + "\"\""},
        {{"--map-scales", "2"}, "unknown option --map-scales"},
    };
    for (const auto& [args, problem] : cases) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(run.out, "") << testing::PrintToString(args);
        // Comparing the whole error text proves that two lines are printed and nothing else, so
        // the help can't slip in behind them.
        EXPECT_EQ(run.err, "zarvik-cli: " + problem + "\nTry 'zarvik-cli --help'.\n");
    }
}

TEST_F(CliTest, HelpAndVersionInLongAndShortForm) {
    for (const std::string help : {"--help", "-h"}) {
        const CliRun run = Run({help});
        EXPECT_EQ(run.status, 0);
        // rfind with position 0 can match only at the very start, so a result of 0 means the
        // output begins with this line; text found further on would not count.
        EXPECT_EQ(
            run.out.rfind(
                "Usage: zarvik-cli [-C DIR] [--raw | --json] [--order ORDER] [SUFFIX | --list]\n",
                0),
            0u);
        EXPECT_EQ(run.err, "");
    }
    for (const std::string version : {"--version", "-V"}) {
        const CliRun run = Run({version});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind("zarvik-cli 1.0\nCopyright (C) ", 0), 0u);
        EXPECT_NE(run.out.find("\nLicense GPLv3+: GNU GPL version 3 or later "), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
