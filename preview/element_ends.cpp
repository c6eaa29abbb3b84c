/*
 * Builds each element's end nodes, indexed by element number with index 0 unused. The source
 * depends on the topology input mode. Afterwards, every element the section judgement flagged is
 * blanked, so only ends judged complete survive.
 */
#include "preview/element_ends.h"

#include <algorithm>

#include "geometry_file/section_judgement.h"

namespace quillon::preview {

std::vector<EndNodes> ElementEnds(const model::ProblemStore& store,
                                  const std::vector<char>& judgedMissing) {
    const int count = std::max(store.General.ElementCount, 0);
    std::vector<EndNodes> ends(static_cast<std::size_t>(count) + 1);
    // Mode 0 takes the ends from the ways the nodes give. Any other value copies them from the
    // element table, and only for the rows it holds.
    if (store.General.TopologyInput == 0) {
        geometry_file::ForEachEndGivenByWays(
            store, [&ends](int element, geometry_file::ElementEnd end, int node) {
                EndNodes& given = ends[static_cast<std::size_t>(element)];
                (end == geometry_file::ElementEnd::Left ? given.Left : given.Right) = node;
            });
    } else {
        for (int e = 1; e <= std::min(count, store.ElementTable.size()); ++e) {
            const model::ElementRecord& element = store.ElementTable[e];
            ends[static_cast<std::size_t>(e)] = {element.LeftNode, element.RightNode};
        }
    }
    // judgedMissing must hold an entry for each element up to count. A flagged element gets {0,
    // 0}, so its Given() is false.
    for (int e = 1; e <= count; ++e) {
        if (judgedMissing[static_cast<std::size_t>(e)]) {
            ends[static_cast<std::size_t>(e)] = {};
        }
    }
    return ends;
}

}  // namespace quillon::preview
