/*
 * Turns one mechanism mode into segments to lay over the structure. MechanismDrawing finds the
 * largest displacement component and the bounding box of the joints the mode covers. It scales the
 * motion so that component is drawn at DrawnShare of the box's longest side. It then adds an arrow
 * for each moving joint through AddArrow, and a dashed segment between the displaced ends of each
 * bar with a moving end. AddArrow draws a shaft and two barbs, with Across supplying a direction
 * square to the shaft.
 */
#include "stability/mechanism_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "preview/palette.h"

namespace quillon::stability {
namespace {

using Vector = std::array<double, 3>;

// A component counts as motion above this share of the largest one, as in the verdict.
constexpr double MovesAbove = 1e-8;
// The largest motion drawn, as a share of the framework's extent.
constexpr double DrawnShare = 0.1;
// An arrow's head: its barbs' length as a share of the arrow's, and their angle to it.
constexpr double BarbShare = 0.25;
// About 26 degrees.
constexpr double BarbAngle = 0.45;  // radians

ui::Point PointOf(const Vector& v) {
    return {v[0], v[1], v[2]};
}

Vector Plus(const Vector& a, const Vector& b, double scale) {
    return {a[0] + scale * b[0], a[1] + scale * b[1], a[2] + scale * b[2]};
}

double Length(const Vector& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// A unit vector across the unit vector `along`: in the plane of a flat drawing, else with the
// axis it leans on least.
Vector Across(const Vector& along, bool flat) {
    // In the XY plane, (x, y) turned a quarter turn is (−y, x).
    if (flat) {
        return {-along[1], along[0], 0};
    }
    // Subtracting along from the axis it leans on least (one Gram–Schmidt step) leaves the longest
    // remainder; along (0.6,0.8,0) picks Z and gives (0,0,1).
    std::size_t least = 0;
    for (std::size_t d = 1; d < 3; ++d) {
        if (std::abs(along[d]) < std::abs(along[least])) {
            least = d;
        }
    }
    Vector axis{};
    axis[least] = 1;
    const Vector across = Plus(axis, along, -along[least]);
    const double length = Length(across);
    return {across[0] / length, across[1] / length, across[2] / length};
}

void AddArrow(ui::Drawing& drawing, const Vector& from, const Vector& to) {
    const bool flat = !drawing.ThreeDimensional;
    const ui::Colour ink = preview::MechanismInk;
    drawing.Segments.push_back({.From = PointOf(from), .To = PointOf(to), .Ink = ink});
    Vector back{from[0] - to[0], from[1] - to[1], from[2] - to[2]};
    const double length = Length(back);
    for (double& c : back) {
        c /= length;
    }
    const Vector across = Across(back, flat);
    for (const double side : {-1.0, 1.0}) {
        // The barb base is moved back from the tip by BarbShare·length·cos and then sideways by
        // ±sin, so each barb is BarbShare of the shaft long at BarbAngle to it; a shaft of 4 gives
        // barbs of 1.
        const Vector barb = Plus(to, back, BarbShare * length * std::cos(BarbAngle));
        drawing.Segments.push_back(
            {.From = PointOf(to),
             .To = PointOf(Plus(barb, across, side * BarbShare * length * std::sin(BarbAngle))),
             .Ink = ink});
    }
}

}  // namespace

ui::Drawing MechanismDrawing(const Framework& framework, const std::vector<Vector>& mode) {
    ui::Drawing drawing;
    drawing.ThreeDimensional = framework.Dimensions == 3;
    double largest = 0;
    Vector low{}, high{};
    // Infinite starting bounds let the first joint set both low and high.
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    for (std::size_t j = 0; j < mode.size(); ++j) {
        for (std::size_t d = 0; d < 3; ++d) {
            largest = std::max(largest, std::abs(mode[j][d]));
            low[d] = std::min(low[d], framework.Joints[j].Position[d]);
            high[d] = std::max(high[d], framework.Joints[j].Position[d]);
        }
    }
    double extent = 0;
    for (std::size_t d = 0; d < 3; ++d) {
        extent = std::max(extent, high[d] - low[d]);
    }
    // An all-zero or empty mode, or joints that all coincide, draw nothing; this also keeps the
    // scale below from dividing by zero.
    if (largest == 0 || extent == 0) {
        return drawing;
    }
    // With extent 20 and largest 0.5, the scale is 4, so the largest component is drawn 2 long, a
    // tenth of 20.
    const double scale = DrawnShare * extent / largest;
    std::vector<char> moving(mode.size(), 0);
    for (std::size_t j = 0; j < mode.size(); ++j) {
        const Vector& motion = mode[j];
        // A joint moves when its motion's length exceeds 1e-8 of the largest component.
        moving[j] = Length(motion) > MovesAbove * largest;
        if (moving[j]) {
            const Vector& at = framework.Joints[j].Position;
            AddArrow(drawing, at, Plus(at, motion, scale));
        }
    }
    for (const Bar& bar : framework.Bars) {
        const auto left = static_cast<std::size_t>(bar.Left);
        const auto right = static_cast<std::size_t>(bar.Right);
        // Bars with both ends still are left out, since they already lie where the structure's
        // drawing shows them.
        if (moving[left] || moving[right]) {
            drawing.Segments.push_back(
                {.From = PointOf(Plus(framework.Joints[left].Position, mode[left], scale)),
                 .To = PointOf(Plus(framework.Joints[right].Position, mode[right], scale)),
                 .Ink = preview::MechanismInk,
                 .Style = ui::LineStyle::Dashed});
        }
    }
    return drawing;
}

}  // namespace quillon::stability
