// Google Benchmark's console report, with the figures kept for the goals.
#include "bench/support/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace bench {
namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain columns: the report often goes to a file.
    explicit RatioReporter(RatioTable& table) : ConsoleReporter(OO_Tabular), table_(table) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            table_.Add(run);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    RatioTable& table_;
};

}  // namespace

int RunBenchmarks(int argc, char** argv, std::vector<Goal> goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RatioTable table(std::move(goals));
    RatioReporter reporter(table);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    std::printf("\nGoals:\n");
    return table.Print(stdout) ? 0 : 1;
}

}  // namespace bench
