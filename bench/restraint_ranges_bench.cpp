// The reader on files whose restraint lines each name the range of all the nodes, ten nodes to a
// line: the time grows with nodes and lines, as the complexity fitted to their sum shows, not
// with lines times the length of their ranges.
#include <benchmark/benchmark.h>

#include <string>

#include "geometry_file/reader.h"
#include "model/number_text.h"

namespace quillon {
namespace {

constexpr int NodesPerLine = 10;

// A file of `lines` restraint lines over all of its nodes, and nothing after its coordinates
// keyword.
std::string FullRanges(int lines, int nodes) {
    const std::string range = "1 " + model::IntegerText(nodes);
    std::string text = "Ranges\n" + model::IntegerText(nodes) + " 1 2 1 0 0\n";
    for (int line = 0; line < lines; ++line) {
        text += range + (line % 2 == 0 ? " 1 0\n" : " 0 1\n");
    }
    return text + "Elastic_Supports:None\nBasic_Units:\nm\nm2\nkN\nNode&Coordinates:\n";
}

void BM_RestraintRanges(benchmark::State& state) {
    const auto lines = static_cast<int>(state.range(0));
    const int nodes = NodesPerLine * lines;
    const std::string text = FullRanges(lines, nodes);
    for (auto _ : state) {
        geometry_file::LineReader reader(geometry_file::TextSupplier(text));
        const auto loaded =
            geometry_file::ReadGeometryFile(reader, [](const model::GeneralData&) { return true; });
        if (!loaded || loaded->Store.General.RestrainedNodeCount != nodes) {
            state.SkipWithError("the ranges did not restrain every node");
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetComplexityN(nodes + lines);
}
BENCHMARK(BM_RestraintRanges)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillon
