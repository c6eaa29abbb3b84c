#pragma once

#include <cstdint>
#include <vector>

#include "stability/framework.h"

namespace quillon::stability::test {

// What the tests check the sparse verdict against: the compatibility matrix written out densely
// from the framework on its own, and its singular value decomposition by LAPACK (dgesvd). For
// the random frameworks of the tests, whose geometry is generic, the singular values are either
// rounding (below 1e-9) or well away from it.
struct DenseVerdict {
    std::int64_t Rank = 0;
    std::int64_t Mechanisms = 0;
    std::int64_t SelfStress = 0;
    std::vector<int> MovingNodes;  // ascending
    double SmallestNonZero = 0;    // the smallest singular value taken as non-zero
};

DenseVerdict DenseJudge(const Framework& framework);

}  // namespace quillon::stability::test
