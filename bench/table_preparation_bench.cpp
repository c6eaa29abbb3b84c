// Costs of what the main dialog runs after every keystroke, on a problem of a million nodes.
#include <benchmark/benchmark.h>

#include "app/table_preparation.h"
#include "chain_problem.h"
#include "model/topology_conversion.h"

namespace quillon {
namespace {

using bench::Chain;
using bench::Nodes;

void BM_DeriveEndNodes(benchmark::State& state) {
    model::ProblemStore store = Chain();
    for (auto _ : state) {
        model::DeriveEndNodes(store);
        benchmark::DoNotOptimize(store.ElementTable[Nodes - 1].RightNode);
    }
    state.SetItemsProcessed(state.iterations() * Nodes);
}
BENCHMARK(BM_DeriveEndNodes)->Unit(benchmark::kMillisecond);

void BM_DeriveWays(benchmark::State& state) {
    model::ProblemStore store = Chain();
    model::DeriveEndNodes(store);
    for (auto _ : state) {
        model::DeriveWays(store);
        benchmark::DoNotOptimize(store.NodeTable.Ways(Nodes).data());
    }
    state.SetItemsProcessed(state.iterations() * Nodes);
}
BENCHMARK(BM_DeriveWays)->Unit(benchmark::kMillisecond);

// A keystroke that changes no count: the check alone, whatever the problem's size.
void BM_PrepareNodeTablesUnchanged(benchmark::State& state) {
    model::ProblemStore store = Chain();
    for (auto _ : state) {
        app::PrepareNodeTables(store);
        benchmark::DoNotOptimize(store.WaysPerNode);
    }
}
BENCHMARK(BM_PrepareNodeTablesUnchanged);

// A keystroke that adds a digit to the node count: every record moves into a bigger table.
void BM_PrepareNodeTablesGrowing(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        model::ProblemStore store = Chain();
        store.General.NodeCount = Nodes + 1;
        state.ResumeTiming();
        app::PrepareNodeTables(store);
        benchmark::DoNotOptimize(store.NodeTable.size());
        state.PauseTiming();
        store = {};  // the release is not what is measured
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareNodeTablesGrowing)->Unit(benchmark::kMillisecond);

// A digit erased and typed again: the records beyond the lowered count are kept, so neither
// keystroke moves or allocates anything.
void BM_PrepareNodeTablesLoweredAndRaised(benchmark::State& state) {
    model::ProblemStore store = Chain();
    for (auto _ : state) {
        store.General.NodeCount = Nodes / 10;
        app::PrepareNodeTables(store);
        store.General.NodeCount = Nodes;
        app::PrepareNodeTables(store);
        benchmark::DoNotOptimize(store.NodeTable.size());
    }
}
BENCHMARK(BM_PrepareNodeTablesLoweredAndRaised);

// Everything the dialog does per keystroke once an end-node file has been loaded.
void BM_LoadedFileTopologyStepEndNodes(benchmark::State& state) {
    model::ProblemStore store = Chain();
    model::DeriveEndNodes(store);
    store.General.TopologyInput = 1;
    for (auto _ : state) {
        app::LoadedFileTopologyStep(store);
        benchmark::DoNotOptimize(store.NodeWorkTable.Ways(Nodes).data());
    }
}
BENCHMARK(BM_LoadedFileTopologyStepEndNodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
