#include "preview/element_ends.h"

#include <algorithm>

#include "model/record_checks.h"
#include "model/topology_conversion.h"

namespace quillon::preview {

std::vector<EndNodes> ElementEnds(const model::ProblemStore& store,
                                  const std::vector<char>& judgedMissing) {
    const int count = std::max(store.General.ElementCount, 0);
    std::vector<EndNodes> ends(static_cast<std::size_t>(count) + 1);
    if (store.General.TopologyInput != 0) {
        for (int e = 1; e <= count; ++e) {
            if (!judgedMissing[static_cast<std::size_t>(e)]) {
                const model::ElementRecord& element = store.ElementTable[e];
                ends[static_cast<std::size_t>(e)] = {element.LeftNode, element.RightNode};
            }
        }
        return ends;
    }
    // Only the ways and the counts take part, so only they are copied; the elements start with
    // no end nodes, and a node the file leaves out names none.
    model::ProblemStore derived;
    derived.General = store.General;
    derived.NodeTable = store.NodeTable;
    const int nodes = std::min(std::max(store.General.NodeCount, 0), derived.NodeTable.size());
    for (int n = 1; n <= nodes; ++n) {
        if (judgedMissing[static_cast<std::size_t>(n)]) {
            derived.NodeTable[n].Ways.clear();
        }
    }
    derived.ElementTable = model::OneBasedTable<model::ElementRecord>(store.ElementTable.size());
    model::DeriveEndNodes(derived);
    const int last = std::min(count, derived.ElementTable.size());
    for (int e = 1; e <= last; ++e) {
        const model::ElementRecord& element = derived.ElementTable[e];
        if (EndNodesGiven(element, store.General.NodeCount)) {
            ends[static_cast<std::size_t>(e)] = {element.LeftNode, element.RightNode};
        }
    }
    return ends;
}

}  // namespace quillon::preview
