#include "bench/braced_problem.h"

#include <gtest/gtest.h>

#include "geometry_file/writer.h"
#include "preview/preview.h"
#include "stability/verdict.h"

namespace quillon::bench {
namespace {

// The benchmark's grid is whole and stands: without a mechanism, its states of self-stress are
// the elements beyond its free directions. A grid of 5 by 5 has 25 nodes, 40 sides and 16
// diagonals, and pins at both ends of its bottom row.
TEST(BracedGridProblem, IsCompleteAndStandsIndeterminate) {
    model::ProblemStore store = BracedGridProblem(25);
    EXPECT_FALSE(geometry_file::ValidateSections(store).Any());
    EXPECT_TRUE(preview::ListGaps(store).empty());
    const stability::Verdict verdict = stability::CheckStability(store);
    EXPECT_TRUE(verdict.Judged);
    EXPECT_EQ(verdict.Mechanisms, 0);
    EXPECT_EQ(verdict.SelfStress, 56 - (2 * 25 - 2 * 2));
    EXPECT_TRUE(verdict.MovingNodes.empty());
}

}  // namespace
}  // namespace quillon::bench
