// Arbitrary bytes as the item list and a save game, through OpenSaveGame, AppendQuestLines and
// the summary line of ListSaveGames. Besides the sanitizers it checks the shape of the lines.
#include "core/discovery.h"
#include "core/quest_reader.h"
#include "core/save_directory.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/require.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path gameDirectory;

void RemoveGameDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(gameDirectory, ignored);
}

void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::abort();
}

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
        std::string expected = std::to_string(++number) + ": ";
        expected.insert(0, expected.size() < 5 ? 5 - expected.size() : 0, ' ');
        Require(line.starts_with(expected));
    }
    Require(number == quests);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvik-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    gameDirectory = pattern;
    std::filesystem::create_directory(gameDirectory / "SAVES");
    std::filesystem::current_path(gameDirectory);
    std::atexit(RemoveGameDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzGame game = SplitFuzzInput({data, size});
    Write("darkland.lst", game.items);
    Write("SAVES/DKSAVE1.SAV", game.save);

    Require(OpenSaveGame(SaveGamePath("1"), "1"));
    QuestList list{TitleLine()};
    const int quests = AppendQuestLines(list);
    Require(quests >= 0);
    CheckQuestLines(list, quests);

    QuestList summaries;
    Require(ListSaveGames(summaries));
    Require(summaries.size() == 1 && summaries.front().starts_with(" DKSAVE1.SAV: "));
    return 0;
}
