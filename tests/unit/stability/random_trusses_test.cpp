#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dense_oracle.h"
#include "frameworks.h"
#include "stability/verdict.h"

namespace quillon::stability {
namespace {

// A random framework: a few joints anywhere in a box, some held in random directions or on
// springs, and random bars between distinct joints (a pair may repeat).
Framework RandomFramework(std::mt19937& random) {
    const int dimensions = random() % 2 == 0 ? 2 : 3;
    const int joints = 3 + static_cast<int>(random() % 7);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    test::FrameworkBuilder builder(dimensions);
    for (int j = 0; j < joints; ++j) {
        std::string held;
        for (const char direction : std::string("xyz")) {
            if (random() % 5 == 0) {
                held += direction;
            }
        }
        builder.Joint(
            {coordinate(random), coordinate(random), dimensions == 3 ? coordinate(random) : 0.0},
            held.c_str());
        if (random() % 6 == 0) {
            builder.Spring(j + 1, static_cast<int>(random() % 2), 100.0);
        }
    }
    const int bars = 1 + static_cast<int>(random() % (3 * static_cast<unsigned>(joints)));
    for (int b = 0; b < bars; ++b) {
        const int left = 1 + static_cast<int>(random() % static_cast<unsigned>(joints));
        int right = 1 + static_cast<int>(random() % static_cast<unsigned>(joints - 1));
        right += right >= left ? 1 : 0;
        builder.Bar(left, right);
    }
    return builder.Built();
}

TEST(Judge, AgreesWithADenseSingularValueDecompositionOnRandomFrameworks) {
    std::mt19937 random(20261213);
    for (int run = 0; run < 1000; ++run) {
        const Framework framework = RandomFramework(random);
        const test::DenseVerdict expected = test::DenseJudge(framework);
        if (expected.SmallestNonZero < 1e-4) {
            continue;  // a near-degenerate draw, which the tolerance may judge either way
        }
        const Verdict verdict = Judge(framework);
        EXPECT_EQ(verdict.Mechanisms, expected.Mechanisms) << "run " << run;
        EXPECT_EQ(verdict.SelfStress, expected.SelfStress) << "run " << run;
        EXPECT_EQ(verdict.MovingNodes, expected.MovingNodes) << "run " << run;
    }
}

}  // namespace
}  // namespace quillon::stability
