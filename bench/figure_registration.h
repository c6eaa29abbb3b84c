#pragma once

#include <benchmark/benchmark.h>

namespace quillon::bench {

// Registers a figure timed in milliseconds on the wall clock (reading and writing wait for the
// file system), run a fixed number of times; with manualTime the figure times itself, leaving out
// what is made around the work.
inline void RegisterFigure(const char* name, void (*figure)(benchmark::State&), int iterations,
                           bool manualTime = false) {
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(name, figure)
                                                     ->Unit(benchmark::kMillisecond)
                                                     ->Iterations(iterations);
    if (manualTime) {
        registered->UseManualTime();
    } else {
        registered->UseRealTime();
    }
}

}  // namespace quillon::bench
