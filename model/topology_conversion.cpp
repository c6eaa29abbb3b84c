#include "model/topology_conversion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/record_checks.h"

namespace quillon::model {

namespace {

// Counts may name more nodes or elements than a table holds; only what exists is touched.
int ExistingNodes(const ProblemStore& store) {
    return std::clamp(store.General.NodeCount, 0, store.NodeTable.size());
}

int ExistingElements(const ProblemStore& store) {
    return std::clamp(store.General.ElementCount, 0, store.ElementTable.size());
}

}  // namespace

void DeriveEndNodes(ProblemStore& store) {
    const int nodes = ExistingNodes(store);
    const int elements = ExistingElements(store);
    const auto isElement = [elements](int element) { return element >= 1 && element <= elements; };
    // Walking the nodes in ascending order and letting every match overwrite leaves each end
    // node at the last, so highest, node that names the element on that side. The two sides are
    // written independently, so a way naming the same element on both sides sets both ends.
    for (int node = 1; node <= nodes; ++node) {
        for (const Way& way : WaysInUse(store.NodeTable.Ways(node), WaysWalked(store.General))) {
            if (isElement(way.LeftElement)) {
                store.ElementTable[way.LeftElement].RightNode = node;  // arrives at this node
            }
            if (isElement(way.RightElement)) {
                store.ElementTable[way.RightElement].LeftNode = node;  // leaves this node
            }
        }
    }
}

int MostElementsAtOneNode(const ProblemStore& store, int nodes, int lastElement,
                          const std::function<bool(const ElementRecord&)>& counted) {
    const int last = std::clamp(lastElement, 0, store.ElementTable.size());
    // One side at a time, so that only one count per node is held.
    std::vector<int> ends(static_cast<std::size_t>(std::max(nodes, 0)) + 1, 0);
    int most = 0;
    for (int ElementRecord::*side : {&ElementRecord::RightNode, &ElementRecord::LeftNode}) {
        std::ranges::fill(ends, 0);
        for (int element = 1; element <= last; ++element) {
            const ElementRecord& record = store.ElementTable[element];
            const int node = record.*side;
            if (node >= 1 && node <= nodes && counted(record)) {
                most = std::max(most, ++ends[static_cast<std::size_t>(node)]);
            }
        }
    }
    return most;
}

int WaysDerived(const ProblemStore& store) {
    if (store.General.NodeCount <= 0) {
        return 0;
    }
    return MostElementsAtOneNode(store, ExistingNodes(store), ExistingElements(store),
                                 [](const ElementRecord&) { return true; });
}

void DeriveWays(ProblemStore& store) {
    if (store.General.NodeCount <= 0) {
        store.General.MaxIncidentElements = 0;
        store.WaysPerNode = 0;
        return;
    }
    const int perNode = WaysDerived(store);
    const int nodes = ExistingNodes(store);
    const int elements = ExistingElements(store);
    const auto isNode = [nodes](int node) { return node >= 1 && node <= nodes; };
    const auto wayCount = static_cast<std::size_t>(perNode);

    // Growing is the only step that allocates, so running out of memory leaves the ways as they
    // were; what follows cannot fail. The ways held never get fewer: those past the count wait
    // there, unread, like records past a table's size. Ways a node gets only now, also a node
    // out of use, are not given until the fill below gives them.
    store.NodeTable.Grow(store.NodeTable.size(), perNode, NodeRecord{}, WayNotGiven);
    for (int node = 1; node <= nodes; ++node) {
        std::ranges::fill(store.NodeTable.Ways(node).first(wayCount), Way{0, 0});
    }
    // The next free way of each side of each node (index 0 unused).
    std::vector<int> arrivals(static_cast<std::size_t>(nodes) + 1, 0);
    std::vector<int> departures(arrivals.size(), 0);
    for (int element = 1; element <= elements; ++element) {
        const ElementRecord& record = store.ElementTable[element];
        if (isNode(record.RightNode)) {
            auto& next = arrivals[static_cast<std::size_t>(record.RightNode)];
            store.NodeTable.Ways(record.RightNode)[static_cast<std::size_t>(next++)].LeftElement =
                element;
        }
        if (isNode(record.LeftNode)) {
            auto& next = departures[static_cast<std::size_t>(record.LeftNode)];
            store.NodeTable.Ways(record.LeftNode)[static_cast<std::size_t>(next++)].RightElement =
                element;
        }
    }
    store.General.MaxIncidentElements = 2 * perNode;
    // Every list now holds this many ways in use.
    store.WaysPerNode = perNode;
}

}  // namespace quillon::model
