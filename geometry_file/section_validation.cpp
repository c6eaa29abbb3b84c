#include <algorithm>
#include <cstdint>
#include <optional>

#include "geometry_file/writer.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

int CompleteCoordinates(const ProblemStore& store) {
    const int dofCount = DofCount(store.General);
    const int last = LastIndexWithin(store.CoordinatesMark, store.NodeTable);
    int count = 0;
    for (int i = 1; i <= last; ++i) {
        count += CoordinatesComplete(store.NodeTable[i], dofCount) ? 1 : 0;
    }
    return count;
}

int CompleteNodeTopology(const ProblemStore& store) {
    const int ways = WaysWalked(store.General);
    const int last = LastIndexWithin(store.NodeTopologyMark, store.NodeTable);
    int count = 0;
    for (int i = 1; i <= last; ++i) {
        count += WaysValid(store.NodeTable.Ways(i), ways, store.General.ElementCount) ? 1 : 0;
    }
    return count;
}

int CompleteElementTopology(const ProblemStore& store) {
    const int last = LastIndexWithin(store.ElementTopologyMark, store.ElementTable);
    int count = 0;
    for (int i = 1; i <= last; ++i) {
        count += EndNodesGiven(store.ElementTable[i], store.General.NodeCount) ? 1 : 0;
    }
    return count;
}

// Only the total is compared, so overlapping or missing ranges that add up still pass. A row
// with no elements named is not in the file, so it covers nothing.
std::int64_t ElementsInGroups(const ProblemStore& store) {
    const int last = LastIndexWithin(store.ElementGroupCount, store.ElementTable);
    std::int64_t total = 0;
    for (int k = 1; k <= last; ++k) {
        const model::ElementRecord& row = store.ElementTable[k];
        total += GroupGiven(row) ? ElementsInGroup(row) : 0;
    }
    return total;
}

// The largest index among the materials given; 0 when there are none. A material not defined
// (index 0) is not in the file and takes no part.
int LargestMaterialIndex(const ProblemStore& store) {
    const int last = LastIndexWithin(store.MaterialMark, store.MaterialTable);
    std::optional<int> largest;
    for (int m = 1; m <= last; ++m) {
        const int index = store.MaterialTable[m].MaxElementIndex;
        if (index != 0) {
            largest = std::max(largest.value_or(index), index);
        }
    }
    return largest.value_or(0);
}

}  // namespace

SectionErrors ValidateSections(ProblemStore& store) {
    const model::GeneralData& general = store.General;
    SectionErrors errors;
    errors.Coordinates = CompleteCoordinates(store) != general.NodeCount;
    if (general.TopologyInput == 0) {
        // A loaded end-nodes file had its ways derived for every node.
        if (general.LoadedTopologyInput != 0) {
            store.NodeTopologyMark = general.NodeCount;
        }
        errors.NodeTopology = CompleteNodeTopology(store) != general.NodeCount;
    } else {
        // The end nodes themselves are what the end-nodes dialog edits, so they are taken as
        // they stand: deriving them again from the ways would bring back earlier values.
        if (general.LoadedTopologyInput != 0) {
            store.ElementTopologyMark = general.ElementCount;
        }
        errors.ElementTopology = CompleteElementTopology(store) != general.ElementCount;
    }
    errors.ElementData = ElementsInGroups(store) != general.ElementCount;
    errors.Materials = LargestMaterialIndex(store) != general.ElementCount;
    return errors;
}

}  // namespace quillon::geometry_file
