#pragma once

// How the writer judges each section, record by record. The error block of the file, the
// preview's gap list and quillon-check are all built on this, so they agree.

#include <cstdint>
#include <functional>

#include "geometry_file/writer.h"
#include "model/problem_store.h"

namespace quillon::geometry_file {

// A node or element of the counts that keeps its section from being complete.
enum class RecordGap {
    NodeWithoutCoordinates,
    NodeWaysNotGiven,        // incident elements: a way not given or naming no element
    ElementWithoutEndNodes,  // end nodes: an end node not given or naming no node
};

// Told each record gap with its node or element number, in ascending order within a section.
using RecordGapSink = std::function<void(RecordGap gap, int index)>;

// The verdicts and the figures behind them.
struct SectionJudgement {
    SectionErrors Errors;
    int CompleteCoordinates = 0;
    int CompleteTopology = 0;  // nodes or elements, by the topology input
    std::int64_t ElementsInGroups = 0;
    int LargestMaterialIndex = 0;  // 0 when no material is defined
};

// The topology mark the writer judges by: after loading an end-nodes file the topology is taken
// as given for every node (incident input) or element (end-nodes input).
int JudgedTopologyMark(const model::ProblemStore& store);

// Judges the committed sections as the writer does, with the judged topology mark, and changes
// nothing. Every node 1..NodeCount or element 1..ElementCount a section misses goes to `gap`.
SectionJudgement JudgeSections(const model::ProblemStore& store, const RecordGapSink& gap = {});

// The group rows the element data section holds, in order: rows 1..ElementGroupCount that name
// elements. A row naming none is not in the file, so it covers nothing.
void ForEachGroupRow(const model::ProblemStore& store,
                     const std::function<void(int row, const model::ElementRecord&)>& visit);

}  // namespace quillon::geometry_file
