#include <gtest/gtest.h>

#include <vector>

#include "stability/framework.h"
#include "stability/verdict.h"
#include "test_problems.h"

namespace quillon::stability {
namespace {

// The worked example: nodes 1, 2, 3 on a line, 1 pinned, 3 held in Y; its middle node can move
// across the line.
TEST(CheckStability, JudgesTheCommittedExampleAsAMechanismOfItsMiddleNode) {
    const Verdict verdict = CheckStability(geometry_file::ExampleProblem());
    EXPECT_EQ(verdict.Mechanisms, 1);
    EXPECT_EQ(verdict.SelfStress, 0);
    EXPECT_EQ(verdict.MovingNodes, std::vector<int>{2});
}

// With two degrees of freedom only X and Y count, and a support only when its flag is set.
TEST(CheckStability, TakesOnlyThePlaneAndSupportsWhoseFlagIsSet) {
    model::ProblemStore store = geometry_file::ExampleProblem();
    store.NodeTable[2].Coordinate[2] = 5.0f;  // a Z off the line, not in a plane problem
    store.NodeTable[2].Restraint[2] = 1;
    store.NodeTable[2].ElasticConstant = {0, 1000, 0};
    EXPECT_EQ(CheckStability(store).Mechanisms, 1);
    store.NodeTable[2].ElasticSupportFlag = true;
    const Verdict held = CheckStability(store);
    EXPECT_EQ(held.Mechanisms, 0);
    EXPECT_TRUE(held.MovingNodes.empty());
}

TEST(CommittedFramework, TakesTheInitialForceOfTheElementsGroup) {
    model::ProblemStore store = geometry_file::ExampleProblem();
    store.ElementTable[1].InitialAxialForce = 40.0f;  // the one group, over both elements
    const Framework framework = CommittedFramework(store);
    ASSERT_EQ(framework.Bars.size(), 2u);
    EXPECT_EQ(framework.Bars[0].InitialForce, 40.0);
    EXPECT_EQ(framework.Bars[1].InitialForce, 40.0);
    const Verdict verdict = Judge(framework);
    EXPECT_EQ(verdict.Stiffened, 1);
    EXPECT_EQ(verdict.Reported(), 0);
}

// An element from a node to itself, or between two nodes at one place, makes no bar.
TEST(CommittedFramework, SetsApartElementsOfZeroLength) {
    model::ProblemStore store = geometry_file::ExampleProblem();
    store.ElementTable[1].RightNode = 1;
    EXPECT_EQ(CommittedFramework(store).ZeroLengthElements, std::vector<int>{1});
    store = geometry_file::ExampleProblem();
    store.NodeTable[3].Coordinate = store.NodeTable[2].Coordinate;
    const Framework framework = CommittedFramework(store);
    EXPECT_EQ(framework.ZeroLengthElements, std::vector<int>{2});
    ASSERT_EQ(framework.Bars.size(), 1u);
    EXPECT_EQ(framework.Bars[0].Element, 1);
}

// By incident elements, the end nodes are those the written file's ways give.
TEST(CommittedFramework, FindsTheBarsOfTheFrameByItsIncidentElements) {
    const Framework framework = CommittedFramework(geometry_file::FrameProblem());
    EXPECT_EQ(framework.Dimensions, 3);
    ASSERT_EQ(framework.Bars.size(), 12u);
    EXPECT_EQ(framework.Joints[static_cast<std::size_t>(framework.Bars[9].Left)].Node, 1);
    EXPECT_EQ(framework.Joints[static_cast<std::size_t>(framework.Bars[9].Right)].Node, 3);
    EXPECT_EQ(framework.Bars[9].InitialForce, -3.0);
    EXPECT_EQ(framework.Bars[11].InitialForce, 12.5);
}

}  // namespace
}  // namespace quillon::stability
