#pragma once

#include <vector>

#include "model/problem_store.h"

namespace quillon::preview {

// The end nodes of an element; 0 where the writer would have none.
struct EndNodes {
    int Left = 0;
    int Right = 0;
    bool Given() const { return Left != 0 && Right != 0; }
};

// The end nodes of elements 1..ElementCount (index 0 unused) as the written file holds them.
// `judgedMissing` flags what the section judgement found missing: the elements by end nodes, the
// nodes by incident elements. By end nodes: the element table, but for the elements flagged. By
// incident elements: derived by the writer's rule from the ways of the nodes the file holds, on
// a copy, so an element no such way names has none and the store stays as it is.
std::vector<EndNodes> ElementEnds(const model::ProblemStore& store,
                                  const std::vector<char>& judgedMissing);

}  // namespace quillon::preview
