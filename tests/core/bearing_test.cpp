// Where the party and the quests' places stand on the map, how far and in which direction each
// place lies, measured between the marks' centres as the map draws them, and where the party is
// in words.
#include "core/bearing.h"

#include "core/party_place.h"
#include "in_memory_save.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;

namespace {

TEST(MapPointTest, CellsAreTheMarksCentresOnTheGrid) {
    EXPECT_EQ(MapPointOfCell(0, 0), (MapPoint{8, 8}));
    EXPECT_EQ(MapPointOfCell(0, 1), (MapPoint{16, 12}));  // odd rows half a cell east
    EXPECT_EQ(MapPointOfCell(10, 100), (MapPoint{168, 408}));
    EXPECT_EQ(MapPointOfCell(326, 930), (MapPoint{5224, 3728}));
    // The known cave below the last row stands on it; anything else off the grid is unknown.
    EXPECT_EQ(MapPointOfCell(5, 931), MapPointOfCell(5, 930));
    EXPECT_EQ(CellOnMap(5, 931)->y, 930);
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {327, 0}, {0, 932}, {-32768, 32767}}) {
        EXPECT_EQ(MapPointOfCell(x, y), std::nullopt) << x << ", " << y;
        EXPECT_FALSE(CellOnMap(x, y).has_value()) << x << ", " << y;
    }
}

struct BearingCase {
    int fromX, fromY, toX, toY;
    const char* text;
};

// The map's rows are 4 pixels apart and its columns 16: the grid's own differences would call
// the first place SE, the second S and the fourth SW.
const BearingCase kBearings[] = {
    {10, 100, 13, 102, "12 km E"},  // 48 x 8 pixels
    {10, 100, 10, 103, "4 km SE"},  // 8 x 12 pixels: an odd row lies half a cell east
    {10, 100, 10, 60, "40 km N"},  {10, 100, 4, 106, "25 km W"},  // 96 x 24 pixels
    {10, 100, 10, 100, "here"},
};

TEST(BearingTest, DistanceAndDirectionBetweenTheMarksCentres) {
    for (const BearingCase& c : kBearings) {
        const Bearing bearing =
            BearingBetween(*MapPointOfCell(c.fromX, c.fromY), *MapPointOfCell(c.toX, c.toY));
        EXPECT_EQ(BearingText(bearing), c.text) << c.toX << ", " << c.toY;
    }
}

gamewriter::SaveGame PartyAt(std::uint16_t location, std::int16_t x, std::int16_t y) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.partyLocation = location;
    save.partyX = x;
    save.partyY = y;
    return save;
}

TEST(BearingTest, FromThePartyToEachQuestsPlace) {
    gamewriter::SaveGame save = PartyAt(0xFFFF, 100, 180);  // 20 rows north of Ulm
    const SaveGame game = ReadInMemory(save);
    ASSERT_EQ(game.quests.size(), 3u);
    EXPECT_EQ(BearingText(*QuestBearing(game, game.quests[0])), "20 km S");  // Ulm
    EXPECT_EQ(BearingText(*QuestBearing(game, game.quests[1])), "30 km N");  // Eckburg
}

TEST(BearingTest, UnknownWhereThePartyOrThePlaceIsOffTheMap) {
    for (const auto& [x, y] :
         {std::pair<std::int16_t, std::int16_t>{-1, 180}, {100, 5000}, {327, 0}, {-1, -1}}) {
        const SaveGame game = ReadInMemory(PartyAt(gamewriter::kUlm, x, y));
        EXPECT_FALSE(QuestBearing(game, game.quests[0])) << x << ", " << y;
    }

    const SaveGame game = ReadInMemory(PartyAt(0xFFFF, 100, 180));
    QuestRecord quest = game.quests[0];
    // Slots outside the table, past the save game's own places, and of a city far off the map.
    for (const int place : {-1, 420, 32767, 200, 91}) {
        quest.place = static_cast<std::int16_t>(place);
        EXPECT_FALSE(QuestBearing(game, quest)) << place;
    }
}

TEST(PartyPlaceTest, InAPlaceOfTheTableOrNearTheCityNearestOnTheMap) {
    gamewriter::SaveGame save = PartyAt(gamewriter::kUlm, 100, 200);
    save.locations[gamewriter::kUlm].name = "K{ln";
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), "in K\xF6ln");
    save.partyLocation = gamewriter::kEckburg;
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), "in Eckburg");

    // Four columns east lie 64 pixels off, twelve rows south only 48: the grid's own
    // distances would say Augsburg.
    save = PartyAt(0xFFFF, 50, 100);
    save.locations[gamewriter::kUlm] = {50, 112, "Ulm"};
    save.locations[gamewriter::kAugsburg] = {54, 100, "Augsburg"};
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), "near Ulm");
    // A location slot the table does not hold is the wilderness too.
    save.partyLocation = 400;
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), "near Ulm");
    // Of two as near, the lower slot.
    save.locations[gamewriter::kAugsburg] = {50, 88, "Augsburg"};
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), "near Ulm");

    save.partyX = 400;
    EXPECT_EQ(PartyPlaceText(ReadInMemory(save)), std::nullopt);
}

}  // namespace
