/*
 * Checks that ScreenMap puts every point on the pixel given by projecting it and then applying the
 * view. It covers flat and three-dimensional drawings, three orientations, a default and a zoomed
 * view, and points from the origin out to 1e30.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/screen_map.h"

namespace quillon::ui {
namespace {

TEST(ScreenMap, PutsEveryPointWhereProjectionAndViewPutIt) {
    ViewTransform zoomed;
    zoomed.ScaleX = 37.5;
    zoomed.ScaleY = 12.25;
    zoomed.OriginX = -400.5;
    zoomed.OriginY = 1300;
    const Point points[] = {
        {0, 0, 0}, {1, 2, 3}, {-1000.5, 1e-3, 2e4}, {1e30, -1e30, 5}, {1000, 1000, 1000}};
    for (const bool threeDimensional : {false, true}) {
        for (const Orientation& orientation :
             {Orientation{}, Orientation{-170, -90}, Orientation{300, 12.5}}) {
            for (const ViewTransform& view : {ViewTransform{}, zoomed}) {
                const Projection project(threeDimensional, orientation);
                const ScreenMap map(project, view);
                for (const Point& point : points) {
                    const PlanePoint expected = view.ToScreen(project(point));
                    const PlanePoint mapped = map(point);
                    // The allowed error grows with the point's size, the scales and the origins,
                    // so a point like (1e30, -1e30, 5) is compared to about nine significant
                    // digits and not to an absolute amount.
                    const double tolerance =
                        1e-9 * (1 + std::abs(point.X) + std::abs(point.Y) + std::abs(point.Z)) *
                            (1 + std::abs(view.ScaleX) + std::abs(view.ScaleY)) +
                        1e-9 * (std::abs(view.OriginX) + std::abs(view.OriginY));
                    EXPECT_NEAR(mapped.X, expected.X, tolerance) << threeDimensional;
                    EXPECT_NEAR(mapped.Y, expected.Y, tolerance) << threeDimensional;
                }
            }
        }
    }
    // A flat drawing ignores Z wherever it is seen from.
    const ScreenMap flat(Projection(false, Orientation{10, 20}), zoomed);
    EXPECT_EQ(flat({1, 2, 0}), flat({1, 2, 99}));
}

}  // namespace
}  // namespace quillon::ui
