#pragma once

#include "model/problem_store.h"

namespace quillon::bench {

// A complete plane truss that stands, of about `nodes` nodes: a square grid whose every cell has
// its four sides and one diagonal, on pins every tenth node of its bottom row (and at both ends
// of it), without initial axial forces; given by end nodes. Statically indeterminate, no
// mechanism. Needs nodes >= 4.
model::ProblemStore BracedGridProblem(int nodes);

}  // namespace quillon::bench
