/*
 * Works out how a drawing's points reach the screen and how the view follows the person's input.
 * Projection turns a three-dimensional point about Y by the orientation's turn and then tilts it,
 * or drops Z for a flat drawing. A ViewTransform then scales and offsets the plane point into
 * pixels. FitView makes the first transform from the bounds of the projected points, and each
 * other function derives a new transform from an old one. Zoom is held within limits measured
 * against the fitted scale.
 */
#include "ui/view_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillon::ui {

namespace {

// A drag of 720 pixels across turns the view a full circle.
constexpr double DegreesPerPixel = 0.5;
// These limits are multiples of the fitted view's scale, not absolute scales.
constexpr double SmallestZoom = 0.01;
constexpr double LargestZoom = 1e6;
// A view brought to a place zooms in until its detail spans this many times the least readable
// spacing, so that the place is not shown at the edge of legibility.
constexpr double ComfortableDetail = 2;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A control smaller than its margins still gets a pixel of room, so no scale is zero or
// negative.
double Room(double size, double margin) {
    // For example, a size of 10 with a margin of 8 gives 1 rather than -6.
    return std::max(1.0, size - 2 * margin);
}

}  // namespace

Projection::Projection(bool threeDimensional, const Orientation& view)
    : threeDimensional_(threeDimensional),
      turnCos_(std::cos(Radians(view.Turn))),
      turnSin_(std::sin(Radians(view.Turn))),
      tiltCos_(std::cos(Radians(view.Tilt))),
      tiltSin_(std::sin(Radians(view.Tilt))) {}

PlanePoint Projection::operator()(const Point& point) const {
    if (!threeDimensional_) {
        return {point.X, point.Y};
    }
    // Turned about Y; then tilted, so that what is nearer the viewer shows lower.
    const double x = point.X * turnCos_ - point.Z * turnSin_;
    const double towardsViewer = point.X * turnSin_ + point.Z * turnCos_;
    return {x, point.Y * tiltCos_ - towardsViewer * tiltSin_};
}

Orientation Turned(const Orientation& view, double acrossPixels, double downPixels) {
    Orientation turned;
    // fmod keeps the sign of the sum, so turning back past zero gives an angle down to -360 rather
    // than wrapping to 359; tilt stops at 90 degrees either way.
    turned.Turn = std::fmod(view.Turn + acrossPixels * DegreesPerPixel, 360.0);
    turned.Tilt = std::clamp(view.Tilt + downPixels * DegreesPerPixel, -90.0, 90.0);
    return turned;
}

void PlaneBounds::Add(const PlanePoint& point) {
    // The first point sets both ends of each range, so the unset minimum and maximum of an empty
    // box never enter a comparison.
    if (Empty) {
        MinX = MaxX = point.X;
        MinY = MaxY = point.Y;
        Empty = false;
        return;
    }
    MinX = std::min(MinX, point.X);
    MaxX = std::max(MaxX, point.X);
    MinY = std::min(MinY, point.Y);
    MaxY = std::max(MaxY, point.Y);
}

ViewTransform FitView(const PlaneBounds& bounds, double width, double height, bool uniform,
                      double margin) {
    const double roomX = Room(width, margin);
    const double roomY = Room(height, margin);
    // A set that is empty, or flat along an axis, gets no scale from that axis.
    const double extentX = bounds.Empty ? 0 : bounds.MaxX - bounds.MinX;
    const double extentY = bounds.Empty ? 0 : bounds.MaxY - bounds.MinY;
    double scaleX = extentX > 0 ? roomX / extentX : 0;
    double scaleY = extentY > 0 ? roomY / extentY : 0;
    // Uniform takes the smaller scale so that both extents fit: room of 400 by 300 for extents of
    // 100 by 50 gives 4 and 6, and both become 4.
    if (uniform && scaleX > 0 && scaleY > 0) {
        scaleX = scaleY = std::min(scaleX, scaleY);
    }
    // An axis with no extent borrows the other axis's scale, and a drawing with no extent at all
    // gets 1, so no scale stays zero.
    if (scaleX == 0) {
        scaleX = scaleY > 0 ? scaleY : 1;
    }
    if (scaleY == 0) {
        scaleY = scaleX;
    }
    const double centreX = bounds.Empty ? 0 : (bounds.MinX + bounds.MaxX) / 2;
    const double centreY = bounds.Empty ? 0 : (bounds.MinY + bounds.MaxY) / 2;
    ViewTransform view;
    view.ScaleX = scaleX;
    view.ScaleY = scaleY;
    view.OriginX = width / 2 - centreX * scaleX;
    view.OriginY = height / 2 + centreY * scaleY;
    return view;
}

