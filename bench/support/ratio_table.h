// The figures of every benchmark run, kept to be set against their goals once all have run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// A counter of every benchmark of one family ("Cli" for "Cli/100", "Cli/1000", ...) that must
// stay at or below a limit.
struct Goal {
    std::string family;
    std::string counter;
    double atMost;
};

class RatioTable {
public:
    explicit RatioTable(std::vector<Goal> goals) : goals_(std::move(goals)) {}

    // Takes the counters of single runs and of the "median" aggregates; with repetitions, a
    // benchmark's figure is its median over them.
    void Add(const benchmark::BenchmarkReporter::Run& run);

    // The figure of a counter of one benchmark ("Cli/1000"), if it ran without error.
    std::optional<double> Value(const std::string& benchmark, const std::string& counter) const;

    // One line per goal and benchmark of its family that ran: the figure, the goal, and whether
    // it holds. False when a goal is missed or a benchmark that ran has no figure.
    bool Print(std::FILE* out) const;

private:
    struct Figures {
        std::map<std::string, std::vector<double>> runs;
        std::map<std::string, double> medians;
    };

    std::vector<Goal> goals_;
    std::map<std::string, std::string> familyOf_;  // benchmark name to family, in name order
    std::map<std::string, Figures> figures_;
};

}  // namespace bench
