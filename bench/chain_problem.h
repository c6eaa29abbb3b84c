#pragma once

#include "app/table_preparation.h"
#include "model/problem_store.h"

namespace quillon::bench {

inline constexpr int Nodes = 1'000'000;

// A chain: element i runs from node i to node i + 1, so every node has one way.
inline model::ProblemStore Chain() {
    model::ProblemStore store;
    store.General.NodeCount = Nodes;
    store.General.ElementCount = Nodes - 1;
    store.General.DofPerNode = 3;
    store.General.MaxIncidentElements = 2;
    app::PrepareNodeTables(store);
    app::PrepareElementTables(store);
    for (int node = 1; node <= Nodes; ++node) {
        store.NodeTable.Ways(node)[0] = {node - 1, node < Nodes ? node : 0};
    }
    return store;
}

}  // namespace quillon::bench
