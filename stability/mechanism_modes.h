#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "stability/equilibrium_matrix.h"
#include "stability/framework.h"
#include "stability/prestress.h"
#include "stability/sparse_rank.h"

namespace quillon::stability {

// The reported mechanisms of a framework, to be shown one at a time: a basis of the null space of
// the compatibility matrix (the equilibrium matrix's transpose) over the free directions, less the
// mechanisms the initial axial forces stiffen. It keeps the framework and the factorization the
// verdict was reached with, so a mode costs one back substitution.
class MechanismModes {
  public:
    MechanismModes(Framework framework, FreeDirections free, std::unique_ptr<SparseRank> rank,
                   std::optional<Stiffening> stiffening);

    const Framework& Of() const { return framework_; }
    // The reported mechanisms.
    std::int64_t Count() const;
    // Mechanism k (0 <= k < Count()) as a displacement of every joint, in the order of
    // Framework::Joints; a held direction does not move. Strains no bar: C x = 0 up to the
    // tolerance.
    std::vector<std::array<double, 3>> Mode(std::int64_t k) const;

  private:
    Framework framework_;
    FreeDirections free_;
    std::unique_ptr<SparseRank> rank_;
    std::optional<Stiffening> stiffening_;
};

}  // namespace quillon::stability
