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

// The end nodes of elements 1..ElementCount (index 0 unused) as the written file holds them: by
// end nodes the element table's, by incident elements those the ways of the nodes the file holds
// give; none for the elements the section judgement found without both (`judgedMissing`).
std::vector<EndNodes> ElementEnds(const model::ProblemStore& store,
                                  const std::vector<char>& judgedMissing);

}  // namespace quillon::preview
