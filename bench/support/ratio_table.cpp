// Collecting the benchmarks' figures and setting them against their goals.
#include "bench/support/ratio_table.h"

#include <algorithm>

namespace bench {
namespace {

// Gathers counters under a benchmark's name with its arguments, then compares them with the goals
// of its family, the part before the first slash. Add must have seen the runs before Value or
// Print can find a figure. A benchmark's name and its figures are kept apart, so one that failed
// is still known to Print.
std::string BenchmarkOf(const benchmark::BenchmarkReporter::Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// Sorts its own copy. The list must not be empty; Add makes one only when it has a value to put
// in. For 1, 2, 3, 10 the result is (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

void RatioTable::Add(const benchmark::BenchmarkReporter::Run& run) {
    const std::string benchmark = BenchmarkOf(run);
    // A benchmark that failed stays in the table without figures, so its goals show as missed.
    familyOf_[benchmark] = benchmark.substr(0, benchmark.find('/'));
    const bool single = run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration;
    // Aggregates other than the median, such as mean and stddev, would otherwise overwrite it in
    // medians.
    if (run.error_occurred || (!single && run.aggregate_name != "median"))
        return;
    Figures& figures = figures_[benchmark];
    for (const auto& [counter, value] : run.counters) {
        if (single)
            figures.runs[counter].push_back(value.value);
        else
            figures.medians[counter] = value.value;
    }
}

std::optional<double> RatioTable::Value(const std::string& benchmark,
                                        const std::string& counter) const {
    const auto figures = figures_.find(benchmark);
    if (figures == figures_.end())
        return std::nullopt;
    // A reported median wins; the single runs are used only when there is none.
    if (const auto median = figures->second.medians.find(counter);
        median != figures->second.medians.end())
        return median->second;
    if (const auto runs = figures->second.runs.find(counter); runs != figures->second.runs.end())
        return Median(runs->second);
    return std::nullopt;
}

bool RatioTable::Print(std::FILE* out) const {
    bool allHeld = true;
    for (const Goal& goal : goals_) {
        for (const auto& [benchmark, family] : familyOf_) {
            if (family != goal.family)
                continue;
            const auto value = Value(benchmark, goal.counter);
            // No figure counts as missed, while a value equal to the limit holds. A family without
            // any benchmark in the table prints nothing and leaves the result true.
            const bool held = value && *value <= goal.atMost;
            allHeld = allHeld && held;
            if (value)
                std::fprintf(out, "%-32s %-8s %8.2f   goal: at most %-5g %s\n", benchmark.c_str(),
                             goal.counter.c_str(), *value, goal.atMost, held ? "holds" : "MISSED");
            else
                std::fprintf(out, "%-32s %-8s no figure   goal: at most %-5g MISSED\n",
                             benchmark.c_str(), goal.counter.c_str(), goal.atMost);
        }
    }
    return allHeld;
}

}  // namespace bench
