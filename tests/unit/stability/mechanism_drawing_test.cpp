#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "frameworks.h"
#include "stability/mechanism_drawing.h"

namespace quillon::stability {
namespace {

// A unit square whose top sways by 2 in X: arrows from the top nodes as long as a tenth of the
// extent, and the three bars that move dashed between their ends' new places.
TEST(MechanismDrawing, DrawsArrowsToTheNewPlacesAndTheMovedBarsDashed) {
    const Framework square = test::Square(0);
    const std::vector<std::array<double, 3>> sway = {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    const ui::Drawing drawing = MechanismDrawing(square, sway);
    ASSERT_EQ(drawing.Segments.size(), 2 * 3 + 3U);
    int dashed = 0;
    std::vector<ui::Point> shafts;
    for (const ui::Segment& segment : drawing.Segments) {
        if (segment.Style == ui::LineStyle::Dashed) {
            ++dashed;
        } else if (segment.From.Y == segment.To.Y && segment.From.X < segment.To.X) {
            shafts.push_back(segment.To);
        }
    }
    EXPECT_EQ(dashed, 3);
    // The shafts end a tenth of the extent (1) to the right of the top nodes.
    ASSERT_EQ(shafts.size(), 2U);
    EXPECT_DOUBLE_EQ(shafts[0].X, 1.1);
    EXPECT_DOUBLE_EQ(shafts[1].X, 0.1);
    EXPECT_EQ(shafts[0].Y, 1);
    EXPECT_EQ(shafts[1].Y, 1);
    // A flat drawing stays in its plane, barbs too; a mode that moves nothing draws nothing.
    for (const ui::Segment& segment : drawing.Segments) {
        EXPECT_EQ(segment.To.Z, 0);
    }
    EXPECT_TRUE(MechanismDrawing(square, std::vector<std::array<double, 3>>(4)).Segments.empty());
}

}  // namespace
}  // namespace quillon::stability
