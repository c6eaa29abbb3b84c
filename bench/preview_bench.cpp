// What the preview computes before it paints, on problems of 10^4 to 10^6 elements: it must stay
// linear in nodes and elements. The figures BuildPreview at 10^5 and 10^6 elements set it against
// its floor, the preview it builds copied: the copy takes its memory as the build does and pays
// the same page faults. At 10^6 elements the drawing's vectors outgrow what the allocator keeps
// for reuse, so each build and each copy maps them anew and touches every page for the first
// time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "model/problem_store.h"
#include "preview/preview.h"

namespace quillon {
namespace {

// A truss of n elements given by incident elements: a zig-zag chain of n + 1 nodes, pinned at
// both ends, in groups of 50 elements, with one material; `complete` false leaves every tenth
// node without coordinates and the last group out, so the gap list is long.
model::ProblemStore Truss(int elements, bool complete) {
    const int nodes = elements + 1;
    model::ProblemStore store;
    store.General = {.NodeCount = nodes,
                     .ElementCount = elements,
                     .DofPerNode = 2,
                     .TopologyInput = 0,
                     .MaxIncidentElements = 2};
    store.NodeTable = model::NodeRecordTable(nodes, model::NodeRecord{}, 1);
    for (int n = 1; n <= nodes; ++n) {
        model::NodeRecord& node = store.NodeTable[n];
        const bool placed = complete || n % 10 != 0;
        node.Coordinate = {placed ? static_cast<float>(n) : model::NotGiven,
                           static_cast<float>(n % 2), 0};
        store.NodeTable.Ways(n)[0] = {n - 1, n < nodes ? n : 0};
    }
    store.NodeTable[1].Restraint = {1, 1, 0};
    store.NodeTable[nodes].Restraint = {0, 1, 0};
    store.CoordinatesMark = nodes;
    store.NodeTopologyMark = nodes;
    store.WaysPerNode = 1;
    store.ElementTable = model::OneBasedTable<model::ElementRecord>(elements);
    int rows = 0;
    for (int first = 1; first <= elements; first += 50) {
        model::ElementRecord& row = store.ElementTable[++rows];
        row.GroupFrom = first;
        row.GroupTo = std::min(first + 49, elements);
        row.Area = 0.01f;
    }
    store.ElementGroupCount = complete ? rows : rows - 1;
    store.MaterialTable = model::OneBasedTable<model::MaterialRecord>(model::MaterialCount);
    store.MaterialTable[1].MaxElementIndex = elements;
    store.MaterialMark = 1;
    store.Units = {"m", "m2", "kN"};
    return store;
}

// The page faults the process has taken so far.
double PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// The page faults of each run of the loop, kept as the counter "faults": those of memory that
// is new to the process each time.
void CountFaults(benchmark::State& state, double before) {
    state.counters["faults"] =
        benchmark::Counter(PageFaults() - before, benchmark::Counter::kAvgIterations);
}

void BuildPreviews(benchmark::State& state, int elements, bool complete) {
    const model::ProblemStore store = Truss(elements, complete);
    const double faults = PageFaults();
    for (auto _ : state) {
        preview::Preview preview = preview::BuildPreview(store);
        benchmark::DoNotOptimize(preview.Picture.Segments.data());
    }
    CountFaults(state, faults);
    state.SetItemsProcessed(state.iterations() * elements);
}

void BuildPreviewOf(benchmark::State& state, bool complete) {
    BuildPreviews(state, static_cast<int>(state.range(0)), complete);
    state.SetComplexityN(state.range(0));
}

// 10^4, 10^5 and 10^6 elements, with the time per element fitted.
void Sizes(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(10)
        ->Range(10'000, 1'000'000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}
BENCHMARK_CAPTURE(BuildPreviewOf, complete, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildPreviewOf, with_gaps, false)->Apply(Sizes);

// The floor: the same preview copied, its drawing and its gap list.
void CopyPreviewOf(benchmark::State& state, int elements) {
    const preview::Preview built = preview::BuildPreview(Truss(elements, true));
    const double faults = PageFaults();
    for (auto _ : state) {
        preview::Preview copy = built;
        benchmark::DoNotOptimize(copy.Picture.Segments.data());
    }
    CountFaults(state, faults);
}

const bool registered = [] {
    struct Size {
        int Elements;
        const char* Name;
        int Runs;
    };
    for (const Size& size : {Size{100'000, "100k", 50}, Size{1'000'000, "1M", 10}}) {
        const std::string name = std::string("Figure/BuildPreview/") + size.Name;
        benchmark::RegisterBenchmark((name + "/quillon").c_str(), BuildPreviews, size.Elements,
                                     true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(size.Runs);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), CopyPreviewOf, size.Elements)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(size.Runs);
    }
    return true;
}();

}  // namespace
}  // namespace quillon
