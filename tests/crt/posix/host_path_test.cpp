// A name taken from within a directory as POSIX resolves it: joined by a slash unless absolute.
#include "platform/crt/host_path.h"

#include <gtest/gtest.h>

namespace {

TEST(PathFrom, JoinsARelativeNameAndKeepsAnAbsoluteOne) {
    struct Case {
        const char* directory;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/home/anna", "quests.svg", "/home/anna/quests.svg"},
        {"/home/anna/", "maps/quests.svg", "/home/anna/maps/quests.svg"},
        {"/home/anna", "../bob/quests.svg", "/home/anna/../bob/quests.svg"},
        {"/home/anna", "/tmp/quests.svg", "/tmp/quests.svg"},
        {"/home/\xC3\xBC ber", "Karte \xE2\x82\xAC.png",
         "/home/\xC3\xBC ber/Karte \xE2\x82\xAC.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crt::PathFrom(c.directory, c.name), c.path) << c.name;
}

}  // namespace
