// What changed since the previous save game: the one of the next older stamp in SAVES, read and
// compared; none before the oldest; a damaged one, one out of reach and one of another campaign
// named as such and compared with nothing.
#include "core/changes_since.h"

#include "core/save_game_reader.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

using Positions = std::vector<std::size_t>;
using gamewriter::Event;
using gamewriter::LocalTime;

// Only the item varies, so two quests made with one number agree in every field and two made with
// different numbers are different quests to the comparison.
Event Quest(std::int16_t item) {
    Event quest;
    quest.startYear = 1401;
    quest.dueYear = 1402;
    quest.giver = 8;
    quest.place = gamewriter::kUlm;
    quest.item = item;
    return quest;
}

class ChangesSinceTest : public ReaderTest {
protected:
    // The stamp is set after the file is written, because writing gives the file the present time.
    // Every save starts from the same AnnaSave, so two of them differ only in their events, their
    // stamp and, where a test passes one, their name.
    void Write(const std::string& suffix, LocalTime time, std::vector<Event> events,
               const char* name = "Anna") {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.saveName = name;
        save.events = std::move(events);
        gamewriter::SetLastWriteTime(game.WriteSave("DKSAVE" + suffix + ".SAV", save), time);
    }

    // EXPECT_TRUE doesn't stop the helper: if the file couldn't be read, std::get throws
    // std::bad_variant_access and the test fails there, not on a later comparison.
    static ChangesSince Since(const std::string& suffix) {
        auto read = ReadSaveGame(SaveGamePath(suffix), suffix);
        EXPECT_TRUE(std::holds_alternative<SaveGame>(read));
        return ChangesSincePrevious(std::get<SaveGame>(read));
    }
};

TEST_F(ChangesSinceTest, ComparesWithTheSaveGameOfTheNextOlderStamp) {
    // Neither the suffixes nor the directory's order tell which is older.
    Write("1", {1996, 5, 1, 12, 0, 0}, {Quest(1)});
    Write("5", {1996, 5, 3, 12, 0, 0}, {Quest(1), Quest(3)});
    Write("2", {1996, 5, 2, 12, 0, 0}, {Quest(1), Quest(2)});
    // Save 9 is newer than save 5 and has to be passed over when save 5 looks for its predecessor.
    // Having no events, it later shows the case where everything is gone.
    Write("9", {1996, 5, 4, 12, 0, 0}, {});

    // Save 5 is of 3 May. Saves 1 and 2 are both older, of 1 and 2 May, and the nearer one counts,
    // not the oldest.
    const ChangesSince since = Since("5");
    EXPECT_EQ(since.outcome, ChangesOutcome::Compared);
    EXPECT_EQ(since.olderSuffix, "2");
    ASSERT_TRUE(since.older);
    EXPECT_EQ(since.older->facts.suffix, "2");
    // Quest(3) stands at index 1 of save 5 and Quest(2) at index 1 of save 2, so both lists hold a
    // 1 that refers to different saves. Quest(1) is in both and counts as neither new nor gone.
    EXPECT_EQ(since.changes.added, Positions{1});
    EXPECT_EQ(since.changes.gone, Positions{1});
    EXPECT_EQ(ChangesSummary(since), "Since DKSAVE2.SAV: 1 new, 1 gone");

    // The predecessor depends on the save asked about: for save 9 it is save 5, whose two quests
    // are both absent from the empty list.
    EXPECT_EQ(ChangesSummary(Since("9")), "Since DKSAVE5.SAV: 0 new, 2 gone");
    const ChangesSince oldest = Since("1");
    EXPECT_EQ(oldest.outcome, ChangesOutcome::NoOlderSave);
    EXPECT_FALSE(oldest.older);
    EXPECT_EQ(ChangesSummary(oldest), "No older save game to compare with");
}

TEST_F(ChangesSinceTest, TheOnlySaveGameHasNothingToCompareWith) {
    Write("3", {1996, 5, 1, 12, 0, 0}, {Quest(1)});
    const ChangesSince since = Since("3");
    EXPECT_EQ(since.outcome, ChangesOutcome::NoOlderSave);
    EXPECT_TRUE(since.changes.added.empty());
}

TEST_F(ChangesSinceTest, ADamagedOlderSaveGameIsNamedAndComparedWithNothing) {
    Write("3", {1996, 5, 2, 12, 0, 0}, {Quest(1)});
    const auto whole = gamewriter::SaveGameBytes(gamewriter::AnnaSave());
    // 300 bytes are fewer than the 397 that the shortest complete save game takes, so reading has
    // to fail.
    game.WriteSaveBytes("DKSAVE2.SAV", std::span(whole).first(300));
    // The bytes were written without Write, so the stamp is set by hand. With the present time the
    // damaged file would be newer than save 3, and the outcome would be NoOlderSave.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE2.SAV", {1996, 5, 1, 12, 0, 0});

    const ChangesSince since = Since("3");
    EXPECT_EQ(since.outcome, ChangesOutcome::Damaged);
    EXPECT_EQ(since.olderSuffix, "2");
    EXPECT_NE(since.reason.find("ends early"), std::string::npos) << since.reason;
    EXPECT_FALSE(since.older);
    EXPECT_TRUE(since.changes.added.empty());
    EXPECT_TRUE(since.changes.gone.empty());
    EXPECT_EQ(ChangesSummary(since), "DKSAVE2.SAV is damaged: compared with nothing");
}

TEST_F(ChangesSinceTest, AnOlderSaveGameOutOfReachIsNamedAndComparedWithNothing) {
    Write("3", {1996, 5, 2, 12, 0, 0}, {Quest(1)});
    Write("2", {1996, 5, 1, 12, 0, 0}, {Quest(1)});
    // Only the path of save 2 fails, so save 3 can still be read below.
    crt::SetOpenFailureForTests(
        [](std::string_view path) { return path == ".\\SAVES\\DKSAVE2.SAV"; });
    auto newer = ReadSaveGame(SaveGamePath("3"), "3");
    const ChangesSince since = ChangesSincePrevious(std::get<SaveGame>(newer));
    EXPECT_EQ(since.outcome, ChangesOutcome::Unreadable);
    EXPECT_EQ(since.reason, "Couldn't open \".\\SAVES\\DKSAVE2.SAV\".");
    EXPECT_FALSE(since.older);
    EXPECT_EQ(ChangesSummary(since), "DKSAVE2.SAV can't be read: compared with nothing");
}

TEST_F(ChangesSinceTest, AnotherCampaignIsNamedAndComparedWithNothing) {
    Write("3", {1996, 5, 2, 12, 0, 0}, {Quest(1)}, "Anna");
    // Both saves come from the same base and differ in name and quests. Compared, they would give
    // 1 new and 2 gone, so the empty list below shows that the differing name stopped the
    // comparison.
    Write("2", {1996, 5, 1, 12, 0, 0}, {Quest(2), Quest(3)}, "Bert");
    const ChangesSince since = Since("3");
    EXPECT_EQ(since.outcome, ChangesOutcome::OtherCampaign);
    EXPECT_FALSE(since.older);
    EXPECT_TRUE(since.changes.gone.empty());
    EXPECT_EQ(ChangesSummary(since), "DKSAVE2.SAV is of another campaign: compared with nothing");
}

}  // namespace
