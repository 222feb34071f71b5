// The main program of every benchmark: the console report, then each goal with its figure.
#pragma once

#include "bench/support/ratio_table.h"

#include <vector>

namespace bench {

// Runs the registered benchmarks as the command line selects them and prints the goals'
// figures after the report. Returns 0 when every goal holds, else 1.
int RunBenchmarks(int argc, char** argv, std::vector<Goal> goals);

}  // namespace bench
