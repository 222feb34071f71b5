// Runs a measured operation and its floor by turns (A B A B ...), so that whatever changes the
// machine's speed meanwhile meets both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

// One run of an operation: the seconds it took, or a negative value when it failed.
using TimedRun = std::function<double()>;

// The seconds `operation` takes.
double SecondsOf(const std::function<void()>& operation);

// Each iteration runs the floor once and then the measured operation once. The iteration time
// is the measured operation's; the counters "floor" (seconds per run) and "ratio" (measured
// over floor, from the sums of both) stand beside it. Needs UseManualTime().
void RunPaired(benchmark::State& state, const TimedRun& floor, const TimedRun& measured);

}  // namespace bench
