#pragma once

#include <vector>

#include "model/problem_store.h"

namespace quillon::preview {

// Which element group each element 1..ElementCount falls in (index 0 unused): the first group
// row of the file that names it, counted from 1 among the rows the file holds; 0 for none.
// Linear in rows and elements however the ranges overlap.
std::vector<int> FirstGroupOfElements(const model::ProblemStore& store);

}  // namespace quillon::preview
