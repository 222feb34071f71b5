// Arbitrary bytes as the item list and a save game, read in memory through OpenSaveGame's
// reader: the quest lines with their records or deadlines, and the same lines written straight
// in one of the export's formats. Besides the sanitizers it checks the shape of the lines and
// that writing them straight gives the export's bytes.
#include "core/export_text.h"
#include "core/quest_reader.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/require.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

class Collect : public TextSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// The lines written in `format` as zarvik-cli prints them equal the export of the list.
void CheckWritten(const FuzzGame& game, const QuestList& list, const TextFormat& format) {
    OpenSaveGameInMemory(game.save, game.items, "1");
    Collect written;
    written.text = ExportHead(TitleLine(), format);
    AppendQuestText(format, written);
    Require(written.text == ExportText(list, format));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TextFormat utf8 = TextFormat::Utf8("\n");
    const FuzzGame game = SplitFuzzInput({data, size});

    OpenSaveGameInMemory(game.save, game.items, "1");
    Require(OpenedSaveGame().suffix == "1");
    QuestList list{TitleLine()};
    // The quest records, with a string for every name, for one input in four: the lines are
    // the same either way, and the records' names cost the most time.
    const bool records = size > 0 && data[0] % 4 == 0;
    std::vector<Quest> quests;
    std::vector<QuestDeadline> deadlines;
    const int count = records ? AppendQuests(list, quests) : AppendQuestDeadlines(list, deadlines);
    Require(count >= 0 &&
            (records ? quests.size() : deadlines.size()) == static_cast<std::size_t>(count));
    CheckQuestLines(list, count);

    // One format per input keeps the runs fast; the inputs' first byte varies as any other.
    CheckWritten(game, list, size > 0 && data[0] % 2 ? utf8 : TextFormat::Export());
    return 0;
}
