#pragma once

#include <array>
#include <vector>

#include "model/problem_store.h"

namespace quillon::stability {

// A node that has coordinates, with what holds it to the ground.
struct Joint {
    int Node = 0;
    std::array<double, 3> Position{};
    std::array<bool, 3> Restrained{};
    std::array<double, 3> Spring{};  // the elastic constant per direction; 0 for none
};

// An element between two distinct joints (indices into Framework::Joints).
struct Bar {
    int Element = 0;
    int Left = 0;
    int Right = 0;
    double InitialForce = 0;  // tension positive
};

// The pin-jointed framework the committed tables describe: its joints, its bars, and the elements
// whose end nodes coincide, which make no bar.
struct Framework {
    int Dimensions = 2;  // directions per joint: X, Y and, with three degrees of freedom, Z
    std::vector<Joint> Joints;
    std::vector<Bar> Bars;
    std::vector<int> ZeroLengthElements;  // ascending
};

// The framework of the committed tables: the nodes with coordinates, and the elements whose two
// end nodes (as the written file holds them, for either topology input) have coordinates. An
// element without a group has no initial axial force.
Framework CommittedFramework(const model::ProblemStore& store);

}  // namespace quillon::stability
