#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <functional>

namespace sonarin {

/// One go of a side of a comparison, which gives the real time of the part that counts and throws what it cannot do.
using Go = std::function<std::chrono::nanoseconds()>;

/// Runs our side and theirs in turn, a go of each at every iteration, so that a slow patch of the machine slows both.
/// Gives each side's milliseconds for a go and the ratio of ours to theirs, whose median over the repetitions is what
/// the row holds against its target.
inline void inTurn(benchmark::State& state, const Go& ours, const Go& theirs)
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    Milliseconds oursTime{};
    Milliseconds theirsTime{};
    for ([[maybe_unused]] auto _ : state) {
        try {
            const Milliseconds a = ours();
            const Milliseconds b = theirs();
            oursTime += a;
            theirsTime += b;
            state.SetIterationTime(std::chrono::duration<double>(a + b).count());
        } catch (const std::exception& fault) {
            return state.SkipWithError(fault.what());
        }
    }
    state.counters["ours_ms"] = benchmark::Counter(oursTime.count(), benchmark::Counter::kAvgIterations);
    state.counters["theirs_ms"] = benchmark::Counter(theirsTime.count(), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = oursTime / theirsTime;
}

} // namespace sonarin
