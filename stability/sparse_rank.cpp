#include "stability/sparse_rank.h"

#include <SuiteSparseQR.hpp>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <new>

namespace quillon::stability {

// The library's workspace and the R factor with its column order.
struct SparseRank::Factor {
    cholmod_common Common{};
    cholmod_sparse* R = nullptr;
    SuiteSparse_long* E = nullptr;  // null for the identity
    std::int64_t Columns = 0;

    Factor() {
        cholmod_l_start(&Common);
        Common.print = 0;  // a failure is thrown, not printed
    }
    ~Factor() {
        cholmod_l_free_sparse(&R, &Common);
        if (E != nullptr) {
            cholmod_l_free(static_cast<std::size_t>(Columns), sizeof(SuiteSparse_long), E, &Common);
        }
        cholmod_l_finish(&Common);
    }
    std::int64_t Original(std::int64_t column) const { return E == nullptr ? column : E[column]; }
};

namespace {

// The matrix as the library's view of it: it reads the arrays, it does not take them.
cholmod_sparse ViewOf(const SparseColumns& matrix) {
    cholmod_sparse view{};
    view.nrow = static_cast<std::size_t>(matrix.Rows);
    view.ncol = static_cast<std::size_t>(matrix.Columns);
    view.nzmax = matrix.Row.size();
    view.p = const_cast<std::int64_t*>(matrix.Start.data());
    view.i = const_cast<std::int64_t*>(matrix.Row.data());
    view.x = const_cast<double*>(matrix.Value.data());
    view.stype = 0;
    view.itype = CHOLMOD_LONG;
    view.xtype = CHOLMOD_REAL;
    view.dtype = CHOLMOD_DOUBLE;
    view.sorted = 1;
    view.packed = 1;
    return view;
}

}  // namespace

SparseRank::SparseRank(const SparseColumns& matrix, double tolerance)
    : factor_(std::make_unique<Factor>()) {
    factor_->Columns = matrix.Columns;
    cholmod_sparse view = ViewOf(matrix);
    // econ 0: R keeps only its rank rows. A structure is a mesh, whose fill nested dissection
    // (METIS) keeps lowest.
    const SuiteSparse_long rank = SuiteSparseQR<double>(SPQR_ORDERING_METIS, tolerance, 0, &view,
                                                        &factor_->R, &factor_->E, &factor_->Common);
    if (rank < 0 || factor_->R == nullptr) {
        throw std::bad_alloc();
    }
    rank_ = rank;
    // R is "squeezed": taken in the order of E, an independent column's last entry is on the next
    // row not yet used; a dependent column has entries only on rows already used.
    const cholmod_sparse& r = *factor_->R;
    const auto* start = static_cast<const SuiteSparse_long*>(r.p);
    const auto* row = static_cast<const SuiteSparse_long*>(r.i);
    diagonalRow_.assign(static_cast<std::size_t>(matrix.Columns), -1);
    std::int64_t used = 0;
    for (std::int64_t k = 0; k < matrix.Columns; ++k) {
        std::int64_t last = -1;
        for (SuiteSparse_long p = start[k]; p < start[k + 1]; ++p) {
            last = std::max<std::int64_t>(last, row[p]);
        }
        if (last == used && used < rank_) {
            diagonalRow_[static_cast<std::size_t>(k)] = used++;
        } else {
            dependent_.push_back(factor_->Original(k));
        }
    }
    assert(used == rank_);
}

SparseRank::~SparseRank() = default;

std::vector<double> SparseRank::NullVector(std::span<const double> dependentValues) const {
    assert(dependentValues.size() == dependent_.size());
    const cholmod_sparse& r = *factor_->R;
    const auto* start = static_cast<const SuiteSparse_long*>(r.p);
    const auto* row = static_cast<const SuiteSparse_long*>(r.i);
    const auto* value = static_cast<const double*>(r.x);
    std::vector<double> x(static_cast<std::size_t>(factor_->Columns), 0.0);
    // The right-hand side -R_dependent y, then R_independent x = it from the last row up.
    std::vector<double> rhs(static_cast<std::size_t>(rank_), 0.0);
    std::vector<std::int64_t> independent;  // columns of R in the order of their rows
    independent.reserve(static_cast<std::size_t>(rank_));
    std::size_t next = 0;
    for (std::int64_t k = 0; k < factor_->Columns; ++k) {
        if (diagonalRow_[static_cast<std::size_t>(k)] >= 0) {
            independent.push_back(k);
            continue;
        }
        const double y = dependentValues[next++];
        x[static_cast<std::size_t>(factor_->Original(k))] = y;
        for (SuiteSparse_long p = start[k]; p < start[k + 1]; ++p) {
            rhs[static_cast<std::size_t>(row[p])] -= value[p] * y;
        }
    }
    for (std::int64_t i = rank_ - 1; i >= 0; --i) {
        const std::int64_t k = independent[static_cast<std::size_t>(i)];
        double diagonal = 0;
        for (SuiteSparse_long p = start[k]; p < start[k + 1]; ++p) {
            if (row[p] == i) {
                diagonal = value[p];
            }
        }
        const double xi = rhs[static_cast<std::size_t>(i)] / diagonal;
        x[static_cast<std::size_t>(factor_->Original(k))] = xi;
        for (SuiteSparse_long p = start[k]; p < start[k + 1]; ++p) {
            if (row[p] < i) {
                rhs[static_cast<std::size_t>(row[p])] -= value[p] * xi;
            }
        }
    }
    return x;
}

}  // namespace quillon::stability
