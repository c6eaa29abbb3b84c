#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>

#include "model/problem_store.h"

namespace quillon::bench {

// The argument that makes the benchmark program the child whose peak memory is measured.
inline constexpr std::string_view PeakMemoryChildArgument = "--peak-memory-of";

// The child: LOADs the file and opens the coordinates dialog headless, then prints its peak
// resident bytes and the bytes of its tables. The exit status of the program.
int PeakMemoryChild(const char* file);

// The file of the figures' problem of a million nodes, incident elements, written on first use.
const std::filesystem::path& FigureProblemFile();
// That problem as its file holds it.
const model::ProblemStore& FigureProblemStore();
// Where the figures write their files, removed when the program ends.
const std::filesystem::path& FigureFolder();

// Runs a fresh copy of this program with childArgument and the figures' file; the child prints
// its peak resident bytes and the bytes of its tables, kept as the counters "peak_bytes" and
// "table_bytes".
void MeasureChildMemory(benchmark::State& state, std::string_view childArgument);

}  // namespace quillon::bench
