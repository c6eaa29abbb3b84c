#pragma once

#include <array>

#include "ui/view_transform.h"

namespace quillon::ui {

// One arm of the X/Y/Z marker that tells how a three-dimensional drawing is turned: the axis's
// letter and where the tip of its unit vector shows on the screen from the marker's middle, in
// pixels (Y down) for an arm one pixel long seen face on. An axis pointing at the viewer shows
// short.
struct AxisArm {
    char Name = 'X';
    PlanePoint Tip;
};

// The arms of X, Y and Z, in that order, for a drawing seen from the orientation.
std::array<AxisArm, 3> AxisMarkerArms(const Orientation& view);

}  // namespace quillon::ui
