#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

namespace quillon::bench {

// The argument that makes the benchmark program the child whose peak memory is measured.
inline constexpr std::string_view PeakMemoryChildArgument = "--peak-memory-of";

// The child: LOADs the file and opens the coordinates dialog headless, then prints its peak
// resident bytes and the bytes of its tables. The exit status of the program.
int PeakMemoryChild(const char* file);

// The file of the figures' problem of a million nodes, incident elements, written on first use.
const std::filesystem::path& FigureProblemFile();

// Runs a fresh copy of this program with childArgument and the figures' file; the child prints
// its peak resident bytes and the bytes of its tables, kept as the counters "peak_bytes" and
// "table_bytes".
void MeasureChildMemory(benchmark::State& state, std::string_view childArgument);

}  // namespace quillon::bench
