// A Windows command line taken apart as the C run-time does, and a quoted folder that ends in a
// backslash taken as the folder.
#include "platform/crt/windows_command_line.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(SplitWindowsCommandLine, FollowsTheRunTimeRules) {
    struct Case {
        const char* line;
        Arguments arguments;
    };
    const Case cases[] = {
        {"zarvik.exe", {}},
        {"\"C:\\Program Files\\Zarvik\\zarvik.exe\" 3", {"3"}},
        {"C:\\Zarvik\\zarvik.exe  -C\t\"C:\\GOG Games\\Darklands\"  ",
         {"-C", "C:\\GOG Games\\Darklands"}},
        {"z C:\\GOG Games\\Darklands", {"C:\\GOG", "Games\\Darklands"}},
        {"z \"\" x", {"", "x"}},
        {"z a\"b c\"d", {"ab cd"}},
        {"z \"a\\\\\" b", {"a\\", "b"}},  // 2n backslashes: n, and the quote closes
        {"z a\\\"b", {"a\"b"}},           // 2n+1: n and a quote of the argument
        {"z \"a\\\"b\" c", {"a\"b", "c"}},
        {"z a\\\\b\\", {"a\\\\b\\"}},  // no quote after them: as they are
        {"z \"a\"\"b\"", {"a\"b"}},
        {"z \"\xC5\x81\xC3\xB3"
         "d\xC5\xBA\"",
         {"\xC5\x81\xC3\xB3"
          "d\xC5\xBA"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crt::SplitWindowsCommandLine(c.line), c.arguments) << c.line;
}

// "C:\GOG Games\Darklands\" is a folder to a player; to the run-time's rules the last quote
// would be part of the name and the rest of the line with it.
TEST(SplitWindowsCommandLine, AQuotedFolderEndingInABackslashIsTheFolder) {
    struct Case {
        const char* line;
        Arguments arguments;
    };
    const Case cases[] = {
        {"zarvik.exe \"C:\\GOG Games\\Darklands\\\"", {"C:\\GOG Games\\Darklands\\"}},
        {"zarvik.exe \"C:\\GOG Games\\Darklands\\\" --help",
         {"C:\\GOG Games\\Darklands\\", "--help"}},
        {"zarvik-cli.exe -C \"D:\\\" --list", {"-C", "D:\\", "--list"}},
        {"z \"a b\\\\\\\"", {"a b\\\\"}},  // three backslashes: one for two, the last kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(crt::SplitWindowsCommandLine(c.line), c.arguments) << c.line;
}

}  // namespace
