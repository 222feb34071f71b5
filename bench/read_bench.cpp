// Loading the largest demo save game into quest lines, against the floor of only reading the
// two files it needs into memory. Prints the ratio of the two at the end (goal: at most 2).
// Each is repeated, the repetitions of the two take turns, and the fastest repetition of
// each counts: it is the one that other work on the machine disturbed the least.
#include "core/quest_reader.h"
#include "platform/crt/file_read.h"
#include "tests/support/demo_game.h"
#include "tests/support/game_writer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kSuffix = gamewriter::kLargestDemoSuffix;
const std::string kSavePath = ".\\SAVES\\DKSAVE" + kSuffix + ".SAV";

void ReadBothFiles(benchmark::State& state) {
    for (auto _ : state) {
        auto save = crt::ReadWholeFile(kSavePath);
        auto items = crt::ReadWholeFile("darkland.lst");
        benchmark::DoNotOptimize(save);
        benchmark::DoNotOptimize(items);
    }
}
double Fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

constexpr int kRepetitions = 15;

BENCHMARK(ReadBothFiles)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly();

void LoadQuestList(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        if (!OpenSaveGame(kSavePath, kSuffix)) {
            state.SkipWithError("the demo save game cannot be opened");
            return;
        }
        QuestList list{TitleLine()};
        AppendQuestLines(list);
        lines = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LoadQuestList)
    ->Repetitions(kRepetitions)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly();

// Keeps the fastest time per iteration of each benchmark next to the usual console report.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.aggregate_name == "min")
                nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    gamewriter::GameDirectory game;
    gamewriter::WriteDemoGame(game.Root());
    game.Enter();

    // Repetitions of the two take turns, so a change in the machine's speed meets both.
    std::vector<char*> args{argv[0],
                            const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto floor = reporter.nanoseconds.find("ReadBothFiles");
    const auto load = reporter.nanoseconds.find("LoadQuestList");
    if (floor != reporter.nanoseconds.end() && load != reporter.nanoseconds.end())
        std::printf("LoadQuestList / ReadBothFiles = %.2f (goal: at most 2)\n",
                    load->second / floor->second);
    return 0;
}
