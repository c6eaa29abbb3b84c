// An input dialog on a large problem, run headless: opened, one item entered and added, saved,
// closed. The end-nodes dialog is to cost no more than the coordinates dialog over as many items.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/table_preparation.h"
#include "dialogs/coordinates_dialog.h"
#include "dialogs/end_nodes_dialog.h"
#include "resources/dialog_template_texts.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon {
namespace {

constexpr int Items = 200'000;

// Enters one item in the dialog, adds it, saves, and presses DONE.
class Typist final : public ui::scripted::ScriptedUser {
  public:
    std::function<void(ui::Dialog&)> Entry;

    void Act(ui::Dialog& dialog) override {
        Entry(dialog);
        dialog.UserClick(1);
    }
    ui::MessageAnswer Answer(std::string_view, std::string_view, ui::MessageKind,
                             ui::MessageAnswer) override {
        return ui::MessageAnswer::No;
    }
    std::optional<std::string> Choose(const ui::FileChooserRequest&) override { return {}; }
    void Viewed(const std::filesystem::path&) override {}
};

void RunDialog(benchmark::State& state, void (*open)(const dialogs::DialogContext&),
               std::function<void(ui::Dialog&)> entry) {
    model::ProblemStore store;
    store.General.NodeCount = Items;
    store.General.ElementCount = Items;
    store.General.DofPerNode = 2;
    store.General.TopologyInput = 1;
    app::PrepareNodeTables(store);
    app::PrepareElementTables(store);
    Typist typist;
    typist.Entry = std::move(entry);
    ui::scripted::ScriptedDialogBackend backend(typist);
    ui::scripted::ScriptedMessageBox messages(typist);
    const ui::TemplateLibrary templates(resources::DialogTemplateTexts());
    const ui::DialogToolkit toolkit(templates, backend);
    const std::string language = "English";
    const ui::InterfaceImages images;
    for (auto _ : state) {
        open(dialogs::DialogContext{store, language, toolkit, messages, images});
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
