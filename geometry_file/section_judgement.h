#pragma once

// How the writer judges each section, record by record. The error block of the file, the
// preview's gap list and quillon-check are all built on this, so they agree.

#include <cstdint>
#include <functional>
#include <span>

#include "geometry_file/writer.h"
#include "model/problem_store.h"
#include "model/record_checks.h"

namespace quillon::geometry_file {

// A node or element of the counts that keeps its section from being complete.
enum class RecordGap {
    NodeWithoutCoordinates,
    NodeWaysNotGiven,        // incident elements: a way not given or naming no element
    ElementWithoutEndNodes,  // an end node not given, naming no node, or no way giving it
};

// Told each record gap with its node or element number, in ascending order within a section.
using RecordGapSink = std::function<void(RecordGap gap, int index)>;

// The verdicts and the figures behind them.
struct SectionJudgement {
    SectionErrors Errors;
    int CompleteCoordinates = 0;
    int CompleteTopology = 0;      // nodes or elements, by the topology input
    int ElementsWithBothEnds = 0;  // elements the topology gives both end nodes
    std::int64_t ElementsInGroups = 0;
    int LargestMaterialIndex = 0;  // 0 when no material is defined
};

// The topology mark the writer judges by: after loading an end-nodes file the topology is taken
// as given for every node (incident input) or element (end-nodes input).
int JudgedTopologyMark(const model::ProblemStore& store);

// Which end of an element a node is.
enum class ElementEnd { Left, Right };

// Every end node the Node&Topology section gives an element, node by node in ascending order:
// each way in use of each node the section holds makes the node the right end of its left
// element (which arrives there) and the left end of its right element (which leaves it); 0
// names no element. DeriveEndNodes's rule, on what the file holds. `visit(element, end, node)`.
template <class Visit>
void ForEachEndGivenByWays(const model::ProblemStore& store, Visit visit) {
    const int ways = model::WaysWalked(store.General);
    const int last = model::LastIndexWithin(JudgedTopologyMark(store), store.NodeTable);
    for (int node = 1; node <= last; ++node) {
        const std::span<const model::Way> held = store.NodeTable.Ways(node);
        if (!model::WaysValid(held, ways, store.General.ElementCount)) {
            continue;  // not in the file
        }
        for (const model::Way& way : model::WaysInUse(held, ways)) {
            if (way.LeftElement != 0) {
                visit(way.LeftElement, ElementEnd::Right, node);
            }
            if (way.RightElement != 0) {
                visit(way.RightElement, ElementEnd::Left, node);
            }
        }
    }
}

// The maximum of incident elements the counts line holds: the one typed or read, or where it is
// derived from the end nodes (model::MaximumDerived), twice the most elements of the
// Element&Topology section that arrive at one node or leave one, so that loading the file
// derives it again as written.
int WrittenMaxIncidentElements(const model::ProblemStore& store);

// Judges the committed sections as the writer does, with the judged topology mark, and changes
// nothing. Every node 1..NodeCount or element 1..ElementCount a section misses goes to `gap`.
// By incident elements the node topology is also in error when the ways it holds leave an
// element without one of its end nodes; that element is a gap of the section too.
SectionJudgement JudgeSections(const model::ProblemStore& store, const RecordGapSink& gap = {});

// The group rows the element data section holds, in order: rows 1..ElementGroupCount that name
// elements. A row naming none is not in the file, so it covers nothing.
void ForEachGroupRow(const model::ProblemStore& store,
                     const std::function<void(int row, const model::ElementRecord&)>& visit);

}  // namespace quillon::geometry_file
