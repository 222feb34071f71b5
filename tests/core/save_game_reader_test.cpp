// A save game read as a value: what its header says, its places, the quest records of the
// worked example with the days left to their dates, two save games at once, no file kept
// open, the quests handed over as they are read, and the failures.
#include "core/save_game_reader.h"

#include "core/quest_names.h"
#include "core/save_directory.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace core;

namespace {

using gamewriter::AnnaSave;
using gamewriter::kAugsburg;
using gamewriter::kEckburg;
using gamewriter::kUlm;

// Reads through ReadSaveGame, which returns the whole save game as a value, where the base
// fixture's Load goes through OpenSaveGame and the lines built from it.
class SaveGameReaderTest : public ReaderTest {
protected:
    // Writes the save under the given suffix and reads it back. A read error fails the test but
    // returns an empty save game, so a test must assert the number of quests before it indexes
    // them.
    core::SaveGame Read(const gamewriter::SaveGame& save, const std::string& suffix = "3") {
        game.WriteSave("DKSAVE" + suffix + ".SAV", save);
        auto read = ReadSaveGame(SaveGamePath(suffix), suffix);
        if (const auto* error = std::get_if<ReadError>(&read)) {
            ADD_FAILURE() << error->message;
            return {};
        }
        return std::move(std::get<core::SaveGame>(read));
    }
};

TEST_F(SaveGameReaderTest, TheWorkedExampleAsRecords) {
    const core::SaveGame read = Read(AnnaSave());
    EXPECT_EQ(read.facts.suffix, "3");
    EXPECT_EQ(read.facts.saveName, "Anna");
    EXPECT_EQ(read.facts.location, "Ulm");
    EXPECT_EQ(read.facts.date.year, 1401);
    EXPECT_EQ(read.facts.date.month, 3);  // counted from 0
    EXPECT_EQ(read.facts.date.day, 2);
    EXPECT_EQ(read.facts.hour, 14);
    ASSERT_EQ(read.quests.size(), 3u);

    const QuestRecord& cup = read.quests[0];
    EXPECT_EQ(cup.Kind(), QuestKind::Return);
    EXPECT_EQ(ItemNameOf(read.items, cup.item), "Silver Cup");
    EXPECT_EQ(GiverTitle(cup.giver), "Fugger");
    EXPECT_EQ(LocationNameOf(read.locations, cup.place), "Ulm");
    EXPECT_EQ(cup.home, kAugsburg);
    // The record keeps a place in its home field even where HasHome() is false, so the field alone
    // doesn't tell whether the quest has a home.
    EXPECT_FALSE(cup.HasHome());
    EXPECT_FALSE(cup.NamesNearestCities());
    EXPECT_TRUE(cup.ShowsDueDate());
    EXPECT_EQ(cup.Due().year, 1402);
    EXPECT_EQ(cup.Due().month, 2);
    EXPECT_EQ(cup.Due().day, 15);
    // From April 2, 1401 to April 2, 1402 is 365 days, and March 15 lies 18 days before that: 365
    // - 18 = 347.
    EXPECT_EQ(DaysLeft(cup, read.facts.date), 347);

    const QuestRecord& get = read.quests[1];
    EXPECT_EQ(get.Kind(), QuestKind::Get);
    EXPECT_EQ(GiverTitle(get.giver), "Medici");
    EXPECT_EQ(get.place, kEckburg);
    EXPECT_EQ(get.home, kUlm);
    EXPECT_TRUE(get.NamesNearestCities());
    EXPECT_FALSE(get.ShowsDueDate());
    EXPECT_EQ(get.Start().year, 1401);
    EXPECT_EQ(get.Start().month, 10);
    EXPECT_EQ(get.Start().day, 2);
    // A quest that shows no due date has no number of days at all. Zero would mean that it is due
    // on the day of the save.
    EXPECT_EQ(DaysLeft(get, read.facts.date), std::nullopt);

    const QuestRecord& knight = read.quests[2];
    EXPECT_EQ(knight.Kind(), QuestKind::Raubritter);
    EXPECT_EQ(knight.item, 0);
    EXPECT_EQ(GiverTitle(knight.giver), "Mayor");
    EXPECT_TRUE(knight.HasHome());
    EXPECT_EQ(DaysLeft(knight, read.facts.date), 282);
}

// The save game's own date is 1401/4/2 (month 3 counted from 0).
TEST_F(SaveGameReaderTest, DaysLeftAtBeforeAndAfterTheSaveDateAndAtThe30DayBoundary) {
    struct Case {
        gamewriter::DueDate due;
        int daysLeft;
        Deadline deadline;
    };
    // Below 0 is overdue, 0 to 30 is due soon, and 31 or more is later. April has 30 days, so May
    // 2 (month 4) falls exactly on the boundary and May 3 just past it. The last row crosses 24
    // leap days: 97 x 365 + 24 days to April 2, 1498, then 273 to December 31, gives 35702.
    const Case cases[] = {
        {{1401, 3, 1}, -1, Deadline::Overdue},    {{1400, 3, 2}, -365, Deadline::Overdue},
        {{1401, 3, 2}, 0, Deadline::DueSoon},     {{1401, 3, 3}, 1, Deadline::DueSoon},
        {{1401, 4, 2}, 30, Deadline::DueSoon},    {{1401, 4, 3}, 31, Deadline::Later},
        {{1498, 11, 31}, 35702, Deadline::Later},
    };
    std::vector<gamewriter::DueDate> dates;
    for (const Case& c : cases)
        dates.push_back({c.due.year, c.due.month, c.due.day});
    const core::SaveGame read = Read(gamewriter::AnnaSaveDueOn(dates));
    // Quest i must belong to case i, so a quest dropped or added has to stop the test before the
    // loop indexes the table.
    ASSERT_EQ(read.quests.size(), std::size(cases));
    for (std::size_t i = 0; i < read.quests.size(); ++i) {
        const std::optional<int> daysLeft = DaysLeft(read.quests[i], read.facts.date);
        ASSERT_TRUE(daysLeft) << i;
        EXPECT_EQ(*daysLeft, cases[i].daysLeft) << i;
        EXPECT_EQ(DeadlineOf(*daysLeft), cases[i].deadline) << i;
    }
}

TEST_F(SaveGameReaderTest, ThePartysPositionAndEachPlacesWords) {
    gamewriter::SaveGame save = AnnaSave();
    save.partyLocation = kEckburg;
    // A negative coordinate must come back negative, unlike the icon and the location below.
    save.partyX = -3;
    save.partyY = 931;
    save.locations[kEckburg].icon = 26;
    save.locations[kEckburg].arrival = 0x62;
    // An icon of -1 is read back as the unsigned 16-bit value 0xFFFF, and so is the party's
    // location in the wilderness.
    save.locations[kUlm].icon = -1;
    save.locations[kUlm].name = "K{ln|";
    const core::SaveGame read = Read(save);
    EXPECT_EQ(read.party.location, kEckburg);
    EXPECT_EQ(read.party.x, -3);
    EXPECT_EQ(read.party.y, 931);
    const Location& eckburg = read.locations.At(kEckburg);
    EXPECT_EQ(eckburg.x, 100);
    EXPECT_EQ(eckburg.y, 150);
    EXPECT_EQ(eckburg.icon, 26);
    EXPECT_EQ(eckburg.arrival, 0x62);
    EXPECT_EQ(read.locations.At(kUlm).icon, 0xFFFF);
    EXPECT_EQ(read.locations.Name(kUlm), "K\xF6ln\xFC");
    // Outside the table every field reads as zero.
    EXPECT_EQ(read.locations.At(420), Location{});
    EXPECT_EQ(read.locations.At(-1), Location{});

    save.partyLocation = PartyPosition::kWilderness;
    EXPECT_EQ(Read(save).party.location, 0xFFFF);
}

// Two save games read one after the other stay apart: neither holds anything of the other.
TEST_F(SaveGameReaderTest, TwoSaveGamesSideBySide) {
    gamewriter::SaveGame other = gamewriter::SaveWithHeader("Bernd", "K{ln", 1405, 0, 9, 7);
    other.locations = gamewriter::FarAwayWorld(5);
    other.events = {AnnaSave().events[1]};
    // Both are read before either is checked, so if the reads shared any state, Anna's values
    // would show Bernd's.
    const core::SaveGame anna = Read(AnnaSave(), "3");
    const core::SaveGame bernd = Read(other, "4");
    EXPECT_EQ(anna.facts.saveName, "Anna");
    EXPECT_EQ(bernd.facts.saveName, "Bernd");
    EXPECT_EQ(anna.quests.size(), 3u);
    EXPECT_EQ(bernd.quests.size(), 1u);
    EXPECT_EQ(anna.locations.Name(kUlm), "Ulm");
    // The same index names a different place in each world, which a shared table of locations
    // could not do.
    EXPECT_EQ(bernd.locations.Name(kUlm), "City7");
    EXPECT_EQ(bernd.locations.Name(100), "");
    EXPECT_EQ(anna.locations.Name(kEckburg), "Eckburg");
}

// A value holds no file: both can go the moment it is read (Windows refuses to remove an open
// file).
TEST_F(SaveGameReaderTest, HoldsNoFileOpen) {
    const core::SaveGame read = Read(AnnaSave());
    // remove() returns true only if there was a file to delete, so this also shows that the save
    // was where the test expects it.
    EXPECT_TRUE(std::filesystem::remove(game.Saves() / "DKSAVE3.SAV"));
    EXPECT_TRUE(std::filesystem::remove(game.Root() / "darkland.lst"));
    // The item names are asked for after the item list is deleted, so they must come from the
    // value itself.
    EXPECT_EQ(ItemNameOf(read.items, 1), "Silver Cup");
}

TEST_F(SaveGameReaderTest, TheQuestsAsTheyAreReadAreThoseItKeeps) {
    class Collect : public QuestSink {
    public:
        void Quest(const QuestRecord& quest) override { quests.push_back(quest); }
        std::vector<QuestRecord> quests;
    };
    std::vector<gamewriter::Event> events;
    // The example's six events hold three quests, so 3000 events make 500 rounds and 1500 quests.
    for (int i = 0; i < 3000; ++i)
        events.push_back(AnnaSave().events[static_cast<std::size_t>(i % 6)]);
    // This also writes the DKSAVE3.SAV that the reader opens next, so both ways of reading see the
    // same file.
    const core::SaveGame kept = Read(WithEvents(events));
    auto opened = SaveGameReader::Open(SaveGamePath("3"), "3");
    ASSERT_TRUE(std::holds_alternative<SaveGameReader>(opened));
    // A reference into the variant, so `opened` has to outlive every use of the reader.
    SaveGameReader& reader = std::get<SaveGameReader>(opened);
    // Opening already gives the header's facts, while the quests are not read until ReadQuests is
    // called.
    EXPECT_TRUE(reader.Game().quests.empty());
    EXPECT_EQ(reader.Game().facts.saveName, "Anna");
    Collect collect;
    // An empty optional means that no error occurred.
    EXPECT_FALSE(reader.ReadQuests(collect));
    EXPECT_EQ(collect.quests.size(), 1500u);
    EXPECT_EQ(collect.quests, kept.quests);
}

// The game saving a save game while it is read: what was read may be part old, part new, and
// is refused, by either way of reading it.
TEST_F(SaveGameReaderTest, ASaveGameWrittenWhileItIsReadIsRefused) {
    const std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(AnnaSave());
    const std::filesystem::path path = game.Saves() / "DKSAVE3.SAV";
    // The rewrites capture `path` and `bytes` by reference, so both must stay alive while the
    // table is used.
    const struct {
        const char* name;
        std::function<void()> write;
    } rewrites[] = {
        {"cut to the part written so far",
         [&] { std::filesystem::resize_file(path, bytes.size() / 2); }},
        {"written anew in place, as long as before",
         [&] {
             // Opening for both in and out doesn't truncate the file. The same bytes go back over
             // themselves, so neither the length nor the contents can give the change away.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
         }},
    };
    const std::string changed =
        "The savegame \".\\SAVES\\DKSAVE3.SAV\" changed while it was read (is the game saving?).";
    for (const auto& rewrite : rewrites) {
        SCOPED_TRACE(rewrite.name);
        for (const bool streamed : {true, false}) {
            // Each pass starts from a whole file, since the pass before may have left it cut to
            // half.
            game.WriteSaveBytes("DKSAVE3.SAV", bytes);
            auto opened = SaveGameReader::Open(SaveGamePath("3"), "3");
            ASSERT_TRUE(std::holds_alternative<SaveGameReader>(opened));
            SaveGameReader& reader = std::get<SaveGameReader>(opened);
            // The rewrite has to fall between opening and reading on; before Open the reader would
            // simply see the new file.
            rewrite.write();
            if (streamed) {
                // The quests are thrown away, as only the error returned at the end matters here.
                class Ignore : public QuestSink {
                    void Quest(const QuestRecord&) override {}
                } ignore;
                const std::optional<ReadError> error = reader.ReadQuests(ignore);
                ASSERT_TRUE(error);
                EXPECT_EQ(error->message, changed);
            } else {
                // Finish() is called on an rvalue and uses the reader up, so each pass opens its
                // own.
                const auto read = std::move(reader).Finish();
                ASSERT_TRUE(std::holds_alternative<ReadError>(read));
                EXPECT_EQ(std::get<ReadError>(read).message, changed);
            }
        }
    }
}

TEST_F(SaveGameReaderTest, FailuresSayWhy) {
    const auto missing = ReadSaveGame(SaveGamePath("9"), "9");
    ASSERT_TRUE(std::holds_alternative<ReadError>(missing));
    EXPECT_EQ(std::get<ReadError>(missing).message, "Couldn't open \".\\SAVES\\DKSAVE9.SAV\".");

    game.WriteSave("DKSAVE1.SAV", AnnaSave());
    // The save game itself is there and whole, so the message must name the item list as the file
    // that could not be opened.
    std::filesystem::remove(game.Root() / "darkland.lst");
    const auto noItems = ReadSaveGame(SaveGamePath("1"), "1");
    ASSERT_TRUE(std::holds_alternative<ReadError>(noItems));
    EXPECT_EQ(std::get<ReadError>(noItems).message, "Couldn't open \"darkland.lst\".");
}

}  // namespace
