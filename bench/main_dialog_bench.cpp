// Keystrokes in the main dialog on large problems, run headless: what a person waits for after
// each key while typing the counts, and after a load while typing anything else.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/application_context.h"
#include "app/main_dialog.h"
#include "app/table_preparation.h"
#include "geometry_file/writer.h"
#include "resources/dialog_template_texts.h"
#include "ui/scripted/scripted_platform.h"

namespace quillon {
namespace {

namespace ids = app::main_dialog;

// Three degrees of freedom, as in the truss, and six incident elements per node.
constexpr int DofItem = 2;
constexpr const char* MaxIncident = "6";
constexpr int WaysPerNode = 3;

// Does the steps in the main dialog, then leaves it without saving; every message is answered
// OK, the prompt on leaving Yes, and the chooser with `File`.
class Person final : public ui::scripted::ScriptedUser {
  public:
    std::function<void(ui::Dialog&)> Steps;
    std::string File;

    void Act(ui::Dialog& dialog) override {
        Steps(dialog);
        dialog.UserClick(ids::Cancel);
    }
    ui::MessageAnswer Answer(std::string_view, std::string_view, ui::MessageKind kind,
                             ui::MessageAnswer) override {
        return kind == ui::MessageKind::Prompt ? ui::MessageAnswer::Yes : ui::MessageAnswer::Ok;
    }
    std::optional<std::string> Choose(const ui::FileChooserRequest&) override { return File; }
    void Viewed(const std::filesystem::path&) override {}
};

class FixedClock final : public ui::Clock {
  public:
    ui::LocalTime Now() override { return {12, 12, 2026, 12, 0, 0}; }
};

// The program over the headless backend, the main dialog run with the person's steps.
class Desk {
  public:
    void Run(std::function<void(ui::Dialog&)> steps, std::string file = {}) {
        person_.Steps = std::move(steps);
        person_.File = std::move(file);
        app::ApplicationContext context(platform_, templates_);
        app::RunMainDialog(context);
    }

  private:
    Person person_;
    ui::scripted::ScriptedDialogBackend dialogs_{person_};
    ui::scripted::ScriptedMessageBox messages_{person_};
    ui::scripted::ScriptedFileChooser files_{person_};
    ui::scripted::ScriptedTextViewer viewer_{person_};
    FixedClock clock_;
    ui::scripted::ScriptedImageLoader images_;
    ui::PlatformServices platform_{dialogs_, messages_, files_, viewer_, clock_, images_};
    ui::TemplateLibrary templates_{resources::DialogTemplateTexts()};
};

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
        Desk desk;
        desk.Run([&state](ui::Dialog& dialog) {
            TypeCounts(dialog, 100'000);
            state.ResumeTiming();
            dialog.UserSetText(ids::NodeCount, "1000000");
            state.PauseTiming();
        });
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

// A chain of nodes given by end nodes, complete, written as Create writes it.
std::filesystem::path WriteChain(int nodes) {
    model::ProblemStore store;
    model::GeneralData& general = store.General;
    general.NodeCount = nodes;
    general.ElementCount = nodes - 1;
    general.DofPerNode = 3;
    general.TopologyInput = 1;
    general.ProblemTitle = "Chain";
    app::PrepareNodeTables(store);
    app::PrepareElementTables(store);
    for (int node = 1; node <= nodes; ++node) {
        const auto x = static_cast<float>(node) * 1.25f;
        store.NodeTable[node].Coordinate = {x, 0.5f, -x};
    }
    store.NodeTable[1].Restraint = {1, 1, 1};
    for (int element = 1; element < nodes; ++element) {
        store.ElementTable[element].LeftNode = element;
        store.ElementTable[element].RightNode = element + 1;
    }
    store.ElementTable[1] = {1, 2, 1, nodes - 1, 0.01f, 0};
    store.CoordinatesMark = nodes;
    store.ElementTopologyMark = nodes - 1;
    store.ElementGroupCount = 1;
    store.MaterialTable[1].MaxElementIndex = nodes - 1;
    store.MaterialTable[1].TensionModulus.fill(2.1e8f);
    store.MaterialTable[1].TensionSigma.fill(2.4e5f);
    store.MaterialMark = 1;
    store.Units = {"m", "m2", "kN"};
    const geometry_file::SectionErrors errors = geometry_file::ValidateSections(store);
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("quillon-bench-chain-" + std::to_string(nodes) + ".dat");
    std::ofstream(path, std::ios::binary) << geometry_file::GeometryFileText(
        store, errors, geometry_file::Language::English, geometry_file::WrittenAt{});
    return path;
}

// After a load of a chain of n nodes (end nodes, or switched to incident elements), the title
// typed a key at a time: no count changes.
void TitleKeystrokeAfterLoad(benchmark::State& state, int nodes, bool incident) {
    const std::filesystem::path file = WriteChain(nodes);
    Desk desk;
    desk.Run(
        [&state, nodes, incident](ui::Dialog& dialog) {
            dialog.UserClick(ids::Load);
            if (dialog.Control(ids::NodeCount)->Text != std::to_string(nodes)) {
                state.SkipWithError("the chain did not load");
                return;
            }
            if (incident) {
                dialog.UserSelectItem(ids::TopologyInput, 1);
            }
            bool odd = false;
            for (auto _ : state) {
                odd = !odd;
                dialog.UserSetText(ids::ProblemTitle, odd ? "Chain a" : "Chain b");
            }
        },
        file.string());
    std::filesystem::remove(file);
}

const auto registered = [] {
    benchmark::RegisterBenchmark("Figure/NodeCountKeystroke/quillon", NodeCountKeystroke)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Figure/NodeCountKeystroke/floor", NodeCountKeystrokeFloor)
        ->Unit(benchmark::kMillisecond);
    for (const int nodes : {100'000, 1'000'000}) {
        for (const bool incident : {false, true}) {
            const std::string name = std::string("Figure/TitleKeystrokeAfterLoad") +
                                     (incident ? "Incident" : "EndNodes") +
                                     (nodes == 100'000 ? "1e5" : "1e6") + "/quillon";
            benchmark::RegisterBenchmark(name.c_str(), TitleKeystrokeAfterLoad, nodes, incident)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace quillon
