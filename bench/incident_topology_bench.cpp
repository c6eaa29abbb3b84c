// Costs of the topology dialog by incident elements on a problem of a million nodes: the
// opening, a keystroke in the pair field and a SAVE of every node.
#include <benchmark/benchmark.h>

#include <functional>

#include "chain_problem.h"
#include "dialogs/incident_topology_dialog.h"
#include "tests/unit/support/dialog_desk.h"

namespace quillon {
namespace {

using namespace dialogs::incident_topology_dialog;

// The dialog over a chain of a million nodes.
class Desk : public dialogs::DialogDesk {
  public:
    Desk() { store_ = bench::Chain(); }
    model::ProblemStore& Store() { return store_; }
    void Open(std::function<void(ui::Dialog&)> steps) {
        Run(dialogs::OpenIncidentTopologyDialog, std::move(steps));
    }
};

void BM_IncidentTopologyOpening(benchmark::State& state) {
    Desk desk;
    for (auto _ : state) {
        desk.Open([](ui::Dialog&) {});
    }
}
BENCHMARK(BM_IncidentTopologyOpening)->Unit(benchmark::kMillisecond);

// Each keystroke reads the field and stores the way: nothing that grows with the problem.
void BM_IncidentTopologyKeystroke(benchmark::State& state) {
    Desk desk;
    desk.Open([&state](ui::Dialog& dialog) {
        dialog.UserSelectItem(NodeList, bench::Nodes - 1);
        dialog.UserSelectItem(WayList, 1);
        int typed = 0;
        for (auto _ : state) {
            dialog.UserSetText(PairField, ++typed % 2 == 0 ? "3 4" : "3 45");
        }
    });
}
BENCHMARK(BM_IncidentTopologyKeystroke);

void BM_IncidentTopologySaveEveryNode(benchmark::State& state) {
    Desk desk;
    desk.Store().NodeTopologyMark = bench::Nodes;
    desk.Open([&state](ui::Dialog& dialog) {
        for (auto _ : state) {
            dialog.UserClick(Save);
        }
    });
}
BENCHMARK(BM_IncidentTopologySaveEveryNode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
