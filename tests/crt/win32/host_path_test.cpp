// A name taken from within a directory as Windows resolves it: a name with a drive or a root of
// its own keeps them.
#include "platform/crt/host_path.h"

#include <gtest/gtest.h>

namespace {

TEST(PathFrom, JoinsARelativeNameAndKeepsItsOwnDriveOrRoot) {
    struct Case {
        const char* directory;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"C:\\Users\\Anna", "quests.svg", "C:\\Users\\Anna\\quests.svg"},
        {"C:\\Users\\Anna", "maps\\quests.svg", "C:\\Users\\Anna\\maps\\quests.svg"},
        {"C:\\Users\\Anna", "D:\\quests.svg", "D:\\quests.svg"},
        {"C:\\Users\\Anna", "\\quests.svg", "C:\\quests.svg"},
        {"C:\\Users\\\xC3\x9C", "Karte \xE2\x82\xAC.png",
         "C:\\Users\\\xC3\x9C\\Karte \xE2\x82\xAC.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crt::PathFrom(c.directory, c.name), c.path) << c.name;
}

}  // namespace
