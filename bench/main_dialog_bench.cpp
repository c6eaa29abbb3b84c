// Keystrokes in the main dialog on large problems, run headless: what a person waits for after
// each key while typing the counts, and after a load while typing anything else.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/main_dialog.h"
#include "bench/generated_problem.h"
#include "bench/headless_session.h"

namespace quillon {
namespace {

namespace ids = app::main_dialog;

// Three degrees of freedom and six incident elements per node, as in the generated truss.
constexpr int DofItem = 2;
constexpr const char* MaxIncident = "6";
constexpr int WaysPerNode = 3;

void TypeCounts(ui::Dialog& dialog, int nodes) {
    dialog.UserSelectItem(ids::DofPerNode, DofItem);
    dialog.UserSetText(ids::ElementCount, std::to_string(nodes));
    dialog.UserSetText(ids::MaxIncidentElements, MaxIncident);
    dialog.UserSetText(ids::NodeCount, std::to_string(nodes));
}

// The node count typed from 100000 to 1000000: the last key adds a zero.
void NodeCountKeystroke(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            bench::HeadlessSession session;
            session.RunMainDialog({[&state](ui::Dialog& dialog) {
                                      TypeCounts(dialog, 100'000);
                                      state.ResumeTiming();
                                      dialog.UserSetText(ids::NodeCount, "1000000");
                                      state.PauseTiming();
                                  }},
                                  {});
        }
        state.ResumeTiming();
    }
}

// The same growth of plain flat tables: both node tables' records and both blocks of ways,
// new records and ways filled as the preparation fills them.
struct FlatNode {
    std::array<int, 3> Restraint{};
    bool ElasticSupportFlag = false;
    std::array<float, 3> ElasticConstant{};
    std::array<float, 3> Coordinate{};
};
struct FlatWay {
    int Left = -1;
    int Right = -1;
};

void NodeCountKeystrokeFloor(benchmark::State& state) {
    FlatNode committedNode;
    committedNode.Coordinate.fill(1.0E-30f);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<FlatNode> committed(100'000, committedNode);
        std::vector<FlatNode> working(100'000);
        std::vector<FlatWay> committedWays(100'000 * WaysPerNode);
        std::vector<FlatWay> workingWays(100'000 * WaysPerNode);
        state.ResumeTiming();
        committed.resize(1'000'000, committedNode);
        working.resize(1'000'000);
        committedWays.resize(1'000'000 * WaysPerNode);
        workingWays.resize(1'000'000 * WaysPerNode);
        benchmark::DoNotOptimize(committed.data());
        benchmark::DoNotOptimize(working.data());
        benchmark::DoNotOptimize(committedWays.data());
        benchmark::DoNotOptimize(workingWays.data());
        state.PauseTiming();
        committed = {};
        working = {};
        committedWays = {};
        workingWays = {};
        state.ResumeTiming();
    }
}

// After a load of the generated problem of n nodes, the title typed a key at a time: no count
// changes.
void TitleKeystrokeAfterLoad(benchmark::State& state, int nodes, bench::TopologyInput topology) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("quillon-bench-keystroke-" + std::to_string(getpid()) + ".dat");
    {
        model::ProblemStore store = bench::GeneratedProblem(nodes, topology);
        if (!bench::WriteGeneratedProblem(store, file)) {
            state.SkipWithError("the problem could not be written");
            return;
        }
    }
    bench::HeadlessSession session;
    session.RunMainDialog({[&state, nodes](ui::Dialog& dialog) {
                              dialog.UserClick(ids::Load);
                              if (dialog.Control(ids::NodeCount)->Text != std::to_string(nodes)) {
                                  state.SkipWithError("the problem did not load");
                                  return;
                              }
                              bool odd = false;
                              for (auto _ : state) {
                                  odd = !odd;
                                  dialog.UserSetText(ids::ProblemTitle,
                                                     odd ? "Truss a" : "Truss b");
                              }
                          }},
                          file.string());
    std::filesystem::remove(file);
}

const auto registered = [] {
    benchmark::RegisterBenchmark("Figure/NodeCountKeystroke/quillon", NodeCountKeystroke)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Figure/NodeCountKeystroke/floor", NodeCountKeystrokeFloor)
        ->Unit(benchmark::kMillisecond);
    for (const int nodes : {100'000, 1'000'000}) {
        for (const auto topology :
             {bench::TopologyInput::IncidentElements, bench::TopologyInput::EndNodes}) {
            const std::string name =
                std::string("Figure/TitleKeystrokeAfterLoad") +
                (topology == bench::TopologyInput::EndNodes ? "EndNodes" : "Incident") +
                (nodes == 100'000 ? "1e5" : "1e6") + "/quillon";
            benchmark::RegisterBenchmark(name.c_str(), TitleKeystrokeAfterLoad, nodes, topology)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace quillon
