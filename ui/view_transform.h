#pragma once

#include "ui/drawing.h"

namespace quillon::ui {

// The arithmetic of showing a drawing on a screen, kept apart from any widget so that it is
// tested on its own: turning a three-dimensional drawing, fitting it to a control, zooming and
// panning.

// A point of a flat plane: the drawing seen from the front (X right, Y up), or a screen pixel
// (Y down).
struct PlanePoint {
    double X = 0;
    double Y = 0;
    bool operator==(const PlanePoint&) const = default;
};

// The direction a three-dimensional drawing is seen from, in degrees: turned about the
// drawing's vertical Y axis, then tilted about the screen's horizontal axis so that the top
// shows. The defaults are the isometric view, where the three axes look equally long.
struct Orientation {
    double Turn = 45;
    double Tilt = 35.264389682754654;  // atan(1 / sqrt 2)
};

// The drawing's points on the plane: a flat drawing as it is (Z ignored), a three-dimensional
// one seen from the orientation.
class Projection {
  public:
    Projection(bool threeDimensional, const Orientation& view);
    PlanePoint operator()(const Point& point) const;

  private:
    bool threeDimensional_;
    double turnCos_;
    double turnSin_;
    double tiltCos_;
    double tiltSin_;
};

// The orientation after the right button was dragged by so many pixels: across turns, down
// tilts, and the tilt stops at looking straight down or up.
Orientation Turned(const Orientation& view, double acrossPixels, double downPixels);

// The smallest rectangle of the plane around the points added; empty until one is added.
struct PlaneBounds {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    bool Empty = true;

    void Add(const PlanePoint& point);
};

// From the plane to screen pixels: per axis a scale (pixels per unit of the drawing) and the
// pixel where the plane's origin falls. Screen Y grows downwards, the plane's upwards.
struct ViewTransform {
    double ScaleX = 1;
    double ScaleY = 1;
    double OriginX = 0;
    double OriginY = 0;

    PlanePoint ToScreen(const PlanePoint& point) const {
        return {OriginX + point.X * ScaleX, OriginY - point.Y * ScaleY};
    }
    PlanePoint FromScreen(const PlanePoint& pixel) const {
        return {(pixel.X - OriginX) / ScaleX, (OriginY - pixel.Y) / ScaleY};
    }
};

// The bounds centred in a width x height control, margin pixels kept free on every side: one
// scale for both axes (the larger extent decides) or each axis filling the room on its own. An
// axis without extent (a single point, a straight line along the other axis) takes the other
// axis's scale, or 1 when neither has extent.
ViewTransform FitView(const PlaneBounds& bounds, double width, double height, bool uniform,
                      double margin);

// Zoomed by factor about the cursor pixel, which keeps the point of the drawing under it. The
// zoom stays between a hundredth and a million times the fitted view, so the drawing can
// neither vanish nor overflow.
ViewTransform ZoomedAbout(const ViewTransform& view, const ViewTransform& fitted,
                          const PlanePoint& cursor, double factor);

// Moved by a drag of so many pixels.
ViewTransform Panned(const ViewTransform& view, double acrossPixels, double downPixels);

// The view moved so that the point of the plane falls on the pixel; a drawing turned about its
// centre keeps the centre where it was.
ViewTransform Pinned(const ViewTransform& view, const PlanePoint& point, const PlanePoint& pixel);

// The view of a three-dimensional drawing turned from one orientation to another about the point
// of its space, which keeps its pixel: a drawing far from the origin turns in place instead of
// swinging out of the control.
ViewTransform TurnedAbout(const ViewTransform& view, const Point& centre, const Orientation& from,
                          const Orientation& to);

// Node symbols and numbers are readable when neighbours are at least this many pixels apart.
inline constexpr double DetailPixels = 24;

// Whether detail (symbols, node numbers) shows: when the drawing's detail length spans at
// least DetailPixels on the shorter scale; always when it gives no detail length.
bool DetailShown(const ViewTransform& view, double detailLength);

// The view that shows the point of the plane in the middle of a width x height control, at the
// same zoom, or, where detail did not show (DetailShown), zoomed in until it shows with room to
// spare, so that what is around the point can be read. The zoom keeps ZoomedAbout's limits.
ViewTransform CentredOn(const ViewTransform& view, const ViewTransform& fitted,
                        const PlanePoint& point, double width, double height, double detailLength);

// Whether any part of the line between two pixels can fall within a width x height control,
// with pad pixels around it for what is drawn beside the line; false only when the line's
// bounding box lies wholly outside.
bool MayShow(const PlanePoint& from, const PlanePoint& to, double width, double height, double pad);

}  // namespace quillon::ui
