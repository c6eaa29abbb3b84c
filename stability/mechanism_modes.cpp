#include "stability/mechanism_modes.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace quillon::stability {

MechanismModes::MechanismModes(Framework framework, FreeDirections free,
                               std::unique_ptr<SparseRank> rank,
                               std::optional<Stiffening> stiffening)
    : framework_(std::move(framework)),
      free_(std::move(free)),
      rank_(std::move(rank)),
      stiffening_(std::move(stiffening)) {}

std::int64_t MechanismModes::Count() const {
    return stiffening_ ? static_cast<std::int64_t>(stiffening_->Left.size())
                       : static_cast<std::int64_t>(rank_->DependentColumns().size());
}

std::vector<std::array<double, 3>> MechanismModes::Mode(std::int64_t k) const {
    assert(k >= 0 && k < Count());
    std::vector<double> motion;
    if (stiffening_) {
        motion = stiffening_->Left[static_cast<std::size_t>(k)];
    } else {
        // One dependent column set to 1, the others 0: the basis of the null space the
        // factorization gives.
        std::vector<double> unit(rank_->DependentColumns().size(), 0.0);
        unit[static_cast<std::size_t>(k)] = 1.0;
        motion = rank_->NullVector(unit);
    }
    std::vector<std::array<double, 3>> joints(framework_.Joints.size());
    for (std::size_t i = 0; i < motion.size(); ++i) {
        const auto joint = static_cast<std::size_t>(free_.JointOf[i]);
        // A joint's free directions are numbered in order of X, Y, Z; find which this one is.
        for (std::size_t d = 0; d < 3; ++d) {
            if (free_.Index[joint * 3 + d] == static_cast<int>(i)) {
                joints[joint][d] = motion[i];
            }
        }
    }
    return joints;
}

}  // namespace quillon::stability
