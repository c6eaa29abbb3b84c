/*
 * Decides which mechanisms the bars' initial axial forces stiffen. StiffenMechanisms builds a
 * null-space basis of the compatibility matrix, one NullVector per dependent column. It forms that
 * basis's Gram matrix, and the geometric stiffness projected onto the basis, summed bar by bar
 * from each bar's transverse relative motion (AcrossBar). It then solves the dense generalized
 * eigenproblem with LAPACK's dsygv. Eigenvalues above a threshold scaled from the tolerance and
 * the largest |N/L| count as stiffened. The eigenvectors of the rest are mapped back to
 * free-direction displacements.
 */
#include "stability/prestress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

extern "C" {
// LAPACK: the symmetric-definite generalized eigenproblem A x = lambda B x.
void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
            const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
            int* info);
}

namespace quillon::stability {
namespace {

using Column = std::vector<double>;

// The relative displacement of a bar's right joint against its left one, across the bar.
std::array<double, 3> AcrossBar(const Framework& framework, const FreeDirections& free,
                                const Bar& bar, const BarAxis& axis, const Column& motion) {
    // The relative motion is read from the free directions only; a held direction (index −1)
    // contributes 0.
    std::array<double, 3> relative{};
    for (int d = 0; d < framework.Dimensions; ++d) {
        const auto at = [&](int joint) {
            const int index =
                free.Index[static_cast<std::size_t>(joint) * 3 + static_cast<std::size_t>(d)];
            return index < 0 ? 0.0 : motion[static_cast<std::size_t>(index)];
        };
        relative[static_cast<std::size_t>(d)] = at(bar.Right) - at(bar.Left);
    }
    // The along-bar part is removed, leaving the transverse part; axis (1,0,0) and relative
    // (0.2,0.3,0) give along 0.2 and return (0,0.3,0).
    double along = 0;
    for (std::size_t d = 0; d < 3; ++d) {
        along += relative[d] * axis.Unit[d];
    }
    for (std::size_t d = 0; d < 3; ++d) {
        relative[d] -= along * axis.Unit[d];
    }
    return relative;
}

}  // namespace

std::optional<Stiffening> StiffenMechanisms(const Framework& framework, const FreeDirections& free,
                                            const SparseRank& rank, double tolerance) {
    const auto m = static_cast<int>(rank.DependentColumns().size());
    const bool forces = std::any_of(framework.Bars.begin(), framework.Bars.end(),
                                    [](const Bar& bar) { return bar.InitialForce != 0; });
    // Without a result, the caller reports every mechanism unweighed; m of 0 means there is
    // nothing to stiffen.
    if (!forces || m == 0 || m > MostMechanismsStiffened) {
        return std::nullopt;
    }
    std::vector<Column> basis;
    // Basis vector k sets dependent column k to 1 and the others to 0.
    for (int k = 0; k < m; ++k) {
        std::vector<double> unit(static_cast<std::size_t>(m), 0.0);
        unit[static_cast<std::size_t>(k)] = 1.0;
        basis.push_back(rank.NullVector(unit));
    }
    // Column-major m x m: geometric (D'GD) and metric (D'D).
    const auto size = static_cast<std::size_t>(m);
    std::vector<double> geometric(size * size, 0.0);
    std::vector<double> metric(size * size, 0.0);
    for (std::size_t k = 0; k < size; ++k) {
        // Only l ≤ k is filled, at k·size + l: the upper triangle in column-major order that uplo
        // 'U' reads.
        for (std::size_t l = 0; l <= k; ++l) {
            double dot = 0;
            for (std::size_t i = 0; i < basis[k].size(); ++i) {
                dot += basis[k][i] * basis[l][i];
            }
            metric[k * size + l] = dot;
        }
    }
    double strongest = 0;
    std::vector<std::array<double, 3>> across(size);
    for (const Bar& bar : framework.Bars) {
        if (bar.InitialForce == 0) {
            continue;
        }
        const BarAxis axis = AxisOf(framework, bar);
        // The sign of N is kept, so compression lowers the eigenvalues; strongest tracks the
        // largest |N/L| for the threshold.
        const double stiffness = bar.InitialForce / axis.Length;
        strongest = std::max(strongest, std::abs(stiffness));
        for (std::size_t k = 0; k < size; ++k) {
            across[k] = AcrossBar(framework, free, bar, axis, basis[k]);
        }
        for (std::size_t k = 0; k < size; ++k) {
            for (std::size_t l = 0; l <= k; ++l) {
                double dot = 0;
                for (std::size_t d = 0; d < 3; ++d) {
                    dot += across[k][d] * across[l][d];
                }
                geometric[k * size + l] += stiffness * dot;
            }
        }
    }
    // Filled as the upper triangle of column-major storage: entry (l, k), l <= k, at k * m + l.
    const int itype = 1;
    const char jobz = 'V';
    const char uplo = 'U';
    std::vector<double> eigenvalues(size);
    // An lwork of −1 makes the first call only a workspace query, with the optimal size returned
    // in best.
    int lwork = -1;
    int info = 0;
    double best = 0;
    dsygv_(&itype, &jobz, &uplo, &m, geometric.data(), &m, metric.data(), &m, eigenvalues.data(),
           &best, &lwork, &info);
    lwork = static_cast<int>(best);
    std::vector<double> work(static_cast<std::size_t>(std::max(lwork, 1)));
    dsygv_(&itype, &jobz, &uplo, &m, geometric.data(), &m, metric.data(), &m, eigenvalues.data(),
           work.data(), &lwork, &info);
    // Any failure, such as a Gram matrix that is not positive definite, yields no result.
    if (info != 0) {
        return std::nullopt;
    }
    // The eigenvalues are Rayleigh quotients of G on mechanisms: what a force N gives is of the
    // order of N/L, what rounding gives of the order of the tolerance times that.
    const double stiffenedAbove = 16 * tolerance * strongest;
    Stiffening result;
    for (std::size_t k = 0; k < size; ++k) {
        if (eigenvalues[k] > stiffenedAbove) {
            ++result.Stiffened;
            continue;
        }
        // With jobz 'V', geometric now holds the eigenvectors, where column k's entry l sits at
        // k·size + l; the left mechanism is Σ_l v_l·basis_l.
        Column left(basis.front().size(), 0.0);
        for (std::size_t l = 0; l < size; ++l) {
            const double weight = geometric[k * size + l];
            for (std::size_t i = 0; i < left.size(); ++i) {
                left[i] += weight * basis[l][i];
            }
        }
        // Left ends with m − Stiffened vectors.
        result.Left.push_back(std::move(left));
    }
    return result;
}

}  // namespace quillon::stability
