#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry_file/section_judgement.h"
#include "geometry_file/writer.h"
#include "model/record_checks.h"
#include "model/topology_conversion.h"

namespace quillon::geometry_file {
namespace {

using model::ProblemStore;

// Counts the records 1..last that pass `complete`, and tells `gap` every record 1..count that
// does not, those beyond `last` included. One walk serves the verdict and the gap list.
template <class Complete>
int CountComplete(int last, int count, RecordGap kind, const RecordGapSink& gap,
                  Complete complete) {
    int passed = 0;
    for (int i = 1; i <= std::max(last, count); ++i) {
        if (i <= last && complete(i)) {
            ++passed;
        } else if (i <= count && gap) {
            gap(kind, i);
        }
    }
    return passed;
}

int CompleteCoordinates(const ProblemStore& store, const RecordGapSink& gap) {
    const int dofCount = DofCount(store.General);
    return CountComplete(LastIndexWithin(store.CoordinatesMark, store.NodeTable),
                         store.General.NodeCount, RecordGap::NodeWithoutCoordinates, gap,
                         [&](int i) { return CoordinatesComplete(store.NodeTable[i], dofCount); });
}

int CompleteNodeTopology(const ProblemStore& store, const RecordGapSink& gap) {
    const int ways = WaysWalked(store.General);
    return CountComplete(LastIndexWithin(JudgedTopologyMark(store), store.NodeTable),
                         store.General.NodeCount, RecordGap::NodeWaysNotGiven, gap, [&](int i) {
                             return WaysValid(store.NodeTable.Ways(i), ways,
                                              store.General.ElementCount);
                         });
}

// The elements the ways written give both end nodes.
int ElementsEndedByWays(const ProblemStore& store, const RecordGapSink& gap) {
    const int count = std::max(store.General.ElementCount, 0);
    constexpr unsigned char left = 1;
    constexpr unsigned char right = 2;
    std::vector<unsigned char> ends(static_cast<std::size_t>(count) + 1, 0);
    ForEachEndGivenByWays(store, [&ends](int element, ElementEnd end, int) {
        ends[static_cast<std::size_t>(element)] |= end == ElementEnd::Left ? left : right;
    });
    return CountComplete(count, count, RecordGap::ElementWithoutEndNodes, gap, [&ends](int e) {
        return ends[static_cast<std::size_t>(e)] == (left | right);
    });
}

int CompleteElementTopology(const ProblemStore& store, const RecordGapSink& gap) {
    return CountComplete(
        LastIndexWithin(JudgedTopologyMark(store), store.ElementTable), store.General.ElementCount,
        RecordGap::ElementWithoutEndNodes, gap,
        [&](int i) { return EndNodesGiven(store.ElementTable[i], store.General.NodeCount); });
}

// Only the total is compared, so overlapping or missing ranges that add up still pass.
std::int64_t ElementsInGroups(const ProblemStore& store) {
    std::int64_t total = 0;
    ForEachGroupRow(
        store, [&total](int, const model::ElementRecord& row) { total += ElementsInGroup(row); });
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

int JudgedTopologyMark(const ProblemStore& store) {
    const model::GeneralData& general = store.General;
    if (general.TopologyInput == 0) {
        // A loaded end-nodes file had its ways derived for every node.
        return general.LoadedTopologyInput != 0 ? general.NodeCount : store.NodeTopologyMark;
    }
    // The end nodes themselves are what the end-nodes dialog edits, so they are taken as they
    // stand: deriving them again from the ways would bring back earlier values.
    return general.LoadedTopologyInput != 0 ? general.ElementCount : store.ElementTopologyMark;
}

int WrittenMaxIncidentElements(const ProblemStore& store) {
    if (!model::MaximumDerived(store)) {
        return store.General.MaxIncidentElements;
    }
    const int nodes = std::max(store.General.NodeCount, 0);
    const model::ElementsAtNodes written = model::CountElementsAtNodes(
        store, nodes, JudgedTopologyMark(store),
        [nodes](const model::ElementRecord& element) { return EndNodesGiven(element, nodes); });
    return 2 * written.Most;
}

void ForEachGroupRow(const ProblemStore& store,
                     const std::function<void(int row, const model::ElementRecord&)>& visit) {
    const int last = LastIndexWithin(store.ElementGroupCount, store.ElementTable);
    for (int k = 1; k <= last; ++k) {
        if (GroupGiven(store.ElementTable[k])) {
            visit(k, store.ElementTable[k]);
        }
    }
}

SectionJudgement JudgeSections(const ProblemStore& store, const RecordGapSink& gap) {
    const model::GeneralData& general = store.General;
    SectionJudgement judged;
    judged.CompleteCoordinates = CompleteCoordinates(store, gap);
    judged.Errors.Coordinates = judged.CompleteCoordinates != general.NodeCount;
    if (general.TopologyInput == 0) {
        judged.CompleteTopology = CompleteNodeTopology(store, gap);
        judged.ElementsWithBothEnds = ElementsEndedByWays(store, gap);
        judged.Errors.NodeTopology =
            judged.CompleteTopology != general.NodeCount ||
            judged.ElementsWithBothEnds != std::max(general.ElementCount, 0);
    } else {
        judged.CompleteTopology = CompleteElementTopology(store, gap);
        judged.ElementsWithBothEnds = judged.CompleteTopology;
        judged.Errors.ElementTopology = judged.CompleteTopology != general.ElementCount;
    }
    judged.ElementsInGroups = ElementsInGroups(store);
    judged.Errors.ElementData = judged.ElementsInGroups != general.ElementCount;
    judged.LargestMaterialIndex = LargestMaterialIndex(store);
    judged.Errors.Materials = judged.LargestMaterialIndex != general.ElementCount;
    return judged;
}

SectionErrors ValidateSections(ProblemStore& store) {
    // The marks are set as judged, so that the file holds the records the judgement counted.
    if (store.General.TopologyInput == 0) {
        store.NodeTopologyMark = JudgedTopologyMark(store);
    } else {
        store.ElementTopologyMark = JudgedTopologyMark(store);
    }
    return JudgeSections(store).Errors;
}

}  // namespace quillon::geometry_file
