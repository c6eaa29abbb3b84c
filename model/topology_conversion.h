#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/problem_store.h"

namespace quillon::model {

// Incident elements to end nodes, on the committed tables: an element that arrives at node j in
// one of its ways gets j as right node, one that leaves it gets j as left node; the highest node
// number wins, and an element found in no way keeps its end nodes. Walks MaxIncidentElements / 2
// ways of a node but never past its list, and ignores element numbers outside the element table.
// Linear in nodes x ways.
void DeriveEndNodes(ProblemStore& store);

// End nodes to incident elements, on the committed tables: sets MaxIncidentElements to twice the
// largest number of elements arriving at or leaving one node, and gives every node that many
// ways, arrivals as left elements and departures as right elements in element order, 0 where a
// side has no more. WaysPerNode becomes that number too, the length of every list. An end node
// that names no node of the table is not counted. Throws std::bad_alloc, leaving the ways as they
// were, when memory runs out.
void DeriveWays(ProblemStore& store);

// How many elements arrive at each node and leave it (index 0 unused), among elements
// 1..lastElement of the element table that `counted` takes; an end node counts where it names
// one of the nodes 1..nodes. Linear in nodes and elements.
struct ElementsAtNodes {
    std::vector<int> Arriving;
    std::vector<int> Leaving;
    int Most = 0;  // the largest of them all
};

template <class Counted>
ElementsAtNodes CountElementsAtNodes(const ProblemStore& store, int nodes, int lastElement,
                                     Counted counted) {
    const int last = std::clamp(lastElement, 0, store.ElementTable.size());
    const auto rows = static_cast<std::size_t>(std::max(nodes, 0)) + 1;
    ElementsAtNodes at{std::vector<int>(rows, 0), std::vector<int>(rows, 0), 0};
    const auto count = [&at, nodes](std::vector<int>& ends, int node) {
        if (node >= 1 && node <= nodes) {
            at.Most = std::max(at.Most, ++ends[static_cast<std::size_t>(node)]);
        }
    };
    for (int element = 1; element <= last; ++element) {
        const ElementRecord& record = store.ElementTable[element];
        if (counted(record)) {
            count(at.Arriving, record.RightNode);
            count(at.Leaving, record.LeftNode);
        }
    }
    return at;
}

// The ways per node DeriveWays gives, so that what it will allocate is known before it runs.
int WaysDerived(const ProblemStore& store);

// After a load, end-nodes input takes the maximum of incident elements from the end nodes,
// derived again after every change, not as typed or read.
inline bool MaximumDerived(const ProblemStore& store) {
    return store.FileLoaded && store.General.TopologyInput != 0;
}

}  // namespace quillon::model
