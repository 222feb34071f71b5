// The quest lines written straight in an output's format are the bytes the export makes of the
// quest list, a save game in memory reads as the same file does, and the deadlines alone are
// those of the full quest records.
#include "core/export_text.h"
#include "core/quest_reader.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    // What zarvik-cli prints: the export's start, then the quest lines as they are written.
    std::string Written(const TextFormat& format, Collect& sink) {
        EXPECT_TRUE(OpenSaveGame(SaveGamePath("1"), "1"));
        sink.text = ExportHead(TitleLine(), format);
        quests = AppendQuestText(format, sink);
        return sink.text;
    }
};

TEST_F(QuestTextTest, WrittenLinesAreTheExportOfTheList) {
    const TextFormat utf8 = TextFormat::Utf8("\n");
    const TextFormat utf8CrLf = TextFormat::Utf8("\r\n");
    const TextFormat marked("<>", [](unsigned char c) { return "[" + std::to_string(c) + "]"; });
    for (const SaveGame& save : {AnnaSave(), StrangeSave()}) {
        const QuestList list = Load(save);
        const int listed = quests;
        for (const TextFormat* format : {&TextFormat::Export(), &utf8, &utf8CrLf, &marked}) {
            Collect sink;
            EXPECT_EQ(Written(*format, sink), ExportText(list, *format));
            EXPECT_EQ(quests, listed);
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

TEST_F(QuestTextTest, ASaveGameInMemoryReadsAsItsFile) {
    const SaveGame shifted = [] {
        SaveGame save = StrangeSave();
        save.shift = 3;
        return save;
    }();
    const std::vector<std::uint8_t> whole = gamewriter::SaveGameBytes(shifted);
    const std::vector<std::uint8_t> items = gamewriter::ItemListBytes({"Silver\nCup", "Ke{y\x1b"});
    game.WriteItemList({"Silver\nCup", "Ke{y\x1b"});
    // Whole, cut inside the events, ending before the event count, and empty. A file cut short
    // is refused; in memory its missing bytes read as zero, as a whole file of zeros there.
    for (const std::size_t size :
         {whole.size(), whole.size() / 2, std::size_t{1000}, std::size_t{0}}) {
        const std::span<const std::uint8_t> bytes(whole.data(), size);
        std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
        padded.resize(whole.size());
        const QuestList fromFile = LoadBytes(padded);
        const int listed = quests;
        OpenSaveGameInMemory(bytes, items, "1");
        QuestList inMemory{TitleLine()};
        EXPECT_EQ(AppendQuestLines(inMemory), listed) << size;
        EXPECT_EQ(inMemory, fromFile) << size;
    }
}

TEST_F(QuestTextTest, DeadlinesAreThoseOfTheQuestRecords) {
    game.WriteSave("DKSAVE1.SAV", StrangeSave());
    ASSERT_TRUE(OpenSaveGame(SaveGamePath("1"), "1"));
    QuestList withRecords{TitleLine()};
    std::vector<Quest> records;
    const int listed = AppendQuests(withRecords, records);

    ASSERT_TRUE(OpenSaveGame(SaveGamePath("1"), "1"));
    QuestList withDeadlines{TitleLine()};
    std::vector<QuestDeadline> deadlines;
    EXPECT_EQ(AppendQuestDeadlines(withDeadlines, deadlines), listed);
    EXPECT_EQ(withDeadlines, withRecords);
    ASSERT_EQ(deadlines.size(), records.size());
    int due = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(deadlines[i].line, records[i].line) << i;
        EXPECT_EQ(deadlines[i].daysLeft, records[i].daysLeft) << i;
        due += deadlines[i].daysLeft.has_value();
    }
    EXPECT_GT(due, 0);
    EXPECT_LT(due, listed);
}

}  // namespace
