#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stability/equilibrium_matrix.h"
#include "stability/framework.h"
#include "stability/sparse_rank.h"

namespace quillon::stability {

// The mechanisms the initial axial forces stiffen: with D a basis of the mechanisms and G the
// geometric stiffness of the forces (N/L times the part of each bar's relative displacement
// across it), the number of positive eigenvalues of D'GD v = lambda D'D v, and a basis of the
// mechanisms left (as displacements of the free directions).
struct Stiffening {
    std::int64_t Stiffened = 0;
    std::vector<std::vector<double>> Left;
};

// The eigenproblem is dense: at most this many mechanisms are weighed against the forces; more
// are all reported.
inline constexpr std::int64_t MostMechanismsStiffened = 256;

// None when no bar has an initial axial force or there are more mechanisms than weighed.
std::optional<Stiffening> StiffenMechanisms(const Framework& framework, const FreeDirections& free,
                                            const SparseRank& rank, double tolerance);

}  // namespace quillon::stability
