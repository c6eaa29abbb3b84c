#pragma once

#include <array>
#include <initializer_list>

#include "stability/framework.h"

namespace quillon::stability::test {

// Builds small frameworks by hand: joints are numbered 1, 2, ... in the order added, positions
// rounded to single precision as the tables hold them.
class FrameworkBuilder {
  public:
    explicit FrameworkBuilder(int dimensions) { framework_.Dimensions = dimensions; }
    // A joint at `position`, held in the directions `held` names ("xy", "z", "" for free).
    FrameworkBuilder& Joint(std::array<double, 3> position, const char* held = "");
    FrameworkBuilder& Spring(int node, int direction, double constant);
    FrameworkBuilder& Bar(int left, int right, double initialForce = 0);
    FrameworkBuilder& Bars(std::initializer_list<std::array<int, 2>> ends);
    const Framework& Built() const { return framework_; }

  private:
    Framework framework_;
};

// A unit square of four bars, pinned at node 1 and held in Y at node 2, with no, one (1-3) or two
// diagonals.
Framework Square(int diagonals);
// A triangle held nowhere: three rigid-body motions.
Framework UnsupportedTriangle();

}  // namespace quillon::stability::test
