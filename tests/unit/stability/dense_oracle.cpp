/*
 * Builds a framework's compatibility matrix densely and takes its singular values and right
 * singular vectors with LAPACK's dgesvd. Each free direction of a joint is one column, each bar is
 * one row of direction cosines at its ends, and each non-zero spring is one row with a single 1.
 * Singular values above ZeroBelow give the rank. Mechanisms are the free directions minus the
 * rank, and self-stress is the rows minus the rank. The moving nodes are those joints with any
 * component in the right singular vectors past the rank.
 */
#include "dense_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

extern "C" {
// LAPACK's Fortran routine, so every argument, scalars included, is passed by pointer.
void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a,
             const int* lda, double* s, double* u, const int* ldu, double* vt, const int* ldvt,
             double* work, const int* lwork, int* info);
}

namespace quillon::stability::test {
namespace {

// Singular values and mode components at or below this count as zero, both for the rank and for
// choosing the moving joints.
constexpr double ZeroBelow = 1e-9;

}  // namespace

DenseVerdict DenseJudge(const Framework& framework) {
    // Columns: the free directions, joint by joint; rows: bars, then springs.
    std::vector<std::array<int, 3>> column(framework.Joints.size(), {-1, -1, -1});
    std::vector<int> jointOfColumn;
    std::vector<int> springColumns;
    for (std::size_t j = 0; j < framework.Joints.size(); ++j) {
        for (int d = 0; d < framework.Dimensions; ++d) {
            const auto i = static_cast<std::size_t>(d);
            if (!framework.Joints[j].Restrained[i]) {
                column[j][i] = static_cast<int>(jointOfColumn.size());
                // A spring gets a row only on a free direction and only with a non-zero constant,
                // so a spring of constant 0 leaves its direction free.
                if (framework.Joints[j].Spring[i] != 0) {
                    springColumns.push_back(column[j][i]);
                }
                jointOfColumn.push_back(static_cast<int>(j));
            }
        }
    }
    const int n = static_cast<int>(jointOfColumn.size());
    const int rows = static_cast<int>(framework.Bars.size() + springColumns.size());
    // Column-major rows x n, padded to a square of side max(rows, n) so that V holds a whole
    // basis of the null space.
    const int side = std::max(rows, n);
    std::vector<double> a(static_cast<std::size_t>(side) * static_cast<std::size_t>(n), 0.0);
    // Column-major access with leading dimension `side`, the layout dgesvd reads.
    auto entry = [&](int row, int col) -> double& {
        return a[static_cast<std::size_t>(col) * static_cast<std::size_t>(side) +
                 static_cast<std::size_t>(row)];
    };
    int row = 0;
    for (const Bar& bar : framework.Bars) {
        const Joint& left = framework.Joints[static_cast<std::size_t>(bar.Left)];
        const Joint& right = framework.Joints[static_cast<std::size_t>(bar.Right)];
        // The length takes all three coordinates even in a plane problem, while the cosines below
        // use only the first Dimensions of them.
        double length = 0;
        for (std::size_t d = 0; d < 3; ++d) {
            length = std::hypot(length, right.Position[d] - left.Position[d]);
        }
        for (std::size_t d = 0; d < static_cast<std::size_t>(framework.Dimensions); ++d) {
            const double cosine = (right.Position[d] - left.Position[d]) / length;
            // The row gives the bar's elongation, cosine times (right displacement minus left
            // displacement), so the left end takes minus and the right end plus; held ends add
            // nothing.
            if (column[static_cast<std::size_t>(bar.Left)][d] >= 0) {
                entry(row, column[static_cast<std::size_t>(bar.Left)][d]) -= cosine;
            }
            if (column[static_cast<std::size_t>(bar.Right)][d] >= 0) {
                entry(row, column[static_cast<std::size_t>(bar.Right)][d]) += cosine;
            }
        }
        ++row;
    }
    for (const int spring : springColumns) {
        entry(row++, spring) = 1.0;
    }
    DenseVerdict verdict;
    std::vector<double> singular(static_cast<std::size_t>(n), 0.0);
    std::vector<double> vt(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0);
    // With no free direction dgesvd is not called, `singular` stays empty and the rank is 0, so
    // every bar counts as self-stress.
    if (n > 0) {
        // jobu 'N' skips U, but LAPACK still wants an ldu of at least 1, hence `one`; jobvt 'A'
        // returns all n rows of V'.
        const char jobu = 'N';
        const char jobvt = 'A';
        // lwork -1 is LAPACK's workspace query: the first call only writes the optimal size into
        // `best`.
        int lwork = -1;
        int info = 0;
        double best = 0;
        double unusedU = 0;
        const int one = 1;
        dgesvd_(&jobu, &jobvt, &side, &n, a.data(), &side, singular.data(), &unusedU, &one,
                vt.data(), &n, &best, &lwork, &info);
        lwork = static_cast<int>(best);
        std::vector<double> work(static_cast<std::size_t>(lwork));
        // The real decomposition, which overwrites `a`; singular values come back in descending
        // order.
        dgesvd_(&jobu, &jobvt, &side, &n, a.data(), &side, singular.data(), &unusedU, &one,
                vt.data(), &n, work.data(), &lwork, &info);
    }
    // Stays infinite when no value passes ZeroBelow, so the random test's near-degenerate check
    // then never skips.
    verdict.SmallestNonZero = INFINITY;
    for (const double value : singular) {
        if (value > ZeroBelow) {
            ++verdict.Rank;
            verdict.SmallestNonZero = std::min(verdict.SmallestNonZero, value);
        }
    }
    // Square(0) as an example: node 2 free in x and nodes 3 and 4 free in both directions give 5
    // columns, and 4 bars give rank 4. That is 1 mechanism and 0 self-stress.
    verdict.Mechanisms = n - verdict.Rank;
    verdict.SelfStress = rows - verdict.Rank;
    // The rows of V' past the rank span the mechanisms.
    std::vector<char> moving(framework.Joints.size(), 0);
    // vt is n×n column-major, so row k, column c of V' sits at c*n + k. Rows k at or past the rank
    // belong to zero singular values.
    for (int k = static_cast<int>(verdict.Rank); k < n; ++k) {
        for (int c = 0; c < n; ++c) {
            const double component = vt[static_cast<std::size_t>(c) * static_cast<std::size_t>(n) +
                                        static_cast<std::size_t>(k)];
            if (std::abs(component) > ZeroBelow) {
                moving[static_cast<std::size_t>(jointOfColumn[static_cast<std::size_t>(c)])] = 1;
            }
        }
    }
    // Joints are walked in their own order, so MovingNodes follows the joint order without
    // duplicates.
    for (std::size_t j = 0; j < moving.size(); ++j) {
        if (moving[j]) {
            verdict.MovingNodes.push_back(framework.Joints[j].Node);
        }
    }
    return verdict;
}

}  // namespace quillon::stability::test
