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

// What DeriveWays counts: every end node of every element that names a node of the table.
ElementsAtNodes CountForDerivation(const ProblemStore& store) {
    return CountElementsAtNodes(store, ExistingNodes(store), ExistingElements(store),
                                [](const ElementRecord&) { return true; });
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

int WaysDerived(const ProblemStore& store) {
    return store.General.NodeCount <= 0 ? 0 : CountForDerivation(store).Most;
}

void DeriveWays(ProblemStore& store) {
    if (store.General.NodeCount <= 0) {
        store.General.MaxIncidentElements = 0;
        store.WaysPerNode = 0;
        return;
    }
    ElementsAtNodes at = CountForDerivation(store);
    const int perNode = at.Most;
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
    // The counts become the next free way of each side.
    std::vector<int>& arrivals = at.Arriving;
    std::vector<int>& departures = at.Leaving;
    std::ranges::fill(arrivals, 0);
    std::ranges::fill(departures, 0);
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
