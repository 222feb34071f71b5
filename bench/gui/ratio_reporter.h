// A console reporter that also keeps each benchmark's time per iteration, for the ratios.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Passes results on to the console and keeps the adjusted real time of each run without an error
// under its full name, so that ratios can be taken afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    double Ratio(const std::string& measured, const std::string& floor) const {
        const auto m = nanoseconds.find(measured);
        const auto f = nanoseconds.find(floor);
        // Zero means no ratio: a name is missing or the floor has no time. Otherwise 300 over 200
        // gives 1.5.
        if (m == nanoseconds.end() || f == nanoseconds.end() || f->second <= 0)
            return 0;
        return m->second / f->second;
    }

    std::map<std::string, double> nanoseconds;
};
