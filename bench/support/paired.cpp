// The paired runs of a measured operation and its floor.
#include "bench/support/paired.h"

#include <chrono>

namespace bench {

// Times operations on a steady clock and sums up paired runs. RunPaired calls the floor and the
// measured operation back to back and reports only the latter as iteration time.
double SecondsOf(const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunPaired(benchmark::State& state, const TimedRun& floor, const TimedRun& measured) {
    double floorSum = 0;
    double measuredSum = 0;
    for (auto _ : state) {
        const double floorSeconds = floor();
        const double measuredSeconds = measured();
        // Checked before the sums, so a failed run's negative seconds never enter a counter.
        if (floorSeconds < 0 || measuredSeconds < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        floorSum += floorSeconds;
        measuredSum += measuredSeconds;
        state.SetIterationTime(measuredSeconds);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["floor"] = runs > 0 ? floorSum / runs : 0;
    // Sums weigh long runs more: floors 1 and 3 with measured 2 and 3 give 5 / 4 = 1.25.
    state.counters["ratio"] = floorSum > 0 ? measuredSum / floorSum : 0;
}

}  // namespace bench
