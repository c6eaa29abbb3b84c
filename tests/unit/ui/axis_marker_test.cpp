/*
 * Checks the screen tips of the three arms that AxisMarkerArms gives for several orientations,
 * always in X, Y, Z order, each tip to within Near.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/axis_marker.h"

namespace quillon::ui {
namespace {

constexpr double Near = 1e-9;

TEST(AxisMarker, TheArmsShowHowTheDrawingIsTurned) {
    // An isometric arm is sqrt(2/3), about 0.816, long whichever way it points: across² + down² =
    // 0.5 + 1/6 = 2/3, the length of the upright Y arm.
    const double isometric = std::sqrt(2.0 / 3);  // an axis's length seen isometric
    const double across = std::sqrt(0.5);
    const double down = std::sqrt(1.0 / 6);
    struct Case {
        const char* what;
        Orientation view;
        PlanePoint x;
        PlanePoint y;
        PlanePoint z;
    };
    // Screen pixels: Y grows downwards.
    const Case cases[] = {
        {"isometric: X down right, Y up, Z down left, all alike",
         Orientation{},
         {across, down},
         {0, -isometric},
         {-across, down}},
        {"from the front: Z at the viewer", {0, 0}, {1, 0}, {0, -1}, {0, 0}},
        {"a quarter turn from the front: X at the viewer", {90, 0}, {0, 0}, {0, -1}, {-1, 0}},
        {"from above: Y at the viewer, Z down", {0, 90}, {1, 0}, {0, 0}, {0, 1}},
        {"dragged a quarter turn from the front", Turned({0, 0}, 180, 0), {0, 0}, {0, -1}, {-1, 0}},
        {"dragged down from the front",
         Turned({0, 0}, 0, 90),
         {1, 0},
         {0, -std::sqrt(0.5)},
         {0, std::sqrt(0.5)}},
    };
    // A tip of {0, 0} is an axis along the line of sight. The dragged case through Turned with 180
    // expects the same tips as the {90, 0} case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<AxisArm, 3> arms = AxisMarkerArms(c.view);
        EXPECT_EQ(arms[0].Name, 'X');
        EXPECT_EQ(arms[1].Name, 'Y');
        EXPECT_EQ(arms[2].Name, 'Z');
        const PlanePoint expected[] = {c.x, c.y, c.z};
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(arms[axis].Tip.X, expected[axis].X, Near) << arms[axis].Name;
            EXPECT_NEAR(arms[axis].Tip.Y, expected[axis].Y, Near) << arms[axis].Name;
        }
    }
}

}  // namespace
}  // namespace quillon::ui
