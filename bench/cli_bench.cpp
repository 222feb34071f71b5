// zarvik-cli as a user runs it, a whole process from start to exit, against programs that move
// the same bytes: `cat` of the save game, the item list and a file of the output's size, and
// for --list `head` of the first 256 bytes of every save game. Also the process's peak memory
// (in MiB), the JSON's too: it is written as the quests are read, as the text is.
#include "bench/support/child_process.h"
#include "bench/support/paired.h"
#include "bench/support/quest_game.h"
#include "bench/support/run_benchmarks.h"
#include "tests/support/game_directory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kListedSaves = 200;
constexpr int kListedSaveEvents = 10000;  // 505 KB each
constexpr double kKiBPerMB = 1024;

std::string SavePath() {
    return std::string("SAVES/DKSAVE") + bench::kQuestSuffix + ".SAV";
}

// The program's own output, kept beside the game for the floor to read.
bool WriteOutputCopy(const fs::path& root, const std::vector<std::string>& cli,
                     const std::string& name) {
    std::vector<std::string> shell = {"sh", "-c", "\"$0\" \"$@\" > " + name};
    shell.insert(shell.end(), cli.begin(), cli.end());
    return bench::RunToNull(shell, root) >= 0;
}

void MeasureCommand(benchmark::State& state, const fs::path& root, std::vector<std::string> cli,
                    std::vector<std::string> floor) {
    bench::RunPaired(
        state, [&] { return bench::RunToNull(floor, root); },
        [&] { return bench::RunToNull(cli, root); });
    state.counters["peak_MB"] = static_cast<double>(bench::PeakKiB(cli, root)) / kKiBPerMB;
}

// The quest list in one output form: "Cli" as UTF-8 text, "CliRaw" as the export's bytes,
// "CliJson" as JSON.
void RegisterQuestList(const fs::path& root, int events, const std::string& family,
                       const std::string& option) {
    std::vector<std::string> cli = {ZARVIK_CLI};
    if (!option.empty())
        cli.push_back(option);
    const std::string copy = "output-" + family;
    if (!WriteOutputCopy(root, cli, copy))
        return;
    const std::vector<std::string> floor = {"cat", SavePath(), "darkland.lst", copy};
    benchmark::RegisterBenchmark(
        (family + "/" + std::to_string(events)).c_str(),
        [=](benchmark::State& state) { MeasureCommand(state, root, cli, floor); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterList(const fs::path& root) {
    std::vector<std::string> floor = {"head", "-q", "-c", "256"};
    for (const auto& entry : fs::directory_iterator(root / "SAVES"))
        floor.push_back(fs::relative(entry.path(), root).string());
    benchmark::RegisterBenchmark("CliList/200",
                                 [=](benchmark::State& state) {
                                     MeasureCommand(state, root, {ZARVIK_CLI, "--list"}, floor);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::unique_ptr<gamewriter::GameDirectory>> games;
    for (const int events : bench::kEventCounts) {
        games.push_back(std::make_unique<gamewriter::GameDirectory>());
        bench::WriteQuestGame(games.back()->Root(), events);
        RegisterQuestList(games.back()->Root(), events, "Cli", "");
        RegisterQuestList(games.back()->Root(), events, "CliRaw", "--raw");
        RegisterQuestList(games.back()->Root(), events, "CliJson", "--json");
    }
    games.push_back(std::make_unique<gamewriter::GameDirectory>());
    bench::WriteManySaves(games.back()->Root(), kListedSaveEvents, kListedSaves);
    RegisterList(games.back()->Root());
    return bench::RunBenchmarks(argc, argv,
                                {{"Cli", "ratio", 1.3},
                                 {"Cli", "peak_MB", 3},
                                 {"CliRaw", "ratio", 1.3},
                                 {"CliRaw", "peak_MB", 3},
                                 {"CliJson", "peak_MB", 3},
                                 {"CliList", "ratio", 1.5}});
}
