// Paste Table and Copy Table of a million coordinate rows in the coordinates dialog of a
// million-node problem, run headless, each beside its floor: the same text read with from_chars
// into a flat table, and the same table written with to_chars. Only the menu item is timed, not
// the opening of the dialog around it.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <string>
#include <vector>

#include "app/table_preparation.h"
#include "dialogs/coordinates_dialog.h"
#include "exchange/row_writer.h"
#include "tests/unit/support/dialog_desk.h"

namespace quillon {
namespace {

constexpr int Rows = 1'000'000;
constexpr int NodeList = 1064;

// Coordinates of seven digits, as a spreadsheet of a large truss holds them.
std::array<float, 2> Coordinate(int node) {
    return {static_cast<float>(node) * 0.2500001f, static_cast<float>(node % 977) * -1.234567f};
}

const std::string& CoordinateTable() {
    static const std::string text = [] {
        exchange::RowWriter table("Node\tX\tY");
        for (int node = 1; node <= Rows; ++node) {
            const std::array<float, 2> c = Coordinate(node);
            table.Value(node).Value(c[0]).Value(c[1]).EndRow();
        }
        return table.Text();
    }();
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
            const auto start = std::chrono::steady_clock::now();
            dialog.UserPickMenuItem(NodeList, item);
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
        return seconds;
    }
    ui::scripted::ScriptedClipboard& Clipboard() { return clipboard_; }
    // Every node has its coordinates, committed, as a saved paste leaves them.
    void CommitCoordinates() {
        for (int node = 1; node <= Rows; ++node) {
            const std::array<float, 2> c = Coordinate(node);
            store_.NodeTable[node].Coordinate = {c[0], c[1], 0};
        }
    }
};

void BM_PasteFloor(benchmark::State& state) {
    const std::string& text = CoordinateTable();
    std::vector<std::array<float, 2>> table(Rows + 1);
    for (auto _ : state) {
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
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_PasteFloor)->Unit(benchmark::kMillisecond);

void BM_PasteTable(benchmark::State& state) {
    Desk desk;
    desk.Clipboard().SetText(CoordinateTable());
    for (auto _ : state) {
        state.SetIterationTime(desk.Pick("Paste Table"));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_PasteTable)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CopyFloor(benchmark::State& state) {
    std::vector<std::array<float, 2>> table(Rows + 1);
    for (int node = 1; node <= Rows; ++node) {
        table[static_cast<std::size_t>(node)] = Coordinate(node);
    }
    for (auto _ : state) {
        std::string text = "Node\tX\tY\n";
        std::array<char, 64> buffer{};
        for (int node = 1; node <= Rows; ++node) {
            char* at = std::to_chars(buffer.data(), buffer.data() + buffer.size(), node).ptr;
            for (const float c : table[static_cast<std::size_t>(node)]) {
                *at++ = '\t';
                at = std::to_chars(at, buffer.data() + buffer.size(), c, std::chars_format::general,
                                   7)
                         .ptr;
            }
            *at++ = '\n';
            text.append(buffer.data(), at);
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);

void BM_CopyTable(benchmark::State& state) {
    Desk desk;
    desk.CommitCoordinates();
    for (auto _ : state) {
        state.SetIterationTime(desk.Pick("Copy Table"));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_CopyTable)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace quillon
