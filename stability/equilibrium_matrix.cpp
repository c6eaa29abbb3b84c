/*
 * Numbers the joint directions that are free to move and builds the compatibility matrix over them
 * in compressed columns. NumberFreeDirections walks joints, then X, Y, Z within each joint, so
 * free directions are numbered joint by joint and a held direction keeps -1. CompatibilityMatrix
 * walks every entry twice through one lambda. The first pass counts entries per column; after a
 * prefix sum turns the counts into column starts, the second pass fills rows and values. Held
 * directions are dropped in both passes, so the two passes agree.
 */
#include "stability/equilibrium_matrix.h"

#include <cmath>
#include <cstddef>

namespace quillon::stability {
namespace {

// The stride is 3 even in two dimensions, so Index has three slots per joint and a 2D joint's Z
// slot stays -1; joint 2, direction 1 gives 7.
std::size_t At(int joint, int direction) {
    return static_cast<std::size_t>(joint) * 3 + static_cast<std::size_t>(direction);
}

}  // namespace

FreeDirections NumberFreeDirections(const Framework& framework) {
    FreeDirections free;
    free.Index.assign(framework.Joints.size() * 3, -1);
    for (int j = 0; j < static_cast<int>(framework.Joints.size()); ++j) {
        const Joint& joint = framework.Joints[static_cast<std::size_t>(j)];
        for (int d = 0; d < framework.Dimensions; ++d) {
            // A held direction gets no number, so it makes no column.
            if (joint.Restrained[static_cast<std::size_t>(d)]) {
                continue;
            }
            free.Index[At(j, d)] = free.Count;
            free.JointOf.push_back(j);
            // A nonzero elastic constant on this direction will add one spring row after the bar
            // rows.
            if (joint.Spring[static_cast<std::size_t>(d)] != 0) {
                free.SpringsAt.push_back(free.Count);
            }
            ++free.Count;
        }
    }
    return free;
}

// The axis runs from the right joint minus the left one; left (0,0,0) and right (3,4,0) give
// Length 5 and Unit (0.6,0.8,0).
BarAxis AxisOf(const Framework& framework, const Bar& bar) {
    const Joint& left = framework.Joints[static_cast<std::size_t>(bar.Left)];
    const Joint& right = framework.Joints[static_cast<std::size_t>(bar.Right)];
    BarAxis axis;
    double squared = 0;
    for (std::size_t d = 0; d < 3; ++d) {
        axis.Unit[d] = right.Position[d] - left.Position[d];
        squared += axis.Unit[d] * axis.Unit[d];
    }
    axis.Length = std::sqrt(squared);
    for (double& component : axis.Unit) {
        component /= axis.Length;
    }
    return axis;
}

SparseColumns CompatibilityMatrix(const Framework& framework, const FreeDirections& free) {
    SparseColumns matrix;
    matrix.Rows = static_cast<std::int64_t>(framework.Bars.size() + free.SpringsAt.size());
    matrix.Columns = free.Count;
    // Each bar touches the free directions of its two joints; each spring its own.
    auto forEachEntry = [&](auto visit) {
        std::int64_t row = 0;
        for (const Bar& bar : framework.Bars) {
            const BarAxis axis = AxisOf(framework, bar);
            for (int d = 0; d < framework.Dimensions; ++d) {
                const double cosine = axis.Unit[static_cast<std::size_t>(d)];
                // Elongation is u·(d_right − d_left), so the left end takes −cosine; an index of
                // −1 from a held end is skipped by the visitor.
                visit(free.Index[At(bar.Left, d)], row, -cosine);
                visit(free.Index[At(bar.Right, d)], row, cosine);
            }
            ++row;
        }
        for (const int direction : free.SpringsAt) {
            visit(direction, row++, 1.0);
        }
    };
    // Counts sit one slot to the right, so the prefix sum yields starts: columns with 2, 1 and 3
    // entries give [0,2,1,3] and then [0,2,3,6].
    std::vector<std::int64_t> count(static_cast<std::size_t>(free.Count) + 1, 0);
    forEachEntry([&count](int column, std::int64_t, double) {
        if (column >= 0) {
            ++count[static_cast<std::size_t>(column) + 1];
        }
    });
    for (std::size_t c = 1; c < count.size(); ++c) {
        count[c] += count[c - 1];
    }
    // Start is copied before count is reused as a per-column write cursor.
    matrix.Start = count;
    matrix.Row.resize(static_cast<std::size_t>(count.back()));
    matrix.Value.resize(static_cast<std::size_t>(count.back()));
    // Rows are visited in ascending order, so each column's rows come out ascending.
    forEachEntry([&count, &matrix](int column, std::int64_t row, double value) {
        if (column >= 0) {
            // Post-increment advances this column's cursor; after the fill, count[c] has reached
            // the start of column c + 1.
            const auto at = static_cast<std::size_t>(count[static_cast<std::size_t>(column)]++);
            matrix.Row[at] = row;
            matrix.Value[at] = value;
        }
    });
    return matrix;
}

}  // namespace quillon::stability
