#pragma once

#include "ui/drawing.h"
#include "ui/view_transform.h"

namespace quillon::ui {

// A point of the drawing's space straight to its screen pixel: the projection from the
// orientation and the view's scale and origin folded into one affine map, worked out once per
// picture, so that each of a million points costs a few multiplications.
class ScreenMap {
  public:
    ScreenMap(const Projection& project, const ViewTransform& view);

    PlanePoint operator()(const Point& point) const {
        return {x_[0] * point.X + x_[1] * point.Y + x_[2] * point.Z + x_[3],
                y_[0] * point.X + y_[1] * point.Y + y_[2] * point.Z + y_[3]};
    }

  private:
    double x_[4];
    double y_[4];
};

}  // namespace quillon::ui
