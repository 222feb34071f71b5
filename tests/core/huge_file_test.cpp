// Save games and item lists far larger than memory read like small ones: only the bytes the
// layout can address are read, so a 64 GB file costs no more than a 2 MB one.
#include "core/discovery.h"
#include "reader_fixture.h"
#include "tests/support/sparse_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace core;

namespace {

constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;

TEST_F(ReaderTest, AHugeSaveGameAndItemListReadAsTheirFirstBytes) {
    const QuestList expected = Load(gamewriter::AnnaSave(), "3");
    ResizeSparsely(game.Saves() / "DKSAVE3.SAV", kHuge);
    ResizeSparsely(game.Root() / "darkland.lst", kHuge);
    EXPECT_EQ(LoadWritten("3"), expected);

    QuestList summaries;
    ASSERT_TRUE(ListSaveGames(summaries));
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0], " DKSAVE3.SAV: Anna Ulm 1401/4/2  hour 14");
}

// Where a huge file's bytes still matter: the last location slot behind the farthest event
// block, and the last item name, both at the very end of the limits.
TEST_F(ReaderTest, TheLimitsReachTheFarthestFieldsTheLayoutAddresses) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.shift = 255;
    save.events.assign(32767, gamewriter::Event{});
    save.events.back().item = 32767;
    save.events.back().place = 419;
    save.locations = gamewriter::FarAwayWorld(420 - 92);
    save.locations.back().name = "Farthest";
    std::vector<std::string> items(32768, "filler");
    items.back() = "Last Item";
    game.WriteItemList(items);
    game.WriteSave("DKSAVE1.SAV", save);
    ResizeSparsely(game.Saves() / "DKSAVE1.SAV", kHuge);
    ResizeSparsely(game.Root() / "darkland.lst", kHuge);

    const QuestList list = LoadWritten("1");
    ASSERT_EQ(quests, 1);
    EXPECT_THAT(list[1], testing::HasSubstr("Last Item"));
    EXPECT_THAT(list[1], testing::HasSubstr("Farthest"));
}

}  // namespace
