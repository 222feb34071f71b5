// The quest lines written straight in an output's format are the bytes the export makes of the
// quest list, a save game in memory reads as the same file does, and the deadlines stand where
// the lines of their quests do.
#include "core/export_text.h"
#include "core/header_text.h"
#include "core/quest_reader.h"
#include "core/save_directory.h"
#include "core/save_game_reader.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

using gamewriter::AnnaSave;
using gamewriter::Event;
using gamewriter::SaveGame;

class Collect : public TextSink {
public:
    void Write(std::string_view bytes) override {
        text.append(bytes);
        ++blocks;
    }
    std::string text;
    int blocks = 0;
};

// Texts with every kind of byte a format treats apart, places, items and givers outside their
// tables, dates of any width, and more quests than a block of output holds.
SaveGame StrangeSave() {
    SaveGame save = AnnaSave();
    save.saveName = "Na\x1b[31m\n{|";
    save.locationText = "Ul\r\nm \x80\x81\x9d\xff\x7f";
    save.locations[3].name = "St\n{dt\x01\x9d";
    save.locations[130].name = "Burg|\x7f\r\xe4";
    save.events.clear();
    const std::int16_t places[] = {3, 7, 130, 419, 420, -1, 91, 92};
    const std::int16_t items[] = {1, 2, 3, 500, -4};
    for (int i = 0; i < 3000; ++i) {
        Event event;
        event.giver = static_cast<std::int16_t>(i % 14);
        event.place = places[i % 8];
        event.home = places[(i / 8) % 8];
        event.item = i % 3 == 2 ? 0 : items[i % 5];
        event.test34 = 8;
        event.test42 = 1;
        event.test44 = 2;
        event.dueYear = static_cast<std::int16_t>(i % 7 == 0 ? 1499 : 1402 + i % 3);
        event.dueMonth = static_cast<std::int16_t>(i % 11 == 0 ? 99 : i % 12);
        event.dueDay = static_cast<std::int16_t>(i % 13 == 0 ? -7 : 1 + i % 28);
        event.startYear = static_cast<std::int16_t>(i % 17 == 0 ? 12 : 1401);
        save.events.push_back(event);
    }
    return save;
}

class QuestTextTest : public ReaderTest {
protected:
    QuestTextTest() { game.WriteItemList({"Silver\nCup", "Ke{y\x1b", std::string(46, '\xF6')}); }

    // What zarvik-cli prints: the export written straight in a format as the quests are read.
    std::string Written(const TextFormat& format, Collect& sink) {
        auto opened = SaveGameReader::Open(SaveGamePath("1"), "1");
        EXPECT_TRUE(std::holds_alternative<SaveGameReader>(opened));
        SaveGameReader& reader = std::get<SaveGameReader>(opened);
        {
            QuestOutput out(format, sink);
            ExportWriter writer(reader.Game(), out);
            EXPECT_FALSE(reader.ReadQuests(writer));
        }
        return sink.text;
    }
};

// The pieces are kept written in the format; written line by line as the window holds them
// and then converted, they give the same bytes.
TEST_F(QuestTextTest, WrittenLinesAreTheExportOfTheList) {
    const TextFormat utf8 = TextFormat::Utf8("\n");
    const TextFormat utf8CrLf = TextFormat::Utf8("\r\n");
    const TextFormat marked("<>", [](unsigned char c) { return "[" + std::to_string(c) + "]"; });
    for (const SaveGame& save : {AnnaSave(), StrangeSave()}) {
        const QuestList list = Load(save);
        for (const TextFormat* format : {&TextFormat::Export(), &utf8, &utf8CrLf, &marked}) {
            Collect sink;
            EXPECT_EQ(Written(*format, sink), ExportText(list, *format));
        }
    }
}

TEST_F(QuestTextTest, ALongListComesInBlocks) {
    game.WriteSave("DKSAVE1.SAV", StrangeSave());
    Collect sink;
    Written(TextFormat::Export(), sink);
    EXPECT_GT(sink.text.size(), 200'000u);
    EXPECT_GT(sink.blocks, 2);
}

// In memory as in its file: the same value, or the same failure for one cut short.
TEST_F(QuestTextTest, ASaveGameInMemoryReadsAsItsFile) {
    const SaveGame shifted = [] {
        SaveGame save = StrangeSave();
        save.shift = 3;
        return save;
    }();
    const std::vector<std::uint8_t> whole = gamewriter::SaveGameBytes(shifted);
    const std::vector<std::uint8_t> items = gamewriter::ItemListBytes({"Silver\nCup", "Ke{y\x1b"});
    game.WriteItemList({"Silver\nCup", "Ke{y\x1b"});
    // Whole, one byte short, cut inside the events, ending before the event count, and empty.
    for (const std::size_t size :
         {whole.size(), whole.size() - 1, whole.size() / 2, std::size_t{1000}, std::size_t{0}}) {
        const std::span<const std::uint8_t> bytes(whole.data(), size);
        game.WriteSaveBytes("DKSAVE1.SAV", bytes);
        const auto fromFile = ReadSaveGame(SaveGamePath("1"), "1");
        const auto inMemory = ReadSaveGame(bytes, items, "1");
        ASSERT_EQ(fromFile.index(), inMemory.index()) << size;
        if (const auto* error = std::get_if<ReadError>(&inMemory)) {
            EXPECT_EQ(error->message, std::get<ReadError>(fromFile).message) << size;
            EXPECT_NE(size, whole.size());
            continue;
        }
        const core::SaveGame& read = std::get<core::SaveGame>(inMemory);
        const core::SaveGame& file = std::get<core::SaveGame>(fromFile);
        EXPECT_EQ(TitleLine(read.facts), TitleLine(file.facts)) << size;
        EXPECT_EQ(read.quests, file.quests) << size;
        EXPECT_EQ(read.quests.size(), 3000u);
        for (int slot = 0; slot < LocationTable::kSlots; ++slot)
            EXPECT_EQ(read.locations.At(slot), file.locations.At(slot)) << size << " " << slot;
        EXPECT_EQ(read.items.Name(1), file.items.Name(1));
    }
}

// Each deadline stands at the quest line of a quest with a due date, "by" its date.
TEST_F(QuestTextTest, DeadlinesStandAtTheirQuestLines) {
    const QuestList list = Load(StrangeSave());
    const std::vector<QuestDeadline> deadlines = QuestDeadlines(OpenedSaveGame());
    const std::vector<QuestRecord>& records = OpenedSaveGame().quests;
    std::size_t record = 0;
    std::size_t line = 1;
    std::size_t due = 0;
    for (; record < records.size(); ++record) {
        if (records[record].ShowsDueDate()) {
            ASSERT_LT(due, deadlines.size());
            EXPECT_EQ(deadlines[due].line, line) << record;
            EXPECT_EQ(std::stoi(list[line]), static_cast<int>(record) + 1) << record;
            EXPECT_NE(list[line].find(" by "), std::string::npos) << list[line];
            EXPECT_EQ(deadlines[due].daysLeft,
                      DaysBetween(OpenedSaveGame().facts.date, records[record].Due()));
            ++due;
        }
        line += records[record].HasHome() ? 3 : 2;
    }
    EXPECT_EQ(due, deadlines.size());
    EXPECT_GT(due, 0u);
    EXPECT_LT(due, records.size());
    EXPECT_EQ(line, list.size());
}

}  // namespace