ViewTransform ZoomedAbout(const ViewTransform& view, const ViewTransform& fitted,
                          const PlanePoint& cursor, double factor) {
    // Both axes zoom alike, so the limits hold for both when they hold for X.
    const double zoom = std::clamp(view.ScaleX * factor / fitted.ScaleX, SmallestZoom, LargestZoom);
    // Applied is the factor actually used after the clamp: at the largest zoom, a further factor
    // of 2 gives an applied factor of 1, and the view stays put.
    const double applied = zoom * fitted.ScaleX / view.ScaleX;
    ViewTransform zoomed;
    zoomed.ScaleX = view.ScaleX * applied;
    zoomed.ScaleY = view.ScaleY * applied;
    // The pixel under the cursor keeps its place: a point at cursor.X before scaling is still
    // there after.
    zoomed.OriginX = cursor.X - (cursor.X - view.OriginX) * applied;
    zoomed.OriginY = cursor.Y - (cursor.Y - view.OriginY) * applied;
    return zoomed;
}

ViewTransform Panned(const ViewTransform& view, double acrossPixels, double downPixels) {
    ViewTransform panned = view;
    panned.OriginX += acrossPixels;
    panned.OriginY += downPixels;
    return panned;
}

ViewTransform Pinned(const ViewTransform& view, const PlanePoint& point, const PlanePoint& pixel) {
    const PlanePoint now = view.ToScreen(point);
    return Panned(view, pixel.X - now.X, pixel.Y - now.Y);
}

ViewTransform TurnedAbout(const ViewTransform& view, const Point& centre, const Orientation& from,
                          const Orientation& to) {
    // The centre stays at the pixel it had under the old orientation, so turning spins the drawing
    // about that centre rather than about the origin.
    const PlanePoint pixel = view.ToScreen(Projection(true, from)(centre));
    return Pinned(view, Projection(true, to)(centre), pixel);
}

ViewTransform CentredOn(const ViewTransform& view, const ViewTransform& fitted,
                        const PlanePoint& point, double width, double height, double detailLength) {
    const PlanePoint middle{width / 2, height / 2};
    ViewTransform centred = Pinned(view, point, middle);
    // The view zooms only when the detail would be too small. The factor makes detailLength span
    // ComfortableDetail times DetailPixels on the shorter scale. Zooming about the middle keeps
    // the point centred, and the zoom limits may stop it short.
    if (!DetailShown(centred, detailLength)) {
        const double shorter = std::min(std::abs(centred.ScaleX), std::abs(centred.ScaleY));
        centred = ZoomedAbout(centred, fitted, middle,
                              ComfortableDetail * DetailPixels / (detailLength * shorter));
    }
    return centred;
}

bool DetailShown(const ViewTransform& view, double detailLength) {
    // A zero or negative length has nothing to show, so it never asks for a zoom.
    if (detailLength <= 0) {
        return true;
    }
    return detailLength * std::min(std::abs(view.ScaleX), std::abs(view.ScaleY)) >= DetailPixels;
}

bool MayShow(const PlanePoint& from, const PlanePoint& to, double width, double height,
             double pad) {
    // The bounding box of the segment is tested against the control widened by pad on every side.
    // A segment that fails cannot show, while one that passes may still miss the control.
    return std::max(from.X, to.X) >= -pad && std::min(from.X, to.X) <= width + pad &&
           std::max(from.Y, to.Y) >= -pad && std::min(from.Y, to.Y) <= height + pad;
}

}  // namespace quillon::ui
