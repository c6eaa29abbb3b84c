/*
 * Checks the geometry behind the drawing views. A Projection turns a three-dimensional point into
 * a plane point for an orientation. A ViewTransform, with a scale and an origin for each axis,
 * maps plane points to pixels, with the plane's Y going up the screen. FitView makes the first
 * transform from a drawing's bounds. Zooming, panning, pinning, turning and centring each derive a
 * new transform from the current one, and zooming and centring also take the fitted transform,
 * which sets their zoom limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/view_transform.h"

namespace quillon::ui {
namespace {

// Absolute tolerance for pixel coordinates and for ratios near 1.
constexpr double Near = 1e-9;

void ExpectNear(const PlanePoint& actual, const PlanePoint& expected) {
    EXPECT_NEAR(actual.X, expected.X, Near);
    EXPECT_NEAR(actual.Y, expected.Y, Near);
}

double Length(const PlanePoint& point) {
    return std::hypot(point.X, point.Y);
}

TEST(ViewTransform, FlatDrawingsShowAsTheyAreAndThreeDimensionalOnesTurn) {
    const Orientation isometric;
    // A flat projection keeps X and Y and drops Z.
    ExpectNear(Projection(false, isometric)({3, 4, 9}), {3, 4});

    // Isometric: the three axes look equally long; Y points straight up, X down to the right
    // and Z down to the left.
    const Projection project(true, isometric);
    const PlanePoint x = project({1, 0, 0});
    const PlanePoint y = project({0, 1, 0});
    const PlanePoint z = project({0, 0, 1});
    EXPECT_NEAR(Length(x), Length(y), Near);
    EXPECT_NEAR(Length(z), Length(y), Near);
    EXPECT_NEAR(y.X, 0, Near);
    EXPECT_GT(y.Y, 0);
    EXPECT_TRUE(x.X > 0 && x.Y < 0);
    EXPECT_TRUE(z.X < 0 && z.Y < 0);

    struct Case {
        Orientation view;
        Point point;
        PlanePoint expected;
    };
    const Case cases[] = {
        {{0, 0}, {2, 3, 5}, {2, 3}},    // from the front: Z goes into the screen
        {{90, 0}, {2, 3, 5}, {-5, 3}},  // a quarter turn: Z comes across
        {{0, 90}, {2, 3, 5}, {2, -5}},  // from above: what is nearer shows lower
    };
    // With no turn and no tilt, X and Y pass through as they are; a quarter turn brings Z across
    // as -X, and looking down shows Z as -Y.
    for (const Case& c : cases) {
        ExpectNear(Projection(true, c.view)(c.point), c.expected);
    }
}

TEST(ViewTransform, DraggingTurnsAndTiltsUpToLookingStraightDownOrUp) {
    const Orientation start{10, 20};
    // Here a drag of 40 across adds 20 to the turn, and a drag of -10 down takes 5 from the tilt:
    // half a degree per unit.
    const Orientation turned = Turned(start, 40, -10);
    EXPECT_NEAR(turned.Turn, 30, Near);
    EXPECT_NEAR(turned.Tilt, 15, Near);
    // The tilt stops at exactly 90 either way, however far the drag goes.
    EXPECT_EQ(Turned(start, 0, 1000).Tilt, 90);
    EXPECT_EQ(Turned(start, 0, -1000).Tilt, -90);
    // A drag of 720 across is 360 degrees, which wraps back to the starting turn of 10.
    EXPECT_NEAR(Turned(start, 720, 0).Turn, 10, Near) << "whole turns come back";
}

// The bounds of the given points; an empty list gives default bounds, the "nothing" case below.
PlaneBounds Around(std::initializer_list<PlanePoint> points) {
    PlaneBounds bounds;
    for (const PlanePoint& point : points) {
        bounds.Add(point);
    }
    return bounds;
}

TEST(ViewTransform, FittingCentresTheDrawingInTheRoomLeftByTheMargins) {
    struct Case {
        const char* what;
        PlaneBounds bounds;
        bool uniform;
        // Control 220 x 120 with margins of 10: room 200 x 100.
        double scaleX;
        double scaleY;
    };
    // In the 200 x 100 room, one scale takes the smaller ratio, so 20 x 5 gives min(200/20, 100/5)
    // = 10, while per axis it gives 10 and 20. An axis of zero length takes the other axis's
    // scale, so the vertical line gets 100/50 = 2 and the horizontal one gets 200/40 = 5. A single
    // point and empty bounds get 1.
    const Case cases[] = {
        {"wide, one scale", Around({{0, 0}, {20, 5}}), true, 10, 10},
        {"tall, one scale", Around({{-1, -1}, {1, 9}}), true, 10, 10},
        {"each axis its own", Around({{0, 0}, {20, 5}}), false, 10, 20},
        {"a vertical line", Around({{4, 0}, {4, 50}}), true, 2, 2},
        {"a horizontal line, per axis", Around({{0, 7}, {40, 7}}), false, 5, 5},
        {"a single point", Around({{3, 3}}), true, 1, 1},
        {"nothing", PlaneBounds{}, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ViewTransform view = FitView(c.bounds, 220, 120, c.uniform, 10);
        EXPECT_NEAR(view.ScaleX, c.scaleX, Near);
        EXPECT_NEAR(view.ScaleY, c.scaleY, Near);
        const PlanePoint centre{(c.bounds.MinX + c.bounds.MaxX) / 2,
                                (c.bounds.MinY + c.bounds.MaxY) / 2};
        // Whatever the scale, the middle of the bounds lands at the control's middle, (110, 60).
        ExpectNear(view.ToScreen(centre), {110, 60});
    }

    // The plane's Y goes up the screen.
    const ViewTransform view = FitView(Around({{0, 0}, {20, 10}}), 220, 120, true, 10);
    // At scale 10 the plane's (0, 0) is the room's bottom left, 10 from the left and 10 above the
    // bottom of 120, and FromScreen undoes ToScreen.
    ExpectNear(view.ToScreen({0, 0}), {10, 110});
    ExpectNear(view.ToScreen({20, 10}), {210, 10});
    ExpectNear(view.FromScreen({210, 10}), {20, 10});

    // A control smaller than its margins still shows the drawing, at a positive scale.
    const ViewTransform tiny = FitView(Around({{0, 0}, {5, 5}}), 8, 8, true, 10);
    EXPECT_GT(tiny.ScaleX, 0);
}

TEST(ViewTransform, ZoomKeepsThePointUnderTheCursorWithinItsLimits) {
    const ViewTransform fitted = FitView(Around({{0, 0}, {20, 10}}), 220, 120, false, 10);
    const PlanePoint cursor{50, 80};
    const PlanePoint underCursor = fitted.FromScreen(cursor);
    for (double factor : {2.0, 0.5, 1.2}) {
        SCOPED_TRACE(factor);
        // ZoomedAbout multiplies both scales by the factor and moves the origin so that the plane
        // point under the cursor stays at (50, 80).
        const ViewTransform zoomed = ZoomedAbout(fitted, fitted, cursor, factor);
        EXPECT_NEAR(zoomed.ScaleX, fitted.ScaleX * factor, Near);
        EXPECT_NEAR(zoomed.ScaleY, fitted.ScaleY * factor, Near);
        ExpectNear(zoomed.ToScreen(underCursor), cursor);
    }
    ViewTransform far = fitted;
    // A hundred steps of ten would come to 1e100, but the zoom stops at a million times the fitted
    // scale and still stays about the cursor.
    for (int step = 0; step < 100; ++step) {
        far = ZoomedAbout(far, fitted, cursor, 10);
    }
    EXPECT_NEAR(far.ScaleX / fitted.ScaleX, 1e6, 1e-3);
    EXPECT_NEAR(far.ScaleY / far.ScaleX, fitted.ScaleY / fitted.ScaleX, Near)
        << "a stopped zoom keeps the axes' ratio";
    ExpectNear(far.ToScreen(underCursor), cursor);
    // Zooming out stops at a hundredth of the fitted scale.
    const ViewTransform out = ZoomedAbout(fitted, fitted, cursor, 1e-9);
    EXPECT_NEAR(out.ScaleX / fitted.ScaleX, 0.01, Near);
}

TEST(ViewTransform, PanningAndPinningMoveTheDrawingOnly) {
    // Scales 2 and 3 and origins 10 and 20 make screen X equal 10 + 2x and screen Y equal 20 - 3y.
    // Panned by 5 and -7, the point (1, 1) goes to 15 + 2 = 17 and 13 - 3 = 10.
    const ViewTransform view{2, 3, 10, 20};
    const ViewTransform panned = Panned(view, 5, -7);
    ExpectNear(panned.ToScreen({1, 1}), {17, 10});
    EXPECT_EQ(panned.ScaleX, 2);
    // Pinned moves only the origin, so that the plane point (4, 4) lands on pixel (100, 100).
    const ViewTransform pinned = Pinned(view, {4, 4}, {100, 100});
    ExpectNear(pinned.ToScreen({4, 4}), {100, 100});
    EXPECT_EQ(pinned.ScaleY, 3);
}

TEST(ViewTransform, ADrawingFarFromTheOriginTurnsInPlace) {
    // A box around X = 1000..1010, fitted isometric into a 400 x 300 control.
    std::vector<Point> corners;
    for (double x : {1000, 1010}) {
        for (double y : {0, 4}) {
            for (double z : {0, 2}) {
                corners.push_back({x, y, z});
            }
        }
    }
    // The box is 10 by 4 by 2, so each corner lies sqrt(25 + 4 + 1), about 5.48, from its centre.
    const Point centre{1005, 2, 1};
    const double reach = std::hypot(5, 2, 1);
    const Orientation isometric;
    PlaneBounds bounds;
    for (const Point& corner : corners) {
        bounds.Add(Projection(true, isometric)(corner));
    }
    // A uniform fit with 24 pixels of margin puts the box's centre at (200, 150).
    const ViewTransform fitted = FitView(bounds, 400, 300, true, 24);
    const PlanePoint middle{200, 150};
    ExpectNear(fitted.ToScreen(Projection(true, isometric)(centre)), middle);

    struct Case {
        const char* what;
        double across;
        double down;
    };
    const Case cases[] = {
        {"a quarter turn", 180, 0}, {"half a turn", 360, 0},  {"looking down", 0, 200},
        {"looking up", -80, -300},  {"a whole turn", 720, 0}, {"a little", 3, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Dragged in forty steps, as the pointer reports a drag: no step lets the centre drift.
        ViewTransform view = fitted;
        Orientation turn = isometric;
        for (int step = 0; step < 40; ++step) {
            // Each step turns by a fortieth of the drag. TurnedAbout, given the orientations
            // before and after the step, moves the origin so that the box's centre keeps its
            // pixel.
            const Orientation next = Turned(turn, c.across / 40, c.down / 40);
            view = TurnedAbout(view, centre, turn, next);
            turn = next;
        }
        // Turning leaves the scale exactly as it was.
        EXPECT_EQ(view.ScaleX, fitted.ScaleX);
        const Projection project(true, turn);
        ExpectNear(view.ToScreen(project(centre)), middle);
        // So every corner stays as near the middle as it is to the centre: in view.
        for (const Point& corner : corners) {
            const PlanePoint pixel = view.ToScreen(project(corner));
            // A corner lies reach from the centre in space, so no corner may show farther than
            // reach times the scale from the middle.
            EXPECT_LE(std::hypot(pixel.X - middle.X, pixel.Y - middle.Y),
                      reach * fitted.ScaleX + Near);
        }
    }
}

TEST(ViewTransform, APlaceIsCentredAtTheZoomShownOrCloseEnoughToRead) {
    const ViewTransform fitted = FitView(Around({{0, 0}, {2000, 1000}}), 420, 220, true, 10);
    const PlanePoint place{1500, 250};
    const PlanePoint middle{210, 110};
    struct Case {
        const char* what;
        double zoom;  // of the view, times the fitted one
        double detailLength;
        double scale;  // after centring, times the fitted one
    };
    // Fitted at 0.2 pixels per unit: a detail length of 240 shows at 48 pixels, 60 at 12.
    const Case cases[] = {
        {"no detail length", 1, 0, 1},      {"detail already shown", 1, 240, 1},
        {"zoomed in, kept", 30, 60, 30},    {"too far out: in until twice readable", 1, 60, 4},
        {"farther out still", 0.01, 60, 4}, {"never beyond the closest zoom", 1, 1e-9, 1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is first zoomed about (17, 33), away from the middle, so centring has to move
        // the place.
        const ViewTransform view = ZoomedAbout(fitted, fitted, {17, 33}, c.zoom);
        // At the fitted scale a detail of 60 shows at 12 pixels, so it is zoomed to 4 times the
        // fit, or 48 pixels, whether the view was at 1 or 0.01. At 30 times it already shows at
        // 360 pixels and the zoom stays. A detail of 1e-9 would need more than the closest zoom,
        // so it stops at a million times.
        const ViewTransform centred = CentredOn(view, fitted, place, 420, 220, c.detailLength);
        ExpectNear(centred.ToScreen(place), middle);
        EXPECT_NEAR(centred.ScaleX / fitted.ScaleX, c.scale, 1e-6);
        EXPECT_NEAR(centred.ScaleY / centred.ScaleX, 1, Near) << "both axes alike";
    }
}

TEST(ViewTransform, DetailShowsOnceItsLengthSpansEnoughPixels) {
    struct Case {
        double scaleX;
        double scaleY;
        double detailLength;
        bool shown;
    };
    // A detail is shown when the smaller scale times its length spans enough pixels. 100 x 0.24 =
    // 24 is just enough and 100 x 0.2 = 20 is not. With scales 1000 and 10, a length of 1 spans
    // only 10 pixels; with 30 and 1000 it spans 30.
    const Case cases[] = {
        {100, 100, 0, true},          // no detail length: always
        {100, 100, 0.24, true},       // exactly enough
        {100, 100, 0.2, false},       //
        {1000, 10, 1, false},         // the shorter scale decides
        {30, 1000, 1, true},          //
        {1e-12, 1e-12, 1e12, false},  // far out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetailShown(ViewTransform{c.scaleX, c.scaleY, 0, 0}, c.detailLength), c.shown)
            << c.scaleX << " " << c.scaleY << " " << c.detailLength;
    }
}

TEST(ViewTransform, OnlyLinesWhollyOutsideTheControlAreLeftOut) {
    struct Case {
        PlanePoint from;
        PlanePoint to;
        bool mayShow;
    };
    // A 100 x 50 control, 5 pixels of pad.
    const Case cases[] = {
        {{10, 10}, {20, 20}, true},      // inside
        {{-50, 25}, {150, 25}, true},    // across, both ends outside
        {{-20, -20}, {-6, 40}, false},   // left
        {{-20, -20}, {-4, 40}, true},    // within the pad
        {{10, 56}, {90, 80}, false},     // below
        {{110, -30}, {120, 80}, false},  // right
        {{10, -30}, {90, -6}, false},    // above
    };
    // In these cases a line is left out when both of its ends lie beyond one edge by more than the
    // pad: left of -5, right of 105, above -5 or below 55. So (-20, -6) stays out while (-20, -4)
    // may show, and a line with an end on each side may show.
    for (const Case& c : cases) {
        EXPECT_EQ(MayShow(c.from, c.to, 100, 50, 5), c.mayShow)
            << c.from.X << "," << c.from.Y << " " << c.to.X << "," << c.to.Y;
    }
}

}  // namespace
}  // namespace quillon::ui
