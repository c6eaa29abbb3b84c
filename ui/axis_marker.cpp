#include "ui/axis_marker.h"

namespace quillon::ui {

std::array<AxisArm, 3> AxisMarkerArms(const Orientation& view) {
    const Projection project(true, view);
    // One pixel per unit about the screen's origin.
    const ViewTransform pixels;
    auto tip = [&](const Point& unit) { return pixels.ToScreen(project(unit)); };
    return {{{'X', tip({1, 0, 0})}, {'Y', tip({0, 1, 0})}, {'Z', tip({0, 0, 1})}}};
}

}  // namespace quillon::ui
