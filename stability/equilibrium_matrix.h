#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stability/framework.h"

namespace quillon::stability {

// The directions the joints may move in, numbered from 0 joint by joint.
struct FreeDirections {
    int Count = 0;
    std::vector<int> Index;      // per joint and direction (joint * 3 + d): the number, -1 held
    std::vector<int> JointOf;    // per free direction: its joint
    std::vector<int> SpringsAt;  // the free directions held by an elastic support, ascending
};

FreeDirections NumberFreeDirections(const Framework& framework);

// A sparse matrix in compressed columns, row numbers ascending in each column.
struct SparseColumns {
    std::int64_t Rows = 0;
    std::int64_t Columns = 0;
    std::vector<std::int64_t> Start;  // Columns + 1
    std::vector<std::int64_t> Row;
    std::vector<double> Value;
};

// The compatibility matrix, the transpose of the equilibrium matrix: one row per bar (its
// elongation: the unit vector from its left joint to its right one, times their relative
// displacement) and then one per spring (the displacement of the direction it holds), one column
// per free direction. Direction cosines do not change with the scale of the coordinates.
SparseColumns CompatibilityMatrix(const Framework& framework, const FreeDirections& free);

// The unit vector along a bar, from its left joint to its right one, and its length.
struct BarAxis {
    std::array<double, 3> Unit{};
    double Length = 0;
};
BarAxis AxisOf(const Framework& framework, const Bar& bar);

}  // namespace quillon::stability
