// The benchmarks' figures, with and without repetitions, set against their goals.
#include "bench/support/ratio_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using BenchmarkRun = benchmark::BenchmarkReporter::Run;

// Feeds hand-made benchmark runs to a RatioTable and checks both the figures it returns and the
// text it prints. RatioRun makes a run that counts as a plain repetition unless an aggregate name
// is given. Printed returns the table's text and, through held, whether the goals were met. The
// goal of 2 used throughout is an upper limit: 1.25 meets it and 2.5 misses it.
BenchmarkRun RatioRun(const std::string& name, double ratio, const std::string& aggregate = "") {
    BenchmarkRun run;
    run.run_name.function_name = name;
    run.run_name.time_type = "manual_time";
    if (!aggregate.empty()) {
        run.run_type = BenchmarkRun::RT_Aggregate;
        run.aggregate_name = aggregate;
    }
    run.counters["ratio"] = ratio;
    return run;
}

// The last byte is kept from the stream and stays zero, so the text is terminated even when full.
// Closing the stream flushes it, which must happen before text is read.
std::string Printed(const bench::RatioTable& table, bool& held) {
    char text[4096] = {};
    std::FILE* out = fmemopen(text, sizeof text - 1, "w");
    held = table.Print(out);
    std::fclose(out);
    return text;
}

struct FigureCase {
    const char* what;
    std::vector<BenchmarkRun> runs;
    double expected;
};

TEST(RatioTable, TakesTheMedianOfRepetitionsHoweverTheyAreReported) {
    // The figures tell a median from a mean: 1.0, 3.0 and 1.5 give 1.5, where their mean is about
    // 1.83. With aggregates alone the reported median, 1.75, is taken over the mean of 1.9, and
    // two runs give the midpoint of 1.0 and 2.0.
    const std::vector<FigureCase> cases = {
        {"one run", {RatioRun("Cli/100", 1.25)}, 1.25},
        {"repetitions",
         {RatioRun("Cli/100", 1.0), RatioRun("Cli/100", 3.0), RatioRun("Cli/100", 1.5)},
         1.5},
        {"repetitions with their aggregates",
         {RatioRun("Cli/100", 1.0), RatioRun("Cli/100", 3.0), RatioRun("Cli/100", 1.5),
          RatioRun("Cli/100", 1.83, "mean"), RatioRun("Cli/100", 1.5, "median"),
          RatioRun("Cli/100", 0.85, "stddev")},
         1.5},
        {"aggregates only",
         {RatioRun("Cli/100", 1.9, "mean"), RatioRun("Cli/100", 1.75, "median")},
         1.75},
        {"an even number of runs", {RatioRun("Cli/100", 1.0), RatioRun("Cli/100", 2.0)}, 1.5},
    };
    for (const FigureCase& figureCase : cases) {
        bench::RatioTable table({{"Cli", "ratio", 2}});
        for (const BenchmarkRun& run : figureCase.runs)
            table.Add(run);
        const auto value = table.Value("Cli/100", "ratio");
        ASSERT_TRUE(value.has_value()) << figureCase.what;
        EXPECT_DOUBLE_EQ(*value, figureCase.expected) << figureCase.what;
        bool held = false;
        EXPECT_NE(Printed(table, held).find("Cli/100"), std::string::npos) << figureCase.what;
        EXPECT_TRUE(held) << figureCase.what;
    }
}

TEST(RatioTable, KeepsEachBenchmarkOfAFamilyApart) {
    bench::RatioTable table({{"Cli", "ratio", 2}});
    table.Add(RatioRun("Cli/100", 1.2));
    // The one figure over the goal; it alone makes the whole table fail.
    table.Add(RatioRun("Cli/32767", 2.5));
    table.Add(RatioRun("CliRaw/100", 9.0));
    bool held = true;
    const std::string printed = Printed(table, held);
    EXPECT_FALSE(held);
    EXPECT_NE(printed.find("Cli/100 "), std::string::npos);
    EXPECT_NE(printed.find("Cli/32767 "), std::string::npos);
    EXPECT_NE(printed.find("MISSED"), std::string::npos);
    // CliRaw has no goal here: it is another family, not a member of Cli.
    EXPECT_EQ(printed.find("CliRaw"), std::string::npos);
}

TEST(RatioTable, AFailedBenchmarkMissesItsGoal) {
    bench::RatioTable table({{"Cli", "ratio", 2}});
    // A ratio of 1.0 would meet the goal, so the miss can come only from the error flag.
    BenchmarkRun failed = RatioRun("Cli/100", 1.0);
    failed.error_occurred = true;
    table.Add(failed);
    EXPECT_FALSE(table.Value("Cli/100", "ratio").has_value());
    bool held = true;
    EXPECT_NE(Printed(table, held).find("no figure"), std::string::npos);
    EXPECT_FALSE(held);
}

}  // namespace
