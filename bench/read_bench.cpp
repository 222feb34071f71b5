// Loading a save game into quest lines in the process, both into the export's bytes as
// zarvik-cli streams them and into a quest list with OpenSaveGame and AppendQuestLines, against
// the floor of plain reads of the save game, the item list and a file of the export's bytes:
// the least work that moves those bytes.
#include "bench/support/paired.h"
#include "bench/support/plain_read.h"
#include "bench/support/quest_game.h"
#include "bench/support/run_benchmarks.h"
#include "core/export_text.h"
#include "core/quest_output.h"
#include "core/quest_reader.h"
#include "core/save_directory.h"
#include "core/save_game_reader.h"
#include "tests/support/game_directory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace core;

namespace {

namespace fs = std::filesystem;

const std::string kSuffix = bench::kQuestSuffix;
const std::string kSavePath = SaveGamePath(kSuffix);

// The number of quests, or -1 when the save game cannot be opened.
int LoadQuestList(QuestList& list) {
    if (!OpenSaveGame(kSavePath, kSuffix))
        return -1;
    list.assign({TitleLine()});
    return AppendQuestLines(list);
}

// The export's bytes, made into one text as zarvik-cli makes them.
class ExportSink : public TextSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// False when the save game cannot be read.
bool LoadExportText(ExportSink& sink) {
    auto opened = SaveGameReader::Open(kSavePath, kSuffix);
    auto* reader = std::get_if<SaveGameReader>(&opened);
    if (!reader)
        return false;
    // Into the room of the last run, as a stream's buffer is reused.
    sink.text.clear();
    QuestOutput out(TextFormat::Export(), sink);
    ExportWriter quests(reader->Game(), out);
    return !reader->ReadQuests(quests);
}

// The floor: the save game, the item list and the export's bytes read plainly.
double PlainReads(std::vector<char>& buffer) {
    static const std::string save = "SAVES/DKSAVE" + kSuffix + ".SAV";
    return bench::SecondsOf([&] {
        bench::PlainRead(save.c_str(), buffer);
        bench::PlainRead("darkland.lst", buffer);
        bench::PlainRead("output.raw", buffer);
    });
}

// Into the export's bytes, as zarvik-cli streams them.
void Load(benchmark::State& state, const fs::path& root) {
    fs::current_path(root);
    std::vector<char> buffer;
    ExportSink sink;
    bench::RunPaired(
        state, [&] { return PlainReads(buffer); },
        [&] {
            bool read = false;
            const double seconds = bench::SecondsOf([&] { read = LoadExportText(sink); });
            return read ? seconds : -1;
        });
}

// Into a quest list of one string per line, as the window holds them.
void LoadList(benchmark::State& state, const fs::path& root) {
    fs::current_path(root);
    std::vector<char> buffer;
    QuestList list;
    bench::RunPaired(
        state, [&] { return PlainReads(buffer); },
        [&] {
            int quests = 0;
            const double seconds = bench::SecondsOf([&] { quests = LoadQuestList(list); });
            return quests < 0 ? -1 : seconds;
        });
}

void RegisterLoad(const fs::path& root, int events) {
    fs::current_path(root);
    QuestList list;
    if (LoadQuestList(list) < 0)
        return;
    const std::string bytes = ExportText(list);
    gamewriter::WriteFile(root / "output.raw",
                          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    benchmark::RegisterBenchmark(("Load/" + std::to_string(events)).c_str(),
                                 [=](benchmark::State& state) { Load(state, root); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("LoadList/" + std::to_string(events)).c_str(),
                                 [=](benchmark::State& state) { LoadList(state, root); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path start = fs::current_path();
    std::vector<std::unique_ptr<gamewriter::GameDirectory>> games;
    for (const int events : bench::kEventCounts) {
        games.push_back(std::make_unique<gamewriter::GameDirectory>());
        bench::WriteQuestGame(games.back()->Root(), events);
        RegisterLoad(games.back()->Root(), events);
    }
    const int result =
        bench::RunBenchmarks(argc, argv, {{"Load", "ratio", 1.5}, {"LoadList", "ratio", 1.5}});
    fs::current_path(start);
    return result;
}
