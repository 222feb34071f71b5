// The command line of zarvik: a game directory, help, version, and what is refused.
#include "ui/program_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs a table of argument lists through ParseProgramArguments and compares action, directory and
// problem for each, so a case also pins that help, version and errors carry no directory and that
// the problem is empty when nothing is wrong. The second test checks the fixed usage and version
// texts.
TEST(ProgramArguments, EachCallGivesItsAction) {
    struct Case {
        std::vector<std::string_view> args;
        ProgramAction action;
        std::optional<std::string> gameDirectory;
        std::string problem;
    };
    // After "--" even "--help" is a name, so {"--", "--help", "b"} holds two names and is refused
    // instead of printing help. The message quotes the first two names only: with "C:\GOG",
    // "Games\Darklands" and "x", the "x" is not mentioned. A lone "-" is a name too.
    const Case cases[] = {
        {{}, ProgramAction::OpenWindow, std::nullopt, ""},
        {{"/games/DARKLAND"}, ProgramAction::OpenWindow, "/games/DARKLAND", ""},
        {{"--", "-odd name"}, ProgramAction::OpenWindow, "-odd name", ""},
        {{"-"}, ProgramAction::OpenWindow, "-", ""},
        {{"--help"}, ProgramAction::PrintHelp, std::nullopt, ""},
        {{"games", "-h"}, ProgramAction::PrintHelp, std::nullopt, ""},
        {{"--version"}, ProgramAction::PrintVersion, std::nullopt, ""},
        {{"-V"}, ProgramAction::PrintVersion, std::nullopt, ""},
        {{"-x"}, ProgramAction::UsageError, std::nullopt, "unknown option '-x'"},
        {{"--", "--help", "b"},
         ProgramAction::UsageError,
         std::nullopt,
         "only one game directory can be opened, not \"--help\" and \"b\" (a name with blanks "
         "goes in quotes)"},
        {{"C:\\GOG", "Games\\Darklands", "x"},
         ProgramAction::UsageError,
         std::nullopt,
         "only one game directory can be opened, not \"C:\\GOG\" and \"Games\\Darklands\" (a "
         "name with blanks goes in quotes)"},
        {{""}, ProgramAction::UsageError, std::nullopt, "the game directory's name is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProgramArguments parsed = ParseProgramArguments(c.args);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.gameDirectory, c.gameDirectory);
        EXPECT_EQ(parsed.problem, c.problem);
    }
}

TEST(ProgramArguments, HelpNamesTheCallAndVersionTheProgram) {
    // rfind from position 0 can match only at the start, so a result of 0 means the text begins
    // with these words.
    EXPECT_EQ(std::string(kProgramUsage).rfind("Usage: zarvik [GAMEDIR]\n", 0), 0u);
    const std::string version = kProgramVersion;
    EXPECT_EQ(version.rfind("zarvik " ZARVIK_VERSION "\nCopyright (C) ", 0), 0u);
    EXPECT_NE(version.find("\nLicense GPLv3+: GNU GPL version 3 or later "), std::string::npos);
}

}  // namespace
