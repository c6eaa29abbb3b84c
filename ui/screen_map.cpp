#include "ui/screen_map.h"

namespace quillon::ui {

// Both steps are linear but for the view's origin, so the map is where the origin and the three
// unit points go.
ScreenMap::ScreenMap(const Projection& project, const ViewTransform& view) {
    const PlanePoint origin = view.ToScreen(project({0, 0, 0}));
    const Point units[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const PlanePoint unit = view.ToScreen(project(units[axis]));
        x_[axis] = unit.X - origin.X;
        y_[axis] = unit.Y - origin.Y;
    }
    x_[3] = origin.X;
    y_[3] = origin.Y;
}

}  // namespace quillon::ui
