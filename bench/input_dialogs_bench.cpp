// An input dialog on a large problem, run headless: opened, one item entered and added, saved,
// closed. The end-nodes dialog is to cost no more than the coordinates dialog over as many items.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/table_preparation.h"
#include "dialogs/coordinates_dialog.h"
#include "dialogs/end_nodes_dialog.h"
#include "tests/unit/support/dialog_desk.h"

namespace quillon {
namespace {

constexpr int Items = 200'000;

// The dialogs over a problem of as many nodes as elements, given by end nodes.
class Desk : public dialogs::DialogDesk {
  public:
    Desk() {
        store_.General.NodeCount = Items;
        store_.General.ElementCount = Items;
        store_.General.DofPerNode = 2;
        store_.General.TopologyInput = 1;
        app::PrepareNodeTables(store_);
        app::PrepareElementTables(store_);
    }
    void Open(void (*open)(const dialogs::DialogContext&), std::function<void(ui::Dialog&)> entry) {
        Run(open, std::move(entry));
    }
};

// Opens the dialog, enters one item, adds it, saves and presses DONE.
void RunDialog(benchmark::State& state, void (*open)(const dialogs::DialogContext&),
               const std::function<void(ui::Dialog&)>& entry) {
    Desk desk;
    for (auto _ : state) {
        desk.Open(open, entry);
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

// The node list, X, Y, ADD and SAVE of the coordinates dialog.
void BM_CoordinatesDialog(benchmark::State& state) {
    RunDialog(state, dialogs::OpenCoordinatesDialog, [](ui::Dialog& dialog) {
        dialog.UserSelectItem(1064, Items - 1);
        dialog.UserSetText(1059, "7");
        dialog.UserSetText(1060, "8");
        dialog.UserClick(1077);
        dialog.UserClick(1084);
    });
}
BENCHMARK(BM_CoordinatesDialog)->Unit(benchmark::kMillisecond);

void BM_EndNodesDialog(benchmark::State& state) {
    using namespace dialogs::end_nodes_dialog;
    RunDialog(state, dialogs::OpenEndNodesDialog, [](ui::Dialog& dialog) {
        dialog.UserSelectItem(ElementList, Items - 1);
        dialog.UserSetText(EndNodesField, "7 8");
        dialog.UserClick(Add);
        dialog.UserClick(Save);
    });
}
BENCHMARK(BM_EndNodesDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
