// What quillon-check costs on the figures' problem of a million nodes: reading the file as LOAD
// does and listing its gaps, against the read alone, and its peak memory against its tables.
#include "bench/check_figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "app/geometry_file_load.h"
#include "bench/file_figures.h"
#include "bench/process_memory.h"
#include "bench/table_bytes.h"
#include "files/regular_file.h"
#include "preview/preview.h"

namespace quillon::bench {
namespace {

std::optional<geometry_file::LoadedProblem> Read(const std::filesystem::path& file) {
    const files::Descriptor open = files::OpenRegularFile(file.string(), files::Access::Read);
    return open ? app::ReadOpenGeometryFile(open).Loaded : std::nullopt;
}

void CheckQuillon(benchmark::State& state) {
    const std::filesystem::path& file = FigureProblemFile();
    for (auto _ : state) {
        const std::optional<geometry_file::LoadedProblem> loaded = Read(file);
        if (!loaded) {
            state.SkipWithError("the file was not read");
            break;
        }
        const std::vector<preview::Gap> gaps = preview::ListGaps(loaded->Store);
        if (!gaps.empty()) {
            state.SkipWithError("the complete problem has gaps");
        }
    }
}

void CheckFloor(benchmark::State& state) {
    const std::filesystem::path& file = FigureProblemFile();
    for (auto _ : state) {
        if (!Read(file)) {
            state.SkipWithError("the file was not read");
        }
    }
}

void CheckMemory(benchmark::State& state) {
    MeasureChildMemory(state, CheckMemoryChildArgument);
}

// The time is the wall clock: reading waits for the file system.
void RegisterTimed(const char* name, void (*figure)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, figure)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
}

const bool registered = [] {
    RegisterTimed("Figure/Check/quillon", CheckQuillon);
    RegisterTimed("Figure/Check/floor", CheckFloor);
    benchmark::RegisterBenchmark("Figure/CheckMemory/quillon", CheckMemory)->Iterations(1);
    return true;
}();

}  // namespace

int CheckMemoryChild(const char* file) {
    const std::optional<geometry_file::LoadedProblem> loaded = Read(file);
    if (!loaded) {
        return 1;
    }
    const std::size_t gaps = preview::ListGaps(loaded->Store).size();
    std::printf("%.0f %.0f\n", ProcessMemoryBytes("VmHWM"),
                static_cast<double>(TableBytes(loaded->Store)));
    return gaps == 0 ? 0 : 1;
}

}  // namespace quillon::bench
