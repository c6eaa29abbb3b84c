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

// The end nodes of elements 1..ElementCount (index 0 unused) as the written file holds them. By
// end nodes: the element table, except the elements the section judgement found missing
// (`judgedMissing`, indexed like the result). By incident elements: derived from the ways by the
// writer's rule on a copy, so an element no way names has none and the store stays as it is.
std::vector<EndNodes> ElementEnds(const model::ProblemStore& store,
                                  const std::vector<char>& judgedMissing);

}  // namespace quillon::preview
