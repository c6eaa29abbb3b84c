/*
 * Builds the braced-grid benchmark problem in a fixed order. The end-node pairs are generated
 * first, so that the counts are known. The tables are then prepared for those counts and filled:
 * coordinates and pins, end nodes, one element group over all elements, and one material.
 */
#include "bench/braced_problem.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/table_preparation.h"

namespace quillon::bench {
namespace {

constexpr int PinSpacing = 10;

// Pairs of (left, right) end nodes: each node to the next in its row, to the one above it and
// to the one above and right.
std::vector<std::pair<int, int>> BracedElements(int rows, int columns) {
    std::vector<std::pair<int, int>> elements;
    // Each node yields at most three elements, so three times the grid's node count bounds the
    // list.
    elements.reserve(3 * static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Nodes are numbered row by row from 1: with 3 columns, row 1, column 2 is node 6.
            const int node = row * columns + column + 1;
            if (column + 1 < columns) {
                elements.emplace_back(node, node + 1);
            }
            if (row + 1 < rows) {
                elements.emplace_back(node, node + columns);
                if (column + 1 < columns) {
                    elements.emplace_back(node, node + columns + 1);
                }
            }
        }
    }
    return elements;
}

}  // namespace

model::ProblemStore BracedGridProblem(int nodes) {
    // The grid is at least as large as asked: 10 nodes give 4 columns and 3 rows, 12 nodes in all.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nodes))));
    const int rows = (nodes + columns - 1) / columns;
    const std::vector<std::pair<int, int>> ends = BracedElements(rows, columns);

    model::ProblemStore store;
    model::GeneralData& general = store.General;
    general.ProblemTitle = "Braced grid of " + std::to_string(rows * columns) + " nodes";
    general.NodeCount = rows * columns;
    general.ElementCount = static_cast<int>(ends.size());
    general.DofPerNode = 2;
    // A value other than 0 means the end nodes are entered, so the ways are not sized from
    // MaxIncidentElements.
    general.TopologyInput = 1;
    store.Units = {"m", "m2", "kN"};
    // The tables are prepared only after the counts are set and before any record is indexed.
    app::PrepareNodeTables(store);
    app::PrepareElementTables(store);
    for (int node = 1; node <= general.NodeCount; ++node) {
        model::NodeRecord& record = store.NodeTable[node];
        const int row = (node - 1) / columns;
        const int column = (node - 1) % columns;
        record.Coordinate = {2.0f * static_cast<float>(column), 2.0f * static_cast<float>(row),
                             0.0f};
        // Pins stand on the bottom row: with 25 columns, at columns 0, 10, 20 and 24.
        if (row == 0 && (column % PinSpacing == 0 || column + 1 == columns)) {
            record.Restraint = {1, 1, 0};
        }
    }
    store.CoordinatesMark = general.NodeCount;
    for (int e = 1; e <= general.ElementCount; ++e) {
        // The pair list is zero-based while elements are numbered from 1.
        store.ElementTable[e].LeftNode = ends[static_cast<std::size_t>(e - 1)].first;
        store.ElementTable[e].RightNode = ends[static_cast<std::size_t>(e - 1)].second;
    }
    store.ElementTopologyMark = general.ElementCount;
    // The single group is kept in element 1's record and spans every element with one area.
    store.ElementTable[1].GroupFrom = 1;
    store.ElementTable[1].GroupTo = general.ElementCount;
    store.ElementTable[1].Area = 0.001f;
    store.ElementGroupCount = 1;
    store.MaterialTable[1].MaxElementIndex = general.ElementCount;
    store.MaterialTable[1].MassDensity = 7850.0f;
    store.MaterialTable[1].TensionModulus[0] = 2.1e11f;
    store.MaterialTable[1].TensionSigma[0] = 2.35e8f;
    store.MaterialMark = 1;
    return store;
}

}  // namespace quillon::bench
