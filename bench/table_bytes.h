#pragma once

#include <cstdint>

#include "model/problem_store.h"

namespace quillon::bench {

// The bytes the committed and working tables hold: every record held, and the ways of each node.
std::uint64_t TableBytes(const model::ProblemStore& store);

}  // namespace quillon::bench
