#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "stability/equilibrium_matrix.h"

namespace quillon::stability {

// A rank-revealing sparse QR factorization (SuiteSparseQR) of a matrix C, C E = Q R: a column
// whose norm left after the columns before it falls to `tolerance` or below is dependent. The
// null space of C is spanned by one vector per dependent column. Throws std::bad_alloc when the
// factorization runs out of memory.
class SparseRank {
  public:
    SparseRank(const SparseColumns& matrix, double tolerance);
    ~SparseRank();
    SparseRank(const SparseRank&) = delete;
    SparseRank& operator=(const SparseRank&) = delete;

    std::int64_t Rank() const { return rank_; }
    // The dependent columns, by their number in C.
    const std::vector<std::int64_t>& DependentColumns() const { return dependent_; }
    // The vector x with C x = 0 (up to the tolerance) that holds `dependentValues` on the
    // dependent columns, in their order: one back substitution with R.
    std::vector<double> NullVector(std::span<const double> dependentValues) const;

  private:
    struct Factor;
    std::unique_ptr<Factor> factor_;
    std::int64_t rank_ = 0;
    std::vector<std::int64_t> dependent_;
    // Per column of R (in the order of E): the row its diagonal is in, -1 for a dependent column.
    std::vector<std::int64_t> diagonalRow_;
};

}  // namespace quillon::stability
