// Arbitrary bytes as the item list and a save game, read in memory by ReadSaveGame as a file
// would be: the quest lines as the window holds them, and the same lines written straight in
// one of the export's formats as they are read. Besides the sanitizers it checks the shape of
// the lines, where the deadlines stand, and that writing straight gives the export's bytes.
#include "core/export_text.h"
#include "core/header_text.h"
#include "core/quest_output.h"
#include "core/quest_reader.h"
#include "core/quest_writer.h"
#include "core/save_game_reader.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/require.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace core;

namespace {

// Quest lines numbered from 1 up, each followed by at most one continuation line and a blank.
void CheckQuestLines(const QuestList& list, int quests) {
    Require(list.front().starts_with("Quests for DKSAVE1.SAV: "));
    int number = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::string& line = list[i];
        if (line == " ")
            continue;
        if (line.starts_with("     ")) {
            Require(list[i - 1] != " " && i + 1 < list.size() && list[i + 1] == " ");
            continue;
        }
        // "%3d: " of the number, made without a string of its own: a run checks hundreds.
        std::array<char, 16> expected;
        const int length = std::snprintf(expected.data(), expected.size(), "%3d: ", ++number);
        Require(
            line.starts_with(std::string_view(expected.data(), static_cast<std::size_t>(length))));
    }
    Require(number == quests);
}

// Each deadline stands at a quest line that shows its due date.
void CheckDeadlines(const QuestList& list, const SaveGame& game) {
    for (const QuestDeadline& deadline : QuestDeadlines(game)) {
        Require(deadline.line < list.size());
        Require(list[deadline.line].find(" by ") != std::string::npos);
    }
}

class Collect : public TextSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// The export written in `format` as zarvik-cli prints it, the quests handed over as read.
std::string Written(const FuzzGame& game, const TextFormat& format) {
    auto opened = SaveGameReader::Open(game.save, game.items, "1");
    SaveGameReader* reader = std::get_if<SaveGameReader>(&opened);
    Require(reader != nullptr);
    Collect written;
    {
        QuestOutput out(format, written);
        ExportWriter quests(reader->Game(), out);
        Require(!reader->ReadQuests(quests));  // bytes in memory do not change
    }
    return written.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TextFormat utf8 = TextFormat::Utf8("\n");
    const FuzzGame game = SplitFuzzInput({data, size});

    const auto read = ReadSaveGame(game.save, game.items, "1");
    if (const auto* error = std::get_if<ReadError>(&read)) {
        Require(!error->message.empty());
        return 0;
    }
    const SaveGame& save = std::get<SaveGame>(read);
    Require(save.facts.suffix == "1");
    QuestList list{TitleLine(save.facts)};
    QuestListSink sink(list);
    int count = 0;
    {
        QuestOutput out(sink);
        count = WriteQuestLines(save, out);
    }
    Require(static_cast<std::size_t>(count) == save.quests.size());
    CheckQuestLines(list, count);
    CheckDeadlines(list, save);

    // One format per input keeps the runs fast; the inputs' first byte varies as any other.
    const TextFormat& format = size > 0 && data[0] % 2 ? utf8 : TextFormat::Export();
    Require(Written(game, format) == ExportText(list, format));
    return 0;
}
