/*
 * Tests Judge on hand-built frameworks against expected counts of mechanisms, self-stress and
 * stiffened mechanisms, and against the nodes that move. The same cases are run again after
 * scaling every coordinate. Further tests place a node on or near its bars' line far from the
 * origin, bound RankTolerance, check that nothing is judged without joints or bars, and check how
 * pretension narrows what is reported.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "frameworks.h"
#include "stability/verdict.h"

namespace quillon::stability {
namespace {

using test::FrameworkBuilder;
using test::Square;
using test::UnsupportedTriangle;

// Stiffened defaults to 0, so only the tension case sets it.
struct Case {
    std::string Name;
    Framework Built;
    std::int64_t Mechanisms;
    std::int64_t SelfStress;
    std::vector<int> Moving;
    std::int64_t Stiffened = 0;
};

// Three nodes on a line held at the ends; the middle one `offset` bar lengths off the line.
Framework ThreeInLine(double offset, double force = 0, double scale = 1, double shift = 0) {
    // For offset 1e-3 at scale 1 and shift 0, the middle node sits at (1, 0.001) between pins at
    // (0, 0) and (2, 0).
    return FrameworkBuilder(2)
        .Joint({shift, shift}, "xy")
        .Joint({shift + scale, shift + offset * scale})
        .Joint({shift + 2 * scale, shift}, "xy")
        .Bar(1, 2, force)
        .Bar(2, 3, force)
        .Built();
}

// A base triangle in Z = 0 with an apex above it: 4 joints and 6 bars. With the three base
// supports "xyz", "yz" and "z", exactly 6 directions are held, so 6 free directions meet 6 bars.
Framework Tetrahedron(const char* held1, const char* held2, const char* held3) {
    return FrameworkBuilder(3)
        .Joint({0, 0, 0}, held1)
        .Joint({2, 0, 0}, held2)
        .Joint({1, 1.7, 0}, held3)
        .Joint({1, 0.6, 1.5})
        .Bars({{1, 2}, {2, 3}, {3, 1}, {1, 4}, {2, 4}, {3, 4}})
        .Built();
}

std::vector<Case> SmallFrameworks() {
    // Pin and roller leave 3 free directions for 3 bars, which is why this triangle expects 0 and
    // 0.
    const Framework triangle = FrameworkBuilder(2)
                                   .Joint({0, 0}, "xy")
                                   .Joint({1, 0}, "y")
                                   .Joint({0.5, 0.8})
                                   .Bars({{1, 2}, {2, 3}, {3, 1}})
                                   .Built();
    const Framework loose = UnsupportedTriangle();
    Framework swayHeld = Square(0);
    // Joint index 2 is node 3. A spring on its X holds the sway; a Y spring of constant 0 adds no
    // row and the sway stays.
    swayHeld.Joints[2].Spring[0] = 250;
    Framework swayOnZeroSpring = Square(0);
    swayOnZeroSpring.Joints[2].Spring[1] = 0;
    Framework heldTwice = Square(1);
    // Square(1) has 5 free directions, 5 bars and this spring row, so the rank is 5 and one row is
    // left as self-stress.
    heldTwice.Joints[3].Spring[0] = 10;  // a spring beside a braced frame is a redundant member
    return {
        {"stable triangle", triangle, 0, 0, {}},
        {"square without a diagonal", Square(0), 1, 0, {3, 4}},
        {"square with one diagonal", Square(1), 0, 0, {}},
        {"square with two diagonals", Square(2), 0, 1, {}},
        {"unsupported triangle", loose, 3, 0, {1, 2, 3}},
        {"unsupported tetrahedron", Tetrahedron("", "", ""), 6, 0, {1, 2, 3, 4}},
        {"tetrahedron on three supports", Tetrahedron("xyz", "yz", "z"), 0, 0, {}},
        {"tetrahedron on three pins", Tetrahedron("xyz", "xyz", "xyz"), 0, 3, {}},
        {"three in a line, no force", ThreeInLine(0), 1, 1, {2}},
        {"three in a line in tension", ThreeInLine(0, 100), 1, 1, {}, 1},
        {"three in a line in compression", ThreeInLine(0, -100), 1, 1, {2}},
        {"spring holding the sway", swayHeld, 0, 0, {}},
        {"spring of constant 0", swayOnZeroSpring, 1, 0, {3, 4}},
        {"spring beside a diagonal", heldTwice, 0, 1, {}},
        {"node off the line by 1e-3", ThreeInLine(1e-3), 0, 0, {}},
        {"node off the line by 1e-4", ThreeInLine(1e-4), 0, 0, {}},
        {"node off the line by 1e-8, below the coordinates' precision",
         ThreeInLine(1e-8),
         1,
         1,
         {2}},
    };
}

// `variant` is appended to each failure message to tell the scaled runs apart.
void ExpectVerdict(const Case& c, const std::string& variant) {
    const Verdict verdict = Judge(c.Built);
    EXPECT_TRUE(verdict.Judged) << c.Name << variant;
    EXPECT_EQ(verdict.Mechanisms, c.Mechanisms) << c.Name << variant;
    EXPECT_EQ(verdict.SelfStress, c.SelfStress) << c.Name << variant;
    EXPECT_EQ(verdict.Stiffened, c.Stiffened) << c.Name << variant;
    EXPECT_EQ(verdict.MovingNodes, c.Moving) << c.Name << variant;
}

TEST(Judge, CountsMechanismsSelfStressAndMovingNodesOfSmallFrameworks) {
    for (const Case& c : SmallFrameworks()) {
        ExpectVerdict(c, "");
    }
}

// The same frameworks drawn a thousand times smaller and ten thousand times larger: direction
// cosines do not change with the scale, and neither does the verdict.
TEST(Judge, GivesTheSameVerdictAtAnyScale) {
    for (const double scale : {1e-3, 1e4}) {
        for (Case c : SmallFrameworks()) {
            for (Joint& joint : c.Built.Joints) {
                for (double& coordinate : joint.Position) {
                    // Narrowing to float again keeps the scaled positions exactly as a
                    // single-precision table would hold them.
                    coordinate = static_cast<float>(coordinate * scale);
                }
            }
            ExpectVerdict(c, " at scale " + std::to_string(scale));
        }
    }
}

// Far from the origin the single-precision coordinates round each cosine by more, and the
// tolerance follows: a node on the line is still a mechanism, one off it by 1e-3 still not.
TEST(Judge, JudgesANodeOnTheLineOfItsBarsFarFromTheOrigin) {
    for (const double shift : {1000.0, 1e5}) {
        for (const double scale : {0.1, 1.0}) {
            const std::string where =
                " at " + std::to_string(shift) + ", bars of " + std::to_string(scale);
            const Verdict on = Judge(ThreeInLine(0, 0, scale, shift));
            EXPECT_EQ(on.Mechanisms, 1) << where;
            EXPECT_EQ(on.MovingNodes, std::vector<int>{2}) << where;
            // Of the four runs, only shift 1000 with bars of 1 passes this gate: 1000/0.1 and 1e5
            // give ratios of 1e4 and more.
            if (shift / scale <= 1e3) {  // where 1e-3 of a bar is well above the rounding
                EXPECT_EQ(Judge(ThreeInLine(1e-3, 0, scale, shift)).Mechanisms, 0) << where;
            }
        }
    }
}

TEST(RankTolerance, SitsAboveSinglePrecisionRoundingAndBelowAThousandthOfABar) {
    // At the origin the tolerance is 1e-6 for bars of 1 and also for bars of 1e-3.
    EXPECT_EQ(RankTolerance(ThreeInLine(0)), 1e-6);
    EXPECT_EQ(RankTolerance(ThreeInLine(0, 0, 1e-3)), 1e-6);
    const double farAway = RankTolerance(ThreeInLine(0, 0, 1, 1000));
    // The largest coordinate here is 1002, so the lower bound is single precision's relative
    // rounding 2^-24 times 1002.
    EXPECT_GT(farAway, 1002 * std::ldexp(1.0, -24));
    EXPECT_LT(farAway, 1e-3);
}

TEST(Judge, HasNoVerdictWithoutJointsOrBars) {
    // Both an empty framework and joints with no bar give no verdict.
    EXPECT_FALSE(Judge(Framework{}).Judged);
    EXPECT_FALSE(Judge(FrameworkBuilder(2).Joint({0, 0}).Joint({1, 0}).Built()).Judged);
}

TEST(Judge, CountsBarsBetweenHeldJointsAsSelfStress) {
    // Two pinned joints leave no free column, so the bar's row is all self-stress.
    const Verdict verdict =
        Judge(FrameworkBuilder(2).Joint({0, 0}, "xy").Joint({1, 0}, "xy").Bar(1, 2).Built());
    EXPECT_EQ(verdict.Mechanisms, 0);
    EXPECT_EQ(verdict.SelfStress, 1);
}

// A pretensioned cable net: only the tension stiffens; the unsupported part's rigid motions stay.
TEST(Judge, ReportsOnlyTheMechanismsTheForcesDoNotStiffen) {
    FrameworkBuilder cable(2);
    cable.Joint({0, 0}, "xy").Joint({1, 0}).Joint({2, 0}, "xy");
    // Tension of 50 stiffens the middle node's mechanism. The loose triangle keeps its 3
    // rigid-body motions, so 4 mechanisms give 3 reported, and node 2 is not among the moving
    // nodes.
    cable.Bar(1, 2, 50).Bar(2, 3, 50);
    cable.Joint({5, 0}).Joint({6, 0}).Joint({5.5, 1});  // a loose triangle beside it
    cable.Bars({{4, 5}, {5, 6}, {6, 4}});
    const Verdict verdict = Judge(cable.Built());
    EXPECT_EQ(verdict.Mechanisms, 4);
    EXPECT_EQ(verdict.Stiffened, 1);
    EXPECT_EQ(verdict.Reported(), 3);
    EXPECT_EQ(verdict.MovingNodes, (std::vector<int>{4, 5, 6}));
}

}  // namespace
}  // namespace quillon::stability
