/*
 * Accumulates joints and bars into one Framework and hands it out through Built. Joint numbers
 * nodes from 1 in the order added. Bar and Spring take those 1-based numbers and store 0-based
 * joint indexes, so joints must be added before the bars and springs that name them. Square and
 * UnsupportedTriangle are fixed small frameworks built this way.
 */
#include "frameworks.h"

#include <cstddef>
#include <string_view>

namespace quillon::stability::test {

FrameworkBuilder& FrameworkBuilder::Joint(std::array<double, 3> position, const char* held) {
    stability::Joint joint;
    // The node number is the joint's 1-based place, matching the numbers Bar and Spring take.
    joint.Node = static_cast<int>(framework_.Joints.size()) + 1;
    for (std::size_t d = 0; d < 3; ++d) {
        joint.Position[d] = static_cast<float>(position[d]);
        // "xyz"[d] picks the letter of direction d, so "yz" holds directions 1 and 2; the position
        // is narrowed to float as the tables store it.
        joint.Restrained[d] = std::string_view(held).find("xyz"[d]) != std::string_view::npos;
    }
    framework_.Joints.push_back(joint);
    return *this;
}

FrameworkBuilder& FrameworkBuilder::Spring(int node, int direction, double constant) {
    // `node` is 1-based and `direction` 0-based, with 0 for X.
    framework_.Joints[static_cast<std::size_t>(node - 1)]
        .Spring[static_cast<std::size_t>(direction)] = constant;
    return *this;
}

FrameworkBuilder& FrameworkBuilder::Bar(int left, int right, double initialForce) {
    // Elements are numbered 1, 2, ... in the order added, while Left and Right become 0-based
    // joint indexes.
    const int element = static_cast<int>(framework_.Bars.size()) + 1;
    framework_.Bars.push_back(
        {.Element = element, .Left = left - 1, .Right = right - 1, .InitialForce = initialForce});
    return *this;
}

FrameworkBuilder& FrameworkBuilder::Bars(std::initializer_list<std::array<int, 2>> ends) {
    for (const std::array<int, 2>& end : ends) {
        Bar(end[0], end[1]);
    }
    return *this;
}

Framework Square(int diagonals) {
    FrameworkBuilder square(2);
    // Two-element positions leave Z at 0.
    square.Joint({0, 0}, "xy").Joint({1, 0}, "y").Joint({1, 1}).Joint({0, 1});
    square.Bars({{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    // Any count of 1 or more adds the 1-3 diagonal, but only exactly 2 also adds 2-4, so 3 gives
    // one diagonal.
    if (diagonals >= 1) {
        square.Bar(1, 3);
    }
    if (diagonals == 2) {
        square.Bar(2, 4);
    }
    return square.Built();
}

Framework UnsupportedTriangle() {
    return FrameworkBuilder(2)
        .Joint({0, 0})
        .Joint({1, 0})
        .Joint({0.5, 0.8})
        .Bars({{1, 2}, {2, 3}, {3, 1}})
        .Built();
}

}  // namespace quillon::stability::test
