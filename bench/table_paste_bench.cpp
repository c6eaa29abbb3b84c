// Paste Table and Copy Table of a million coordinate rows in the coordinates dialog of a
// million-node problem, run headless, each measured in turn with its floor: the same text read
// with from_chars into a flat table, and the same table written with to_chars. Only the menu item
// is timed, not the opening of the dialog around it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/table_preparation.h"
#include "bench/coordinate_table.h"
#include "bench/seconds_of.h"
#include "dialogs/coordinates_dialog.h"
#include "model/number_text.h"
#include "tests/unit/support/dialog_desk.h"

namespace quillon {
namespace {

constexpr int Rows = 1'000'000;
constexpr int NodeList = 1064;

using FlatTable = std::vector<std::array<float, 2>>;

const std::string& PastedTable() {
    static const std::string text = bench::CoordinateTable(Rows, 2);
    return text;
}

class Desk : public dialogs::DialogDesk {
  public:
    Desk() {
        store_.General.NodeCount = Rows;
        store_.General.DofPerNode = 2;
        app::PrepareNodeTables(store_);
    }
    // Opens the coordinates dialog, picks the menu item and gives the seconds it took.
    double Pick(std::string_view item) {
        double seconds = 0;
        Run(dialogs::OpenCoordinatesDialog, [&](ui::Dialog& dialog) {
            seconds = bench::SecondsOf([&] { dialog.UserPickMenuItem(NodeList, item); });
        });
        return seconds;
    }
    ui::scripted::ScriptedClipboard& Clipboard() { return clipboard_; }
    const model::ProblemStore& Store() const { return store_; }
    // Every node has its coordinates, committed, as a saved paste leaves them.
    void CommitCoordinates() {
        for (int node = 1; node <= Rows; ++node) {
            const std::array<float, 3> c = bench::TableCoordinates(node);
            store_.NodeTable[node].Coordinate = {c[0], c[1], 0};
        }
    }
};

void PasteFloor(const std::string& text, FlatTable& table) {
    const char* at = text.data() + text.find('\n') + 1;
    const char* end = text.data() + text.size();
    while (at < end) {
        int node = 0;
        at = std::from_chars(at, end, node).ptr + 1;
        at = std::from_chars(at, end, table[static_cast<std::size_t>(node)][0]).ptr + 1;
        at = std::from_chars(at, end, table[static_cast<std::size_t>(node)][1]).ptr + 1;
    }
    benchmark::DoNotOptimize(table.data());
}

std::string CopyFloor(const FlatTable& table) {
    std::string text = "Node\tX\tY\n";
    std::array<char, 64> buffer{};
    for (int node = 1; node <= Rows; ++node) {
        char* at = std::to_chars(buffer.data(), buffer.data() + buffer.size(), node).ptr;
        for (const float c : table[static_cast<std::size_t>(node)]) {
            *at++ = '\t';
            at = std::to_chars(at, buffer.data() + buffer.size(), c, std::chars_format::general, 7)
                     .ptr;
        }
        *at++ = '\n';
        text.append(buffer.data(), at);
    }
    return text;
}

// Quillon and its floor in turn, each first every other time, so that both meet the same load of
// the machine; the floor's time is kept as the counter "floor_seconds".
void InTurn(benchmark::State& state, const std::function<double()>& quillon,
            const std::function<void()>& floor) {
    double floorSeconds = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        if (floorFirst) {
            floorSeconds += bench::SecondsOf(floor);
        }
        state.SetIterationTime(quillon());
        if (!floorFirst) {
            floorSeconds += bench::SecondsOf(floor);
        }
        floorFirst = !floorFirst;
    }
    state.counters["floor_seconds"] = floorSeconds / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * Rows);
}

void PasteTable(benchmark::State& state) {
    Desk desk;
    desk.Clipboard().SetText(PastedTable());
    FlatTable table(Rows + 1);
    InTurn(
        state, [&] { return desk.Pick("Paste Table"); }, [&] { PasteFloor(PastedTable(), table); });
    // Every row was taken: the working table holds the last one, as its text reads back.
    const std::array<float, 3> last = bench::TableCoordinates(Rows);
    const std::array<float, 3>& pasted = desk.Store().NodeWorkTable[Rows].Coordinate;
    if (model::TextToReal(model::RealDisplayText(last[0])) != pasted[0] ||
        model::TextToReal(model::RealDisplayText(last[1])) != pasted[1]) {
        state.SkipWithError("the paste did not take the table");
    }
}

void CopyTable(benchmark::State& state) {
    Desk desk;
    desk.CommitCoordinates();
    FlatTable table(Rows + 1);
    for (int node = 1; node <= Rows; ++node) {
        const std::array<float, 3> c = bench::TableCoordinates(node);
        table[static_cast<std::size_t>(node)] = {c[0], c[1]};
    }
    InTurn(
        state, [&] { return desk.Pick("Copy Table"); },
        [&] { benchmark::DoNotOptimize(CopyFloor(table).data()); });
    // The header and a line per node.
    const std::string copied = desk.Clipboard().Text();
    if (std::count(copied.begin(), copied.end(), '\n') != Rows + 1) {
        state.SkipWithError("the copy did not give the table");
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Figure/PasteTable/1M/quillon", PasteTable)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(6);
    benchmark::RegisterBenchmark("Figure/CopyTable/1M/quillon", CopyTable)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(6);
    return true;
}();

}  // namespace
}  // namespace quillon
